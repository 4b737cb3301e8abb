/*
 * Collects what validators report about the bounds of the values they read, and tells which ends
 * of those bounds the tests reached. Each add parses one text and merges its lines into bounds_,
 * so results build up over calls in any order. The two const methods then read that list, one as
 * ranges of integers and one as the printed table.
 */
#include "coverage.h"

#include <climits>
#include <cstdlib>
#include <sstream>

namespace korvane_problem {
namespace {

// The whole text must be consumed: "12x" stops at x and fails. An empty text also ends at the
// terminator, hence its own test.
bool isNumber(const std::string& text) {
  char* end = nullptr;
  std::strtold(text.c_str(), &end);
  return !text.empty() && *end == '\0';
}

// Numbers are compared by value but kept as text, so the table shows them as the validator wrote
// them.
bool less(const std::string& a, const std::string& b) {
  return std::strtold(a.c_str(), nullptr) < std::strtold(b.c_str(), nullptr);
}

}  // namespace

void Coverage::add(const std::string& validator, const std::string& text) {
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    Bound b{validator, "", "", false, false, "", "", "", ""};
    std::string minHit, maxHit, extra;
    // A line needs exactly eight words; a ninth, a flag other than 0 or 1, or a bound that is no
    // number drops it.
    if (!(words >> b.where >> b.name >> minHit >> maxHit >> b.least >> b.greatest >> b.low >>
          b.high) ||
        (words >> extra) || (minHit != "0" && minHit != "1") || (maxHit != "0" && maxHit != "1") ||
        !isNumber(b.least) || !isNumber(b.greatest) || !isNumber(b.low) || !isNumber(b.high)) {
      continue;
    }
    b.lowReached = minHit == "1";
    b.highReached = maxHit == "1";
    Bound* known = nullptr;
    // Validator, place and name identify a bound. Its range is not compared, so the low and high
    // of the first line stay.
    for (Bound& k : bounds_) {
      if (k.validator == b.validator && k.where == b.where && k.name == b.name) known = &k;
    }
    if (!known) {
      bounds_.push_back(b);
      continue;
    }
    known->lowReached = known->lowReached || b.lowReached;
    known->highReached = known->highReached || b.highReached;
    if (less(b.least, known->least)) known->least = b.least;
    if (less(known->greatest, b.greatest)) known->greatest = b.greatest;
  }
}

std::vector<Range> Coverage::integerRanges() const {
  std::vector<Range> ranges;
  for (const Bound& b : bounds_) {
    char* lowEnd = nullptr;
    char* highEnd = nullptr;
    const long long low = std::strtoll(b.low.c_str(), &lowEnd, 10);
    const long long high = std::strtoll(b.high.c_str(), &highEnd, 10);
    // A fraction such as "0.5" leaves ".5" unread and is skipped. strtoll clamps what overflows to
    // the extreme values, so a range touching either extreme is skipped too.
    if (*lowEnd || *highEnd || low <= LLONG_MIN || high >= LLONG_MAX) continue;
    bool seen = false;
    for (const Range& r : ranges) seen = seen || (r.low == low && r.high == high);
    if (!seen) ranges.push_back({low, high});
  }
  return ranges;
}

std::vector<std::string> Coverage::lines() const {
  if (bounds_.empty()) return {"bound coverage: no validator wrote a constraints file"};
  std::vector<std::string> lines = {
      "bound coverage (bound: least and greatest value seen; its range):"};
  std::size_t missed = 0;
  for (const Bound& b : bounds_) {
    // Counts the ends not reached, 0 to 2 a bound; three bounds make six ends in the summary.
    missed += !b.lowReached + !b.highReached;
    lines.push_back("  " + b.validator + " " + b.name + " at " + b.where + ": " + b.least + " .. " +
                    b.greatest + " of [" + b.low + ", " + b.high + "]; " +
                    (b.lowReached && b.highReached ? "both ends reached"
                     : b.lowReached                ? "the high end NOT reached"
                     : b.highReached               ? "the low end NOT reached"
                                                   : "neither end reached"));
  }
  lines.push_back("bound coverage: " + std::to_string(missed) + " of " +
                  std::to_string(2 * bounds_.size()) + " ends of bounds reached by no test");
  return lines;
}

}  // namespace korvane_problem
