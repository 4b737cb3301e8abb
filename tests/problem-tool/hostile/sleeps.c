/* Sleeps forever without reading its input. */
#include <unistd.h>

int main(void) {
  for (;;) pause();
}
