// What the library needs of the platform beyond the C runtime.
#ifndef KORVANE_PLATFORM_PLATFORM_H_
#define KORVANE_PLATFORM_PLATFORM_H_

#include <cstdio>

namespace korvane::detail {

// Reads and writes the handle's bytes as stored: no line-end translation, no special byte 26.
void setBinaryMode(std::FILE* file);

// Where the verdict line, its colours and "See file to check exit message" go: standard output,
// or standard error once verdictsToStandardError is set (an interactor, whose standard output
// belongs to the solution). Looked up at each use, so a test may swap stdout itself.
extern bool verdictsToStandardError;
inline std::FILE* verdictStream() { return verdictsToStandardError ? stderr : stdout; }

// Reads what the handle's descriptor holds now, at least one byte and at most size, waiting only
// while it holds nothing: the C runtime's buffer is bypassed, so a dialogue over a pipe never
// waits for a whole block. Returns 0 at the end of the file or on an error.
std::size_t readAvailable(std::FILE* file, char* buffer, std::size_t size);

// A write to a pipe whose reader has gone fails instead of ending the process (POSIX SIGPIPE);
// Windows has no such signal.
void ignoreBrokenPipe();

}  // namespace korvane::detail

#endif  // KORVANE_PLATFORM_PLATFORM_H_
