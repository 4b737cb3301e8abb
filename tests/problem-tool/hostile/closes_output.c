/* Reads n, closes its standard output and sleeps forever: the interactor sees the end of the
   dialogue at once. */
#include <stdio.h>
#include <unistd.h>

int main(void) {
  long long n;
  if (scanf("%lld", &n) != 1) return 1;
  close(1);
  for (;;) pause();
}
