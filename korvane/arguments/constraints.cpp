// The constraints file: each named range-checked read, aggregated over the run, appended to the
// file when the run ends.
#include "arguments/constraints.h"

#include <korvane>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

namespace korvane::detail {

bool noteRanges = false;

namespace {

template <typename Value>
struct Seen {
  bool minHit = false;
  bool maxHit = false;
  Value least{};
  Value greatest{};
  Value low{};
  Value high{};
};

struct Read {
  std::string where;
  std::string name;
  bool integer;
  Seen<long long> integers;
  Seen<double> reals;
};

struct Constraints {
  std::string path;
  std::vector<Read> reads;                    // in the order of their first read
  std::map<std::string, std::size_t> lookup;  // where, a blank and name: index in reads
};

Constraints& constraints() {
  static Constraints* const kept = new Constraints;  // outlives every ending, never destroyed
  return *kept;
}

// Blanks would split the line's fields.
std::string withoutBlanks(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') c = '_';
  }
  return out;
}

template <typename Value>
std::string text(Value value) {
  char buffer[40];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

template <typename Value>
void note(Seen<Value>& seen, bool first, Value value, Value min, Value max) {
  seen.minHit = seen.minHit || value == min;
  seen.maxHit = seen.maxHit || value == max;
  if (first || value < seen.least) seen.least = value;
  if (first || value > seen.greatest) seen.greatest = value;
  if (first || min < seen.low) seen.low = min;
  if (first || max > seen.high) seen.high = max;
}

Read& find(std::string_view stream, const char* kind, std::string_view name, bool integer,
           bool& first) {
  Constraints& all = constraints();
  std::string where = withoutBlanks(stream) + ':' + kind;
  std::string key = where + ' ' + withoutBlanks(name);
  const auto [it, inserted] = all.lookup.emplace(key, all.reads.size());
  first = inserted;
  if (inserted) all.reads.push_back(Read{std::move(where), withoutBlanks(name), integer, {}, {}});
  return all.reads[it->second];
}

template <typename Value>
void appendLine(std::string& out, const Read& read, const Seen<Value>& seen) {
  out += read.where + ' ' + read.name + ' ' + (seen.minHit ? '1' : '0') + ' ' +
         (seen.maxHit ? '1' : '0') + ' ' + text(seen.least) + ' ' + text(seen.greatest) + ' ' +
         text(seen.low) + ' ' + text(seen.high) + '\n';
}

void reportUnwritten(const std::string& path) {
  std::fprintf(stderr, "cannot write the constraints file %s\n", path.c_str());
}

void writeConstraints() {
  const Constraints& all = constraints();
  std::string out;
  for (const Read& read : all.reads) {
    if (read.integer) {
      appendLine(out, read, read.integers);
    } else {
      appendLine(out, read, read.reals);
    }
  }
  // Binary, so that the lines end with LF on every platform. The process is ending already, so
  // a file that cannot be written is only reported: the run's own verdict stands.
  std::FILE* const file = std::fopen(all.path.c_str(), "ab");
  const bool written =
      file != nullptr && std::fwrite(out.data(), 1, out.size(), file) == out.size();
  if (file != nullptr && std::fclose(file) != 0) return reportUnwritten(all.path);
  if (!written) reportUnwritten(all.path);
}

}  // namespace

void noteRead(std::string_view stream, const char* kind, std::string_view name, long long value,
              long long min, long long max) {
  bool first = false;
  Read& read = find(stream, kind, name, true, first);
  note(read.integers, first, value, min, max);
}

void noteRead(std::string_view stream, const char* kind, std::string_view name, double value,
              double min, double max) {
  bool first = false;
  Read& read = find(stream, kind, name, false, first);
  note(read.reals, first, value, min, max);
}

void keepConstraints(const std::string& path) {
  // Every ending of the library leaves through std::exit, which runs this as a return from main
  // does.
  if (!noteRanges) std::atexit(writeConstraints);
  constraints().path = path;
  noteRanges = true;
}

}  // namespace korvane::detail
