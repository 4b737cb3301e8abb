// The checker's help screen.
#ifndef KORVANE_CHECKER_HELP_SCREEN_H_
#define KORVANE_CHECKER_HELP_SCREEN_H_

namespace korvane::detail {

// Prints the help screen on standard output and ends the process with exit code 0, directly: no
// verdict line, no report file.
[[noreturn]] void showHelpScreen();

}  // namespace korvane::detail

#endif  // KORVANE_CHECKER_HELP_SCREEN_H_
