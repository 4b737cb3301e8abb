#include "verdict.h"

#include <signal.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "companions.h"
#include "korvane_judge.h"
#include "programs.h"

namespace korvane_problem {
namespace {

// The package format's class of a verdict.
char formatClass(Verdict verdict) {
  switch (verdict) {
    case Verdict::AC:
      return 'A';
    case Verdict::WA:
    case Verdict::PE:
      return 'W';
    case Verdict::TLE:
      return 'T';
    case Verdict::RTE:
    case Verdict::MLE:
    case Verdict::OLE:
      return 'R';
    case Verdict::JE:
      break;
  }
  return 'J';
}

struct Expectation {
  const char* folder;
  const char* permitted;  // classes, as formatClass gives them
  const char* required;   // one verdict at least of these classes; empty: none needed
  const char* wording;
};

const Expectation expectations[] = {
    {"accepted", "A", "", "AC on every test"},
    {"wrong_answer", "AW", "W", "WA on some test and AC on the others"},
    {"time_limit_exceeded", "AT", "T", "TLE on some test and AC on the others"},
    {"run_time_error", "AR", "R", "RTE on some test and AC on the others"},
    {"brute_force", "ATR", "TR", "TLE or RTE on some test and AC on the others"},
    {"rejected", "AWTR", "WTR", "rejected on some test"},
};

std::string unmetRequirement(const Requirement& requirement, const std::vector<Verdict>& all,
                             const std::vector<std::string>& tests) {
  std::vector<Verdict> verdicts;
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (requirement.tests.empty() || matchesGlob(requirement.tests, tests[i]))
      verdicts.push_back(all[i]);
  }
  std::string wrong;
  bool requiredSeen = requirement.required.empty();
  for (Verdict verdict : verdicts) {
    const char c = formatClass(verdict);
    if (requirement.permitted.find(c) == std::string::npos &&
        wrong.find(verdictName(verdict)) == std::string::npos) {
      wrong += std::string(wrong.empty() ? "" : ", ") + verdictName(verdict);
    }
    if (requirement.required.find(c) != std::string::npos) requiredSeen = true;
  }
  if (!wrong.empty()) return "expected " + requirement.wording + ", got " + wrong;
  if (requiredSeen) return "";
  const bool allAccepted = std::all_of(verdicts.begin(), verdicts.end(),
                                       [](Verdict verdict) { return verdict == Verdict::AC; });
  return "expected " + requirement.wording +
         (allAccepted ? ", accepted on every test" : ", got none of those");
}

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

Judgement checkWithKorvane(const CheckContext& c) {
  const fs::path report = c.workDir / "report.xml";
  RunSpec spec;
  spec.argv = c.checker;
  for (const fs::path& p : {c.input, c.output, c.answer, report}) spec.argv.push_back(p.string());
  spec.argv.push_back("-appes");
  spec.stdoutPath = (c.workDir / "checker.out").string();
  spec.limits = c.limits;
  spec.workDir = c.workDir.string();
  spec.boxed = true;
  spec.box = c.checkerPaths;
  const RunResult run = runProcess(spec);
  if (run.interrupted) return {Verdict::JE, "interrupted"};
  if (!run.startError.empty()) return {Verdict::JE, "the checker: " + run.startError};
  if (!run.exited) {
    const std::string hit = juryLimitHit(run, c.limits);
    return {Verdict::JE,
            "the checker " +
                (hit.empty() ? "was killed by signal " + std::to_string(run.termSignal) : hit)};
  }
  std::error_code error;
  if (c.crlfReport && fs::is_regular_file(report, error))
    writeFileAtomically(report, lfLineEnds(readFile(report)));
  const korvane_judge::ReportFile file = korvane_judge::readReport(report.string(), run.exitCode);
  const korvane_judge::Report& parsed = file.report;
  const std::string exitCode = "(exit code " + std::to_string(run.exitCode) + ")";
  if (file.reading == korvane_judge::Reading::missing ||
      file.reading == korvane_judge::Reading::garbled) {
    return {Verdict::JE, "the checker left no report " + exitCode};
  }
  if (file.reading == korvane_judge::Reading::agreed) {
    if (parsed.outcome == "accepted") return {Verdict::AC, parsed.message};
    if (parsed.outcome == "presentation-error") return {Verdict::PE, parsed.message};
    if (parsed.outcome != "fail") return {Verdict::WA, parsed.message};
  }
  return {Verdict::JE,
          "the checker ended with " + parsed.outcome + " " + exitCode + ": " + parsed.message};
}

Judgement checkWithFormat(const CheckContext& c) {
  const fs::path feedback = c.workDir / "feedback";
  fs::create_directories(feedback);
  RunSpec spec;
  spec.argv = c.checker;
  spec.argv.push_back(c.input.string());
  spec.argv.push_back(c.answer.string());
  spec.argv.push_back(feedback.string() + "/");
  spec.argv.insert(spec.argv.end(), c.groupArguments.begin(), c.groupArguments.end());
  spec.stdinPath = c.output.string();
  spec.limits = c.limits;
  spec.workDir = c.workDir.string();
  spec.boxed = c.boxed;
  spec.box = c.checkerPaths;
  spec.capAddressSpace = c.capAddressSpace;
  const RunResult run = runProcess(spec);
  if (run.interrupted) return {Verdict::JE, "interrupted"};
  if (!run.startError.empty()) return {Verdict::JE, "the checker: " + run.startError};
  std::string message;
  std::error_code error;
  if (fs::exists(feedback / "judgemessage.txt", error))
    message = readFile(feedback / "judgemessage.txt");
  while (!message.empty() && isBlank(message.back())) message.pop_back();
  if (run.exited && run.exitCode == korvane_judge::kFormatAccepted) return {Verdict::AC, message};
  if (run.exited && run.exitCode == korvane_judge::kFormatRejected) return {Verdict::WA, message};
  if (const std::string hit = juryLimitHit(run, c.limits); !hit.empty()) {
    return {Verdict::JE, "the checker " + hit};
  }
  return {Verdict::JE,
          "the checker ended with " + (run.exited ? "exit code " + std::to_string(run.exitCode)
                                                  : "signal " + std::to_string(run.termSignal))};
}

}  // namespace

const char* verdictName(Verdict verdict) {
  static const char* const names[] = {"AC", "WA", "PE", "TLE", "RTE", "MLE", "OLE", "JE"};
  return names[static_cast<int>(verdict)];
}

std::optional<Verdict> runVerdict(const RunResult& run, double timeLimit, long long memoryBytes) {
  if (!run.startError.empty()) return Verdict::JE;
  if (run.processLimitHit) return Verdict::RTE;
  if (run.wallLimitHit || run.cpuSeconds > timeLimit) return Verdict::TLE;
  if (!run.exited && run.termSignal == SIGXCPU) return Verdict::TLE;
  if (!run.exited && run.termSignal == SIGXFSZ) return Verdict::OLE;
  if (!run.failed()) return std::nullopt;
  return outOfMemory(run, memoryBytes) ? Verdict::MLE : Verdict::RTE;
}

bool outOfMemory(const RunResult& run, long long memoryBytes) {
  return memoryBytes > 0 && (run.memoryLimitHit || run.peakMemoryBytes * 2 >= memoryBytes);
}

std::string juryLimitHit(const RunResult& run, const Limits& limits) {
  char seconds[32];
  if (run.interrupted || !run.startError.empty()) return "";
  if (run.wallLimitHit) {
    std::snprintf(seconds, sizeof seconds, "%g", limits.wallSeconds);
    return "timed out at its limit of " + std::string(seconds) + " s of wall time";
  }
  // The kernel kills at the CPU limit, in whole seconds, and the CPU time it then accounts for may
  // fall short of it (by a tenth on a loaded machine): a kill after half of it is taken for it.
  const bool killed = !run.exited && (run.termSignal == SIGKILL || run.termSignal == SIGXCPU);
  if (killed && limits.cpuSeconds > 0 && run.cpuSeconds * 2 >= std::ceil(limits.cpuSeconds)) {
    std::snprintf(seconds, sizeof seconds, "%g", limits.cpuSeconds);
    return "timed out at its limit of " + std::string(seconds) + " s of CPU time";
  }
  if (!run.exited && run.termSignal == SIGXFSZ) {
    return "wrote a file beyond its limit of " + std::to_string(limits.outputBytes >> 20) + " MiB";
  }
  if (run.failed() && outOfMemory(run, limits.memoryBytes)) {
    return "ran out of memory at its limit of " + std::to_string(limits.memoryBytes >> 20) + " MiB";
  }
  return "";
}

Judgement checkOutput(const CheckContext& context) {
  if (context.checker.empty()) {
    CheckContext standard = context;
    standard.checker = {defaultOutputValidator().string()};
    standard.boxed = false;
    // The tool's own program, which reads in blocks, needs no memory cap of the problem's (and a
    // sanitized build of it cannot start under one).
    standard.limits.memoryBytes = 0;
    return checkWithFormat(standard);
  }
  return context.korvaneChecker ? checkWithKorvane(context) : checkWithFormat(context);
}

std::optional<Requirement> folderRequirement(const std::string& folder) {
  for (const Expectation& e : expectations) {
    if (folder == e.folder) return Requirement{e.permitted, e.required, e.wording, {}};
  }
  return std::nullopt;
}

bool knownExpectation(const Submission& submission) { return !submission.requirements.empty(); }

std::string unmetExpectation(const Submission& submission, const std::vector<Verdict>& verdicts,
                             const std::vector<std::string>& tests) {
  for (const Requirement& requirement : submission.requirements) {
    const std::string unmet = unmetRequirement(requirement, verdicts, tests);
    if (!unmet.empty()) return unmet;
  }
  return "";
}

}  // namespace korvane_problem
