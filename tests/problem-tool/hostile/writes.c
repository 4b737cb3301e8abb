/* Writes gigabytes to standard output. */
#include <stdio.h>
#include <string.h>

int main(void) {
  static char block[1 << 16];
  memset(block, '7', sizeof block);
  /* 2^30 / 65536 is 16384 blocks; times 4 makes 65536 blocks, 4 GiB. */
  for (long i = 0; i < (1L << 30) / (long)sizeof block * 4; ++i)
    fwrite(block, 1, sizeof block, stdout);
  return 0;
}
