// A test generator: n words of a given form, each with a weight, then the order in which to take
// them.
//
//   example_generator <n> [<pattern> [<anything>...]]
//
// The words are drawn from the pattern ("[a-z]{3,8}" by default), the weights from 1 to 1000,
// and the order is a random permutation of 1..n. Every argument takes part in the seed, so the
// same command line always writes the same test and any other one writes another. The lines end
// with CR LF on every platform, as a strict validator wants them.
#include <korvane>

#include <cstdlib>
#include <string>

int main(int argc, char* argv[]) {
  registerGen(argc, argv);
  ensuref(argc >= 2, "usage: example_generator <n> [<pattern> [<anything>...]]");
  const int n = std::atoi(argv[1]);
  ensuref(n >= 1 && n <= 100000, "n must lie in 1..100000, not \"%s\"", argv[1]);
  const pattern word(argc >= 3 ? argv[2] : "[a-z]{3,8}");

  writer_t out;
  out.line(n);
  for (int i = 0; i < n; ++i) {
    // One draw after the other: the arguments of a call are evaluated in no fixed order.
    const std::string text = word.next(rnd);
    out.line(text, randomInt(1, 1000));
  }
  out.line(randomPermutation(n, 1));
  return 0;
}
