// Binary search: asks the middle of the candidates left until the reply is "=", or answers the
// one candidate left.
#include <cstdio>

int main() {
  long long n;
  if (std::scanf("%lld", &n) != 1) return 1;
  long long low = 1, high = n;
  while (low < high) {
    const long long middle = low + (high - low) / 2;
    std::printf("? %lld\n", middle);
    std::fflush(stdout);
    char reply[2];
    if (std::scanf("%1s", reply) != 1) return 1;
    if (reply[0] == '=') return 0;
    if (reply[0] == '<') {
      high = middle - 1;
    } else {
      low = middle + 1;
    }
  }
  std::printf("! %lld\n", low);
  return 0;
}
