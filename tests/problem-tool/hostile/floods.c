/* Floods standard error, then answers correctly. */
#include <stdio.h>

int main(void) {
  long long a = 0, b = 0;
  if (scanf("%lld %lld", &a, &b) != 2) return 1;
  setvbuf(stderr, NULL, _IOFBF, 1 << 16);
  for (long i = 0; i < (1L << 28); ++i) fputs("debugging output\n", stderr);
  printf("%lld\n", a + b);
  return 0;
}
