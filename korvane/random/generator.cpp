// The generator rnd and its seeding from the command line.
#include <korvane>

#include <cstdint>

#include "arguments/parameters.h"
#include "random/messages.h"
#include "random/steps.h"

namespace korvane::detail {

constexpr Word kInitialSeed = static_cast<Word>(random_t().seed);
// Added at the end of every argument: multiplier / addend.
constexpr Word kArgumentEnd = kMultiplier / kAddend;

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

int random_t::nextBits() { return korvane::detail::Steps(*this).bits(); }

void korvane::detail::failBoundNotPositive() {
  failWith(textOf(korvane::detail::RandomMessage::kBoundNotPositive));
}

int random_t::next(int n) {
  if (n <= 0) korvane::detail::failBoundNotPositive();
  return korvane::detail::Steps(*this).below(n);
}

void registerGen(int argc, char* argv[]) {
  rnd.seed = static_cast<long long>(korvane::detail::seedOf(argc, argv));
  korvane::detail::readArguments(argc, argv, korvane::detail::ArgumentRules::generator);
}
