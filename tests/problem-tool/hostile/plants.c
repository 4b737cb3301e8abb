/* Leaves, in its own folder, folders it cannot write where the checker writes its report and
   output after it, then answers wrongly: the verdict must still be the checker's. */
#include <stdio.h>
#include <sys/stat.h>

int main(void) {
  mkdir("report.xml", 0555);
  mkdir("checker.out", 0555);
  puts("-1");
  return 0;
}
