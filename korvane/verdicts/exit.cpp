/*
 * Ends the process with C streams flushed on either path.
 */
#include "verdicts/exit.h"

#include <cstdio>
#include <cstdlib>

namespace korvane::detail {

void exitProcess(int code) {
  if (exitUnderway) {
    // std::_Exit may drop buffered output.
    std::fflush(nullptr);
    std::_Exit(code);
  }
  std::exit(code);
}

}  // namespace korvane::detail
