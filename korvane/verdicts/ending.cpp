// The one way a judging program ends: InStream::quit and the global forms around it.
#include "verdicts/ending.h"

#include <korvane>

#include <cstdarg>
#include <cstdio>
#include <utility>

#include "platform/console.h"
#include "platform/platform.h"
#include "verdicts/exit.h"
#include "verdicts/format.h"
#include "verdicts/messages.h"
#include "verdicts/outcomes.h"
#include "verdicts/report.h"

namespace korvane::detail {

bool exitUnderway = false;
std::string (*endOfRunWrite)() = nullptr;

// A report file that cannot be written turns the ending into a fail, which tries the file once
// more; after that the fail goes to the console alone.
constexpr int kReportAttempts = 2;

Verdict settleVerdict(Outcome result, std::string message, StreamMode mode, const std::string& name,
                      bool (*extraOutput)()) {
  // This rule comes first, so an _ok on a stream of another role never asks extraOutput. For
  // example, _wa with "bad" on a stream named "answer" becomes _fail with "bad (answer)", while a
  // _fail passes with its message unchanged.
  if (mode != _output && result != _fail) {
    return {_fail, fill(textOf(VerdictMessage::kNamedStream), {message, name})};
  }
  if (result == _ok && extraOutput()) return {_extra, textOf(VerdictMessage::kExtraOutput)};
  // Negative codes must be gone before the verdict word is printed, because rowOf uses the result
  // as a table index.
  if (result < 0) return {_fail, textOf(VerdictMessage::kUnknownCode)};
  return {result, std::move(message)};
}

// The end-of-run file's step, before anything is shown: a file that cannot be written turns an
// _ok into a fail; any other verdict was found first and stands, and the failure goes to standard
// error.
static void writeEndOfRunFile(Verdict& verdict) {
  if (endOfRunWrite == nullptr) return;
  const std::string failure = std::exchange(endOfRunWrite, nullptr)();
  if (failure.empty()) return;
  if (verdict.result == _ok) {
    verdict = {_fail, failure};
  } else {
    std::fprintf(stderr, "%s\n", failure.c_str());
  }
}

static void printVerdictWord(Outcome result) {
  const OutcomeRow& row = rowOf(result);
  // Only the row of _pc(n) has a "{}" to take the number: _pc(0) is 5, so a result of 35 prints
  // 30. For the other rows fill() drops the value.
  printColored(row.attribute, fill(row.word, {toString(result - _pc(0))}));
}

// The report step: the verdict written to the report file when one is named.
static void report(Verdict& verdict) {
  // After a first failure the loop tries to write the _fail verdict instead. A second failure
  // clears the file name, so reportNamed() ends the loop.
  for (int attempt = 1; reportNamed() && !writeReport(verdict.result, verdict.message); ++attempt) {
    if (attempt == kReportAttempts) forgetReport();
    verdict = {_fail, textOf(VerdictMessage::kReportNotWritten)};
    printVerdictWord(_fail);
  }
}

}  // namespace korvane::detail

void exitWithCode(int code) { korvane::detail::exitProcess(code); }

void InStream::quit(Outcome result, const char* message) { quit(result, std::string(message)); }

void InStream::quit(Outcome result, const std::string& message) {
  namespace detail = korvane::detail;
  // Cut before the role rule, so that the stream's name stays in sight after the mark.
  detail::Verdict verdict = detail::settleVerdict(result, detail::cutMessage(message), mode, name,
                                                  [] { return !outputFile.seekEof(); });
  detail::writeEndOfRunFile(verdict);
  detail::printVerdictWord(verdict.result);
  if (verdict.result == _extra) verdict.result = _pe;
  detail::report(verdict);

  printColored(detail::kNormalAttribute, verdict.message);
  std::fputs("\n", detail::verdictStream());
  inputFile.close();
  outputFile.close();
  answerFile.close();
  textColor(detail::kNormalAttribute);
  if (detail::reportNamed()) {
    std::fputs(textOf(detail::VerdictMessage::kSeeReport), detail::verdictStream());
  }
  detail::exitProcess(outcomeExitCode(verdict.result));
}

void quit(Outcome result, const char* message) { outputFile.quit(result, message); }

void quit(Outcome result, const std::string& message) { outputFile.quit(result, message); }

void quitf(Outcome result, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::string message = korvane::detail::formatList(format, arguments);
  va_end(arguments);
  // The finished text goes on as a plain string, so a percent sign in it is not formatted a second
  // time.
  quit(result, message);
}

void ensuref(bool condition, const char* format, ...) {
  // A true condition formats nothing, though the caller has already evaluated the arguments.
  if (condition) return;
  va_list arguments;
  va_start(arguments, format);
  std::string message = korvane::detail::formatList(format, arguments);
  va_end(arguments);
  quit(_fail, message);
}

void failWith(const std::string& message) { quit(_fail, message); }
