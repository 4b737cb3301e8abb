/* Killed by a signal before it answers. */
#include <signal.h>

int main(void) {
  raise(SIGSEGV);
  return 0;
}
