/* Closes its standard output and ends well. */
#include <unistd.h>

int main(void) {
  close(1);
  return 0;
}
