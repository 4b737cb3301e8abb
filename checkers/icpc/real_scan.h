// Which tokens the package format's default output validation takes for reals, and their
// values. A token is a real when the C library's scan of "%lf" followed by "%s" reads it as one
// number with nothing after it, the number being finite; this is that scan, as the GNU C library
// performs it, written out so that every platform decides alike.
//
// The scan collects the longest run of characters of this form and converts what it collected:
//   sign      an optional "+" or "-";
//   "inf", "infinity", "nan" (any case) after the sign: an infinity or a NaN, never a real;
//   "0x"/"0X" a hexadecimal number follows: hexadecimal digits, and "p" as the exponent letter;
//   mantissa  digits with at most one decimal point "." anywhere among them;
//   exponent  "e" (or "p"), only after at least one mantissa digit, then an optional sign right
//             after it, then decimal digits.
// Collecting nothing but the sign, or nothing but the sign and "0x", fails. Otherwise the value
// is the longest prefix of the collected text that forms a number (the C library's strtod),
// and the scan fails only when that prefix is empty. So "1e", "1e+" and "0x1p" are the reals 1,
// and "0x." is 0, while "e5", "." and "0x" are no reals.
#ifndef KORVANE_CHECKERS_ICPC_REAL_SCAN_H_
#define KORVANE_CHECKERS_ICPC_REAL_SCAN_H_

#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

namespace korvane::icpc {

constexpr bool isDecimalDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool isHexDigit(char c) {
  return isDecimalDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
constexpr char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

// How many characters of the text the scan collects, or 0 when it fails before converting.
inline std::size_t scannedLength(std::string_view text) {
  std::size_t i = 0;
  const std::size_t size = text.size();
  const bool signed_ = size > 0 && (text[0] == '+' || text[0] == '-');
  if (signed_) ++i;
  if (i == size) return 0;
  // An infinity or a NaN, or a failure: no real either way.
  if (lowerAscii(text[i]) == 'i' || lowerAscii(text[i]) == 'n') return 0;
  bool hexadecimal = false;
  bool digit = false;
  bool point = false;
  bool exponent = false;
  if (text[i] == '0') {
    ++i;
    if (i < size && lowerAscii(text[i]) == 'x') {
      hexadecimal = true;
      ++i;
    } else {
      digit = true;
    }
  }
  const char exponentLetter = hexadecimal ? 'p' : 'e';
  for (; i < size; ++i) {
    const char c = text[i];
    if (isDecimalDigit(c) || (!exponent && hexadecimal && isHexDigit(c))) {
      digit = true;
    } else if (exponent && lowerAscii(text[i - 1]) == exponentLetter && (c == '+' || c == '-')) {
    } else if (digit && !exponent && lowerAscii(c) == exponentLetter) {
      exponent = point = true;
    } else if (!point && c == '.') {
      point = true;
    } else {
      break;
    }
  }
  const std::size_t prefix = (signed_ ? 1 : 0) + (hexadecimal ? 2 : 0);
  return i == prefix ? 0 : i;
}

// Whether the text, a token without white space, is a finite real; its value then in value.
// The byte after the text must not continue a number (a blank or a zero byte does not), since
// the conversion reads on from the text's start.
inline bool scanReal(std::string_view text, double& value) {
  if (text.empty() || scannedLength(text) != text.size()) return false;
  char* end = nullptr;
  const double converted = std::strtod(text.data(), &end);
  if (end == text.data() || !std::isfinite(converted)) return false;
  value = converted;
  return true;
}

// Whether a command-line value is a finite real, as the same scan reads it: white space of the C
// locale around the number is allowed.
inline bool scanRealArgument(std::string_view text, double& value) {
  constexpr std::string_view kSpace = " \t\n\v\f\r";
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return false;
  const std::string trimmed(text.substr(first, text.find_last_not_of(kSpace) - first + 1));
  return scanReal(trimmed, value);
}

}  // namespace korvane::icpc

#endif  // KORVANE_CHECKERS_ICPC_REAL_SCAN_H_
