// Binary search that, after "=", goes on writing its answer until the writes fail.
#include <cstdio>

int main() {
  long long n;
  if (std::scanf("%lld", &n) != 1) return 1;
  long long low = 1, high = n;
  while (low <= high) {
    const long long middle = low + (high - low) / 2;
    std::printf("? %lld\n", middle);
    std::fflush(stdout);
    char reply[2];
    if (std::scanf("%1s", reply) != 1) return 1;
    if (reply[0] == '=') {
      while (std::printf("! %lld\n", middle) > 0 && std::fflush(stdout) == 0) {
      }
      return 0;
    }
    if (reply[0] == '<') {
      high = middle - 1;
    } else {
      low = middle + 1;
    }
  }
  return 0;
}
