// The baselines that a setter writes by hand: the whole input read into memory, then parsed in
// one loop with a pointer (strict rules where the mode is strict); and the C and C++ library
// readers. Each prints a checksum to standard error.
//   handwritten strict|percent|lenient|doubles|scanf|cin < input
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <vector>

#include "modes.h"

namespace {

std::vector<char> data;
const char* p;
const char* end;

// One allocation of the file's size when standard input is a file, doubling for a pipe.
void readAll() {
  std::size_t size = 0;
  long length = -1;
  if (std::fseek(stdin, 0, SEEK_END) == 0) {
    length = std::ftell(stdin);
    std::rewind(stdin);
  }
  data.resize(length >= 0 ? static_cast<std::size_t>(length) + 1 : std::size_t{1} << 20);
  for (;;) {
    size += std::fread(data.data() + size, 1, data.size() - size, stdin);
    if (size < data.size()) break;
    data.resize(data.size() * 2);
  }
  data.resize(size);
  p = data.data();
  end = p + size;
}

[[noreturn]] void fail(const char* what) {
  std::printf("FAIL %s\n", what);
  std::exit(3);
}

void expect(char c) {
  if (p == end || *p != c) fail("unexpected character");
  ++p;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// An integer in the strict form: "0", or an optional minus and digits without a leading zero.
long long strictInt(long long low, long long high) {
  const bool negative = p != end && *p == '-';
  if (negative) ++p;
  if (p == end || !isDigit(*p)) fail("integer expected");
  if (*p == '0' && (negative || (p + 1 != end && isDigit(p[1])))) fail("leading zero");
  long long value = 0;
  int digits = 0;
  while (p != end && isDigit(*p)) {
    value = value * 10 + (*p++ - '0');
    if (++digits > 18) fail("too long");
  }
  if (negative) value = -value;
  if (value < low || value > high) fail("out of range");
  return value;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
void skipBlanks() {
  while (p != end && isBlank(*p)) ++p;
}

long long strict() {
  readAll();
  const long long n = strictInt(1, 10000000);
  expect('\r');
  expect('\n');
  long long sum = 0;
  for (long long i = 0; i < n; ++i) {
    sum += strictInt(-1000000000, 1000000000);
    if (i + 1 < n) expect(' ');
  }
  expect('\r');
  expect('\n');
  if (p != end) fail("extra data");
  return sum;
}

long long percent() {
  readAll();
  long long sum = 0;
  while (p != end) {
    for (int i = 0; i < 4; ++i) {
      sum += strictInt(0, 100);
      if (i < 3) expect(' ');
    }
    expect('\r');
    expect('\n');
  }
  return sum;
}

long long lenient() {
  readAll();
  long long sum = 0;
  for (skipBlanks(); p != end; skipBlanks()) sum += strictInt(-2147483648LL, 2147483647LL);
  return sum;
}

long long doubles() {
  readAll();
  double sum = 0;
  for (skipBlanks(); p != end; skipBlanks()) {
    const char* tokenEnd = p;
    while (tokenEnd != end && !isBlank(*tokenEnd)) ++tokenEnd;
    double value = 0;
    const auto result = std::from_chars(p, tokenEnd, value);
    if (result.ptr != tokenEnd) fail("double expected");
    sum += value;
    p = tokenEnd;
  }
  return static_cast<long long>(sum);
}

long long viaScanf() {
  int n = 0;
  if (std::scanf("%d", &n) != 1) fail("n");
  long long sum = 0;
  for (int i = 0; i < n; ++i) {
    int value = 0;
    if (std::scanf("%d", &value) != 1) fail("value");
    sum += value;
  }
  return sum;
}

long long viaCin() {
  std::ios::sync_with_stdio(false);
  int n = 0;
  std::cin >> n;
  long long sum = 0;
  for (int i = 0; i < n; ++i) {
    int value = 0;
    std::cin >> value;
    sum += value;
  }
  return sum;
}

}  // namespace

int main(int argc, char* argv[]) {
  return runMode(argc, argv, "handwritten",
                 {{"strict", strict},
                  {"percent", percent},
                  {"lenient", lenient},
                  {"doubles", doubles},
                  {"scanf", viaScanf},
                  {"cin", viaCin}});
}
