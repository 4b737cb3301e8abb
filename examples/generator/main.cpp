// A test generator: n words of a given form, each with a weight, then the order in which to take
// them.
//
//   example_generator <n> [<pattern> [<anything>...]]
//
// The words are drawn from the pattern ("[a-z]{3,8}" by default), the weights from 1 to 1000,
// and the order is a random permutation of 1..n. Every argument takes part in the seed, so the
// same command line always writes the same test and any other one writes another.
#include <korvane>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char* argv[]) {
  registerGen(argc, argv);
  ensuref(argc >= 2, "usage: example_generator <n> [<pattern> [<anything>...]]");
  const int n = std::atoi(argv[1]);
  ensuref(n >= 1 && n <= 100000, "n must lie in 1..100000, not \"%s\"", argv[1]);
  const pattern word(argc >= 3 ? argv[2] : "[a-z]{3,8}");

  std::printf("%d\n", n);
  for (int i = 0; i < n; ++i) {
    const std::string text = word.next(rnd);
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::printf(" %d\n", rnd.next(1000) + 1);
  }
  std::vector<int> order;
  for (int i = 1; i <= n; ++i) order.push_back(i);
  shuffle(order.begin(), order.end());
  for (int i = 0; i < n; ++i) std::printf(i + 1 < n ? "%d " : "%d\n", order[i]);
  return 0;
}
