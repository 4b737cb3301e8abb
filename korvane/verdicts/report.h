// The report file of an ending.
#ifndef KORVANE_VERDICTS_REPORT_H_
#define KORVANE_VERDICTS_REPORT_H_

#include <korvane>

#include <string>

namespace korvane::detail {

// Names the report file and its form, the one place that sets resultFileName and appesMode (the
// checker's command line calls it); an empty name means none.
void setReportTarget(std::string fileName, bool xml);

// Whether a report file is named.
bool reportNamed();

// Drops the report file: the rest of the ending goes to the console alone.
void forgetReport();

// Writes the verdict to the report file, plain or XML; false when the file could not be opened
// or closed. result is never _extra or negative here.
bool writeReport(Outcome result, const std::string& message);

}  // namespace korvane::detail

#endif  // KORVANE_VERDICTS_REPORT_H_
