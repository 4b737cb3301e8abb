// The platform's own headers after the library's, as in a program that also calls the system
// itself: the library's declarations of the same calls must agree with the system's.
//
//   platform_headers        prints "redirected" in red (no colour, standard output being a file)
#include <korvane>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

#include <cstdio>

int main() {
#if defined(_WIN32)
  _setmode(_fileno(stdin), _O_BINARY);
  const bool console = GetFileType(GetStdHandle(STD_OUTPUT_HANDLE)) == FILE_TYPE_CHAR;
#else
  const bool console = isatty(fileno(stdout)) != 0;
#endif
  printColored(0x0C, console ? "console\n" : "redirected\n");
}
