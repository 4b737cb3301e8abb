// The one way a judging program ends: InStream::quit and the global forms around it.
#include <korvane>

#include <cstdarg>
#include <cstdio>

#include "verdicts/exit.h"
#include "verdicts/format.h"
#include "verdicts/report.h"

namespace korvane::detail {

constexpr std::uint16_t kNormal = 0x07;

struct VerdictWord {
  const char* text;
  std::uint16_t attribute;
};

// The console words of the outcomes 0 to 4.
constexpr VerdictWord kVerdictWords[] = {
    {"ok ", 0x0A},   {"wrong answer ", 0x0C},        {"wrong output format ", 0x0C},
    {"FAIL ", 0x0C}, {"wrong output format ", 0x0B},
};
constexpr std::uint16_t kPartiallyCorrectAttribute = 0x0E;

// A report file that cannot be written turns the ending into a fail, which tries the file once
// more; after that the fail goes to the console alone.
constexpr int kReportAttempts = 2;
int failedReports = 0;

void closeHandle(InStream& stream) {
  if (stream.file == nullptr) return;
  std::fclose(stream.file);
  stream.file = nullptr;
}

void printVerdictWord(Outcome result) {
  if (result >= 5) {
    char word[48];
    std::snprintf(word, sizeof word, "partially correct (%d) ", result - 5);
    printColored(kPartiallyCorrectAttribute, word);
  } else {
    printColored(kVerdictWords[result].attribute, kVerdictWords[result].text);
  }
}

}  // namespace korvane::detail

int outcomeExitCode(Outcome result) {
  if (result < 0) return _fail;
  if (result >= 5) return result - 5;
  return result;
}

void exitWithCode(int code) { korvane::detail::exitProcess(code); }

void printColored(std::uint16_t attribute, const std::string& text) {
  if (!resultFileName.empty()) return;
  textColor(attribute);
  std::fwrite(text.data(), 1, text.size(), stdout);
  textColor(korvane::detail::kNormal);
}

void printColored(std::uint16_t attribute, const char* text) {
  printColored(attribute, std::string(text));
}

void InStream::quit(Outcome result, const char* message) { quit(result, std::string(message)); }

void InStream::quit(Outcome result, const std::string& message) {
  if (mode != _output && result != _fail) quit(_fail, message + " (" + name + ")");
  if (result == _ok && !outputFile.seekEof()) quit(_extra, "Extra information in the output file");
  if (result < 0) quit(_fail, "What is the code ??? ");

  korvane::detail::printVerdictWord(result);
  if (result == _extra) result = _pe;

  if (!resultFileName.empty() && !korvane::detail::writeReport(result, message)) {
    if (++korvane::detail::failedReports >= korvane::detail::kReportAttempts)
      resultFileName.clear();
    quit(_fail, "Can not write to Result file");
  }

  printColored(korvane::detail::kNormal, message);
  std::fputs("\n", stdout);

  korvane::detail::closeHandle(inputFile);
  korvane::detail::closeHandle(outputFile);
  korvane::detail::closeHandle(answerFile);

  textColor(korvane::detail::kNormal);
  if (!resultFileName.empty()) std::fputs("See file to check exit message\n", stdout);
  korvane::detail::exitProcess(outcomeExitCode(result));
}

void quit(Outcome result, const char* message) { outputFile.quit(result, message); }

void quit(Outcome result, const std::string& message) { outputFile.quit(result, message); }

void quitf(Outcome result, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::string message = korvane::detail::formatList(format, arguments);
  va_end(arguments);
  quit(result, message);
}
