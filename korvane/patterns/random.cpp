// The generator rnd and its seeding from the command line.
#include <korvane>

#include <cstdint>

#include "patterns/pattern_messages.h"

namespace korvane::detail {

using Word = std::uint64_t;

constexpr Word kMultiplier = static_cast<Word>(random_t::multiplier);
constexpr Word kAddend = static_cast<Word>(random_t::addend);
constexpr Word kMask = static_cast<Word>(random_t::mask);
constexpr Word kInitialSeed = 0x363296344BF00A53u;
// Added at the end of every argument: multiplier / addend.
constexpr Word kArgumentEnd = kMultiplier / kAddend;

}  // namespace korvane::detail

// A constant initialiser: rnd holds its state before any other static initialisation runs.
random_t rnd;

int random_t::nextBits() {
  const korvane::detail::Word state =
      (static_cast<korvane::detail::Word>(seed) * korvane::detail::kMultiplier +
       korvane::detail::kAddend) &
      korvane::detail::kMask;
  seed = static_cast<long long>(state);
  return static_cast<int>(state >> 17);
}

int random_t::next(int n) {
  if (n <= 0) failWith(korvane::detail::messages::kBoundNotPositive);
  if ((n & -n) == n) {
    return static_cast<int>(
        (static_cast<korvane::detail::Word>(n) * static_cast<korvane::detail::Word>(nextBits())) >>
        31);
  }
  // b - v + (n - 1) wraps past 2^31 - 1 exactly when b lies in the incomplete last block of n
  // values; such draws are rejected so that every v is equally likely.
  for (;;) {
    const int bits = nextBits();
    const int value = bits % n;
    if (bits - value <= 2147483647 - (n - 1)) return value;
  }
}

void registerGen(int argc, char* argv[]) {
  korvane::detail::Word state = korvane::detail::kInitialSeed;
  for (int i = 1; i < argc; ++i) {
    for (const char* byte = argv[i]; *byte != '\0'; ++byte) {
      // The byte as a signed value widened to 32 bits: 128..255 become byte + 4294967040.
      const auto c =
          static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(*byte)));
      state = state * (c * korvane::detail::kMultiplier) + korvane::detail::kAddend;
    }
    state += korvane::detail::kArgumentEnd;
  }
  rnd.seed = static_cast<long long>(state & korvane::detail::kMask);
}
