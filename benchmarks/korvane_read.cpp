// The korvane side of the read benchmarks: each mode reads its input as a judging program does
// and prints a checksum to standard error, so that nothing can be optimised away.
//   korvane_read strict|percent|lenient|doubles|tokens|pattern-tokens < input
#include <korvane>

#include <cstdio>
#include <cstring>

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

}  // namespace

int main(int argc, char* argv[]) {
  const char* mode = argc > 1 ? argv[1] : "";
  long long result;
  if (std::strcmp(mode, "strict") == 0) {
    result = strict();
  } else if (std::strcmp(mode, "percent") == 0) {
    result = percent();
  } else if (std::strcmp(mode, "lenient") == 0) {
    result = lenient();
  } else if (std::strcmp(mode, "doubles") == 0) {
    result = doubles();
  } else if (std::strcmp(mode, "tokens") == 0 || std::strcmp(mode, "pattern-tokens") == 0) {
    result = tokens(std::strcmp(mode, "pattern-tokens") == 0);
  } else {
    std::fprintf(stderr,
                 "usage: korvane_read strict|percent|lenient|doubles|tokens|pattern-tokens\n");
    return 2;
  }
  std::fprintf(stderr, "%lld\n", result);
  return 0;
}
