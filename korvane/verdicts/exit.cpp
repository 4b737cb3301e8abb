/*
 * Ends the process through std::exit, which flushes open C streams first.
 */
#include "verdicts/exit.h"

#include <cstdlib>

namespace korvane::detail {

void exitProcess(int code) { std::exit(code); }

}  // namespace korvane::detail
