// Vector reads and fixed-point reals.
#include <korvane>

#include <algorithm>
#include <charconv>
#include <limits>
#include <system_error>
#include <type_traits>

#include "kernel/chars.h"
#include "patterns/read_form.h"
#include "streams/messages.h"
#include "streams/number_fold.h"
#include "verdicts/format.h"

namespace korvane::detail {

// The name of element i (from 0) in messages, counted from 1: "a[1]". An empty name stays empty.
static std::string elementName(std::string_view name, int i) {
  if (name.empty()) return {};
  std::string text(name);
  text += '[' + std::to_string(i + 1) + ']';
  return text;
}

// "-"? ("0" | [1-9][0-9]*) ("." [0-9]{minDecimals..maxDecimals})?, the point present exactly when
// there are decimals, and not a negative zero.
static bool isFixedPoint(std::string_view text, int minDecimals, int maxDecimals) {
  std::size_t i = text.size() > 0 && text[0] == '-' ? 1 : 0;
  const bool negative = i == 1;
  const std::size_t integerStart = i;
  while (i < text.size() && isDigit(text[i])) ++i;
  const std::size_t integerDigits = i - integerStart;
  if (integerDigits == 0 || (text[integerStart] == '0' && integerDigits > 1)) return false;
  long long decimals = 0;
  bool nonzero = text[integerStart] != '0';
  if (i < text.size() && text[i] == '.') {
    const std::size_t decimalStart = ++i;
    for (; i < text.size() && isDigit(text[i]); ++i) {
      if (text[i] != '0') nonzero = true;
    }
    decimals = static_cast<long long>(i - decimalStart);
    if (decimals == 0) return false;
  }
  return i == text.size() && decimals >= minDecimals && decimals <= maxDecimals &&
         (nonzero || !negative);
}

// The correctly rounded double of a fixed-point text, or of its fold. A text out of the double
// range is taken as an infinity of its sign, which a finite range refuses.
static double fixedPointValue(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  static_cast<void>(end);
  if (error == std::errc::result_out_of_range) {
    value = text[0] == '-' ? -std::numeric_limits<double>::infinity()
                           : std::numeric_limits<double>::infinity();
  }
  return value;
}

}  // namespace korvane::detail

template <typename Value, typename Read>
void InStream::readVector(int n, const char* what, std::vector<Value>& values, Read read) {
  if (n < 0) {
    failWith(korvane::detail::fill(textOf(korvane::detail::StreamMessage::kNegativeCount), {what}));
  }
  values.clear();
  // n comes from the input: memory grows with what is read, not with what is announced.
  values.reserve(static_cast<std::size_t>(std::min(n, 1 << 16)));
  for (int i = 0; i < n; ++i) {
    if (i > 0 && strict) readSpace();
    values.push_back(read(i));
  }
}

template <typename Value>
void InStream::failElementRange(Value value, Value min, Value max, std::string_view valueName,
                                int index) {
  failRange("Integer", value, min, max, korvane::detail::elementName(valueName, index));
}

template void InStream::failElementRange(int, int, int, std::string_view, int);
template void InStream::failElementRange(long long, long long, long long, std::string_view, int);

// The integer vectors that do not fit in place read each element as readInt(min, max, name)
// does, with the sign's test and the constraints file's test made once for the whole vector: a
// range without negative numbers is read by a loop of its own, which spends nothing on the sign.
void InStream::readIntsGeneral(int n, int min, int max, std::vector<int>& values,
                               std::string_view valueName) {
  const bool noted = !valueName.empty() && korvane::detail::noteRanges;
  const auto readAll = [&](auto negativeWanted) {
    readVector(n, "readInts", values, [&, min, max, noted](int i) {
      const int value = readIntFrom(negativeWanted);
      if (min > value || value > max) failElementRange(value, min, max, valueName, i);
      if (noted) noteRange("int", value, min, max, valueName);
      return value;
    });
  };
  min < 0 ? readAll(std::true_type{}) : readAll(std::false_type{});
}

void InStream::readLongsGeneral(int n, long long min, long long max, std::vector<long long>& values,
                                std::string_view valueName) {
  const bool noted = !valueName.empty() && korvane::detail::noteRanges;
  const auto readAll = [&](auto negativeWanted) {
    readVector(n, "readLongs", values, [&, min, max, noted](int i) {
      const long long value = readLongFrom(negativeWanted);
      if (min > value || value > max) failElementRange(value, min, max, valueName, i);
      if (noted) noteRange("long", value, min, max, valueName);
      return value;
    });
  };
  min < 0 ? readAll(std::true_type{}) : readAll(std::false_type{});
}

void InStream::readDoubles(int n, double min, double max, std::vector<double>& values,
                           std::string_view valueName) {
  readVector(n, "readDoubles", values, [&](int i) {
    const double value = readDouble();
    if (!(min <= value && value <= max)) {
      failRange("Double", value, min, max, korvane::detail::elementName(valueName, i));
    }
    if (!valueName.empty() && korvane::detail::noteRanges)
      noteRange("double", value, min, max, valueName);
    return value;
  });
}

std::vector<double> InStream::readDoubles(int n, double min, double max,
                                          std::string_view valueName) {
  std::vector<double> values;
  readDoubles(n, min, max, values, valueName);
  return values;
}

std::vector<std::string> InStream::readTokens(int n, std::string_view ptrn,
                                              std::string_view valueName) {
  // Compiled before anything is read, as readToken(ptrn) does, so that an illegal pattern fails
  // first; each element is then the same read, under the name of its index.
  korvane::detail::readFormOf(ptrn);
  std::vector<std::string> tokens;
  readVector(n, "readTokens", tokens,
             [&](int i) { return readToken(ptrn, korvane::detail::elementName(valueName, i)); });
  return tokens;
}

double InStream::readFixed(int minDecimals, int maxDecimals, double min, double max,
                           std::string_view valueName) {
  if (!strict && seekEof()) failAt(cur_, textOf(korvane::detail::StreamMessage::kDoubleAtEnd));
  korvane::detail::NumberFold fold;
  const unsigned long long length = readNumberToken(token_, &fold);
  // A token too long to keep is judged by its fold.
  const bool whole = length == token_.size();
  if (whole ? !korvane::detail::isFixedPoint(token_, minDecimals, maxDecimals)
            : !fold.isFixedPoint(minDecimals, maxDecimals)) {
    failAt(cur_, korvane::detail::cutMessage(
                     korvane::detail::fill(
                         textOf(korvane::detail::StreamMessage::kExpectedFixed),
                         {std::to_string(minDecimals), std::to_string(maxDecimals), token_}),
                     length - token_.size()));
  }
  const double value = korvane::detail::fixedPointValue(whole ? token_ : fold.text());
  if (!(min <= value && value <= max)) failRange("Double", value, min, max, valueName);
  if (!valueName.empty() && korvane::detail::noteRanges)
    noteRange("fixed", value, min, max, valueName);
  return value;
}
