// Wrong on purpose: each share needs 100 / gcd(100, p) people, but the divisor search below starts
// at p and so never finds one for a share of 0, which then seems to need a hundred people.
#include <cstdio>

namespace {

int peopleFor(int percent) {
  int divisor = 1;
  for (int g = percent; g > 0; --g) {
    if (percent % g == 0 && 100 % g == 0) {
      divisor = g;
      break;
    }
  }
  return 100 / divisor;
}

int lcm(int x, int y) {
  int m = x;
  while (m % y != 0) m += x;
  return m;
}

}  // namespace

int main() {
  std::freopen("percent.in", "rt", stdin);
  std::freopen("percent.out", "wt", stdout);
  int a = 0, b = 0, c = 0, d = 0;
  if (std::scanf("%d%d%d%d", &a, &b, &c, &d) != 4) return 1;
  std::printf("%d\n", lcm(lcm(peopleFor(a), peopleFor(b)), lcm(peopleFor(c), peopleFor(d))));
  return 0;
}
