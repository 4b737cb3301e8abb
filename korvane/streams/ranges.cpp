// Range-checked reads.
#include <korvane>

#include "streams/messages.h"

template <typename Value>
void InStream::failRange(const char* kind, Value value, Value min, Value max,
                         std::string_view valueName) {
  using korvane::detail::StreamMessage;
  if (valueName.empty()) {
    quit(_pe, korvane::detail::fill(textOf(StreamMessage::kOutOfRange),
                                    {kind, toString(value), toString(min), toString(max)}));
  }
  quit(_pe,
       korvane::detail::fill(textOf(StreamMessage::kNamedOutOfRange),
                             {kind, valueName, toString(value), toString(min), toString(max)}));
}

template void InStream::failRange(const char*, int, int, int, std::string_view);
template void InStream::failRange(const char*, long long, long long, long long, std::string_view);

int InStream::readInteger(int min, int max, std::string_view valueName) {
  return readInt(min, max, valueName);
}

double InStream::readDouble(double min, double max, std::string_view valueName) {
  const double value = readDouble();
  if (min > value || value > max) failRange("Double", value, min, max, valueName);
  return value;
}

double InStream::readReal(double min, double max, std::string_view valueName) {
  return readDouble(min, max, valueName);
}
