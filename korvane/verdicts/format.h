// printf-style formatting into the scratch buffer, and messages cut to the length shown.
#ifndef KORVANE_VERDICTS_FORMAT_H_
#define KORVANE_VERDICTS_FORMAT_H_

#include <korvane>

#include <cstdarg>
#include <cstddef>
#include <string>
#include <string_view>

namespace korvane::detail {

// The scratch buffer's size, the terminating zero byte included.
constexpr std::size_t kFormatBufferSize = std::size_t{2} << 20;
// The longest message shown whole: what the scratch buffer holds before its terminating zero.
constexpr std::size_t kMessageLimit = kFormatBufferSize - 1;

// The arguments formatted by the format, cut as cutMessage cuts. Marked as a vprintf form, so
// that clang checks its callers' formats rather than flag the one it passes on.
std::string formatList(const char* format, std::va_list arguments) KORVANE_PRINTF(1, 0);

// A message as it is shown. Up to kMessageLimit bytes it is the text unchanged; a longer one is
// cut to exactly kMessageLimit bytes: its beginning, then the mark "... [N bytes cut]", N being
// the number of bytes left out. `missing` counts bytes of the message that are not in the text
// (a token too long to keep); the text must hold every byte before the cut.
std::string cutMessage(std::string_view text, unsigned long long missing = 0);

}  // namespace korvane::detail

#endif  // KORVANE_VERDICTS_FORMAT_H_
