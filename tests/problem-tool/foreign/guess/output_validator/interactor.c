/* The package format's interactor: interactor <input> <answer> <feedback_dir>, the dialogue on
 * standard input and output. It tells the solution n; the solution asks "? y" and reads "<", ">"
 * or "=", at most 30 times, or answers "! x". */
#include <stdio.h>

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
  FILE *input = fopen(argv[1], "r");
  long n, x;
  if (!input || fscanf(input, "%ld %ld", &n, &x) != 2) return 1;
  printf("%ld\n", n);
  fflush(stdout);
  for (int asked = 0;; ++asked) {
    char kind;
    long y;
    if (scanf(" %c %ld", &kind, &y) != 2) return judge(argv[3], 0, "no question or answer");
    if (kind == '!') return y == x ? judge(argv[3], 1, "found") : judge(argv[3], 0, "wrong number");
    if (kind != '?' || asked == 30) return judge(argv[3], 0, "too many questions");
    printf("%s\n", y < x ? "<" : y > x ? ">" : "=");
    fflush(stdout);
  }
}
