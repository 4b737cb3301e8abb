// Range-checked reads and the text of values in messages.
#include <korvane>

#include <charconv>

namespace {

template <typename Value>
[[noreturn]] void failRange(InStream& in, const char* kind, Value value, Value min, Value max,
                            const std::string& name) {
  std::string message = kind;
  if (name.empty()) {
    message += " " + toString(value) + " violates the range [";
  } else {
    message +=
        " parameter [name=" + name + "] equals to " + toString(value) + ", violates the range [";
  }
  message += toString(min) + ", " + toString(max) + "]";
  in.quit(_pe, message);
}

}  // namespace

int InStream::readInt(int min, int max, const std::string& valueName) {
  const int value = readInt();
  if (min > value || value > max) failRange(*this, "Integer", value, min, max, valueName);
  return value;
}

int InStream::readInteger(int min, int max, const std::string& valueName) {
  return readInt(min, max, valueName);
}

long long InStream::readLong(long long min, long long max, const std::string& valueName) {
  const long long value = readLong();
  if (min > value || value > max) failRange(*this, "Integer", value, min, max, valueName);
  return value;
}

double InStream::readDouble(double min, double max, const std::string& valueName) {
  const double value = readDouble();
  if (min > value || value > max) failRange(*this, "Double", value, min, max, valueName);
  return value;
}

double InStream::readReal(double min, double max, const std::string& valueName) {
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
