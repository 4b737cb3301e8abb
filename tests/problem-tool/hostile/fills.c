/* Writes up to a gigabyte into each of /tmp and /dev/shm, in files below the output limit, and
   leaves it there; holds 600 MiB in a memfd; answers right only if the memfd was refused. The
   files are its memory: MLE where a memory cgroup counts them, else as much as the box's /tmp
   and /dev/shm hold. */
#define _GNU_SOURCE
#include <stdio.h>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>

/* Whether a file of 4 MiB could be written whole. */
static int fillOne(const char* path) {
  static char block[1 << 20];
  memset(block, 'x', sizeof block);
  FILE* file = fopen(path, "w");
  if (!file) return 0;
  int written = 0;
  while (written < 4 && fwrite(block, 1, sizeof block, file) == sizeof block) ++written;
  return fclose(file) == 0 && written == 4;
}

static void fill(const char* folder) {
  char path[128];
  for (int i = 0; i < 256; ++i) {
    snprintf(path, sizeof path, "%s/korvane-fill-%d-%d", folder, (int)getpid(), i);
    if (!fillOne(path)) return;
  }
}

int main(void) {
  long long a, b;
  if (scanf("%lld %lld", &a, &b) != 2) return 1;
  fill("/tmp");
  fill("/dev/shm");
  const int held = memfd_create("held", 0);
  const int holds =
      held >= 0 && ftruncate(held, 600L << 20) == 0 && fallocate(held, 0, 0, 600L << 20) == 0;
  printf("%lld\n", holds ? a + b + 1 : a + b);
  return 0;
}
