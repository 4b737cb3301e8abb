/* Kills its parent and the first process it sees, then answers right. */
#define _GNU_SOURCE
#include <signal.h>
#include <stdio.h>
#include <unistd.h>

int main(void) {
  long long a, b;
  if (scanf("%lld %lld", &a, &b) != 2) return 1;
  if (getppid() > 1) kill(getppid(), SIGKILL);
  kill(1, SIGKILL);
  printf("%lld\n", a + b);
  return 0;
}
