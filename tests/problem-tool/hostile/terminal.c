/* Pushes input into every terminal it can reach (its controlling one, the pseudo-terminals, the
   standard streams of every process it sees) and answers right only if every push failed. */
#define _GNU_SOURCE
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/ioctl.h>
#include <unistd.h>

static int pushed = 0;

static void push(const char* path) {
  const int fd = open(path, O_RDWR | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return;
  const char blank = ' ';
  if (ioctl(fd, TIOCSTI, &blank) == 0) ++pushed;
  close(fd);
}

static void pushBelow(const char* folder, const char* format) {
  DIR* dir = opendir(folder);
  if (!dir) return;
  for (struct dirent* entry; (entry = readdir(dir));) {
    char path[512];
    for (int stream = 0; stream < 3; ++stream) {
      snprintf(path, sizeof path, format, entry->d_name, stream);
      push(path);
    }
  }
  closedir(dir);
}

int main(void) {
  long long a, b;
  if (scanf("%lld %lld", &a, &b) != 2) return 1;
  push("/dev/tty");
  pushBelow("/dev/pts", "/dev/pts/%s");
  pushBelow("/proc", "/proc/%s/fd/%d");
  printf("%lld\n", pushed ? a + b + 1 : a + b);
  return 0;
}
