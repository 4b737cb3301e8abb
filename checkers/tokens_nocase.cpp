// The output must hold the answer's tokens in the same order, letters compared without regard to
// ASCII case ("Yes" matches "yES"; bytes beyond ASCII are compared as they are); the blanks
// between tokens do not matter.
//
//   tokens-nocase <input-file> <output-file> <answer-file> [<report-file> [-appes]]
//
//   ok  "3 tokens"
//   wa  "token 2: expected \"Abc\", found \"abd\""
//   wa  "token 4: expected \"x\", found the end of the output"
//   wa  "token 4: expected the end of the output, found \"x\""
#include <korvane>

#include <string>

#include "sequence.h"

namespace {

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
  }
  return true;
}

struct TokensIgnoringCase {
  std::string name = "token";

  void checkAnswer(long long, const std::string&) {}
  std::string show(const std::string& token) { return korvane::checkers::quoted(token); }
  void compare(long long n, const std::string& expected, const std::string& found) {
    if (equalIgnoringCase(expected, found)) return;
    quit(_wa, korvane::checkers::where(name, n) + "expected " + show(expected) + ", found " +
                  show(found));
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  setName("tokens, compared ignoring ASCII case");
  korvane::checkers::registerReadyChecker(argc, argv);
  TokensIgnoringCase tokens;
  korvane::checkers::compareTokens(tokens);
}
