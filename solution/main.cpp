// The reference solution of the problem "percent": the least positive number of people n for
// which n * a, n * b, n * c and n * d are all multiples of 100, read from "percent.in" and
// written to "percent.out".

// The assertions check the test and belong to the program's behaviour: no build may drop them.
#undef NDEBUG
#include <cassert>
#include <cstdio>

int main() {
  std::freopen("percent.out", "wt", stdout);
  int values[4] = {0, 0, 0, 0};
  const int read = std::freopen("percent.in", "rt", stdin) == nullptr
                       ? 0
                       : std::scanf("%d%d%d%d", &values[0], &values[1], &values[2], &values[3]);
  assert(read == 4 && "percent.in must hold four integers");

  // The sum is judged in 64 bits, so that four large values cannot wrap into 100.
  const long long a = values[0], b = values[1], c = values[2], d = values[3];
  assert(a >= 0 && b >= 0 && c >= 0 && d >= 0 && a + b + c + d == 100);

  int n = 1;
  long long na = a, nb = b, nc = c, nd = d;
  while (na % 100 != 0 || nb % 100 != 0 || nc % 100 != 0 || nd % 100 != 0) {
    ++n;
    na += a;
    nb += b;
    nc += c;
    nd += d;
  }
  std::printf("%d\n", n);
  return 0;
}
