// The results of a run, submission by test, and what they say about the problem: each
// submission against its folder's expectation, and the times against the limit.
#ifndef KORVANE_PROBLEM_RESULTS_H
#define KORVANE_PROBLEM_RESULTS_H

#include <string>
#include <vector>

#include "diagnostics.h"
#include "problem.h"
#include "verdict.h"

namespace korvane_problem {

struct Cell {
  Verdict verdict = Verdict::JE;
  double cpuSeconds = 0;
  double wallSeconds = 0;
  std::string message;
  // The verdict had the limit been the time limit times time_limit_to_tle, the CPU time the run
  // had: what the format's margin would change.
  Verdict highVerdict = Verdict::JE;
  // A TLE within the CPU time limit: the run waited until its wall time ran out.
  bool wallTimeout = false;
};

// A cell's time as the matrix shows it: CPU seconds ("0.42"), or the wall seconds of a wall-time
// kill ("8.0w").
std::string cellTime(const Cell& cell);

struct Results {
  std::vector<const Submission*> submissions;
  std::vector<Test> tests;
  std::vector<Cell> cells;  // submission-major
  double timeLimit = 1;
  // Set from the slowest accepted submission and the multipliers: the package gives none.
  bool timeLimitInferred = false;
  ProblemLimits limits;
  const Cell& cell(std::size_t submission, std::size_t test) const {
    return cells[submission * tests.size() + test];
  }
};

// The time limit that the format gives a package without one: the slowest accepted time times
// ac_to_time_limit, up to a whole multiple of time_resolution, at least one.
double inferredTimeLimit(double slowestAccepted, const ProblemLimits& limits);

// The submission's name below submissions/.
std::string shortName(const Submission& submission);

// Each submission against its expectation, a line each (a fault where it is not as expected or a
// judge error stopped its judging), the warnings of times near the limit, and the slowest
// accepted time against the limit (a fault where it is not within): the results are as expected
// when they hold no fault.
Diagnostics assess(const Results& results);

}  // namespace korvane_problem

#endif
