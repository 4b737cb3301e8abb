// Asks 1, 2, 3, ... in turn: more lines than allowed once the secret is larger than the limit.
#include <cstdio>

int main() {
  long long n;
  if (std::scanf("%lld", &n) != 1) return 1;
  for (long long y = 1; y <= n; ++y) {
    std::printf("? %lld\n", y);
    std::fflush(stdout);
    char reply[2];
    if (std::scanf("%1s", reply) != 1 || reply[0] == '=') return 0;
  }
  return 0;
}
