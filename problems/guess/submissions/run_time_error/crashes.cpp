// Asks the middle once, then aborts.
#include <cstdio>
#include <cstdlib>

int main() {
  long long n;
  if (std::scanf("%lld", &n) != 1) return 1;
  std::printf("? %lld\n", (n + 1) / 2);
  std::fflush(stdout);
  char reply[2];
  if (std::scanf("%1s", reply) != 1) return 1;
  std::abort();
}
