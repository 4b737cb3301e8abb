// report: validate and run, then one self-contained HTML file (no external asset): the verdict
// matrix with times and test sizes, the assessment, the mutants accepted and the bound coverage,
// and an SVG chart of each submission's time per test against the time limit.
#include <algorithm>
#include <cstdio>
#include <sstream>

#include "commands.h"

namespace korvane_problem {
namespace {

std::string escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

const char* const style = R"(body{font-family:sans-serif;margin:2em;color:#222}
table{border-collapse:collapse;font-family:monospace}
th,td{border:1px solid #ccc;padding:2px 8px;text-align:left}
td.size{text-align:right}
.v-AC{background:#d4f7d4}.v-WA,.v-PE{background:#f9d0d0}.v-TLE{background:#fbefc4}
.v-RTE,.v-MLE,.v-OLE{background:#ecd3f5}.v-JE{background:#b00;color:#fff}
.sound{color:#070}.unsound{color:#b00}
)";

const char* const palette[] = {"#1f77b4", "#d62728", "#2ca02c", "#ff7f0e", "#9467bd",
                               "#8c564b", "#e377c2", "#7f7f7f", "#bcbd22", "#17becf"};

void writeChart(std::ostringstream& html, const Results& results) {
  const double width = 800, height = 320, left = 60, right = 180, top = 20, bottom = 40;
  const double plotWidth = width - left - right, plotHeight = height - top - bottom;
  double highest = results.timeLimit * results.limits.timeLimitToTle;
  for (const Cell& cell : results.cells) highest = std::max(highest, cell.cpuSeconds);
  highest *= 1.05;
  const std::size_t count = results.tests.size();
  auto x = [&](std::size_t t) {
    return left + (count > 1 ? plotWidth * static_cast<double>(t) / static_cast<double>(count - 1)
                             : plotWidth / 2);
  };
  auto y = [&](double seconds) { return top + plotHeight * (1 - seconds / highest); };
  html << "<svg id=\"chart\" xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width
       << "\" height=\"" << height << "\" viewBox=\"0 0 " << width << ' ' << height << "\">\n"
       << "<rect x=\"" << left << "\" y=\"" << top << "\" width=\"" << plotWidth << "\" height=\""
       << plotHeight << "\" fill=\"none\" stroke=\"#999\"/>\n";
  for (int tick = 0; tick <= 4; ++tick) {
    const double seconds = highest * tick / 4;
    html << "<text x=\"" << left - 6 << "\" y=\"" << y(seconds) + 4
         << "\" font-size=\"11\" text-anchor=\"end\">" << fixed(seconds, 2) << " s</text>\n";
  }
  html << "<text x=\"" << left + plotWidth / 2 << "\" y=\"" << height - 10
       << "\" font-size=\"12\" text-anchor=\"middle\">tests, in order (" << count << ")</text>\n";
  struct Line {
    double seconds;
    const char* dash;
    std::string label;
  };
  const Line lines[] = {
      {results.timeLimit, "6,3", "time limit"},
      {results.timeLimit * results.limits.timeLimitToTle, "2,3", "limit × time_limit_to_tle"}};
  for (const Line& line : lines) {
    html << "<line class=\"limit\" x1=\"" << left << "\" x2=\"" << left + plotWidth << "\" y1=\""
         << y(line.seconds) << "\" y2=\"" << y(line.seconds)
         << "\" stroke=\"#b00\" stroke-dasharray=\"" << line.dash << "\"/>\n<text x=\""
         << left + plotWidth + 6 << "\" y=\"" << y(line.seconds) + 4
         << "\" font-size=\"11\" fill=\"#b00\">" << escaped(line.label) << "</text>\n";
  }
  for (std::size_t s = 0; s < results.submissions.size(); ++s) {
    const char* colour = palette[s % (sizeof palette / sizeof *palette)];
    const std::string name = escaped(shortName(*results.submissions[s]));
    html << "<g class=\"submission\" data-name=\"" << name << "\"><polyline fill=\"none\" stroke=\""
         << colour << "\" points=\"";
    for (std::size_t t = 0; t < count; ++t) {
      html << fixed(x(t), 1) << ',' << fixed(y(results.cell(s, t).cpuSeconds), 1) << ' ';
    }
    html << "\"/>\n";
    for (std::size_t t = 0; t < count; ++t) {
      const Cell& cell = results.cell(s, t);
      html << "<circle cx=\"" << fixed(x(t), 1) << "\" cy=\"" << fixed(y(cell.cpuSeconds), 1)
           << "\" r=\"2.5\" fill=\"" << colour << "\"><title>" << name << " on "
           << escaped(results.tests[t].name) << ": " << verdictName(cell.verdict) << ' '
           << fixed(cell.cpuSeconds, 3) << " s</title></circle>\n";
    }
    const double legendY = top + 40 + 16 * static_cast<double>(s);
    html << "<text x=\"" << left + plotWidth + 6 << "\" y=\"" << legendY
         << "\" font-size=\"11\" fill=\"" << colour << "\">" << name << "</text></g>\n";
  }
  html << "</svg>\n";
}

std::string page(const Results& results, const Validation& validation, const Problem& problem) {
  const Assessment assessment = assess(results);
  std::ostringstream html;
  html << "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">\n<title>"
       << escaped(problem.name) << ": korvane-problem report</title>\n<style>" << style
       << "</style></head>\n<body>\n<h1>" << escaped(problem.name) << "</h1>\n<p>time limit "
       << fixed(results.timeLimit, 3) << " s, ac_to_time_limit " << results.limits.acToTimeLimit
       << ", time_limit_to_tle " << results.limits.timeLimitToTle << ", memory "
       << results.limits.memoryMiB << " MiB, output " << results.limits.outputMiB << " MiB; "
       << results.tests.size() << " tests, " << results.submissions.size()
       << " submissions.</p>\n<p id=\"assessment\" class=\""
       << (assessment.sound ? "sound\">the submissions are as expected"
                            : "unsound\">the submissions are NOT as expected")
       << "</p>\n<h2>Verdicts and CPU seconds</h2>\n<table id=\"matrix\">\n<thead><tr><th>test</th>"
       << "<th>bytes</th>";
  for (const Submission* s : results.submissions)
    html << "<th>" << escaped(shortName(*s)) << "</th>";
  html << "</tr></thead>\n<tbody>\n";
  for (std::size_t t = 0; t < results.tests.size(); ++t) {
    const Test& test = results.tests[t];
    std::error_code error;
    const auto bytes = fs::file_size(test.input, error);
    html << "<tr><td class=\"test\">" << escaped(test.name) << "</td><td class=\"size\">"
         << (error ? 0 : bytes) << "</td>";
    for (std::size_t s = 0; s < results.submissions.size(); ++s) {
      const Cell& cell = results.cell(s, t);
      html << "<td class=\"v-" << verdictName(cell.verdict) << "\" title=\""
           << escaped(cell.message) << "\">" << verdictName(cell.verdict) << ' '
           << fixed(cell.cpuSeconds, 2) << "</td>";
    }
    html << "</tr>\n";
  }
  html << "</tbody></table>\n<h2>Submissions</h2>\n<ul id=\"findings\">\n";
  for (const std::string& line : assessment.lines) html << "<li>" << escaped(line) << "</li>\n";
  html << "</ul>\n<h2>Validation: mutants and bound coverage</h2>\n<ul id=\"validation\">\n";
  for (const std::string& line : validation.lines) html << "<li>" << escaped(line) << "</li>\n";
  html << "<li>" << escaped(validation.summary) << "</li>\n</ul>\n<h2>CPU time per test</h2>\n";
  writeChart(html, results);
  html << "</body></html>\n";
  return html.str();
}

}  // namespace

int reportCommand(Session& session) {
  const std::vector<std::string>& arguments = session.options().arguments;
  if (arguments.size() > 1) throw Failure("usage: korvane-problem report [<file.html>]", 2);
  const fs::path file = arguments.empty() ? session.problem().root / ".korvane" / "report.html"
                                          : fs::path(arguments[0]);
  const Validation validation = validateAll(session);
  std::printf("%s\n", validation.summary.c_str());
  const Results results = judgeAll(session, {});
  printMatrix(results, session.options().colour);
  const int code = printAssessment(results) != 0 || validation.faults ? 1 : 0;
  std::error_code error;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
  session.writeTogether({{file, page(results, validation, session.problem())}});
  std::printf("report written to %s\n", file.string().c_str());
  return code;
}

}  // namespace korvane_problem
