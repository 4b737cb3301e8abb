// The output must hold the answer's tokens, byte for byte, in the same order; the blanks between
// them (spaces, tabs, line ends) do not matter.
//
//   tokens <input-file> <output-file> <answer-file> [<report-file> [-appes]]
//
//   ok  "3 tokens"
//   wa  "token 2: expected \"abc\", found \"abd\""
//   wa  "token 4: expected \"x\", found the end of the output"
//   wa  "token 4: expected the end of the output, found \"x\""
#include <korvane>

#include <string>

#include "sequence.h"

namespace {

struct Tokens {
  std::string name = "token";

  void checkAnswer(long long, const std::string&) {}
  std::string show(const std::string& token) { return korvane::checkers::quoted(token); }
  void compare(long long n, const std::string& expected, const std::string& found) {
    if (expected == found) return;
    quit(_wa, korvane::checkers::where(name, n) + "expected " + show(expected) + ", found " +
                  show(found));
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  setName("tokens, compared exactly");
  korvane::checkers::registerReadyChecker(argc, argv);
  Tokens tokens;
  korvane::checkers::compareTokens(tokens);
}
