// The checker's help screen.
#ifndef KORVANE_CHECKER_HELP_SCREEN_H_
#define KORVANE_CHECKER_HELP_SCREEN_H_

namespace korvane::detail {

// What a help screen is about: the kind of program on its name line and its command line after
// the program name.
struct HelpTopic {
  const char* kind;
  const char* arguments;
};
inline constexpr HelpTopic kCheckerHelp = {
    "Checker", "<input-file> <output-file> <answer-file> [<report-file> [<-appes>]]"};
inline constexpr HelpTopic kInteractorHelp = {
    "Interactor", "<input-file> <output-file> [<report-file> [<-appes>]]"};

// Prints the help screen on standard output and ends the process with exit code 0, directly: no
// verdict line, no report file.
[[noreturn]] void showHelpScreen(const HelpTopic& topic = kCheckerHelp);

}  // namespace korvane::detail

#endif  // KORVANE_CHECKER_HELP_SCREEN_H_
