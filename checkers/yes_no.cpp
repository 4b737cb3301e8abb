// Answers of one word each, "yes" or "no" in any ASCII letter case ("YES", "No"), one per line as
// the problem prints them; the checker reads them as tokens, so the blanks between the words do
// not matter. The output must give the answer's words in the same order.
//
//   yes-no <input-file> <output-file> <answer-file> [<report-file> [-appes]]
//
//   ok    "3 words"
//   wa    "word 2: expected \"YES\", found \"no\""
//   wa    "word 4: expected \"no\", found the end of the output"
//   wa    "word 4: expected the end of the output, found \"yes\""
//   pe    "word 2: expected \"yes\" or \"no\", found \"maybe\""
//   fail  the same message about the answer file, followed by " (<answer-file>)"
#include <korvane>

#include <string>

#include "sequence.h"

namespace {

// 1 for yes, 0 for no, -1 for any other token.
int yesOrNo(const std::string& token) {
  std::string lower = token;
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  if (lower == "yes") return 1;
  if (lower == "no") return 0;
  return -1;
}

struct Words {
  std::string name = "word";

  void vet(InStream& stream, long long n, const std::string& token) {
    if (yesOrNo(token) >= 0) return;
    stream.quit(_pe, korvane::checkers::where(name, n) + "expected \"yes\" or \"no\", found " +
                         show(token));
  }
  void checkAnswer(long long n, const std::string& token) { vet(answerFile, n, token); }
  std::string show(const std::string& token) { return korvane::checkers::quoted(token); }
  void compare(long long n, const std::string& expected, const std::string& found) {
    vet(outputFile, n, found);
    if (yesOrNo(expected) == yesOrNo(found)) return;
    quit(_wa, korvane::checkers::where(name, n) + "expected " + show(expected) + ", found " +
                  show(found));
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  setName("yes or no answers, ignoring ASCII case");
  korvane::checkers::registerReadyChecker(argc, argv);
  Words words;
  korvane::checkers::compareTokens(words);
}
