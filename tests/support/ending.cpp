// Replaces the library's one final exit, which lives alone in its object file, so that the
// archive's definition is never linked into these tests.
#include "ending.h"

#include "verdicts/exit.h"

void korvane::detail::exitProcess(int code) { throw korvane::testing::Ended{code}; }
