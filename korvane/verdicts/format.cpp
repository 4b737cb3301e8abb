#include "verdicts/format.h"

#include <korvane>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace korvane::detail {

std::string formatList(const char* format, std::va_list arguments) {
  const std::unique_ptr<char[]> buffer(new char[kFormatBufferSize]);
  const int length = std::vsnprintf(buffer.get(), kFormatBufferSize, format, arguments);
  if (length < 0) return std::string();
  return std::string(buffer.get(),
                     std::min(static_cast<std::size_t>(length), kFormatBufferSize - 1));
}

}  // namespace korvane::detail

std::string format(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::string text = korvane::detail::formatList(format, arguments);
  va_end(arguments);
  return text;
}
