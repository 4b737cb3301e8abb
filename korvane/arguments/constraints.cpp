// The constraints file: each named range-checked read, aggregated over the run, appended to the
// file when the run ends.
#include "arguments/constraints.h"

#include <korvane>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

#include "arguments/messages.h"
#include "streams/chars.h"
#include "verdicts/ending.h"
#include "verdicts/exit.h"

namespace korvane::detail {

bool noteRanges = false;

template <typename Value>
struct ConstraintSeen {
  bool minHit = false;
  bool maxHit = false;
  Value least{};
  Value greatest{};
  Value low{};
  Value high{};
};

struct ConstrainedRead {
  std::string where;
  std::string name;
  bool integer;
  ConstraintSeen<long long> integers;
  ConstraintSeen<double> reals;
};

struct ConstraintsRecord {
  std::string path;
  std::vector<ConstrainedRead> reads;         // in the order of their first read
  std::map<std::string, std::size_t> lookup;  // where, a blank and name: index in reads
};

static ConstraintsRecord& constraintsRecord() {
  static ConstraintsRecord* const kept =
      new ConstraintsRecord;  // outlives every ending, never destroyed
  return *kept;
}

// Blanks would split the line's fields.
static std::string constraintField(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (isBlank(static_cast<unsigned char>(c))) c = '_';
  }
  return out;
}

template <typename Value>
static std::string constraintNumber(Value value) {
  char buffer[40];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

template <typename Value>
static void noteSeen(ConstraintSeen<Value>& seen, bool first, Value value, Value min, Value max) {
  seen.minHit = seen.minHit || value == min;
  seen.maxHit = seen.maxHit || value == max;
  if (first || value < seen.least) seen.least = value;
  if (first || value > seen.greatest) seen.greatest = value;
  if (first || min < seen.low) seen.low = min;
  if (first || max > seen.high) seen.high = max;
}

static ConstrainedRead& findConstrainedRead(std::string_view stream, const char* kind,
                                            std::string_view name, bool integer, bool& first) {
  ConstraintsRecord& all = constraintsRecord();
  std::string where = constraintField(stream) + ':' + kind;
  std::string key = where + ' ' + constraintField(name);
  const auto [it, inserted] = all.lookup.emplace(key, all.reads.size());
  first = inserted;
  if (inserted)
    all.reads.push_back(ConstrainedRead{std::move(where), constraintField(name), integer, {}, {}});
  return all.reads[it->second];
}

template <typename Value>
static void appendConstraintLine(std::string& out, const ConstrainedRead& read,
                                 const ConstraintSeen<Value>& seen) {
  out += read.where + ' ' + read.name + ' ' + (seen.minHit ? '1' : '0') + ' ' +
         (seen.maxHit ? '1' : '0') + ' ' + constraintNumber(seen.least) + ' ' +
         constraintNumber(seen.greatest) + ' ' + constraintNumber(seen.low) + ' ' +
         constraintNumber(seen.high) + '\n';
}

// Appends the lines to the file: the message of the failure when it cannot be opened, written or
// closed (a full disk shows only when the buffer is flushed), else an empty one.
static std::string writeConstraints() {
  const ConstraintsRecord& all = constraintsRecord();
  std::string out;
  for (const ConstrainedRead& read : all.reads) {
    if (read.integer) {
      appendConstraintLine(out, read, read.integers);
    } else {
      appendConstraintLine(out, read, read.reals);
    }
  }
  // In text mode, as the report file: the platform's line ends.
  std::FILE* const file = std::fopen(all.path.c_str(), "a");
  bool written = file != nullptr && std::fwrite(out.data(), 1, out.size(), file) == out.size();
  if (file != nullptr) written = std::fclose(file) == 0 && written;
  return written ? std::string() : fill(textOf(ArgumentMessage::kConstraintsUnwritten), {all.path});
}

// A run that returns from main has no verdict yet: a file that cannot be written makes it a fail.
// std::exit is at work, so the ending leaves by std::_Exit.
static void writeConstraintsAtExit() {
  if (endOfRunWrite == nullptr) return;  // an ending has written the file
  const std::string failure = std::exchange(endOfRunWrite, nullptr)();
  if (failure.empty()) return;
  exitUnderway = true;
  quit(_fail, failure);
}

void noteRead(std::string_view stream, const char* kind, std::string_view name, long long value,
              long long min, long long max) {
  bool first = false;
  ConstrainedRead& read = findConstrainedRead(stream, kind, name, true, first);
  noteSeen(read.integers, first, value, min, max);
}

void noteRead(std::string_view stream, const char* kind, std::string_view name, double value,
              double min, double max) {
  bool first = false;
  ConstrainedRead& read = findConstrainedRead(stream, kind, name, false, first);
  noteSeen(read.reals, first, value, min, max);
}

void keepConstraints(const std::string& path) {
  if (!noteRanges) std::atexit(writeConstraintsAtExit);
  constraintsRecord().path = path;
  endOfRunWrite = writeConstraints;
  noteRanges = true;
}

}  // namespace korvane::detail
