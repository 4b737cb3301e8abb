// The korvane side of the read benchmarks: each mode reads its input as a judging program does
// and prints a checksum to standard error, so that nothing can be optimised away.
//   korvane_read strict|percent|lenient|doubles|tokens|pattern-tokens < input
#include <korvane>

#include <cstdio>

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

long long tokens(bool withPattern) {
  outputFile.init(stdin, _output);
  long long length = 0;
  while (!outputFile.seekEof()) {
    length += static_cast<long long>(
        (withPattern ? outputFile.readToken("[a-z]{1,10}") : outputFile.readToken()).size());
  }
  return length;
}

long long plainTokens() { return tokens(false); }
long long patternTokens() { return tokens(true); }

}  // namespace

int main(int argc, char* argv[]) {
  return runMode(argc, argv, "korvane_read",
                 {{"strict", strict},
                  {"percent", percent},
                  {"lenient", lenient},
                  {"doubles", doubles},
                  {"tokens", plainTokens},
                  {"pattern-tokens", patternTokens}});
}
