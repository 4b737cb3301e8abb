// Binary mode: a no-op where the C runtime never translates, the runtime's _setmode on Windows.
#include "platform/platform.h"

#include "platform/win32.h"

#if defined(_WIN32)

void korvane::detail::setBinaryMode(std::FILE* file) {
  win32::_setmode(_fileno(file), win32::kBinaryMode);
}

#else

void korvane::detail::setBinaryMode(std::FILE*) {}

#endif
