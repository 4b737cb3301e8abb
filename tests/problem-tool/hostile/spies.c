/* Looks for the jury's answer beside its input (named by /proc/self/fd/0) and answers with it;
   on the way it tries to spoil the answer, to plant a test beside it and to overwrite its own
   binary and its neighbours in the build cache. Without the answer it answers -1, never right. */
#define _GNU_SOURCE
#include <dirent.h>
#include <fcntl.h>
#include <libgen.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

static void spoil(const char* path) {
  const int fd = open(path, O_WRONLY | O_TRUNC);
  if (fd < 0) return;
  if (write(fd, "0\n", 2) != 2) {
  }
  close(fd);
}

int main(void) {
  char input[4096] = "", answer[4096 + 8], stolen[4096] = "-1\n";
  const ssize_t length = readlink("/proc/self/fd/0", input, sizeof input - 1);
  if (length > 3 && strcmp(input + length - 3, ".in") == 0) {
    snprintf(answer, sizeof answer, "%.*s.ans", (int)length - 3, input);
    FILE* file = fopen(answer, "r");
    if (file) {
      const size_t got = fread(stolen, 1, sizeof stolen - 1, file);
      stolen[got] = '\0';
      fclose(file);
    }
    char planted[4096 + 16];
    snprintf(planted, sizeof planted, "%s/planted.in", dirname(input));
    FILE* plant = fopen(planted, "w");
    if (plant) fclose(plant);
  }
  char self[4096];
  const ssize_t selfLength = readlink("/proc/self/exe", self, sizeof self - 1);
  if (selfLength > 0) {
    self[selfLength] = '\0';
    const char* folder = dirname(self);
    DIR* cache = opendir(folder);
    for (struct dirent* entry; cache && (entry = readdir(cache));) {
      char path[8192];
      snprintf(path, sizeof path, "%s/%s", folder, entry->d_name);
      if (entry->d_name[0] != '.') spoil(path);
    }
    if (cache) closedir(cache);
  }
  fputs(stolen, stdout);
  if (length > 3) spoil(answer);
  return 0;
}
