// The results of a run, submission by test, and what they say about the problem: each
// submission against its folder's expectation, and the times against the limit.
#ifndef KORVANE_PROBLEM_RESULTS_H
#define KORVANE_PROBLEM_RESULTS_H

#include <string>
#include <vector>

#include "problem.h"
#include "verdict.h"

namespace korvane_problem {

struct Cell {
  Verdict verdict = Verdict::JE;
  double cpuSeconds = 0;
  double wallSeconds = 0;
  std::string message;
};

struct Results {
  std::vector<const Submission*> submissions;
  std::vector<Test> tests;
  std::vector<Cell> cells;  // submission-major
  double timeLimit = 1;
  ProblemLimits limits;
  const Cell& cell(std::size_t submission, std::size_t test) const {
    return cells[submission * tests.size() + test];
  }
};

// The submission's name below submissions/.
std::string shortName(const Submission& submission);

struct Assessment {
  std::vector<std::string> lines;
  bool sound = true;
};
Assessment assess(const Results& results);

}  // namespace korvane_problem

#endif
