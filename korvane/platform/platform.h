// What the library needs of the platform beyond the C runtime.
#ifndef KORVANE_PLATFORM_PLATFORM_H_
#define KORVANE_PLATFORM_PLATFORM_H_

#include <cstdio>

namespace korvane::detail {

// Reads and writes the handle's bytes as stored: no line-end translation, no special byte 26.
void setBinaryMode(std::FILE* file);

}  // namespace korvane::detail

#endif  // KORVANE_PLATFORM_PLATFORM_H_
