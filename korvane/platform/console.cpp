// The console: the Windows console calls in the Windows build, terminal escape sequences (on a
// terminal only) elsewhere, and the coloured text of the verdict line.
#include "platform/console.h"

#include <korvane>

#include "platform/platform.h"
#include "platform/win32.h"

#if !defined(_WIN32) && defined(__GLIBC__)
namespace korvane::detail {
// As <unistd.h> declares it (glibc's __THROW is noexcept in C++), without the rest of that
// header's names (read, write, link, sleep, ...) reaching a program built from the single header.
extern "C" int isatty(int fd) noexcept;
}  // namespace korvane::detail
#elif !defined(_WIN32)
#include <unistd.h>

namespace korvane::detail {
using ::isatty;
}  // namespace korvane::detail
#endif

bool korvane::detail::verdictsToStandardError = false;

#if defined(_WIN32)

void textColor(std::uint16_t attribute) {
  namespace win32 = korvane::detail::win32;
  // The text printed so far must reach the console in the attribute it was printed in.
  std::FILE* const console = korvane::detail::verdictStream();
  std::fflush(console);
  const win32::Dword handle = console == stderr ? win32::kStdErrorHandle : win32::kStdOutputHandle;
  win32::SetConsoleTextAttribute(win32::GetStdHandle(handle), attribute);
}

#else

namespace korvane::detail {

// The escape sequence of a console attribute: its red, green and blue bits as the ANSI colour
// index, its intensity bit as the bright range; the normal grey resets.
static void writeEscape(std::uint16_t attribute) {
  if (attribute == kNormalAttribute) {
    std::fputs("\033[0m", verdictStream());
    return;
  }
  const int colour = ((attribute & kRedBit) ? 1 : 0) | ((attribute & kGreenBit) ? 2 : 0) |
                     ((attribute & kBlueBit) ? 4 : 0);
  const int base = (attribute & kIntensityBit) ? 90 : 30;
  std::fprintf(verdictStream(), "\033[%dm", base + colour);
}

}  // namespace korvane::detail

void textColor(std::uint16_t attribute) {
  if (korvane::detail::isatty(fileno(korvane::detail::verdictStream()))) {
    korvane::detail::writeEscape(attribute);
  }
}

#endif

void printColored(std::uint16_t attribute, const std::string& text) {
  if (!resultFileName.empty()) return;
  textColor(attribute);
  std::fwrite(text.data(), 1, text.size(), korvane::detail::verdictStream());
  textColor(korvane::detail::kNormalAttribute);
}

void printColored(std::uint16_t attribute, const char* text) {
  printColored(attribute, std::string(text));
}
