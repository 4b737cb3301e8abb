// The diagnostics of a command, and the assessment of a run's results that fills them: which
// lines are faults and warnings, their order, their counts and the exit code.
#include "diagnostics.h"

#include <gtest/gtest.h>

#include "results.h"
#include "submission_fixture.h"

namespace korvane_problem {
namespace {

using Lines = std::vector<std::string>;

TEST(Diagnostics, LinesInOrderCountedAndTheExitCode) {
  Diagnostics diagnostics;
  EXPECT_EQ(diagnostics.exitCode(), 0);
  diagnostics.note("mutants: 3 of 3 rejected");
  diagnostics.warning("7 tests with byte 26 after the end");
  EXPECT_EQ(diagnostics.exitCode(), 0);
  diagnostics.fault(Lines{"data/a.in: rejected by v", "data/a.in: the validators disagree"});
  diagnostics.fault(Lines{});
  diagnostics.fault("data/b.in: an invalid test accepted by v");
  EXPECT_EQ(diagnostics.lines(),
            (Lines{"mutants: 3 of 3 rejected", "warning: 7 tests with byte 26 after the end",
                   "data/a.in: rejected by v", "data/a.in: the validators disagree",
                   "data/b.in: an invalid test accepted by v"}));
  EXPECT_EQ(diagnostics.faults(), 2u);
  EXPECT_EQ(diagnostics.warnings(), 1u);
  EXPECT_EQ(diagnostics.exitCode(), 1);
  testing::internal::CaptureStdout();
  diagnostics.print();
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "mutants: 3 of 3 rejected\nwarning: 7 tests with byte 26 after the end\n"
            "data/a.in: rejected by v\ndata/a.in: the validators disagree\n"
            "data/b.in: an invalid test accepted by v\n");
}

TEST(Diagnostics, AToolWarningOnStandardOutputAtOnce) {
  testing::internal::CaptureStdout();
  warn("problem.yaml: limit is not a key of version 2025-09: ignored");
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "warning: problem.yaml: limit is not a key of version 2025-09: ignored\n");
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
