// The C library's random numbers, replaced for the whole program. This file holds nothing else:
// a program takes its object from the static library only when it calls rand() or srand(), and
// the definitions here then come before the C library's at link time.
#include <korvane>

#include <cstdlib>

#include "random/messages.h"

// The C library's declarations stay the ones in force, so each definition takes over their
// exception guarantee: noexcept in glibc, none in the Windows runtime.
extern "C" {

void srand(unsigned) noexcept(noexcept(::srand(0u))) {
  quit(_fail, textOf(korvane::detail::GuardMessage::kSrandCalled));
}

int rand() noexcept(noexcept(::rand())) {
  quit(_fail, textOf(korvane::detail::GuardMessage::kRandCalled));
}

}  // extern "C"
