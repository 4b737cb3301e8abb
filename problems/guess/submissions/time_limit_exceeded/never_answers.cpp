// Reads n, then waits for a reply to a query it never wrote: the dialogue stands still until the
// time limit.
#include <cstdio>

int main() {
  long long n;
  if (std::scanf("%lld", &n) != 1) return 1;
  char reply[2];
  return std::scanf("%1s", reply) == 1 ? 0 : 1;
}
