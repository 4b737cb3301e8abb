// The checker's help screen.
#ifndef KORVANE_CHECKER_HELP_SCREEN_H_
#define KORVANE_CHECKER_HELP_SCREEN_H_

namespace korvane::detail {

// Prints the help screen on standard output and ends the process with exit code 0, directly: no
// verdict line, no report file. The kind names the program on the name line ("Checker",
// "Interactor"), the arguments are its command line after the program name.
[[noreturn]] void showHelpScreen(const char* kind, const char* arguments);

// The words before the command line in every usage failure, and the hint after it in the failure
// for a wrong number of arguments.
inline constexpr char kUsagePrefix[] = "Program must be run with the following arguments: ";
inline constexpr char kHelpHint[] = "\nUse \"--help\" to get help information";

}  // namespace korvane::detail

#endif  // KORVANE_CHECKER_HELP_SCREEN_H_
