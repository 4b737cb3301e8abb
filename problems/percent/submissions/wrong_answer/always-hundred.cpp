// Wrong on purpose: a hundred people always suffice, but they are not always the fewest.
#include <cstdio>

int main() {
  std::freopen("percent.out", "wt", stdout);
  std::printf("100\n");
  return 0;
}
