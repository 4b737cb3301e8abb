// The integer and real conversions against a reference of their acceptance rules written here,
// independently: which texts are accepted, with which value, and for a rejected integer which of
// the three messages (integer, int64, int32) it gets. The first byte chooses the conversion, the
// rest is the text. The conversions run on a named stream that has read nothing: a rejection
// gives its position line, taken in-process, at the stream's start.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "fuzz_support.h"
#include "kernel/chars.h"
#include "streams/position.h"

namespace {

using korvane::detail::isDigit;

constexpr char kLeast[] = "-9223372036854775808";

// The position lines of the last conversion.
std::string positionLines;

void keepPositionLine(const std::string& line) { positionLines += line + '\n'; }

// The name of the conversions' stream, as a file's would be.
constexpr char kStreamName[] = "text";

// A rejection writes the stream's one position line, at its start; an acceptance none.
void checkPositionLines(bool rejected, const std::string& text) {
  const std::string want =
      rejected ? std::string(kStreamName) + ":1:1: offset 0: \"\" here \"\"\n" : "";
  if (positionLines != want) {
    korvane::fuzzing::violated("the position lines",
                               "text \"" + text + "\"\ngot:  " + positionLines + "want: " + want);
  }
}

// Compares two magnitudes written as decimal digits without leading zeros.
int compareDigits(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

// The integer rules: "0", or an optional "-" and a digit 1..9 then digits, at most 20 characters,
// within 64 bits. A rejected text gets the int64 message only when it is a well-formed number of
// 20 digits at or above 2^64 whose remainder modulo 2^64 lies below 2^63; every other rejection
// gets the integer message.
struct IntegerResult {
  enum Kind { kValue, kInteger, kInt64 } kind;
  long long value;
};

IntegerResult referenceInteger(const std::string& text) {
  if (text.empty()) return {IntegerResult::kValue, 0};
  if (text == kLeast) return {IntegerResult::kValue, std::numeric_limits<long long>::min()};
  if (text.size() > 20) return {IntegerResult::kInteger, 0};
  const bool negative = text.size() >= 2 && text[0] == '-';
  const std::string digits = text.substr(negative ? 1 : 0);
  bool wellFormed = digits == "0" ? !negative : (!digits.empty() && digits[0] != '0');
  for (const char c : digits) wellFormed = wellFormed && isDigit(c);
  if (!wellFormed) return {IntegerResult::kInteger, 0};
  if (compareDigits(digits, "9223372036854775807") <= 0) {
    long long magnitude = 0;
    for (const char c : digits) magnitude = magnitude * 10 + (c - '0');
    return {IntegerResult::kValue, negative ? -magnitude : magnitude};
  }
  if (compareDigits(digits, "18446744073709551615") <= 0) return {IntegerResult::kInteger, 0};
  std::uint64_t remainder = 0;  // the magnitude modulo 2^64
  for (const char c : digits) remainder = remainder * 10 + static_cast<std::uint64_t>(c - '0');
  return {remainder >> 63 ? IntegerResult::kInteger : IntegerResult::kInt64, 0};
}

std::string message(const char* prefix, const std::string& text) {
  return prefix + ('"' + text + "\" found");
}

void checkInteger(const std::string& text, bool int32) {
  long long value = 0;
  InStream in;
  in.name = kStreamName;
  const auto ending = korvane::fuzzing::runToEnding(
      [&] { value = int32 ? stringToInt(in, text) : stringToLongLong(in, text); });
  IntegerResult expected = referenceInteger(text);
  std::string expectedMessage;
  if (expected.kind == IntegerResult::kInteger) {
    expectedMessage = message("Expected integer, but ", text);
  } else if (expected.kind == IntegerResult::kInt64) {
    expectedMessage = message("Expected int64, but ", text);
  } else if (int32 && (expected.value < std::numeric_limits<int>::min() ||
                       expected.value > std::numeric_limits<int>::max())) {
    expectedMessage = message("Expected int32, but ", text);
  }
  // A stream of the _input role (the default) reports as a fail naming itself.
  if (!expectedMessage.empty()) expectedMessage += " (" + in.name + ")";
  const std::string got = ending ? ending->message : "value " + std::to_string(value);
  const std::string want =
      expectedMessage.empty() ? "value " + std::to_string(expected.value) : expectedMessage;
  if (got != want || (ending && ending->exitCode != 3)) {
    korvane::fuzzing::violated(int32 ? "stringToInt" : "stringToLongLong",
                               "text \"" + text + "\"\ngot:  " + got + "\nwant: " + want);
  }
  checkPositionLines(ending.has_value(), text);
}

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool startsWithWord(const std::string& text, std::size_t pos, const char* word) {
  const std::size_t length = std::strlen(word);
  if (text.size() - pos < length) return false;
  for (std::size_t i = 0; i < length; ++i) {
    if (lower(text[pos + i]) != word[i]) return false;
  }
  return true;
}

// The real rules, decimal forms and the words: an optional sign, then digits with an optional
// point (at least one digit in all) and an optional exponent of an optional sign and digits; or
// inf, infinity, nan, nan(letters, digits, underscores), any letter case; vertical tabs and form
// feeds, the C library's white space other than the blanks, may stand before and after. Nothing
// else, blanks and bytes 0 included.
bool referenceRealForm(const std::string& padded) {
  const std::size_t first = padded.find_first_not_of("\v\f");
  if (first == std::string::npos) return false;
  const std::string text = padded.substr(first, padded.find_last_not_of("\v\f") + 1 - first);
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  if (startsWithWord(text, i, "infinity")) return i + 8 == text.size();
  if (startsWithWord(text, i, "inf")) return i + 3 == text.size();
  if (startsWithWord(text, i, "nan")) {
    i += 3;
    if (i == text.size()) return true;
    if (text[i] != '(') return false;
    for (++i; i < text.size() && (isLetter(text[i]) || isDigit(text[i]) || text[i] == '_');) ++i;
    return i + 1 == text.size() && text[i] == ')';
  }
  std::size_t digits = 0;
  for (; i < text.size() && isDigit(text[i]); ++i) ++digits;
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && isDigit(text[i]); ++i) ++digits;
  }
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t exponentStart = i;
    for (; i < text.size() && isDigit(text[i]);) ++i;
    if (i == exponentStart) return false;
  }
  return i == text.size();
}

void checkReal(const std::string& text) {
  double value = 0;
  InStream in;
  in.name = kStreamName;
  in.mode = _output;
  const auto ending = korvane::fuzzing::runToEnding([&] { value = stringToDouble(in, text); });
  const bool accepted = referenceRealForm(text);
  if (accepted == ending.has_value()) {
    korvane::fuzzing::violated(accepted ? "stringToDouble rejected" : "stringToDouble accepted",
                               "text \"" + text + "\"");
  }
  checkPositionLines(ending.has_value(), text);
  if (ending) {
    if (ending->exitCode != 2 || ending->message != message("Expected double, but ", text)) {
      korvane::fuzzing::violated("stringToDouble's message", ending->message);
    }
    return;
  }
  // The C library's conversion rounds correctly, overflows to an infinity and underflows to
  // zero or a subnormal value; the text holds no byte 0 here.
  const double expected = std::strtod(text.c_str(), nullptr);
  const bool same =
      std::isnan(expected) ? std::isnan(value) : std::memcmp(&expected, &value, sizeof value) == 0;
  if (!same) {
    char detail[200];
    std::snprintf(detail, sizeof detail, "got %a, want %a", value, expected);
    korvane::fuzzing::violated("stringToDouble's value", "text \"" + text + "\"\n" + detail);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  korvane::detail::positionLineSink = keepPositionLine;
  positionLines.clear();
  korvane::fuzzing::Bytes input(data, size);
  const unsigned conversion = input.below(3);
  const std::string text = input.rest();
  if (conversion == 2) {
    checkReal(text);
  } else {
    checkInteger(text, conversion == 1);
  }
  return 0;
}
