// Integers compared as 64-bit values: the output must hold as many integers as the answer, each
// equal to the answer's in its place. An integer is an optional "+" or "-" and decimal digits,
// with a value from -9223372036854775808 to 9223372036854775807; since values are compared,
// "-0", "+7" and "007" equal "0", "7" and "7". Messages show the numbers as written.
//
//   int64 <input-file> <output-file> <answer-file> [<report-file> [-appes]]
//
//   ok    "3 integers"
//   wa    "integer 2: expected 10, found 11"
//   wa    "integer 4: expected 7, found the end of the output"
//   wa    "integer 4: expected the end of the output, found \"7\""
//   pe    "integer 2: expected a 64-bit integer, found \"1.5\"" (also for a value out of range)
//   fail  the same message about the answer file, followed by " (<answer-file>)"
#include <korvane>

#include <cstdint>
#include <string>

#include "sequence.h"

namespace {

bool parseInt64(const std::string& text, long long& value) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i == text.size()) return false;
  // The magnitude allowed: 2^63 for a negative value, 2^63 - 1 otherwise.
  const std::uint64_t limit = (std::uint64_t{1} << 63) - (negative ? 0 : 1);
  std::uint64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    const unsigned digit = static_cast<unsigned char>(text[i]) - unsigned{'0'};
    if (digit > 9 || magnitude > (limit - digit) / 10) return false;
    magnitude = magnitude * 10 + digit;
  }
  value = negative ? static_cast<long long>(0 - magnitude) : static_cast<long long>(magnitude);
  return true;
}

struct Integers {
  std::string name = "integer";

  long long vet(InStream& stream, long long n, const std::string& token) {
    long long value = 0;
    if (!parseInt64(token, value)) {
      stream.quit(_pe, korvane::checkers::where(name, n) + "expected a 64-bit integer, found " +
                           korvane::checkers::quoted(token));
    }
    return value;
  }
  void checkAnswer(long long n, const std::string& token) { vet(answerFile, n, token); }
  std::string show(const std::string& token) { return shortenForMessage(token); }
  void compare(long long n, const std::string& expected, const std::string& found) {
    if (vet(answerFile, n, expected) == vet(outputFile, n, found)) return;
    quit(_wa, korvane::checkers::where(name, n) + "expected " + show(expected) + ", found " +
                  show(found));
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  setName("64-bit integers");
  korvane::checkers::registerReadyChecker(argc, argv);
  Integers integers;
  korvane::checkers::compareTokens(integers);
}
