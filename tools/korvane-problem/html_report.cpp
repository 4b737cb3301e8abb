// report: validate and run, then one self-contained HTML file (no external asset): the verdict
// matrix with times and test sizes, the assessment, the mutants accepted and the bound coverage,
// and an SVG chart of each submission's time per test against the time limit.
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <sstream>
#include <vector>

#include "commands.h"

namespace korvane_problem {
namespace {

// Builds the HTML report of one problem and writes it to a file. reportCommand validates, judges,
// prints both to the terminal, then passes the same Results and Validation to page, which streams
// the whole document into memory and has writeChart add the SVG. Text from the problem goes
// through escaped on its way in; since it leaves the apostrophe alone, attributes must stay in
// double quotes. It handles one character at a time, so the & of an entity it has just written is
// not escaped again. Submission index s and test index t mean the same in the table, the chart and
// results.cell(s, t).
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

// Rounds to the given number of decimals, so fixed(1.23456, 3) gives 1.235. snprintf is bounded by
// the buffer and cuts a longer number at 63 characters.
std::string fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// The class names here are the ones page writes: size on the byte column, sound or unsound on the
// assessment line. page appends verdictStyles() inside the same style element.
const char* const style = R"(body{font-family:sans-serif;margin:2em;color:#222}
table{border-collapse:collapse;font-family:monospace}
th,td{border:1px solid #ccc;padding:2px 8px;text-align:left}
td.size{text-align:right}
.sound{color:#070}.unsound{color:#b00}
)";

// Ten colours, taken by submission index modulo the array's size: the eleventh submission (index
// 10) gets the first colour again.
const char* const palette[] = {"#1f77b4", "#d62728", "#2ca02c", "#ff7f0e", "#9467bd",
                               "#8c564b", "#e377c2", "#7f7f7f", "#bcbd22", "#17becf"};

// Where labels beside each other in a column go: each as near its wanted height as the ones before
// it allow, at least `gap` apart, within [low, high] where they fit.
std::vector<double> spreadLabels(const std::vector<double>& wanted, double gap, double low,
                                 double high) {
  // Sorted indices rather than sorted heights, so that placed can be returned in the caller's
  // order.
  std::vector<std::size_t> order(wanted.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return wanted[a] < wanted[b]; });
  std::vector<double> placed(wanted.size());
  double next = low;
  // From the top down, each label takes its wanted height or the first free one below its
  // predecessor: with gap 14, wanted heights 100 and 105 become 100 and 114.
  for (std::size_t i : order) {
    placed[i] = std::max(wanted[i], next);
    next = placed[i] + gap;
  }
  // Pushed past the bottom: moved up together, never above low.
  double overflow = order.empty() ? 0 : placed[order.back()] - high;
  // Every label moves by the same overflow, which keeps the gaps, unless low stops it first. With
  // high 280 and gap 14, wanted 275 and 279 are placed at 275 and 289; the overflow of 9 brings
  // them to 266 and 280.
  for (auto it = order.rbegin(); it != order.rend() && overflow > 0; ++it) {
    // Not negative, because the first pass started at low and only went down from there.
    const double room = placed[*it] - low;
    placed[*it] -= std::min(overflow, room);
  }
  return placed;
}

// The time of a run on the chart: its CPU time, or the wall time it was killed at.
double chartSeconds(const Cell& cell) {
  // wallTimeout is set by atTheTimeLimit for a TLE whose CPU time stayed within the limit;
  // plotting that CPU time would show a run that slept as a fast one.
  return cell.wallTimeout ? cell.wallSeconds : cell.cpuSeconds;
}

// Appends the chart to html: tests spread evenly along x in their order, seconds up y, one
// polyline with its circles and legend row per submission, and two dashed lines for the limits.
// All heights go through the one scale y, so highest must be final before anything is drawn.
void writeChart(std::ostringstream& html, const Results& results) {
  // The legend is a row a submission below the plot, so that no label meets another.
  const double width = 800, left = 60, right = 180, top = 20, plotHeight = 260, lineGap = 16;
  // With the figures above, the plot is 560 wide and ends at 280; the 180 on the right holds the
  // labels of the limit lines.
  const double plotWidth = width - left - right, plotBottom = top + plotHeight;
  const double legendTop = plotBottom + 48;
  // Grows with the legend: three submissions give 328 + 48 + 8 = 384.
  const double height = legendTop + lineGap * static_cast<double>(results.submissions.size()) + 8;
  // Starting from the limit with the margin keeps that line inside the plot even when every run is
  // fast; a slower run raises the scale further.
  double highest = results.timeLimit * results.limits.timeLimitToTle;
  for (const Cell& cell : results.cells) highest = std::max(highest, chartSeconds(cell));
  highest *= 1.05;
  const std::size_t count = results.tests.size();
  // Five tests fall at 60, 200, 340, 480 and 620. A single test is put in the middle, as count - 1
  // would divide by zero.
  auto x = [&](std::size_t t) {
    return left + (count > 1 ? plotWidth * static_cast<double>(t) / static_cast<double>(count - 1)
                             : plotWidth / 2);
  };
  // SVG's y grows downwards, hence the 1 - ...: zero seconds lies at 280, the plot's bottom, and
  // highest at 20, its top.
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
  html << "<text x=\"" << left + plotWidth / 2 << "\" y=\"" << plotBottom + 28
       << "\" font-size=\"12\" text-anchor=\"middle\">tests, in order (" << count
       << "); CPU time, or the wall time of a run killed at it</text>\n";
  struct Line {
    double seconds;
    const char* dash;
    std::string label;
  };
  const Line lines[] = {
      {results.timeLimit, "6,3", "time limit"},
      {results.timeLimit * results.limits.timeLimitToTle, "2,3", "limit × time_limit_to_tle"}};
  std::vector<double> wanted;
  // The 4 lowers the text's baseline so that the label looks centred on its line, as for the ticks
  // above.
  for (const Line& line : lines) wanted.push_back(y(line.seconds) + 4);
  // Only the labels are spread, the lines keep their true heights. When time_limit_to_tle is 1
  // both labels want about 36.4 and are placed at 36.4 and 50.4.
  const std::vector<double> labelY = spreadLabels(wanted, 14, top + 10, plotBottom);
  for (std::size_t i = 0; i < std::size(lines); ++i) {
    const Line& line = lines[i];
    html << "<line class=\"limit\" x1=\"" << left << "\" x2=\"" << left + plotWidth << "\" y1=\""
         << y(line.seconds) << "\" y2=\"" << y(line.seconds)
         << "\" stroke=\"#b00\" stroke-dasharray=\"" << line.dash << "\"/>\n<text x=\""
         << left + plotWidth + 6 << "\" y=\"" << fixed(labelY[i], 1)
         << "\" font-size=\"11\" fill=\"#b00\">" << escaped(line.label) << "</text>\n";
  }
  for (std::size_t s = 0; s < results.submissions.size(); ++s) {
    const char* colour = palette[s % (sizeof palette / sizeof *palette)];
    const std::string name = escaped(shortName(*results.submissions[s]));
    // The group holds the polyline, the circles and the legend row of one submission, and is
    // closed only after the legend's text.
    html << "<g class=\"submission\" data-name=\"" << name << "\"><polyline fill=\"none\" stroke=\""
         << colour << "\" points=\"";
    for (std::size_t t = 0; t < count; ++t) {
      html << fixed(x(t), 1) << ',' << fixed(y(chartSeconds(results.cell(s, t))), 1) << ' ';
    }
    html << "\"/>\n";
    for (std::size_t t = 0; t < count; ++t) {
      const Cell& cell = results.cell(s, t);
      // A title inside a circle is what browsers show as its tooltip, so the exact time and
      // verdict can be read off a point.
      html << "<circle cx=\"" << fixed(x(t), 1) << "\" cy=\"" << fixed(y(chartSeconds(cell)), 1)
           << "\" r=\"2.5\" fill=\"" << colour << "\"><title>" << name << " on "
           << escaped(results.tests[t].name) << ": " << verdictName(cell.verdict) << ' '
           << fixed(chartSeconds(cell), 3) << (cell.wallTimeout ? " s of wall time" : " s")
           << "</title></circle>\n";
    }
    const double legendY = legendTop + lineGap * static_cast<double>(s);
    html << "<line x1=\"" << left << "\" x2=\"" << left + 24 << "\" y1=\"" << legendY - 4
         << "\" y2=\"" << legendY - 4 << "\" stroke=\"" << colour << "\" stroke-width=\"2\"/>"
         << "<text x=\"" << left + 30 << "\" y=\"" << legendY << "\" font-size=\"11\" fill=\""
         << colour << "\">" << name << "</text></g>\n";
  }
  html << "</svg>\n";
}

// Returns the finished document as a string, so nothing is on disk until reportCommand writes it.
std::string page(const Results& results, const Validation& validation, const Problem& problem) {
  const Diagnostics assessment = assess(results);
  std::ostringstream html;
  html << "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">\n<title>"
       << escaped(problem.name) << ": korvane-problem report</title>\n<style>" << style
       << verdictStyles() << "</style></head>\n<body>\n<h1>" << escaped(problem.name)
       << "</h1>\n<p>time limit " << fixed(results.timeLimit, 3) << " s, ac_to_time_limit "
       << results.limits.acToTimeLimit << ", time_limit_to_tle " << results.limits.timeLimitToTle
       << ", memory " << results.limits.memoryMiB << " MiB, output " << results.limits.outputMiB
       << " MiB; " << results.tests.size() << " tests, " << results.submissions.size()
       << " submissions.</p>\n<p id=\"assessment\" class=\""
       << (assessment.faults() ? "unsound\">the submissions are NOT as expected"
                               : "sound\">the submissions are as expected")
       << "</p>\n<h2>Verdicts and CPU seconds (wall seconds of a wall-time kill: w)</h2>\n<table "
          "id=\"matrix\">\n<thead><tr><th>test</th>"
       << "<th>bytes</th>";
  for (const Submission* s : results.submissions)
    html << "<th>" << escaped(shortName(*s)) << "</th>";
  html << "</tr></thead>\n<tbody>\n";
  for (std::size_t t = 0; t < results.tests.size(); ++t) {
    const Test& test = results.tests[t];
    // With an error code, file_size does not throw for an input that cannot be read; the cell then
    // shows 0 and the report goes on.
    std::error_code error;
    const auto bytes = fs::file_size(test.input, error);
    html << "<tr><td class=\"test\">" << escaped(test.name) << "</td><td class=\"size\">"
         << (error ? 0 : bytes) << "</td>";
    for (std::size_t s = 0; s < results.submissions.size(); ++s) {
      const Cell& cell = results.cell(s, t);
      // The message becomes a tooltip, an attribute's value, so its double quotes have to be
      // escaped as well as its angle brackets.
      html << "<td class=\"v-" << verdictName(cell.verdict) << "\" title=\""
           << escaped(cell.message) << "\">" << verdictName(cell.verdict) << ' ' << cellTime(cell)
           << "</td>";
    }
    html << "</tr>\n";
  }
  html << "</tbody></table>\n<h2>Submissions</h2>\n<ul id=\"findings\">\n";
  for (const std::string& line : assessment.lines()) html << "<li>" << escaped(line) << "</li>\n";
  html << "</ul>\n<h2>Validation: mutants and bound coverage</h2>\n<ul id=\"validation\">\n";
  for (const std::string& line : validation.findings.lines())
    html << "<li>" << escaped(line) << "</li>\n";
  html << "<li>" << escaped(validation.summary) << "</li>\n</ul>\n<h2>Time per test</h2>\n";
  writeChart(html, results);
  html << "</body></html>\n";
  return html.str();
}

}  // namespace

// Writes the report whether or not the problem is sound; the exit code tells which. The argument
// count is checked first, before the long work of validating and judging.
int reportCommand(Session& session) {
  const std::vector<std::string>& arguments = session.options().arguments;
  if (arguments.size() > 1) throw Failure("usage: korvane-problem report [<file.html>]", 2);
  const fs::path file = arguments.empty() ? session.problem().root / ".korvane" / "report.html"
                                          : fs::path(arguments[0]);
  const Validation validation = validateAll(session);
  std::printf("%s\n", validation.summary.c_str());
  const Results results = judgeAll(session, {});
  printMatrix(results, session.options().colour);
  // The worse of the two results decides: sound submissions (0) with failed validation (1) give 1.
  const int code = std::max(printAssessment(results), validation.findings.exitCode());
  std::error_code error;
  // A bare file name has no parent folder to make. The error code keeps create_directories from
  // throwing, and its value is not looked at here.
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
  session.writeTogether({{file, page(results, validation, session.problem())}});
  std::printf("report written to %s\n", file.string().c_str());
  return code;
}

}  // namespace korvane_problem
