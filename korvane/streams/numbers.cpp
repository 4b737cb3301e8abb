// Number conversions and the plain number readers.
#include <korvane>

#include <cfloat>
#include <charconv>
#include <cstdint>
#include <limits>
#include <system_error>

#include "kernel/chars.h"
#include "kernel/scan.h"
#include "streams/messages.h"
#include "streams/number_fold.h"
#include "verdicts/format.h"

namespace korvane::detail {

constexpr std::string_view kLeastInt64 = "-9223372036854775808";
constexpr std::size_t kMaxIntegerLength = 20;
constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;

// Whether a decimal text that from_chars found out of range overflows (its first nonzero digit
// stands at a power of ten of 0 or more) rather than underflows.
static bool overflows(std::string_view text) {
  long long integerDigits = 0;
  long long firstNonzero = -1;  // index among the mantissa's digits
  long long digits = 0;
  bool afterPoint = false;
  std::size_t i = 0;
  for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
    if (text[i] == '.') {
      afterPoint = true;
      continue;
    }
    if (!afterPoint) ++integerDigits;
    if (text[i] != '0' && firstNonzero < 0) firstNonzero = digits;
    ++digits;
  }
  long long exponent = 0;
  bool negativeExponent = false;
  if (i < text.size()) {
    ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negativeExponent = text[i++] == '-';
    for (; i < text.size() && exponent < 1000000000; ++i)
      exponent = exponent * 10 + (text[i] - '0');
  }
  const long long power = integerDigits - 1 - firstNonzero;
  return power + (negativeExponent ? -exponent : exponent) >= 0;
}

// The value of digits, with an optional point among them, written with at most 15 digits, as the
// exact quotient of two doubles: the digits as an integer below 10^15 < 2^53 and the power of
// ten of the decimals, both exact, so that one division, correctly rounded, gives what from_chars
// gives. Only where doubles are computed as doubles: an x87 unit's wider registers would round
// twice. False, touching nothing, for any other text.
static bool shortDecimalValue(std::string_view body, double& value) {
#if defined(FLT_EVAL_METHOD) && FLT_EVAL_METHOD == 0
  static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  if (body.empty() || body.size() > 16) return false;
  std::uint64_t digits = 0;
  std::size_t point = body.size();
  for (std::size_t i = 0; i < body.size(); ++i) {
    const unsigned digit = static_cast<unsigned>(static_cast<unsigned char>(body[i])) - '0';
    if (digit <= 9) {
      digits = digits * 10 + digit;
    } else if (body[i] == '.' && point == body.size() && i > 0 && i + 1 < body.size()) {
      point = i;
    } else {
      return false;
    }
  }
  const std::size_t decimals = point == body.size() ? 0 : body.size() - point - 1;
  if (body.size() - (point == body.size() ? 0 : 1) > 15) return false;
  value = static_cast<double>(digits) / kPowers[decimals];
  return true;
#else
  static_cast<void>(body);
  static_cast<void>(value);
  return false;
#endif
}

// readDouble's conversion of a text without blanks into value; false when the text is no number.
static bool textToDouble(std::string_view text, double& value) {
  std::string_view body = text;
  while (!body.empty() && isScanSpace(body.front())) body.remove_prefix(1);
  while (!body.empty() && isScanSpace(body.back())) body.remove_suffix(1);
  bool negative = false;
  if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
    negative = body[0] == '-';
    body.remove_prefix(1);
  }
  if (body.empty() || body[0] == '+' || body[0] == '-') return false;
  if (shortDecimalValue(body, value)) {
    if (negative) value = -value;
    return true;
  }
  value = 0;
  const auto [end, error] =
      std::from_chars(body.data(), body.data() + body.size(), value, std::chars_format::general);
  if (end != body.data() + body.size() || error == std::errc::invalid_argument) return false;
  if (error == std::errc::result_out_of_range) {
    value = overflows(body) ? std::numeric_limits<double>::infinity() : 0.0;
  }
  if (negative) value = -value;
  return true;
}

}  // namespace korvane::detail

void InStream::failExpected(const char* form, std::string_view text, unsigned long long missing) {
  failAt(cur_, korvane::detail::cutMessage(korvane::detail::fill(form, {text}), missing));
}

void InStream::readIntegerToken() {
  const unsigned long long length = readNumberToken(token_, nullptr);
  // Too long to keep is longer than any integer: refused as stringToLongLong refuses every text
  // of more than 20 characters.
  if (length > token_.size()) {
    failExpected(textOf(korvane::detail::StreamMessage::kExpectedInteger), token_,
                 length - token_.size());
  }
}

long long stringToLongLong(InStream& in, std::string_view text) {
  if (text == korvane::detail::kLeastInt64) return std::numeric_limits<long long>::min();
  const std::size_t length = text.size();
  if (length == 0) return 0;
  if (length > korvane::detail::kMaxIntegerLength)
    in.failExpected(textOf(korvane::detail::StreamMessage::kExpectedInteger), text);

  const bool negative = length >= 2 && text[0] == '-';
  std::uint64_t accumulator = 0;  // wraps modulo 2^64 on purpose: the checks below rely on it
  int leadingZeros = 0;
  bool onlyZerosSoFar = true;
  for (std::size_t i = negative ? 1 : 0; i < length; ++i) {
    const char c = text[i];
    if (c == '0' && onlyZerosSoFar) {
      ++leadingZeros;
    } else if (!korvane::detail::isDigit(c)) {
      in.failExpected(textOf(korvane::detail::StreamMessage::kExpectedInteger), text);
    } else {
      onlyZerosSoFar = false;
    }
    accumulator = accumulator * 10 + static_cast<std::uint64_t>(c - '0');
  }
  if (accumulator & korvane::detail::kTopBit)
    in.failExpected(textOf(korvane::detail::StreamMessage::kExpectedInteger), text);
  if (leadingZeros > 0 && (accumulator != 0 || negative || leadingZeros > 1)) {
    in.failExpected(textOf(korvane::detail::StreamMessage::kExpectedInteger), text);
  }

  const auto magnitude = static_cast<long long>(accumulator);
  const long long value = negative ? -magnitude : magnitude;
  // Below 19 characters nothing can have wrapped; above, the text must render back unchanged.
  if (length >= 19 && toString(value) != text)
    in.failExpected(textOf(korvane::detail::StreamMessage::kExpectedInt64), text);
  return value;
}

int stringToInt(InStream& in, std::string_view text) {
  const long long value = stringToLongLong(in, text);
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
    in.failExpected(textOf(korvane::detail::StreamMessage::kExpectedInt32), text);
  }
  return static_cast<int>(value);
}

// Accepts what the C library's "%lf%s" scan reads as one number with nothing after it: an
// optional sign, decimal digits with an optional point and exponent, or inf, infinity and nan
// (any letter case). The scan skips white space before the number and, for the "%s" that finds
// nothing, after it; blanks are refused outright, so vertical tabs and form feeds are what is
// left of that. The value is the correctly rounded one, as the C library gives it; a magnitude
// beyond the double range gives an infinity, one below it zero.
double stringToDouble(InStream& in, std::string_view text) {
  for (const char c : text) {
    if (korvane::detail::isBlank(c))
      in.failExpected(textOf(korvane::detail::StreamMessage::kExpectedDouble), text);
  }
  return in.convertDouble(text);
}

double InStream::convertDouble(std::string_view text) {
  double value;
  if (!korvane::detail::textToDouble(text, value))
    failExpected(textOf(korvane::detail::StreamMessage::kExpectedDouble), text);
  return value;
}

long long InStream::readLongGeneral() {
  if (!strict && seekEof()) failAt(cur_, textOf(korvane::detail::StreamMessage::kInt64AtEnd));
  readIntegerToken();
  return stringToLongLong(*this, token_);
}

int InStream::readIntGeneral() {
  if (!strict && seekEof()) failAt(cur_, textOf(korvane::detail::StreamMessage::kInt32AtEnd));
  readIntegerToken();
  return stringToInt(*this, token_);
}

int InStream::readInteger() { return readInt(); }

double InStream::readDouble() {
  // A token that lies wholly in the buffer, ended by a blank, is converted where it lies. One
  // that holds a byte 0, 26 or 0xFF (the 0 kept at end_ included) is left to the general path,
  // which decides under the stream's rules.
  using korvane::detail::classOf;
  if (!strict) skipBufferedBlanks();
  // The run of the scan ends at every byte below 0x21 and at 0xFF: any but a blank is left to the
  // general path.
  const char* const end = cur_ + korvane::detail::scan::tokenRun(cur_);
  if (end != cur_ && (classOf(*end) & korvane::detail::kBlankByte)) {
    const std::string_view text(cur_, static_cast<std::size_t>(end - cur_));
    cur_ = const_cast<char*>(end);
    return convertDouble(text);
  }
  return readDoubleGeneral();
}

double InStream::readDoubleGeneral() {
  if (!strict && seekEof()) failAt(cur_, textOf(korvane::detail::StreamMessage::kDoubleAtEnd));
  korvane::detail::NumberFold fold;
  const unsigned long long length = readNumberToken(token_, &fold);
  if (length == token_.size()) return stringToDouble(*this, token_);
  // Too long to keep: the fold reads as the whole token does.
  double value;
  if (!korvane::detail::textToDouble(fold.text(), value)) {
    failExpected(textOf(korvane::detail::StreamMessage::kExpectedDouble), token_,
                 length - token_.size());
  }
  return value;
}

double InStream::readReal() { return readDouble(); }
