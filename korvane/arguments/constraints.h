// The constraints file: what the named range-checked reads of a run saw, for `bt constraints`;
// and the positions file: where the values at their bounds lie.
#ifndef KORVANE_ARGUMENTS_CONSTRAINTS_H_
#define KORVANE_ARGUMENTS_CONSTRAINTS_H_

#include <string>
#include <string_view>

namespace korvane::detail {

// Notes one named read of a value with its bounds, under the stream's name and the kind of read;
// end is the offset in the stream just past the value's text.
void noteRead(std::string_view stream, const char* kind, std::string_view name, long long value,
              long long min, long long max, long long end);
void noteRead(std::string_view stream, const char* kind, std::string_view name, double value,
              double min, double max, long long end);

// From now on the reads are noted, and at the end of the run, however it ends, their lines are
// appended to the file.
void keepConstraints(const std::string& path);
// The same for the positions file: where the first value at each end of each read's bounds lies.
void keepPositions(const std::string& path);

}  // namespace korvane::detail

#endif  // KORVANE_ARGUMENTS_CONSTRAINTS_H_
