// The generator rnd and its seeding from the command line.
#include <korvane>

#include <cstdint>

#include "arguments/parameters.h"
#include "random/messages.h"

namespace korvane::detail {

using Word = std::uint64_t;

constexpr Word kMultiplier = static_cast<Word>(random_t::multiplier);
constexpr Word kAddend = static_cast<Word>(random_t::addend);
constexpr Word kMask = static_cast<Word>(random_t::mask);
constexpr Word kInitialSeed = static_cast<Word>(random_t().seed);
// Added at the end of every argument: multiplier / addend.
constexpr Word kArgumentEnd = kMultiplier / kAddend;
// The largest value of nextBits(): 2^31 - 1.
constexpr int kMaxBits = 0x7FFFFFFF;

// One step of the recurrence.
constexpr Word nextState(Word state) { return (state * kMultiplier + kAddend) & kMask; }

// The state that the arguments argv[1] .. argv[argc - 1] give.
static Word seedOf(int argc, char* argv[]) {
  Word state = kInitialSeed;
  for (int i = 1; i < argc; ++i) {
    for (const char* next = argv[i]; *next != '\0'; ++next) {
      // The byte as a signed value widened to 32 bits: 128..255 become byte + 4294967040.
      const auto c =
          static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(*next)));
      state = state * (c * kMultiplier) + kAddend;
    }
    state += kArgumentEnd;
  }
  return state & kMask;
}

}  // namespace korvane::detail

// A constant initialiser: rnd holds its state before any other static initialisation runs.
random_t rnd;

int random_t::nextBits() {
  const auto state = korvane::detail::nextState(static_cast<korvane::detail::Word>(seed));
  seed = static_cast<long long>(state);
  return static_cast<int>(state >> 17);
}

int random_t::next(int n) {
  using korvane::detail::Word;
  if (n <= 0) failWith(textOf(korvane::detail::RandomMessage::kBoundNotPositive));
  if ((n & -n) == n) {
    return static_cast<int>((static_cast<Word>(n) * static_cast<Word>(nextBits())) >> 31);
  }
  // b - v + (n - 1) wraps past 2^31 - 1 exactly when b lies in the incomplete last block of n
  // values; such draws are rejected so that every v is equally likely.
  for (;;) {
    const int bits = nextBits();
    const int value = bits % n;
    if (bits - value <= korvane::detail::kMaxBits - (n - 1)) return value;
  }
}

void registerGen(int argc, char* argv[]) {
  rnd.seed = static_cast<long long>(korvane::detail::seedOf(argc, argv));
  korvane::detail::readArguments(argc, argv, korvane::detail::ArgumentRules::generator);
}
