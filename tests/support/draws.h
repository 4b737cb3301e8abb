// A small fixed generator of the tests' own, so that the library under test draws nothing.
#ifndef KORVANE_TESTS_SUPPORT_DRAWS_H_
#define KORVANE_TESTS_SUPPORT_DRAWS_H_

#include <cstdint>

namespace korvane::testing {

struct Draws {
  std::uint64_t state;
  unsigned below(unsigned n) {
    state = state * 6364136223846793005u + 1442695040888963407u;
    return static_cast<unsigned>((state >> 33) % n);
  }
};

}  // namespace korvane::testing

#endif  // KORVANE_TESTS_SUPPORT_DRAWS_H_
