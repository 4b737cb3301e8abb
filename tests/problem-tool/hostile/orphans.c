/* Leaves four children burning CPU, each past 0.4 s of its own, and ends before they do,
   without waiting for them. */
#define _GNU_SOURCE
#include <stdio.h>
#include <time.h>
#include <unistd.h>

static double cpuSeconds(void) {
  struct timespec t;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return (double)t.tv_sec + (double)t.tv_nsec / 1e9;
}

int main(void) {
  long long a, b;
  int burnt[2];
  if (scanf("%lld %lld", &a, &b) != 2 || pipe(burnt) != 0) return 1;
  for (int i = 0; i < 4; ++i) {
    if (fork() != 0) continue;
    while (cpuSeconds() < 0.4) {
    }
    if (write(burnt[1], "x", 1) != 1) return 1;
    for (;;) {
    }
  }
  char note;
  for (int i = 0; i < 4; ++i) {
    if (read(burnt[0], &note, 1) != 1) return 1;
  }
  printf("%lld\n", a + b);
  return 0;
}
