// The outcome values and their exit codes, in-process.
#include <gtest/gtest.h>

#include <korvane>

namespace {

struct ExitCode {
  Outcome outcome;
  int code;
};

TEST(OutcomeExitCode, ByOutcomeValue) {
  const ExitCode rows[] = {
      {_ok, 0},
      {_wa, 1},
      {_pe, 2},
      {_fail, 3},
      // The ending turns _extra into _pe before it exits; the code of the value itself is 4.
      {_extra, 4},
      {_pc(0), 0},
      {_pc(2), 2},
      {_pc(7), 7},
      {_pc(200), 200},
      {static_cast<Outcome>(-1), 3},
      {static_cast<Outcome>(-2147483647 - 1), 3},
  };
  for (const ExitCode& row : rows) {
    EXPECT_EQ(outcomeExitCode(row.outcome), row.code) << static_cast<int>(row.outcome);
  }
}

}  // namespace
