// Registration of a checker from its command line.
#include <korvane>

#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

#include "checker/help_screen.h"
#include "checker/messages.h"
#include "verdicts/report.h"

namespace korvane::detail {

static bool same(const char* argument, const char* text) {
  return std::strcmp(argument, text) == 0;
}

// The whole registration; argv[0], the program name, is never read.
static void registerArguments(int argc, const char* const* argv) {
  if (argc > 1 && same(argv[1], "--help")) korvane::detail::showHelpScreen();
  if (argc < 4 || argc > 6) {
    quit(_fail, std::string(textOf(CheckerMessage::kUsage)) + textOf(CheckerMessage::kHelpHint));
  }
  const bool xml = argc == 6;
  if (xml && !same(argv[5], "-APPES") && !same(argv[5], "-appes")) {
    quit(_fail, textOf(CheckerMessage::kUsage));
  }
  // The report file is recorded before any file opens, so an ending there already reaches it.
  setReportTarget(argc >= 5 ? argv[4] : "", xml);

  inputFile.init(argv[1], _input);
  outputFile.init(argv[2], _output);
  answerFile.init(argv[3], _answer);
}

}  // namespace korvane::detail

void registerCheckerCmd(int argc, char* argv[]) { korvane::detail::registerArguments(argc, argv); }

void registerChecker(int count, ...) {
  if (count < 3 || count > 5) quit(_fail, textOf(korvane::detail::CheckerMessage::kUsage));
  // Entry 0 stands for the program name.
  std::vector<const char*> arguments(static_cast<std::size_t>(count) + 1, nullptr);
  va_list strings;
  va_start(strings, count);
  for (std::size_t i = 1; i < arguments.size(); ++i) arguments[i] = va_arg(strings, const char*);
  va_end(strings);
  korvane::detail::registerArguments(count + 1, arguments.data());
}
