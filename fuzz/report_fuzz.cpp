// Report files and XML escaping over arbitrary message bytes. The first byte chooses the outcome
// and the form of the report, the rest is the message. writeXmlEscaped and every ending's report
// must give exactly what a reference writes, and the ending its exit code; an XML report read back
// by korvane_judge.h must agree with that exit code and give the message, control bytes as '.'.
#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz_support.h"
#include "korvane_judge.h"

namespace {

using korvane::fuzzing::violated;

std::string referenceEscaped(const std::string& message) {
  std::string escaped;
  for (const char c : message) {
    if (c == '&') {
      escaped += "&amp;";
    } else if (c == '<') {
      escaped += "&lt;";
    } else if (c == '>') {
      escaped += "&gt;";
    } else if (c == '"') {
      escaped += "&quot;";
    } else if (static_cast<unsigned char>(c) < 32) {
      escaped += '.';
    } else {
      escaped += c;
    }
  }
  return escaped;
}

// The report read back: its exit code, and its message as written, control bytes as '.'.
void checkReadBack(const std::string& report, int exitCode, const std::string& text) {
  std::string shown = text;
  for (char& c : shown) {
    if (static_cast<unsigned char>(c) < 32) c = '.';
  }
  const std::optional<korvane_judge::Report> read = korvane_judge::parseReport(report);
  if (!read || korvane_judge::exitCodeOf(*read) != exitCode || read->message != shown) {
    violated("the report read back", report);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  korvane::fuzzing::Bytes input(data, size);
  const unsigned choice = input.take();
  const std::string message = input.rest();

  const std::string escaped =
      korvane::fuzzing::writtenBy([&](std::FILE* file) { writeXmlEscaped(file, message); });
  if (escaped != referenceEscaped(message)) violated("writeXmlEscaped", message);

  // Outcomes 0 to 4, partially correct ones and a negative one.
  const int code = static_cast<int>(choice >> 1) % 12;
  const Outcome outcome = code < 5    ? static_cast<Outcome>(code)
                          : code < 11 ? _pc((code - 5) * 37)
                                      : static_cast<Outcome>(-1);
  appesMode = choice & 1;
  InStream contestant;
  contestant.mode = _output;
  const auto ending = korvane::fuzzing::runToReport([&] { contestant.quit(outcome, message); });
  appesMode = false;
  if (!ending) violated("quit returned", message);

  Outcome reported = outcome == _extra ? _pe : outcome;
  std::string text = message;
  if (outcome < 0) {
    reported = _fail;
    text = "What is the code ??? ";
  }
  const int exitCode = reported >= 5 ? reported - 5 : reported;
  std::string expected = text;
  if (choice & 1) {
    const char* const names[] = {"accepted", "wrong-answer", "presentation-error", "fail"};
    expected = "<?xml version=\"1.0\" encoding=\"windows-1251\"?><result outcome = \"";
    if (reported >= 5) {
      expected += "partially-correct\" pctype = \"" + std::to_string(exitCode) + "\">";
    } else {
      expected += std::string(names[reported]) + "\">";
    }
    expected += referenceEscaped(text) + "</result>\n";
  }
  if (ending->exitCode != exitCode || ending->message != expected) {
    violated("the report", "exit " + std::to_string(ending->exitCode) + ", report:\n" +
                               ending->message + "\nwanted exit " + std::to_string(exitCode) +
                               ", report:\n" + expected);
  }
  if (choice & 1) checkReadBack(ending->message, exitCode, text);
  return 0;
}
