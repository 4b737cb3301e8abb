// The text of a value in messages: the same on every platform and in every locale.
#include <korvane>

#include <charconv>

std::string toString(int value) { return toString(static_cast<long long>(value)); }

std::string toString(long value) { return toString(static_cast<long long>(value)); }

std::string toString(long long value) {
  char text[24];
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

// The %g rule of the default stream insertion, independent of locale and platform.
std::string toString(double value) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6);
  return std::string(text, result.ptr);
}
