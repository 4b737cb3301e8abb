// Wrong on purpose: the search gives up at fifty people, as if no answer could be larger.
#include <cstdio>

int main() {
  std::freopen("percent.in", "rt", stdin);
  std::freopen("percent.out", "wt", stdout);
  int a = 0, b = 0, c = 0, d = 0;
  if (std::scanf("%d%d%d%d", &a, &b, &c, &d) != 4) return 1;
  int n = 1;
  while (n < 50 &&
         ((n * a) % 100 != 0 || (n * b) % 100 != 0 || (n * c) % 100 != 0 || (n * d) % 100 != 0)) {
    ++n;
  }
  std::printf("%d\n", n);
  return 0;
}
