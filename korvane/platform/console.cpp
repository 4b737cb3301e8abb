// The console layer: the Windows console calls in the Windows build, terminal escape sequences
// (on a terminal only) elsewhere. This is the only file that sees <windows.h>.
#include <korvane>

#include "platform/platform.h"

#if defined(_WIN32)
#ifndef NOMINMAX  // MinGW's C++ runtime defines it already
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

#if defined(_WIN32)

void textColor(std::uint16_t attribute) {
  // The text printed so far must reach the console in the attribute it was printed in.
  std::fflush(stdout);
  SetConsoleTextAttribute(GetStdHandle(STD_OUTPUT_HANDLE), attribute);
}

void korvane::detail::setBinaryMode(std::FILE* file) { _setmode(_fileno(file), _O_BINARY); }

#else

namespace korvane::detail {

// The escape sequence of a console attribute: its red, green and blue bits as the ANSI colour
// index, its intensity bit as the bright range; the normal grey 0x07 resets.
void writeEscape(std::uint16_t attribute) {
  if (attribute == 0x07) {
    std::fputs("\033[0m", stdout);
    return;
  }
  const int colour =
      ((attribute & 0x04) ? 1 : 0) | ((attribute & 0x02) ? 2 : 0) | ((attribute & 0x01) ? 4 : 0);
  const int base = (attribute & 0x08) ? 90 : 30;
  std::fprintf(stdout, "\033[%dm", base + colour);
}

}  // namespace korvane::detail

void textColor(std::uint16_t attribute) {
  if (isatty(fileno(stdout))) korvane::detail::writeEscape(attribute);
}

void korvane::detail::setBinaryMode(std::FILE*) {}

#endif
