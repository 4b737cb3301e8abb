// Range-checked reads.
#include <korvane>

#include <type_traits>

#include "arguments/constraints.h"
#include "streams/messages.h"

// Turns a value outside its bounds into a failure at the read position, and passes accepted named
// values on to be noted. The readers here delegate the parsing and then compare; the failure and
// noting templates take the bounds as given and test nothing themselves, so a caller must compare
// first and note only what passed.
template <typename Value>
void InStream::failRange(const char* kind, Value value, Value min, Value max,
                         std::string_view valueName) {
  using korvane::detail::StreamMessage;
  // There is no else: the code relies on failAt not returning, or an unnamed value would be
  // reported twice.
  if (valueName.empty()) {
    failAt(cur_, korvane::detail::fill(textOf(StreamMessage::kOutOfRange),
                                       {kind, toString(value), toString(min), toString(max)}));
  }
  failAt(cur_,
         korvane::detail::fill(textOf(StreamMessage::kNamedOutOfRange),
                               {kind, valueName, toString(value), toString(min), toString(max)}));
}

// The template bodies are in this source file, so other sources, such as the vector reads, link
// only against the types instantiated here.
template void InStream::failRange(const char*, int, int, int, std::string_view);
template void InStream::failRange(const char*, long long, long long, long long, std::string_view);
template void InStream::failRange(const char*, double, double, double, std::string_view);

template <typename Value>
void InStream::failIntegerRange(Value value, Value min, Value max, std::string_view valueName) {
  failRange("Integer", value, min, max, valueName);
}

template void InStream::failIntegerRange(int, int, int, std::string_view);
template void InStream::failIntegerRange(long long, long long, long long, std::string_view);

template <typename Value>
void InStream::noteRange(const char* kind, Value value, Value min, Value max,
                         std::string_view valueName) {
  using Noted = std::conditional_t<std::is_integral_v<Value>, long long, double>;
  // The offset counts from the start of the stream and is taken after the read: with baseOffset_
  // 65536 and cur_ 10 bytes into the buffer, it is 65546.
  korvane::detail::noteRead(name, kind, valueName, static_cast<Noted>(value),
                            static_cast<Noted>(min), static_cast<Noted>(max),
                            baseOffset_ + (cur_ - buffer_.data()));
}

template void InStream::noteRange(const char*, int, int, int, std::string_view);
template void InStream::noteRange(const char*, long long, long long, long long, std::string_view);
template void InStream::noteRange(const char*, double, double, double, std::string_view);

int InStream::readInteger(int min, int max, std::string_view valueName) {
  return readInt(min, max, valueName);
}

double InStream::readDouble(double min, double max, std::string_view valueName) {
  // An overflowing text such as 1e999 arrives as infinity, which a finite max refuses. Messages
  // show six significant digits, so 1.0000001 refused against a max of 1 is printed as 1.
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
