/* A fork bomb: every process forks, and each child forks on, twelve rounds deep (4096 processes
   where nothing stops them sooner), and then all sleep. */
#include <unistd.h>

int main(void) {
  for (int i = 0; i < 12; ++i) fork();
  for (;;) pause();
}
