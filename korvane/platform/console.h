// The console text attributes of the library's output: the Windows console's, bit 0 blue, bit 1
// green, bit 2 red and bit 3 intensity.
#ifndef KORVANE_PLATFORM_CONSOLE_H_
#define KORVANE_PLATFORM_CONSOLE_H_

#include <cstdint>

namespace korvane::detail {

constexpr std::uint16_t kNormalAttribute = 0x07;  // grey, what every coloured text returns to
constexpr std::uint16_t kGreenAttribute = 0x0A;   // bright green
constexpr std::uint16_t kCyanAttribute = 0x0B;    // bright cyan
constexpr std::uint16_t kRedAttribute = 0x0C;     // bright red
constexpr std::uint16_t kYellowAttribute = 0x0E;  // bright yellow

}  // namespace korvane::detail

#endif  // KORVANE_PLATFORM_CONSOLE_H_
