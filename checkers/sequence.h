// What the ready-made checkers share: the walk over two sequences of tokens that stops at the
// first difference, and the way values appear in messages.
//
// Every message names the item where the first difference is, counting from 1, and shows both
// values: "token 3: expected \"b\", found \"c\"". A value longer than 64 bytes is shortened to its
// first 30 bytes, "..." and its last 31 (shortenForMessage).
#ifndef KORVANE_CHECKERS_SEQUENCE_H_
#define KORVANE_CHECKERS_SEQUENCE_H_

#include <korvane>

#include <string>

namespace korvane::checkers {

// registerCheckerCmd, and then a missing answer file is the checker's fail, not an empty answer:
// "File not found: \"ans.txt\" (ans.txt)".
inline void registerReadyChecker(int argc, char* argv[]) {
  registerCheckerCmd(argc, argv);
  if (answerFile.file == nullptr) {
    answerFile.quit(_pe, "File not found: \"" + answerFile.name + "\"");
  }
}

inline std::string quoted(const std::string& text) { return "\"" + shortenForMessage(text) + "\""; }

// "3 tokens", "1 token": the message of an accepted output.
inline std::string count(long long n, const std::string& item) {
  return std::to_string(n) + " " + item + (n == 1 ? "" : "s");
}

// "token 3: "
inline std::string where(const std::string& item, long long n) {
  return item + " " + std::to_string(n) + ": ";
}

// Compares the answer's tokens with the output's, one by one, and ends the process. For the n-th
// pair, items.checkAnswer(n, token) vets the jury's token first (it ends with a fail through
// answerFile when the token is no item of its kind), then items.compare(n, expected, found) ends
// the process on a difference and returns on a match. The output ending early, or going on after
// the answer's last token, is a wrong answer that shows the token on the other side:
//   "token 4: expected \"x\", found the end of the output"
//   "token 4: expected the end of the output, found \"x\""
// Both ending together is accepted with count(n, items.name).
template <typename Items>
[[noreturn]] void compareTokens(Items& items) {
  for (long long n = 1;; ++n) {
    const bool answerEnds = answerFile.seekEof();
    const bool outputEnds = outputFile.seekEof();
    if (answerEnds && outputEnds) quit(_ok, count(n - 1, items.name));
    if (answerEnds) {
      quit(_wa, where(items.name, n) + "expected the end of the output, found " +
                    quoted(outputFile.readToken()));
    }
    const std::string expected = answerFile.readToken();
    items.checkAnswer(n, expected);
    if (outputEnds) {
      quit(_wa, where(items.name, n) + "expected " + items.show(expected) +
                    ", found the end of the output");
    }
    items.compare(n, expected, outputFile.readToken());
  }
}

}  // namespace korvane::checkers

#endif  // KORVANE_CHECKERS_SEQUENCE_H_
