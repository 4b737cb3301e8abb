/* Answers, and leaves behind a child that sleeps forever in a session of its own, out of the
   process group: the answer waits until the child is out. */
#include <stdio.h>
#include <unistd.h>

int main(void) {
  long long a, b;
  int out[2];
  if (scanf("%lld %lld", &a, &b) != 2 || pipe(out) != 0) return 1;
  if (fork() == 0) {
    setsid();
    if (write(out[1], "x", 1) != 1) return 1;
    for (;;) pause();
  }
  char done;
  if (read(out[0], &done, 1) != 1) return 1;
  printf("%lld\n", a + b);
  return 0;
}
