// The output must hold the answer's lines, byte for byte, except that blanks (spaces and tabs) at
// the end of a line do not matter, nor do blank lines at the end of either file. Lines end at LF,
// CR LF or the end of the file; a final line end may be present or not.
//
//   lines <input-file> <output-file> <answer-file> [<report-file> [-appes]]
//
//   ok  "3 lines"
//   wa  "line 2, character 3: expected \"abc\", found \"abd\"" (the first byte that differs,
//       counting from 1; one past the shorter line when one line is the start of the other)
//   wa  "line 4: expected \"x\", found the end of the output"
//   wa  "line 4: expected the end of the output, found \"x\""
#include <korvane>

#include <string>

#include "sequence.h"

namespace {

using korvane::checkers::quoted;
using korvane::checkers::where;

// The next line with its trailing blanks removed.
std::string readTrimmedLine(InStream& stream) {
  std::string line = stream.readLine();
  const std::size_t end = line.find_last_not_of(" \t");
  line.erase(end == std::string::npos ? 0 : end + 1);
  return line;
}

// After one file has ended, the other one's remaining lines must all be blank; the first one
// that is not ends with the message built from its text.
void requireBlankRest(InStream& stream, long long n, bool outputLeft) {
  for (; !stream.eof(); ++n) {
    const std::string line = readTrimmedLine(stream);
    if (line.empty()) continue;
    quit(_wa,
         outputLeft
             ? where("line", n) + "expected the end of the output, found " + quoted(line)
             : where("line", n) + "expected " + quoted(line) + ", found the end of the output");
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  setName("lines, trailing blanks ignored");
  korvane::checkers::registerReadyChecker(argc, argv);

  long long n = 1;
  for (; !answerFile.eof() && !outputFile.eof(); ++n) {
    const std::string expected = readTrimmedLine(answerFile);
    const std::string found = readTrimmedLine(outputFile);
    if (expected == found) continue;
    std::size_t first = 0;
    while (first < expected.size() && first < found.size() && expected[first] == found[first]) {
      ++first;
    }
    quit(_wa, "line " + std::to_string(n) + ", character " + std::to_string(first + 1) +
                  ": expected " + quoted(expected) + ", found " + quoted(found));
  }
  const long long compared = n - 1;
  requireBlankRest(outputFile, n, true);
  requireBlankRest(answerFile, n, false);
  quit(_ok, korvane::checkers::count(compared, "line"));
}
