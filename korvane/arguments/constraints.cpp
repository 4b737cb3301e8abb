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
#include "kernel/chars.h"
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
  // The first value equal to the low bound of its read, and the first equal to the high bound:
  // the offset just past its text (-1 while none is) and that read's bound.
  long long lowHitEnd = -1;
  long long highHitEnd = -1;
  Value lowHitBound{};
  Value highHitBound{};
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
  std::string positionsPath;                  // empty when no positions file is named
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
static void noteSeen(ConstraintSeen<Value>& seen, bool first, Value value, Value min, Value max,
                     long long end) {
  if (value == min && !seen.minHit) {
    seen.lowHitEnd = end;
    seen.lowHitBound = min;
  }
  if (value == max && !seen.maxHit) {
    seen.highHitEnd = end;
    seen.highHitBound = max;
  }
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
  // The name in the first field too: BAPCtools keys each bound on that field alone.
  std::string where = constraintField(stream) + ':' + kind + ':' + constraintField(name);
  const auto [it, inserted] =
      all.lookup.emplace(where + ' ' + constraintField(name), all.reads.size());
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

template <typename Value>
static std::string hitText(long long end, Value bound) {
  return end < 0 ? std::string("- -") : std::to_string(end) + ' ' + constraintNumber(bound);
}

template <typename Value>
static void appendPositionLine(std::string& out, const ConstrainedRead& read,
                               const ConstraintSeen<Value>& seen) {
  out += read.where + ' ' + read.name + ' ' + hitText(seen.lowHitEnd, seen.lowHitBound) + ' ' +
         hitText(seen.highHitEnd, seen.highHitBound) + '\n';
}

// Appends the text to the file, in text mode as the report file (the platform's line ends): false
// when it cannot be opened, written or closed (a full disk shows only when the buffer is flushed).
static bool appendToFile(const std::string& path, const std::string& text) {
  std::FILE* const file = std::fopen(path.c_str(), "a");
  bool written = file != nullptr && std::fwrite(text.data(), 1, text.size(), file) == text.size();
  if (file != nullptr) written = std::fclose(file) == 0 && written;
  return written;
}

// Appends the lines to the files: the message of the first failure, else an empty one.
static std::string writeConstraints() {
  const ConstraintsRecord& all = constraintsRecord();
  std::string lines, positions;
  for (const ConstrainedRead& read : all.reads) {
    if (read.integer) {
      appendConstraintLine(lines, read, read.integers);
      appendPositionLine(positions, read, read.integers);
    } else {
      appendConstraintLine(lines, read, read.reals);
      appendPositionLine(positions, read, read.reals);
    }
  }
  if (!all.path.empty() && !appendToFile(all.path, lines))
    return fill(textOf(ArgumentMessage::kConstraintsUnwritten), {all.path});
  if (!all.positionsPath.empty() && !appendToFile(all.positionsPath, positions))
    return fill(textOf(ArgumentMessage::kPositionsUnwritten), {all.positionsPath});
  return std::string();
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
              long long min, long long max, long long end) {
  bool first = false;
  ConstrainedRead& read = findConstrainedRead(stream, kind, name, true, first);
  noteSeen(read.integers, first, value, min, max, end);
}

void noteRead(std::string_view stream, const char* kind, std::string_view name, double value,
              double min, double max, long long end) {
  bool first = false;
  ConstrainedRead& read = findConstrainedRead(stream, kind, name, false, first);
  noteSeen(read.reals, first, value, min, max, end);
}

static void keepReads() {
  if (!noteRanges) std::atexit(writeConstraintsAtExit);
  endOfRunWrite = writeConstraints;
  noteRanges = true;
}

void keepConstraints(const std::string& path) {
  constraintsRecord().path = path;
  keepReads();
}

void keepPositions(const std::string& path) {
  constraintsRecord().positionsPath = path;
  keepReads();
}

}  // namespace korvane::detail
