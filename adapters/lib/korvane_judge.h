// What korvane's judging programs tell the programs that run them: the XML report file that a
// checker or interactor writes when run with -appes, the exit codes of interact (the runner of
// an interactive test), and the exit codes of the package format's validators. The C++ reader
// of the report; adapters/lib/korvane-judge.sh is the shell's, held to the same table of
// reports (tests/golden/report-readings.txt).
//
// The standard library alone: the exported ICPC bridge compiles it on the judge, beside itself.
#ifndef KORVANE_ADAPTERS_KORVANE_JUDGE_H_
#define KORVANE_ADAPTERS_KORVANE_JUDGE_H_

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace korvane_judge {

// The exit codes of a validator of the package format: accepted output or a valid test, and
// a wrong answer or an invalid test.
constexpr int kFormatAccepted = 42;
constexpr int kFormatRejected = 43;

// interact's exit codes: its verdict on the solution, a judge error, or a wrong command line.
enum InteractCode : int {
  kInteractAccepted = 0,
  kInteractWrongAnswer = 1,
  kInteractPresentationError = 2,
  kInteractJudgeError = 3,
  kInteractTimeLimit = 4,
  kInteractRuntimeError = 5,
  kInteractPartiallyCorrect = 6,
  kInteractUsage = 64
};

// A report as korvane writes it, one line:
// <?xml version="1.0" encoding="windows-1251"?><result outcome = "O"[ pctype = "N"]>M</result>
// O one of accepted, wrong-answer, presentation-error, fail, partially-correct; N, for
// partially-correct only, "0" or up to ten digits without a leading zero; M free of '<'.
struct Report {
  std::string outcome;
  std::string points;   // N of partially-correct, else empty
  std::string message;  // M with the XML escapes undone
};

// The exit code a korvane program ends with on the report's verdict: 0 to 3 in the order of the
// outcomes above, and for partially-correct the low eight bits of N, as a POSIX parent sees it.
inline int exitCodeOf(const Report& report) {
  if (!report.points.empty()) return static_cast<int>(std::stoll(report.points) % 256);
  const char* const order[] = {"accepted", "wrong-answer", "presentation-error"};
  int code = 0;
  while (code < 3 && report.outcome != order[code]) ++code;
  return code;
}

namespace detail {

// Takes the expected text off the front of rest.
inline bool take(std::string_view* rest, std::string_view expected) {
  if (rest->substr(0, expected.size()) != expected) return false;
  rest->remove_prefix(expected.size());
  return true;
}

// The four escapes the writer makes, undone in one pass.
inline std::string unescape(std::string_view text) {
  static const std::pair<std::string_view, char> entities[] = {
      {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&amp;", '&'}};
  std::string plain;
  while (!text.empty()) {
    bool replaced = false;
    for (const auto& [entity, character] : entities) {
      if (take(&text, entity)) {
        plain += character;
        replaced = true;
        break;
      }
    }
    if (!replaced) {
      plain += text[0];
      text.remove_prefix(1);
    }
  }
  return plain;
}

}  // namespace detail

// The report in text, or nothing when it is not in the form above.
inline std::optional<Report> parseReport(std::string_view rest) {
  using detail::take;
  if (!take(&rest, "<?xml version=\"1.0\" encoding=\"windows-1251\"?><result outcome = \"")) {
    return std::nullopt;
  }
  Report report;
  const std::size_t quote = rest.find('"');
  if (quote == std::string_view::npos) return std::nullopt;
  report.outcome = std::string(rest.substr(0, quote));
  rest.remove_prefix(quote + 1);
  if (report.outcome == "partially-correct") {
    if (!take(&rest, " pctype = \"")) return std::nullopt;
    const std::size_t digits = std::min(rest.find_first_not_of("0123456789"), rest.size());
    if (digits == 0 || digits > 10 || (digits > 1 && rest[0] == '0')) return std::nullopt;
    report.points = std::string(rest.substr(0, digits));
    rest.remove_prefix(digits);
    if (!take(&rest, "\"")) return std::nullopt;
  } else if (report.outcome != "accepted" && report.outcome != "wrong-answer" &&
             report.outcome != "presentation-error" && report.outcome != "fail") {
    return std::nullopt;
  }
  if (!take(&rest, ">")) return std::nullopt;
  const std::string_view end = "</result>\n";
  if (rest.size() < end.size() || rest.substr(rest.size() - end.size()) != end) {
    return std::nullopt;
  }
  rest.remove_suffix(end.size());
  if (rest.find('<') != std::string_view::npos) return std::nullopt;
  report.message = detail::unescape(rest);
  return report;
}

// How a report file reads against the exit code of the program that wrote it.
enum class Reading {
  missing,       // no file
  garbled,       // not in the form above
  contradicted,  // the exit code is not the report's
  agreed
};

struct ReportFile {
  Reading reading = Reading::missing;
  std::string text;  // the file's bytes
  Report report;     // parsed, when contradicted or agreed
};

// Reads the report file at path against the writer's exit code.
inline ReportFile readReport(const std::string& path, int exitCode) {
  ReportFile file;
  std::FILE* const stream = std::fopen(path.c_str(), "rb");
  if (stream == nullptr) return file;
  char block[4096];
  for (std::size_t got; (got = std::fread(block, 1, sizeof block, stream)) > 0;) {
    file.text.append(block, got);
  }
  std::fclose(stream);
  const std::optional<Report> report = parseReport(file.text);
  if (!report) {
    file.reading = Reading::garbled;
    return file;
  }
  file.report = *report;
  file.reading = exitCodeOf(*report) == exitCode ? Reading::agreed : Reading::contradicted;
  return file;
}

}  // namespace korvane_judge

#endif  // KORVANE_ADAPTERS_KORVANE_JUDGE_H_
