// Registration of a checker from its command line.
#include <korvane>

#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

#include "checker/help_screen.h"

namespace korvane::detail {

constexpr char kUsage[] =
    "Program must be run with the following arguments: "
    "<input-file> <output-file> <answer-file> [<report-file> [<-appes>]]";
constexpr char kHelpHint[] = "\nUse \"--help\" to get help information";

bool same(const char* argument, const char* text) { return std::strcmp(argument, text) == 0; }

// The whole registration; argv[0], the program name, is never read.
void registerArguments(int argc, const char* const* argv) {
  if (argc > 1 && same(argv[1], "--help")) korvane::detail::showHelpScreen();
  if (argc < 4 || argc > 6) quit(_fail, std::string(kUsage) + kHelpHint);

  // The report file is recorded before any file opens, so an ending there already reaches it.
  if (argc == 4) {
    resultFileName.clear();
    appesMode = false;
  } else if (argc == 5) {
    resultFileName = argv[4];
    appesMode = false;
  } else {
    if (!same(argv[5], "-APPES") && !same(argv[5], "-appes")) quit(_fail, kUsage);
    resultFileName = argv[4];
    appesMode = true;
  }

  inputFile.init(argv[1], _input);
  outputFile.init(argv[2], _output);
  answerFile.init(argv[3], _answer);
}

}  // namespace korvane::detail

void registerCheckerCmd(int argc, char* argv[]) { korvane::detail::registerArguments(argc, argv); }

void registerChecker(int count, ...) {
  if (count < 3 || count > 5) quit(_fail, korvane::detail::kUsage);
  // Entry 0 stands for the program name.
  std::vector<const char*> arguments(static_cast<std::size_t>(count) + 1, nullptr);
  va_list strings;
  va_start(strings, count);
  for (std::size_t i = 1; i < arguments.size(); ++i) arguments[i] = va_arg(strings, const char*);
  va_end(strings);
  korvane::detail::registerArguments(count + 1, arguments.data());
}
