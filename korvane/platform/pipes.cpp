// Reading a dialogue's pipe as its bytes arrive, and writing to one whose reader has gone.
#include <cerrno>
#include <climits>
#include <csignal>

#include "platform/platform.h"

#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

std::size_t korvane::detail::readAvailable(std::FILE* file, char* buffer, std::size_t size) {
#if defined(_WIN32)
  const unsigned wanted = size > INT_MAX ? unsigned{INT_MAX} : static_cast<unsigned>(size);
  const int got = _read(_fileno(file), buffer, wanted);
  return got > 0 ? static_cast<std::size_t>(got) : 0;
#else
  for (;;) {
    const ssize_t got = read(fileno(file), buffer, size);
    if (got > 0) return static_cast<std::size_t>(got);
    if (got == 0 || errno != EINTR) return 0;
  }
#endif
}

void korvane::detail::ignoreBrokenPipe() {
#if !defined(_WIN32)
  std::signal(SIGPIPE, SIG_IGN);
#endif
}
