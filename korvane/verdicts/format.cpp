// printf-style formatting, and the values put into the message tables' texts.
#include "verdicts/format.h"

#include <korvane>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace korvane::detail {

// The scratch buffer, allocated at the first message and reused by every later one: the C
// library formats into it, and the text is copied out before anything else can format.
static char* scratchBuffer() {
  static const std::unique_ptr<char[]> buffer(new char[kFormatBufferSize]);
  return buffer.get();
}

std::string formatList(const char* format, std::va_list arguments) {
  char* const text = scratchBuffer();
  const int length = std::vsnprintf(text, kFormatBufferSize, format, arguments);
  if (length < 0) return std::string();
  // The text is the buffer's up to its first zero byte: a %c of 0 ends it there.
  return std::string(
      text,
      std::find(text, text + std::min(static_cast<std::size_t>(length), kFormatBufferSize - 1),
                '\0'));
}

std::string fill(std::string_view text, std::initializer_list<std::string_view> values) {
  std::string result;
  auto value = values.begin();
  for (std::size_t slot; value != values.end() && (slot = text.find("{}")) != text.npos; ++value) {
    result.append(text, 0, slot).append(*value);
    text.remove_prefix(slot + 2);
  }
  return result.append(text);
}

}  // namespace korvane::detail

std::string format(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::string text = korvane::detail::formatList(format, arguments);
  va_end(arguments);
  return text;
}
