// Binary search that stops at two candidates and answers the smaller one without asking: wrong
// whenever the secret is the larger.
#include <cstdio>

int main() {
  long long n;
  if (std::scanf("%lld", &n) != 1) return 1;
  long long low = 1, high = n;
  while (high - low >= 2) {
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
