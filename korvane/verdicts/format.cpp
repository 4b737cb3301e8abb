// printf-style formatting, and messages cut to the length shown.
#include "verdicts/format.h"

#include <korvane>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "verdicts/messages.h"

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
  const std::size_t written = std::min(static_cast<std::size_t>(length), kMessageLimit);
  // The text is the buffer's up to its first zero byte: a %c of 0 ends it there.
  char* const end = std::find(text, text + written, '\0');
  if (end != text + written) return std::string(text, end);
  return cutMessage(std::string_view(text, written), static_cast<std::size_t>(length) - written);
}

std::string cutMessage(std::string_view text, unsigned long long missing) {
  const unsigned long long length = text.size() + missing;
  if (length <= kMessageLimit) return std::string(text);
  // The mark's length depends on the digits of the count it shows, and the count on what the mark
  // leaves room for: the number of digits that agrees with itself (there is always one).
  const std::string_view mark = textOf(VerdictMessage::kCutMark);
  const std::size_t markBytes = mark.size() - 2;  // without its "{}"
  for (std::size_t digits = 1;; ++digits) {
    const std::size_t kept = kMessageLimit - markBytes - digits;
    const std::string count = std::to_string(length - kept);
    if (count.size() == digits) return std::string(text.substr(0, kept)) + fill(mark, {count});
  }
}

}  // namespace korvane::detail

std::string format(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::string text = korvane::detail::formatList(format, arguments);
  va_end(arguments);
  return text;
}
