// The default output validation's reading of reals against the one it must agree with: the scan
// of problemtools' default validator, sscanf with "%lf%10s" giving exactly one item, a finite
// one. Every token of the input (split at the C locale's white space and cut at its first zero
// byte, as the validator compares tokens) must be a real for both or for neither, with the same
// value bit for bit; the input up to its first zero byte, read as a command-line tolerance, too.
// The reference is the GNU C library's scan, so the target is built on Linux only.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "../checkers/icpc/real_scan.h"
#include "fuzz_support.h"

namespace {

bool referenceIsReal(const char* text, double& value) {
  char trash[20];
  double scanned = 0;
  if (std::sscanf(text, "%lf%10s", &scanned, trash) != 1) return false;
  value = scanned;
  return !std::isinf(scanned) && !std::isnan(scanned);
}

void expectSame(const std::string& text, bool real, double value) {
  double expected = 0;
  const bool expectedReal = referenceIsReal(text.c_str(), expected);
  if (real != expectedReal) {
    korvane::fuzzing::violated(real ? "a real only to korvane" : "a real only to the reference",
                               text);
  }
  if (real && std::memcmp(&value, &expected, sizeof value) != 0) {
    korvane::fuzzing::violated("another value", text);
  }
}

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);

  const std::string argument = input.substr(0, input.find('\0'));
  double value = 0;
  const bool argumentReal = korvane::icpc::scanRealArgument(argument, value);
  expectSame(argument, argumentReal, value);

  for (std::size_t i = 0; i < input.size();) {
    if (isSpace(input[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < input.size() && !isSpace(input[end])) ++end;
    const std::string token = input.substr(i, end - i);
    const std::string compared = token.substr(0, token.find('\0'));
    value = 0;
    const bool real = korvane::icpc::scanReal(compared, value);
    expectSame(compared, real, value);
    i = end;
  }
  return 0;
}
