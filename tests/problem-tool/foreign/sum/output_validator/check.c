/* The package format's output validator: check <input> <answer> <feedback_dir> < output. */
#include <stdio.h>
#include <string.h>

static int judge(const char *feedback, int accepted, const char *message) {
  char path[4096];
  snprintf(path, sizeof path, "%sjudgemessage.txt", feedback);
  FILE *file = fopen(path, "w");
  if (file) {
    fprintf(file, "%s\n", message);
    fclose(file);
  }
  return accepted ? 42 : 43;
}

int main(int argc, char **argv) {
  if (argc < 4) return 1;
  FILE *input = fopen(argv[1], "r"), *answer = fopen(argv[2], "r");
  (void)input;
  long expected, got;
  char extra[2];
  if (!answer || fscanf(answer, "%ld", &expected) != 1) return 1;
  if (scanf("%ld", &got) != 1) return judge(argv[3], 0, "no number");
  if (scanf("%1s", extra) == 1) return judge(argv[3], 0, "more than one number");
  if (got != expected) {
    char message[128];
    snprintf(message, sizeof message, "the sum is %ld, not %ld", expected, got);
    return judge(argv[3], 0, message);
  }
  return judge(argv[3], 1, "the right sum");
}
