// One run of a submission on a test, judged under the problem's limits: the cell of the matrix.
#ifndef KORVANE_PROBLEM_JUDGE_RUN_H
#define KORVANE_PROBLEM_JUDGE_RUN_H

#include <string>

#include "check_output.h"
#include "results.h"
#include "session.h"

namespace korvane_problem {

// An output of the test judged by the problem's output validator, or else the default output
// validation, given the leading arguments and then the test group's; the jury's files in jury.
Judgement judgeOutput(const Session& session, const Test& test, const fs::path& output,
                      const fs::path& jury, const std::vector<std::string>& leading = {});

// One run of a submission on a test, judged; its files in the scratch folder of that name.
Cell judgeRun(const Session& session, const Submission& submission, const Test& test,
              const std::string& scratchName);

// The cell's verdict at the time limit beside the one at the limit with the margin (highVerdict),
// and whether a TLE was the wall clock's.
Cell atTheTimeLimit(Cell cell, double timeLimit);

}  // namespace korvane_problem

#endif
