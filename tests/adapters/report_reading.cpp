// How korvane_judge.h reads a report file against the exit code of its writer, one line in the
// words of tests/golden/report-readings.txt:
//
//   report_reading <report-file> <exit-code>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "korvane_judge.h"

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: report_reading <report-file> <exit-code>\n");
    return 64;
  }
  using korvane_judge::Reading;
  const korvane_judge::ReportFile file = korvane_judge::readReport(argv[1], std::atoi(argv[2]));
  const korvane_judge::Report& report = file.report;
  switch (file.reading) {
    case Reading::missing:
      std::puts("missing");
      break;
    case Reading::garbled:
      std::puts("garbled");
      break;
    case Reading::contradicted:
      std::puts("contradicted");
      break;
    case Reading::agreed:
      const std::string points = report.points.empty() ? "" : " " + report.points;
      std::printf("%s%s: %s\n", report.outcome.c_str(), points.c_str(), report.message.c_str());
      break;
  }
  return 0;
}
