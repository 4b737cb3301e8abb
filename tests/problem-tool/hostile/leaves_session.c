/* Reads n and ends without a query, leaving behind a child that holds the standard output open
   and sleeps forever in a session of its own, out of the process group. */
#include <stdio.h>
#include <unistd.h>

int main(void) {
  long long n;
  int out[2];
  if (scanf("%lld", &n) != 1 || pipe(out) != 0) return 1;
  if (fork() == 0) {
    setsid();
    if (write(out[1], "x", 1) != 1) return 1;
    for (;;) pause();
  }
  char done;
  return read(out[0], &done, 1) == 1 ? 0 : 1;
}
