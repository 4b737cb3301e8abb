// What shuffle, a template in the header, keeps out of line.
#include <korvane>

#include "random/messages.h"

void korvane::detail::failShuffleTooLong() { failWith(textOf(RandomMessage::kShuffleTooLong)); }
