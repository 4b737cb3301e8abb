// The outcome values, their exit codes and report names, and the rules that turn one ending
// into another, in-process.
#include <gtest/gtest.h>

#include <korvane>

#include <string>

#include "verdicts/ending.h"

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

TEST(OutcomeNames, ByOutcomeValue) {
  const char* const names[] = {"accepted", "wrong-answer", "presentation-error",
                               "fail",     "fail",         "partially-correct"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(outcomeNames[i], names[i]) << i;
}

// How often the extra-output rule asked, and what it is told.
int extraAsked = 0;
bool extraAnswer = false;
bool extraOutput() {
  ++extraAsked;
  return extraAnswer;
}

struct Settled {
  Outcome result;
  StreamMode mode;
  bool extra;
  Outcome expected;
  const char* message;
  bool asked;  // whether the output was looked at
};

TEST(SettleVerdict, RulesInTheirOrder) {
  const Settled rows[] = {
      {_wa, _output, false, _wa, "m", false},
      {_ok, _output, false, _ok, "m", true},
      {_ok, _output, true, _extra, "Extra information in the output file", true},
      // The role rule comes first: the output is not looked at, a negative code keeps its text.
      {_ok, _input, true, _fail, "m (in)", false},
      {_pe, _answer, false, _fail, "m (in)", false},
      {_pc(3), _input, false, _fail, "m (in)", false},
      {static_cast<Outcome>(-1), _input, false, _fail, "m (in)", false},
      {static_cast<Outcome>(-1), _output, false, _fail, "What is the code ??? ", false},
      {_fail, _input, false, _fail, "m", false},
      {_extra, _output, true, _extra, "m", false},
      {_pc(3), _output, true, _pc(3), "m", false},
  };
  for (const Settled& row : rows) {
    extraAsked = 0;
    extraAnswer = row.extra;
    const korvane::detail::Verdict verdict =
        korvane::detail::settleVerdict(row.result, "m", row.mode, "in", extraOutput);
    EXPECT_EQ(verdict.result, row.expected) << static_cast<int>(row.result) << " " << row.mode;
    EXPECT_EQ(verdict.message, row.message) << static_cast<int>(row.result) << " " << row.mode;
    EXPECT_EQ(extraAsked, row.asked ? 1 : 0) << static_cast<int>(row.result) << " " << row.mode;
  }
}

}  // namespace
