// The korvane side of the read benchmarks: each mode reads its input as a judging program does
// and prints a checksum to standard error, so that nothing can be optimised away.
//   korvane_read strict|percent|percent-checked|percent-lf|strict-vector|strict-loop-vector|
//                pairs-loop|pairs-loop-new-vector|pairs-vector|pairs-into|
//                lenient|doubles|tokens|pattern-tokens|long-pattern-tokens|pattern-tree-tokens
//                < input
#include <korvane>

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <vector>

#include "modes.h"

namespace {

long long strict() {
  registerValidation();
  const int n = inputFile.readInt(1, 10000000, "n");
  inputFile.readEoln();
  long long sum = 0;
  for (int i = 0; i < n; ++i) {
    sum += inputFile.readInt(-1000000000, 1000000000, "a_i");
    if (i + 1 < n) inputFile.readSpace();
  }
  inputFile.readEoln();
  inputFile.readEof();
  return sum;
}

// The lines of four numbers from 0 to 100, read from the registered input.
long long percentLines() {
  long long sum = 0;
  while (!inputFile.eof()) {
    for (int i = 0; i < 4; ++i) {
      sum += inputFile.readInt(0, 100, "");
      if (i < 3) inputFile.readSpace();
    }
    inputFile.readEoln();
  }
  return sum;
}

long long percent() {
  registerValidation();
  return percentLines();
}

// The percent lines with every check of the percent validator, the sum included.
long long percentChecked() {
  registerValidation();
  long long lines = 0;
  while (!inputFile.eof()) {
    int sum = 0;
    for (int i = 0; i < 4; ++i) {
      sum += inputFile.readInt(0, 100, "");
      if (i < 3) inputFile.readSpace();
    }
    inputFile.readEoln();
    if (sum != 100) quitf(_fail, "a sum of numbers in test is not equal to 100");
    ++lines;
  }
  return lines;
}

// The strict integers read as one vector, and by the loop it stands for.
long long strictVector() {
  registerValidation();
  const int n = inputFile.readInt(1, 10000000, "n");
  inputFile.readEoln();
  long long sum = 0;
  for (const int value : inputFile.readInts(n, -1000000000, 1000000000, "a")) sum += value;
  inputFile.readEoln();
  inputFile.readEof();
  return sum;
}

long long strictLoopIntoVector() {
  registerValidation();
  const int n = inputFile.readInt(1, 10000000, "n");
  inputFile.readEoln();
  std::vector<int> values;
  values.reserve(static_cast<std::size_t>(std::min(n, 1 << 16)));
  for (int i = 0; i < n; ++i) {
    if (i > 0) inputFile.readSpace();
    values.push_back(inputFile.readInt(-1000000000, 1000000000, "a"));
  }
  inputFile.readEoln();
  inputFile.readEof();
  long long sum = 0;
  for (const int value : values) sum += value;
  return sum;
}

// Lines of two integers: by the element loop, by the returning vector read, and into one vector.
long long pairsLoop() {
  registerValidation();
  const int n = inputFile.readInt(1, 10000000, "n");
  inputFile.readEoln();
  long long sum = 0;
  for (int i = 0; i < n; ++i) {
    const int a = inputFile.readInt(1, 1000000, "a");
    inputFile.readSpace();
    const int b = inputFile.readInt(1, 1000000, "b");
    inputFile.readEoln();
    sum += a - b;
  }
  inputFile.readEof();
  return sum;
}

// The element loop with a vector of the pair made on every line, as the returning read makes
// one: what the allocation alone costs.
long long pairsLoopNewVector() {
  registerValidation();
  const int n = inputFile.readInt(1, 10000000, "n");
  inputFile.readEoln();
  long long sum = 0;
  for (int i = 0; i < n; ++i) {
    const int a = inputFile.readInt(1, 1000000, "a");
    inputFile.readSpace();
    const int b = inputFile.readInt(1, 1000000, "b");
    inputFile.readEoln();
    const std::vector<int> pair{a, b};
    sum += pair[0] - pair[1];
  }
  inputFile.readEof();
  return sum;
}

long long pairsVector() {
  registerValidation();
  const int n = inputFile.readInt(1, 10000000, "n");
  inputFile.readEoln();
  long long sum = 0;
  for (int i = 0; i < n; ++i) {
    const std::vector<int> pair = inputFile.readInts(2, 1, 1000000, "e");
    inputFile.readEoln();
    sum += pair[0] - pair[1];
  }
  inputFile.readEof();
  return sum;
}

long long pairsInto() {
  registerValidation();
  const int n = inputFile.readInt(1, 10000000, "n");
  inputFile.readEoln();
  long long sum = 0;
  std::vector<int> pair;
  for (int i = 0; i < n; ++i) {
    inputFile.readInts(2, 1, 1000000, pair, "e");
    inputFile.readEoln();
    sum += pair[0] - pair[1];
  }
  inputFile.readEof();
  return sum;
}

// The percent lines read under the LF convention, from an LF file.
long long percentLineFeeds() {
  char program[] = "korvane_read";
  char* arguments[] = {program, nullptr};
  registerValidation(1, arguments, _lf);
  return percentLines();
}

long long lenient() {
  outputFile.init(stdin, _output);
  long long sum = 0;
  while (!outputFile.seekEof()) sum += outputFile.readInt();
  return sum;
}

long long doubles() {
  outputFile.init(stdin, _output);
  double sum = 0;
  while (!outputFile.seekEof()) sum += outputFile.readDouble();
  return static_cast<long long>(sum);
}

// Tokens read plainly (an empty ptrn) or against the pattern.
long long tokens(std::string_view ptrn) {
  outputFile.init(stdin, _output);
  long long length = 0;
  while (!outputFile.seekEof()) {
    length += static_cast<long long>(
        (ptrn.empty() ? outputFile.readToken() : outputFile.readToken(ptrn)).size());
  }
  return length;
}

long long plainTokens() { return tokens({}); }
long long patternTokens() { return tokens("[a-z]{1,10}"); }
// Tokens of any length, such as words of 10^6 letters.
long long longPatternTokens() { return tokens("[a-z]+"); }
// A pattern that is no plain sequence, matched through its tree.
long long patternTreeTokens() { return tokens("[a-z]{1,10}|[0-9]+"); }

}  // namespace

int main(int argc, char* argv[]) {
  return runMode(argc, argv, "korvane_read",
                 {{"strict", strict},
                  {"percent", percent},
                  {"percent-checked", percentChecked},
                  {"percent-lf", percentLineFeeds},
                  {"strict-vector", strictVector},
                  {"strict-loop-vector", strictLoopIntoVector},
                  {"pairs-loop", pairsLoop},
                  {"pairs-loop-new-vector", pairsLoopNewVector},
                  {"pairs-vector", pairsVector},
                  {"pairs-into", pairsInto},
                  {"lenient", lenient},
                  {"doubles", doubles},
                  {"tokens", plainTokens},
                  {"pattern-tokens", patternTokens},
                  {"long-pattern-tokens", longPatternTokens},
                  {"pattern-tree-tokens", patternTreeTokens}});
}
