// Reals compared with an absolute-or-relative tolerance t, built once per tolerance as
// reals-1e-4, reals-1e-6 and reals-1e-9 (KORVANE_TOLERANCE names it). The output must hold as
// many reals as the answer; a real r matches the expected e when
//
//   |r - e| <= t * max(1, |e|),
//
// that is, within t absolutely or within t relatively, whichever is wider. A difference of
// exactly t, in the decimal numbers as written, matches: "0.500001" against "0.5" within 1e-6,
// though the doubles nearest to those texts lie a little more than the double nearest to 1e-6
// apart.
// So the test is made in doubles with an allowance for the rounding of the two readings and of
// the arithmetic: 2^-51 times the larger of |r| and |e| (about 4.4e-16 of it, two units in the
// last place) is added to the bound. A difference beyond the tolerance by about that much may
// match too; the doubles cannot tell it from a tie.
//
// A real is written in decimal: an optional sign, digits with an optional decimal point (at least
// one digit), and an optional exponent "e" or "E" with an optional sign and digits: 5, -0.5, .5,
// 5., +1e-3. No inf, nan or hexadecimal form. -0 equals 0. A value beyond the double range is
// read as an infinity and matches nothing; in the answer it is a fail.
//
//   reals-1e-6 <input-file> <output-file> <answer-file> [<report-file> [-appes]]
//
//   ok    "3 reals"
//   wa    "real 2: expected 1.5, found 1.6, error 0.0666667 (tolerance 1e-6)", the error being
//         |r - e| / max(1, |e|) in the %g form
//   wa    "real 4: expected 2.5, found the end of the output"
//   wa    "real 4: expected the end of the output, found \"2.5\""
//   pe    "real 2: expected a real number, found \"nan\""
//   fail  the same message about the answer file, followed by " (<answer-file>)", also
//         "real 2: 1e999 is beyond the range of doubles (<answer-file>)"
#include <korvane>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "sequence.h"

#ifndef KORVANE_TOLERANCE
#error "KORVANE_TOLERANCE must name the tolerance, as 1e-6"
#endif
#define KORVANE_TEXT(x) #x
#define KORVANE_STRINGIFY(x) KORVANE_TEXT(x)

namespace {

constexpr double kTolerance = KORVANE_TOLERANCE;
constexpr const char* kToleranceText = KORVANE_STRINGIFY(KORVANE_TOLERANCE);

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Whether the text is a real in the decimal form above.
bool isDecimalReal(const std::string& text) {
  std::size_t i = 0;
  const std::size_t size = text.size();
  if (i < size && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < size && isDigit(text[i])) ++i, ++digits;
  if (i < size && text[i] == '.') {
    ++i;
    while (i < size && isDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < size && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < size && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t exponentStart = i;
    while (i < size && isDigit(text[i])) ++i;
    if (i == exponentStart) return false;
  }
  return i == size;
}

bool matches(double expected, double found) {
  if (!std::isfinite(found)) return false;
  const double difference = std::fabs(found - expected);
  const double bound = kTolerance * std::max(1.0, std::fabs(expected));
  const double allowance = std::ldexp(std::max(std::fabs(expected), std::fabs(found)), -51);
  return difference <= bound + allowance;
}

struct Reals {
  std::string name = "real";

  double vet(InStream& stream, long long n, const std::string& token) {
    if (!isDecimalReal(token)) {
      stream.quit(_pe, korvane::checkers::where(name, n) + "expected a real number, found " +
                           korvane::checkers::quoted(token));
    }
    // The C library's conversion, correctly rounded; the program never changes its locale.
    return std::strtod(token.c_str(), nullptr);
  }
  void checkAnswer(long long n, const std::string& token) {
    if (!std::isfinite(vet(answerFile, n, token))) {
      answerFile.quit(
          _pe, korvane::checkers::where(name, n) + show(token) + " is beyond the range of doubles");
    }
  }
  std::string show(const std::string& token) { return shortenForMessage(token); }
  void compare(long long n, const std::string& expected, const std::string& found) {
    const double e = vet(answerFile, n, expected);
    const double r = vet(outputFile, n, found);
    if (matches(e, r)) return;
    const double error = std::fabs(r - e) / std::max(1.0, std::fabs(e));
    quit(_wa, korvane::checkers::where(name, n) + "expected " + show(expected) + ", found " +
                  show(found) + format(", error %g (tolerance %s)", error, kToleranceText));
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  setName("reals within %s, absolutely or relatively", kToleranceText);
  korvane::checkers::registerReadyChecker(argc, argv);
  Reals reals;
  korvane::checkers::compareTokens(reals);
}
