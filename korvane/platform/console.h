// The console text attributes of the library's output: the Windows console's, bit 0 blue, bit 1
// green, bit 2 red and bit 3 intensity.
#ifndef KORVANE_PLATFORM_CONSOLE_H_
#define KORVANE_PLATFORM_CONSOLE_H_

#include <cstdint>

namespace korvane::detail {

constexpr std::uint16_t kBlueBit = 0x01;
constexpr std::uint16_t kGreenBit = 0x02;
constexpr std::uint16_t kRedBit = 0x04;
constexpr std::uint16_t kIntensityBit = 0x08;

// Grey (0x07), what every coloured text returns to.
constexpr std::uint16_t kNormalAttribute = kRedBit | kGreenBit | kBlueBit;
constexpr std::uint16_t kGreenAttribute = kIntensityBit | kGreenBit;             // 0x0A
constexpr std::uint16_t kCyanAttribute = kIntensityBit | kGreenBit | kBlueBit;   // 0x0B
constexpr std::uint16_t kRedAttribute = kIntensityBit | kRedBit;                 // 0x0C
constexpr std::uint16_t kYellowAttribute = kIntensityBit | kRedBit | kGreenBit;  // 0x0E

}  // namespace korvane::detail

#endif  // KORVANE_PLATFORM_CONSOLE_H_
