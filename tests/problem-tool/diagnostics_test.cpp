// The diagnostics of a command: its lines in order, faults and warnings counted, the exit code.
#include "diagnostics.h"

#include <gtest/gtest.h>

namespace korvane_problem {
namespace {

using Lines = std::vector<std::string>;

// Pins the counting rules: notes and warnings leave the exit code at 0, and a fault makes it 1.
// Faults are counted by call, not by line.
TEST(Diagnostics, LinesInOrderCountedAndTheExitCode) {
  Diagnostics diagnostics;
  EXPECT_EQ(diagnostics.exitCode(), 0);
  diagnostics.note("mutants: 3 of 3 rejected");
  diagnostics.warning("7 tests with byte 26 after the end");
  EXPECT_EQ(diagnostics.exitCode(), 0);
  // Two lines passed together are one fault and the empty list after them adds neither a line nor
  // a count, so with the single string below the three calls give a count of 2.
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
  // Printing must match lines() in content and order, with a newline after each.
  diagnostics.print();
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "mutants: 3 of 3 rejected\nwarning: 7 tests with byte 26 after the end\n"
            "data/a.in: rejected by v\ndata/a.in: the validators disagree\n"
            "data/b.in: an invalid test accepted by v\n");
}

// warn() needs no Diagnostics object and prints at once, under the same "warning: " prefix.
TEST(Diagnostics, AToolWarningOnStandardOutputAtOnce) {
  testing::internal::CaptureStdout();
  warn("problem.yaml: limit is not a key of version 2025-09: ignored");
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "warning: problem.yaml: limit is not a key of version 2025-09: ignored\n");
}

}  // namespace
}  // namespace korvane_problem
