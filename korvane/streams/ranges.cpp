// Range-checked reads and the text of values in messages.
#include <korvane>

#include <charconv>
#include <type_traits>

#include "arguments/constraints.h"

template <typename Value>
void InStream::failRange(const char* kind, Value value, Value min, Value max,
                         std::string_view valueName) {
  std::string message = kind;
  if (valueName.empty()) {
    message += " " + toString(value) + " violates the range [";
  } else {
    message += " parameter [name=";
    message += valueName;
    message += "] equals to " + toString(value) + ", violates the range [";
  }
  message += toString(min) + ", " + toString(max) + "]";
  failAt(cur_, message);
}

template void InStream::failRange(const char*, int, int, int, std::string_view);
template void InStream::failRange(const char*, long long, long long, long long, std::string_view);
template void InStream::failRange(const char*, double, double, double, std::string_view);

template <typename Value>
void InStream::noteRange(const char* kind, Value value, Value min, Value max,
                         std::string_view valueName) {
  using Noted = std::conditional_t<std::is_integral_v<Value>, long long, double>;
  korvane::detail::noteRead(name, kind, valueName, static_cast<Noted>(value),
                            static_cast<Noted>(min), static_cast<Noted>(max));
}

template void InStream::noteRange(const char*, int, int, int, std::string_view);
template void InStream::noteRange(const char*, long long, long long, long long, std::string_view);
template void InStream::noteRange(const char*, double, double, double, std::string_view);

int InStream::readInteger(int min, int max, std::string_view valueName) {
  return readInt(min, max, valueName);
}

double InStream::readDouble(double min, double max, std::string_view valueName) {
  const double value = readDouble();
  // Written so that a NaN, which lies in no range, fails too.
  if (!(min <= value && value <= max)) failRange("Double", value, min, max, valueName);
  if (!valueName.empty() && korvane::detail::noteRanges)
    noteRange("double", value, min, max, valueName);
  return value;
}

double InStream::readReal(double min, double max, std::string_view valueName) {
  return readDouble(min, max, valueName);
}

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
