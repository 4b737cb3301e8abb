// Registration of an interactor: the jury's side of a dialogue with the solution.
#include <korvane>

#include <cstring>
#include <string>

#include "checker/help_screen.h"
#include "checker/messages.h"
#include "platform/platform.h"
#include "verdicts/report.h"

std::FILE* transcriptFile = nullptr;

namespace korvane::detail {

static bool isArgument(const char* argument, const char* text) {
  return std::strcmp(argument, text) == 0;
}

}  // namespace korvane::detail

void registerInteraction(int argc, char* argv[]) {
  namespace detail = korvane::detail;
  using detail::CheckerMessage;
  if (argc > 1 && detail::isArgument(argv[1], "--help"))
    detail::showHelpScreen(detail::kInteractorHelp);
  // From here on standard output is the solution's: no verdict may reach it.
  detail::verdictsToStandardError = true;
  detail::ignoreBrokenPipe();
  if (argc < 3 || argc > 5) {
    quit(_fail,
         std::string(textOf(CheckerMessage::kInteractorUsage)) + textOf(CheckerMessage::kHelpHint));
  }
  const bool xml = argc == 5;
  if (xml && !detail::isArgument(argv[4], "-APPES") && !detail::isArgument(argv[4], "-appes")) {
    quit(_fail, textOf(CheckerMessage::kInteractorUsage));
  }
  // The report file is recorded before any file opens, so an ending there already reaches it.
  detail::setReportTarget(argc >= 4 ? argv[3] : "", xml);

  inputFile.init(argv[1], _input);
  transcriptFile = std::fopen(argv[2], "w");
  if (transcriptFile == nullptr) {
    quit(_fail, std::string(textOf(CheckerMessage::kOutputNotWritable)) + "\"" + argv[2] + "\"");
  }
  outputFile.init(stdin, _output);
  outputFile.interactive_ = true;
}
