/* Forks a chain of 20 processes, each of which sleeps forever, and sleeps itself. */
#include <unistd.h>

int main(void) {
  for (int i = 0; i < 20; ++i) {
    if (fork() != 0) break;
  }
  for (;;) pause();
}
