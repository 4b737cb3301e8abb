// printf-style formatting into the scratch buffer.
#ifndef KORVANE_VERDICTS_FORMAT_H_
#define KORVANE_VERDICTS_FORMAT_H_

#include <korvane>

#include <cstdarg>
#include <string>

namespace korvane::detail {

// The scratch buffer's size, the terminating zero byte included.
constexpr std::size_t kFormatBufferSize = std::size_t{2} << 20;

// The arguments formatted by the format, cut at kFormatBufferSize - 1 bytes. Marked as a vprintf
// form, so that clang checks its callers' formats rather than flag the one it passes on.
std::string formatList(const char* format, std::va_list arguments) KORVANE_PRINTF(1, 0);

}  // namespace korvane::detail

#endif  // KORVANE_VERDICTS_FORMAT_H_
