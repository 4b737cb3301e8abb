/*
 * Merges the constraints lines of many validator runs into one Bound per validator, place and
 * name, and prints which ends were reached. Numbers are kept as text and converted only to compare
 * them, so the table shows them as the validators wrote them. Apart from that, boundHits turns one
 * run's positions file into BoundHit entries and shares no state with Coverage.
 */
#include "coverage.h"

#include <cerrno>
#include <cstdlib>
#include <sstream>

namespace korvane_problem {
namespace {

// strtold must consume the whole text: "1e9" passes, while "5x" stops at the x and fails.
bool isNumber(const std::string& text) {
  char* end = nullptr;
  std::strtold(text.c_str(), &end);
  return !text.empty() && *end == '\0';
}

bool less(const std::string& a, const std::string& b) {
  return std::strtold(a.c_str(), nullptr) < std::strtold(b.c_str(), nullptr);
}

// Only a strictly smaller value replaces the kept one, so of equal values such as "1" and "1.0"
// the first seen stays.
void keepLeast(std::string& kept, const std::string& seen) {
  if (less(seen, kept)) kept = seen;
}

void keepGreatest(std::string& kept, const std::string& seen) {
  if (less(kept, seen)) kept = seen;
}

// "5", or "2 .. 5" for a bound that differed between tests.
std::string span(const std::string& least, const std::string& greatest) {
  return least == greatest ? least : least + " .. " + greatest;
}

// The where field without the name that ends it (a korvane validator's "stdin:int:n").
std::string place(const Bound& b) {
  // For "stdin:int:n" and the name n, the suffix ":n" is cut and "stdin:int" remains; a field that
  // does not end so is returned whole.
  const std::string suffix = ":" + b.name;
  const bool named = b.where.size() > suffix.size() &&
                     b.where.compare(b.where.size() - suffix.size(), suffix.size(), suffix) == 0;
  return named ? b.where.substr(0, b.where.size() - suffix.size()) : b.where;
}

bool integerText(const std::string& text, long long& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  // strtoll reports overflow only through errno and does not clear it on success, so an earlier
  // error would otherwise reject a good number.
  errno = 0;
  value = std::strtoll(text.c_str(), &end, 10);
  return *end == '\0' && errno == 0;
}

}  // namespace

void Coverage::add(const std::string& validator, const std::string& text) {
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    Bound b;
    b.validator = validator;
    std::string minHit, maxHit, low, high, extra;
    // A line needs exactly eight fields: a ninth read into extra rejects it, as does a hit flag
    // other than 0 or 1 or a value that is no number.
    if (!(words >> b.where >> b.name >> minHit >> maxHit >> b.least >> b.greatest >> low >> high) ||
        (words >> extra) || (minHit != "0" && minHit != "1") || (maxHit != "0" && maxHit != "1") ||
        !isNumber(b.least) || !isNumber(b.greatest) || !isNumber(low) || !isNumber(high)) {
      continue;
    }
    b.lowReached = minHit == "1";
    b.highReached = maxHit == "1";
    b.leastLow = b.greatestLow = low;
    b.leastHigh = b.greatestHigh = high;
    Bound* known = nullptr;
    // At most one entry matches, since a bound is added only when none does. The pointer is used
    // before bounds_ can grow again, which could move its elements.
    for (Bound& k : bounds_) {
      if (k.validator == b.validator && k.where == b.where && k.name == b.name) known = &k;
    }
    if (!known) {
      bounds_.push_back(b);
      continue;
    }
    known->lowReached = known->lowReached || b.lowReached;
    known->highReached = known->highReached || b.highReached;
    keepLeast(known->least, b.least);
    keepGreatest(known->greatest, b.greatest);
    // If one test's low bound is 1 and another's is 2, these become 1 and 2, and the table prints
    // "1 .. 2" for the low end.
    keepLeast(known->leastLow, low);
    keepGreatest(known->greatestLow, low);
    keepLeast(known->leastHigh, high);
    keepGreatest(known->greatestHigh, high);
  }
}

std::vector<std::string> Coverage::lines() const {
  if (bounds_.empty()) return {"bound coverage: no validator wrote a constraints file"};
  std::vector<std::string> lines = {
      "bound coverage (bound: least and greatest value seen; its range, each test's own):"};
  std::size_t missed = 0;
  for (const Bound& b : bounds_) {
    // Each bound has two ends, and each one not reached adds 1: three bounds with one low end
    // missed give "1 of 6".
    missed += !b.lowReached + !b.highReached;
    lines.push_back("  " + b.validator + " " + b.name + " at " + place(b) + ": " + b.least +
                    " .. " + b.greatest + " of [" + span(b.leastLow, b.greatestLow) + ", " +
                    span(b.leastHigh, b.greatestHigh) + "]; " +
                    (b.lowReached && b.highReached ? "both ends reached"
                     : b.lowReached                ? "the high end NOT reached"
                     : b.highReached               ? "the low end NOT reached"
                                                   : "neither end reached"));
  }
  lines.push_back("bound coverage: " + std::to_string(missed) + " of " +
                  std::to_string(2 * bounds_.size()) + " ends of bounds reached by no test");
  return lines;
}

std::vector<BoundHit> boundHits(const std::string& positions) {
  std::vector<BoundHit> hits;
  std::istringstream lines(positions);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string where, name, ends[4], extra;
    if (!(words >> where >> name >> ends[0] >> ends[1] >> ends[2] >> ends[3]) || (words >> extra))
      continue;
    // The kind of read follows the first colon: "stdin:int:n" leaves "int:n", which passes, while
    // a kind other than int or long is skipped.
    const std::size_t kind = where.find(':');
    const std::string rest = kind == std::string::npos ? "" : where.substr(kind + 1);
    if (rest.rfind("int:", 0) != 0 && rest.rfind("long:", 0) != 0) continue;
    for (int side = 0; side < 2; ++side) {
      long long end = 0, bound = 0;
      // Side 0 takes the first pair of fields and side 1 the second, each a position and then the
      // bound. In "stdin:int:n n 2 1 - -" the low side gives position 2 and bound 1, while "-" is
      // no integer, so the high side alone is left out.
      if (!integerText(ends[2 * side], end) || end <= 0 || !integerText(ends[2 * side + 1], bound))
        continue;
      hits.push_back({name, static_cast<std::size_t>(end), bound, side == 0});
    }
  }
  return hits;
}

}  // namespace korvane_problem
