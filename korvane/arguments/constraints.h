// The constraints file: what the named range-checked reads of a run saw, for `bt constraints`.
#ifndef KORVANE_ARGUMENTS_CONSTRAINTS_H_
#define KORVANE_ARGUMENTS_CONSTRAINTS_H_

#include <string>
#include <string_view>

namespace korvane::detail {

// Notes one named read of a value with its bounds, under the stream's name and the kind of read.
void noteRead(std::string_view stream, const char* kind, std::string_view name, long long value,
              long long min, long long max);
void noteRead(std::string_view stream, const char* kind, std::string_view name, double value,
              double min, double max);

// From now on the reads are noted, and at the end of the run, however it ends, their lines are
// appended to the file.
void keepConstraints(const std::string& path);

}  // namespace korvane::detail

#endif  // KORVANE_ARGUMENTS_CONSTRAINTS_H_
