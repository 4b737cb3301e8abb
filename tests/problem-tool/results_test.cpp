// What a run's results say: the matrix's times, the time limit inferred from the slowest
// accepted run, and the assessment, its faults, warnings and notes.
#include "results.h"

#include <gtest/gtest.h>

#include "submission_fixture.h"

namespace korvane_problem {
namespace {

using Lines = std::vector<std::string>;

TEST(CellTime, CpuSecondsOrTheWallTimeOfAWallKill) {
  const struct {
    double cpuSeconds, wallSeconds;
    bool wallTimeout;
    const char* text;
  } rows[] = {
      {0, 0, false, " 0.00"},     {0.424, 1, false, " 0.42"},  {12.346, 13, false, "12.35"},
      {0.1, 8.04, true, " 8.0w"}, {0.1, 12.96, true, "13.0w"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    Cell cell;
    cell.cpuSeconds = row.cpuSeconds;
    cell.wallSeconds = row.wallSeconds;
    cell.wallTimeout = row.wallTimeout;
    EXPECT_EQ(cellTime(cell), row.text);
  }
}

TEST(InferredTimeLimit, TheSlowestTimesTheMultiplierUpToAStep) {
  const struct {
    double slowest, acToTimeLimit, resolution, limit;
  } rows[] = {
      {0.6, 2, 1, 2},      {0.5, 2, 1, 1},   {0.51, 2, 1, 2},      {0, 2, 1, 1},
      {0.01, 2, 0.5, 0.5}, {0.3, 3, 0.5, 1}, {1.3, 2, 0.25, 2.75},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.slowest) + " times " + std::to_string(row.acToTimeLimit));
    ProblemLimits limits;
    limits.acToTimeLimit = row.acToTimeLimit;
    limits.timeResolution = row.resolution;
    EXPECT_DOUBLE_EQ(inferredTimeLimit(row.slowest, limits), row.limit);
  }
}

Cell cell(Verdict verdict, double cpuSeconds, Verdict highVerdict) {
  Cell c;
  c.verdict = verdict;
  c.cpuSeconds = cpuSeconds;
  c.highVerdict = highVerdict;
  return c;
}

// Two tests under a limit of 1 s, 1.5 s with the margin.
Results results(const std::vector<const Submission*>& submissions, const std::vector<Cell>& cells) {
  Results r;
  r.submissions = submissions;
  r.tests = {Test{"sample/1", "1.in", {}}, Test{"secret/1", "2.in", {}}};
  r.cells = cells;
  r.timeLimit = 1;
  return r;
}

TEST(Assessment, FaultsWarningsAndNotes) {
  const Submission sum = inFolder("accepted", "sum"), slow = inFolder("accepted", "slow");
  const Submission right = inFolder("wrong_answer", "right");
  const Submission margin = inFolder("time_limit_exceeded", "margin");
  const Submission broken = inFolder("wrong_answer", "broken");
  const Submission other = inFolder("other", "x");
  const Cell ac = cell(Verdict::AC, 0.1, Verdict::AC);
  const struct {
    const char* what;
    Results results;
    Lines lines;
    std::size_t faults, warnings;
  } rows[] = {
      {"as expected",
       results({&sum, &other}, {ac, ac, cell(Verdict::WA, 0.2, Verdict::WA), ac}),
       {"accepted/sum: AC 2; slowest 0.100 s; as expected",
        "other/x: AC 1 WA 1; slowest 0.200 s; no expectation",
        "slowest accepted: 0.100 s (accepted/sum on sample/1); times ac_to_time_limit 2 is "
        "0.200 s, within the time limit 1.000 s"},
       0,
       0},
      {"an unmet expectation and a slow accepted time",
       results({&slow, &right}, {ac, cell(Verdict::AC, 0.6, Verdict::AC), ac, ac}),
       {"accepted/slow: AC 2; slowest 0.600 s; as expected",
        "wrong_answer/right: AC 2; slowest 0.100 s; NOT as expected: expected WA on some test "
        "and AC on the others, accepted on every test",
        "slowest accepted: 0.600 s (accepted/slow on secret/1); times ac_to_time_limit 2 is "
        "1.200 s, NOT within the time limit 1.000 s"},
       2,
       0},
      {"a judge error and a time near the limit",
       results({&broken, &margin},
               {cell(Verdict::JE, 0, Verdict::JE), ac, cell(Verdict::TLE, 1.2, Verdict::AC), ac}),
       {"wrong_answer/broken: AC 1 JE 1; slowest 0.100 s; NOT judged: judge error on sample/1: ",
        "time_limit_exceeded/margin: AC 1 TLE 1; slowest 1.200 s; as expected",
        "warning: time_limit_exceeded/margin is sensitive to the time limit: TLE at 1.000 s, AC "
        "at 1.500 s (times time_limit_to_tle)",
        "warning: time_limit_exceeded/margin takes at most 1.200 s, less than the limit times "
        "time_limit_to_tle (1.500 s)"},
       1,
       2},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    const Diagnostics assessment = assess(row.results);
    EXPECT_EQ(assessment.lines(), row.lines);
    EXPECT_EQ(assessment.faults(), row.faults);
    EXPECT_EQ(assessment.warnings(), row.warnings);
  }
}

}  // namespace
}  // namespace korvane_problem
