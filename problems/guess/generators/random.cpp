// A random test of "guess the number": random <min-n> <max-n> <name> draws n from min-n..max-n
// and the secret from 1..n, in that order; the name only changes the seed.
#include "korvane"

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
  registerGen(argc, argv);
  ensuref(argc == 4, "usage: random <min-n> <max-n> <name>");
  const int low = std::atoi(argv[1]);
  const int high = std::atoi(argv[2]);
  ensuref(1 <= low && low <= high && high <= 1000000000, "need 1 <= min-n <= max-n <= 10^9");
  const int n = low + rnd.next(high - low + 1);
  const int secret = 1 + rnd.next(n);
  std::printf("%d %d\n", n, secret);
}
