// The one final exit of the process.
#ifndef KORVANE_VERDICTS_EXIT_H_
#define KORVANE_VERDICTS_EXIT_H_

namespace korvane::detail {

// Ends the process with the exit code. Every ending of the library finishes here, so a test or
// fuzz build can replace this one definition (it lives alone in its object file) to observe an
// ending in-process; the delivered programs never do.
[[noreturn]] void exitProcess(int code);

// Set while std::exit is at work and one of the handlers it runs ends the program: std::exit may
// not be called a second time, so exitProcess flushes the C streams and leaves by std::_Exit.
extern bool exitUnderway;

}  // namespace korvane::detail

#endif  // KORVANE_VERDICTS_EXIT_H_
