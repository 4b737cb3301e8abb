// The report file of an ending.
#ifndef KORVANE_VERDICTS_REPORT_H_
#define KORVANE_VERDICTS_REPORT_H_

#include <korvane>

namespace korvane::detail {

// Writes the verdict to resultFileName, plain or XML by appesMode; false when the file could not
// be opened or closed. result is never _extra or negative here.
bool writeReport(Outcome result, const std::string& message);

}  // namespace korvane::detail

#endif  // KORVANE_VERDICTS_REPORT_H_
