// The tool's verdicts: each one's name, class and colours, the verdict of a korvane report's
// outcome, and the verdict and the jury's limit of a run by how it ended.
#include <gtest/gtest.h>
#include <signal.h>

#include "run_verdict.h"
#include "verdict.h"

namespace korvane_problem {
namespace {

TEST(Verdicts, NameClassAndTerminalColourOfEach) {
  const struct {
    Verdict verdict;
    const char* name;
    char formatClass;
    const char* colour;
  } rows[] = {
      {Verdict::AC, "AC", 'A', "\033[32m"},   {Verdict::WA, "WA", 'W', "\033[31m"},
      {Verdict::PE, "PE", 'W', "\033[31m"},   {Verdict::TLE, "TLE", 'T', "\033[33m"},
      {Verdict::RTE, "RTE", 'R', "\033[35m"}, {Verdict::MLE, "MLE", 'R', "\033[35m"},
      {Verdict::OLE, "OLE", 'R', "\033[35m"}, {Verdict::JE, "JE", 'J', "\033[1;41m"},
  };
  ASSERT_EQ(std::size(rows), verdictCount);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_STREQ(verdictName(row.verdict), row.name);
    EXPECT_EQ(formatClass(row.verdict), row.formatClass);
    EXPECT_STREQ(verdictColour(row.verdict), row.colour);
  }
}

TEST(Verdicts, OfAReportsOutcome) {
  const struct {
    const char* outcome;
    Verdict verdict;
  } rows[] = {
      {"accepted", Verdict::AC},           {"wrong-answer", Verdict::WA},
      {"presentation-error", Verdict::PE}, {"fail", Verdict::JE},
      {"partially-correct", Verdict::WA},  {"", Verdict::WA},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.outcome);
    EXPECT_EQ(outcomeVerdict(row.outcome), row.verdict);
  }
}

TEST(Verdicts, ReportStylesOneRuleAClass) {
  EXPECT_EQ(verdictStyles(),
            ".v-AC{background:#d4f7d4}\n"
            ".v-WA,.v-PE{background:#f9d0d0}\n"
            ".v-TLE{background:#fbefc4}\n"
            ".v-RTE,.v-MLE,.v-OLE{background:#ecd3f5}\n"
            ".v-JE{background:#b00;color:#fff}\n");
}

constexpr long long MiB = 1 << 20;

RunResult exitedWith(int code, double cpuSeconds = 0.1, long long peakBytes = 0) {
  RunResult run;
  run.exited = true;
  run.exitCode = code;
  run.cpuSeconds = cpuSeconds;
  run.peakMemoryBytes = peakBytes;
  return run;
}

RunResult killedBy(int signal, double cpuSeconds = 0.1, long long peakBytes = 0) {
  RunResult run = exitedWith(0, cpuSeconds, peakBytes);
  run.exited = false;
  run.termSignal = signal;
  return run;
}

RunResult with(RunResult run, bool RunResult::*flag) {
  run.*flag = true;
  return run;
}

RunResult notStarted() {
  RunResult run;
  run.startError = "no such file";
  return run;
}

// A submission's run under a time limit of 1 s and a memory limit of 64 MiB.
TEST(RunVerdict, ByHowTheRunEnded) {
  const struct {
    const char* what;
    RunResult run;
    long long memoryBytes;
    std::optional<Verdict> verdict;
  } rows[] = {
      {"exit 0 within the limits: checked", exitedWith(0, 0.9, 60 * MiB), 64 * MiB, std::nullopt},
      {"exit 0 over the time limit", exitedWith(0, 1.01), 64 * MiB, Verdict::TLE},
      {"killed at the wall limit", with(killedBy(SIGKILL), &RunResult::wallLimitHit), 64 * MiB,
       Verdict::TLE},
      {"killed at the CPU limit", killedBy(SIGXCPU, 0.95), 64 * MiB, Verdict::TLE},
      {"killed at the file size limit", killedBy(SIGXFSZ), 64 * MiB, Verdict::OLE},
      {"a fork refused, then killed at the wall limit",
       with(with(killedBy(SIGKILL, 2), &RunResult::processLimitHit), &RunResult::wallLimitHit),
       64 * MiB, Verdict::RTE},
      {"exit 1 with little memory", exitedWith(1, 0.1, 31 * MiB), 64 * MiB, Verdict::RTE},
      {"exit 1 holding half the memory limit", exitedWith(1, 0.1, 32 * MiB), 64 * MiB,
       Verdict::MLE},
      {"a segmentation fault near the memory limit", killedBy(SIGSEGV, 0.1, 50 * MiB), 64 * MiB,
       Verdict::MLE},
      {"killed at the memory cgroup's limit", with(killedBy(SIGKILL), &RunResult::memoryLimitHit),
       64 * MiB, Verdict::MLE},
      {"exit 1 without a memory limit", exitedWith(1, 0.1, 1024 * MiB), 0, Verdict::RTE},
      {"an abort", killedBy(SIGABRT), 64 * MiB, Verdict::RTE},
      {"not started", notStarted(), 64 * MiB, Verdict::JE},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(runVerdict(row.run, 1.0, row.memoryBytes), row.verdict);
  }
}

TEST(JuryLimitHit, NamesTheLimitWithItsValue) {
  Limits limits;
  limits.cpuSeconds = 60;
  limits.wallSeconds = 120;
  limits.memoryBytes = 64 * MiB;
  limits.outputBytes = 8 * MiB;
  Limits fraction = limits;
  fraction.cpuSeconds = 0.5;
  const struct {
    const char* what;
    RunResult run;
    Limits limits;
    const char* hit;
  } rows[] = {
      {"the wall limit", with(killedBy(SIGKILL), &RunResult::wallLimitHit), limits,
       "timed out at its limit of 120 s of wall time"},
      {"the CPU limit, SIGKILL", killedBy(SIGKILL, 59.5), limits,
       "timed out at its limit of 60 s of CPU time"},
      {"the CPU limit, SIGXCPU at half of it", killedBy(SIGXCPU, 30), limits,
       "timed out at its limit of 60 s of CPU time"},
      {"a kill before half the CPU limit", killedBy(SIGKILL, 29.9), limits, ""},
      {"a CPU limit below a second, counted as one", killedBy(SIGKILL, 0.5), fraction,
       "timed out at its limit of 0.5 s of CPU time"},
      {"the file size limit", killedBy(SIGXFSZ), limits, "wrote a file beyond its limit of 8 MiB"},
      {"a failure at half the memory limit", exitedWith(3, 0.1, 32 * MiB), limits,
       "ran out of memory at its limit of 64 MiB"},
      {"a success with much memory", exitedWith(0, 0.1, 60 * MiB), limits, ""},
      {"an interrupt at the wall limit",
       with(with(killedBy(SIGKILL), &RunResult::wallLimitHit), &RunResult::interrupted), limits,
       ""},
      {"not started", notStarted(), limits, ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(juryLimitHit(row.run, row.limits), row.hit);
  }
}

}  // namespace
}  // namespace korvane_problem
