// Registration of an interactor: the jury's side of a dialogue with the solution.
#include <korvane>

#include <cstring>
#include <string>

#include "checker/help_screen.h"
#include "platform/platform.h"

std::FILE* transcriptFile = nullptr;

namespace korvane::detail {

constexpr char kInteractorArguments[] = "<input-file> <output-file> [<report-file> [<-appes>]]";

bool isArgument(const char* argument, const char* text) { return std::strcmp(argument, text) == 0; }

}  // namespace korvane::detail

void registerInteraction(int argc, char* argv[]) {
  using korvane::detail::isArgument;
  using korvane::detail::kHelpHint;
  using korvane::detail::kInteractorArguments;
  using korvane::detail::kUsagePrefix;
  if (argc > 1 && isArgument(argv[1], "--help")) {
    korvane::detail::showHelpScreen("Interactor", kInteractorArguments);
  }
  // From here on standard output is the solution's: no verdict may reach it.
  korvane::detail::verdictsToStandardError = true;
  korvane::detail::ignoreBrokenPipe();
  if (argc < 3 || argc > 5)
    quit(_fail, std::string(kUsagePrefix) + kInteractorArguments + kHelpHint);

  if (argc == 3) {
    resultFileName.clear();
    appesMode = false;
  } else if (argc == 4) {
    resultFileName = argv[3];
    appesMode = false;
  } else {
    if (!isArgument(argv[4], "-APPES") && !isArgument(argv[4], "-appes")) {
      quit(_fail, std::string(kUsagePrefix) + kInteractorArguments);
    }
    resultFileName = argv[3];
    appesMode = true;
  }

  inputFile.init(argv[1], _input);
  transcriptFile = std::fopen(argv[2], "w");
  if (transcriptFile == nullptr) {
    quit(_fail, std::string("Can not write to Output file \"") + argv[2] + "\"");
  }
  outputFile.init(stdin, _output);
  outputFile.interactive_ = true;
}
