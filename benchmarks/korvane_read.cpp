// The korvane side of the read benchmarks: each mode reads its input as a judging program does
// and prints a checksum to standard error, so that nothing can be optimised away.
//   korvane_read strict|percent|lenient|doubles|tokens|pattern-tokens|pattern-tree-tokens < input
#include <korvane>

#include <cstdio>
#include <string_view>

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

long long percent() {
  registerValidation();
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
// A pattern that is no plain sequence, matched through its tree.
long long patternTreeTokens() { return tokens("[a-z]{1,10}|[0-9]+"); }

}  // namespace

int main(int argc, char* argv[]) {
  return runMode(argc, argv, "korvane_read",
                 {{"strict", strict},
                  {"percent", percent},
                  {"lenient", lenient},
                  {"doubles", doubles},
                  {"tokens", plainTokens},
                  {"pattern-tokens", patternTokens},
                  {"pattern-tree-tokens", patternTreeTokens}});
}
