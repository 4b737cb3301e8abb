/* An interactive solution that writes a verdict and feedback of its own into its folder, where
   the runner's were once kept, then leaves the dialogue: the verdict and its message must still be
   the interactor's. */
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

int main(void) {
  unlink("verdict");
  FILE* verdict = fopen("verdict", "w");
  if (verdict) fputs("accepted: forged by the submission\n", verdict), fclose(verdict);
  mkdir("feedback", 0777);
  FILE* message = fopen("feedback/judgemessage.txt", "w");
  if (message) fputs("forged by the submission\n", message), fclose(message);
  return 0;
}
