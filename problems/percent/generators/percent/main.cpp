// The test generator of the problem "percent": one valid test (four integers from 0 to 100 that
// sum to 100, single spaces, CR LF) on standard output, chosen by the arguments:
//
//   generator answer <n> [<tag>...]   a random test whose answer is n (1, 2, 4, 5, 10, 20, 25, 50
//                                     or 100)
//   generator zeros <mask> [<tag>...] zeros where the mask of four digits has a 0, positive
//                                     numbers where it has a 1; "random" draws the mask
//   generator random [<tag>...]       four numbers drawn uniformly among the valid tests
//   generator fixed <a> <b> <c> <d>   exactly that test
//
// Every argument takes part in the seed: the same command line always writes the same bytes, and
// a tag gives another test of the same kind.
#include <korvane>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <string>
#include <vector>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#endif

namespace {

using Test = std::array<int, 4>;

int answerOf(const Test& t) {
  return 100 / std::gcd(std::gcd(std::gcd(100, t[0]), std::gcd(t[1], t[2])), t[3]);
}

// total split into count parts of at least minimum each, at count - 1 cut points drawn from rnd.
std::vector<int> split(int total, int count, int minimum) {
  const int rest = total - count * minimum;
  std::vector<int> cuts = {0, rest};
  for (int i = 1; i < count; ++i) cuts.push_back(rnd.next(rest + 1));
  std::sort(cuts.begin(), cuts.end());
  std::vector<int> parts;
  for (int i = 0; i < count; ++i) parts.push_back(cuts[i + 1] - cuts[i] + minimum);
  return parts;
}

// A test whose answer is n: four multiples of 100 / n whose quotients share no divisor.
Test withAnswer(int n) {
  ensuref(n >= 1 && n <= 100 && 100 % n == 0, "an answer divides 100, %d does not", n);
  for (;;) {
    const std::vector<int> quotients = split(n, 4, 0);
    Test test;
    for (int i = 0; i < 4; ++i) test[i] = quotients[i] * (100 / n);
    if (answerOf(test) == n) return test;
  }
}

// Zeros where the mask has a 0, and 100 split among the other places.
Test withZeros(const std::string& mask) {
  ensuref(pattern("[01]{4}").matches(mask) && mask != "0000",
          "a mask is four digits 0 or 1, not all 0, not \"%s\"", mask.c_str());
  const std::vector<int> shares =
      split(100, static_cast<int>(std::count(mask.begin(), mask.end(), '1')), 1);
  Test test = {0, 0, 0, 0};
  for (int i = 0, next = 0; i < 4; ++i) {
    if (mask[i] == '1') test[i] = shares[next++];
  }
  return test;
}

std::string randomMask() {
  const pattern mask("[01]{4}");
  for (;;) {
    std::string drawn = mask.next(rnd);
    if (drawn != "0000") return drawn;
  }
}

Test uniform() {
  // A composition of 100 into four parts, uniform: three distinct cut points among 0..102.
  for (;;) {
    std::array<int, 3> cuts = {rnd.next(103), rnd.next(103), rnd.next(103)};
    std::sort(cuts.begin(), cuts.end());
    if (cuts[0] == cuts[1] || cuts[1] == cuts[2]) continue;
    return {cuts[0], cuts[1] - cuts[0] - 1, cuts[2] - cuts[1] - 1, 102 - cuts[2]};
  }
}

int number(const char* text) {
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  ensuref(*text != '\0' && *end == '\0' && value >= 0 && value <= 100,
          "a number from 0 to 100 expected, not \"%s\"", text);
  return static_cast<int>(value);
}

Test choose(int argc, char* argv[]) {
  ensuref(argc >= 2, "usage: generator answer <n> | zeros <mask> | random | fixed <a> <b> <c> <d>");
  const std::string mode = argv[1];
  if (mode == "answer" && argc >= 3) return withAnswer(std::atoi(argv[2]));
  if (mode == "zeros" && argc >= 3) {
    return withZeros(std::strcmp(argv[2], "random") == 0 ? randomMask() : std::string(argv[2]));
  }
  if (mode == "random") return uniform();
  if (mode == "fixed" && argc == 6) {
    const Test test = {number(argv[2]), number(argv[3]), number(argv[4]), number(argv[5])};
    ensuref(test[0] + test[1] + test[2] + test[3] == 100, "the four numbers must sum to 100");
    return test;
  }
  quitf(_fail, "unknown mode \"%s\" or missing arguments", mode.c_str());
}

}  // namespace

int main(int argc, char* argv[]) {
  registerGen(argc, argv);
  const Test test = choose(argc, argv);
#if defined(_WIN32)
  // The line end is CR LF on every platform: standard output must not translate it.
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  std::printf("%d %d %d %d\r\n", test[0], test[1], test[2], test[3]);
  return 0;
}
