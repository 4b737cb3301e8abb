// The pattern side of the benchmarks: random texts drawn from a pattern built once, and from the
// pattern's text named on every call (pattern::next(text, rnd)), as a generator's loop writes it.
// Prints the total length to standard error, so that nothing can be optimised away; standard input
// is not read.
//   korvane_patterns next-built|next-text
#include <korvane>

#include "modes.h"

namespace {

constexpr int kTexts = 1000000;
constexpr char kPattern[] = "[a-z]{3,8}";

long long nextBuilt() {
  const pattern built(kPattern);
  long long length = 0;
  for (int i = 0; i < kTexts; ++i) length += static_cast<long long>(built.next(rnd).size());
  return length;
}

long long nextText() {
  long long length = 0;
  for (int i = 0; i < kTexts; ++i)
    length += static_cast<long long>(pattern::next(kPattern, rnd).size());
  return length;
}

}  // namespace

int main(int argc, char* argv[]) {
  return runMode(argc, argv, "korvane_patterns",
                 {{"next-built", nextBuilt}, {"next-text", nextText}});
}
