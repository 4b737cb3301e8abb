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
  // The text is the buffer's up to its first zero byte: a %c of 0 ends it there.
  const char* const text = buffer.get();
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

void setName(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  checkerName = korvane::detail::formatList(format, arguments);
  va_end(arguments);
}

void ensuref(bool condition, const char* format, ...) {
  if (condition) return;
  va_list arguments;
  va_start(arguments, format);
  std::string message = korvane::detail::formatList(format, arguments);
  va_end(arguments);
  quit(_fail, message);
}

void failWith(const std::string& message) { quit(_fail, message); }

void startTest(int test) {
  // Whatever reopening gives, the program goes on: a failure shows as missing output.
  std::FILE* const reopened = std::freopen(format("%d", test).c_str(), "w", stdout);
  static_cast<void>(reopened);
}
