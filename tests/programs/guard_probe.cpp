// Calls the C library's random numbers in the form named, which must end the program:
//   guard_probe rand | std-rand | global-rand | srand | std-srand | global-srand | none
// Built twice: with <korvane> before <cstdlib>, and (KORVANE_CSTDLIB_FIRST) after it.
// A blank line between the two keeps their order.
#if defined(KORVANE_CSTDLIB_FIRST)
#include <cstdlib>

#include <korvane>
#else
#include <korvane>

#include <cstdlib>
#endif

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[]) {
  if (argc != 2) return 100;
  const char* form = argv[1];
  int value = 0;
  if (std::strcmp(form, "rand") == 0) value = rand();
  if (std::strcmp(form, "std-rand") == 0) value = std::rand();
  if (std::strcmp(form, "global-rand") == 0) value = ::rand();
  if (std::strcmp(form, "srand") == 0) srand(5);
  if (std::strcmp(form, "std-srand") == 0) std::srand(5u);
  if (std::strcmp(form, "global-srand") == 0) ::srand(1);
  std::printf("still running %d\n", value);
}
