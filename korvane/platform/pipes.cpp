// Reading a dialogue's pipe as its bytes arrive, and writing to one whose reader has gone. The C++
// runtime's file buffer over a C stream reads its descriptor directly, once per refill, which is
// what a dialogue needs, without the platform's own headers (their read, write and close) reaching
// a program built from the single header.
#include <algorithm>
#include <ext/stdio_filebuf.h>

#include "platform/platform.h"

#if defined(__GLIBC__)
namespace korvane::detail {
// As <signal.h> declares it (glibc's __THROW is noexcept in C++): <csignal> would bring
// <unistd.h> along. SIGPIPE is 13 and SIG_IGN the handler 1 on every Linux.
extern "C" void (*signal(int signalNumber, void (*handler)(int)) noexcept)(int);
constexpr int kBrokenPipe = 13;
}  // namespace korvane::detail
#elif !defined(_WIN32)
#include <csignal>
#endif

std::size_t korvane::detail::readAvailable(std::FILE* file, char* buffer, std::size_t size) {
  // Everything the buffer takes in one read is handed over, so none of it is lost with it.
  __gnu_cxx::stdio_filebuf<char> pipe(file, std::ios_base::in, std::min<std::size_t>(size, 4096));
  if (pipe.sgetc() == std::char_traits<char>::eof()) return 0;
  return static_cast<std::size_t>(pipe.sgetn(buffer, pipe.in_avail()));
}

void korvane::detail::ignoreBrokenPipe() {
#if defined(__GLIBC__)
  signal(kBrokenPipe, reinterpret_cast<void (*)(int)>(1));
#elif !defined(_WIN32)
  std::signal(SIGPIPE, SIG_IGN);
#endif
}
