/*
 * Runs a checker on one output and turns the way it ended into a Judgement. checkOutput picks the
 * path: the korvane command line and report, or the package format's exit codes, with the default
 * output validation as a format checker under changed settings. Both paths fill a RunSpec, hand it
 * to runProcess and look first for an interruption or a failed start, since neither leaves an exit
 * code worth reading. An ending that gives no verdict becomes JE, with a message saying what the
 * checker did.
 */
#include "check_output.h"

#include "companions.h"
#include "korvane_judge.h"
#include "run_verdict.h"

namespace korvane_problem {
namespace {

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
  // Without an exit of its own the checker has no exit code for the report to agree with, so this
  // comes before the report is read. A limit that was hit is named in preference to the signal.
  if (!run.exited) {
    const std::string hit = juryLimitHit(run, c.limits);
    return {Verdict::JE,
            "the checker " +
                (hit.empty() ? "was killed by signal " + std::to_string(run.termSignal) : hit)};
  }
  std::error_code error;
  // The line ends are made LF before readReport parses the file. A report that was never written
  // is passed over here, and the reading below tells of it.
  if (c.crlfReport && fs::is_regular_file(report, error))
    writeFileAtomically(report, lfLineEnds(readFile(report)));
  const korvane_judge::ReportFile file = korvane_judge::readReport(report.string(), run.exitCode);
  const korvane_judge::Report& parsed = file.report;
  const std::string exitCode = "(exit code " + std::to_string(run.exitCode) + ")";
  if (file.reading == korvane_judge::Reading::missing ||
      file.reading == korvane_judge::Reading::garbled) {
    return {Verdict::JE, "the checker left no report " + exitCode};
  }
  // The outcome counts only when report and exit code agree. An agreed outcome that maps to JE
  // falls through, so that its message also names the outcome and the exit code.
  if (file.reading == korvane_judge::Reading::agreed) {
    const Verdict verdict = outcomeVerdict(parsed.outcome);
    if (verdict != Verdict::JE) return {verdict, parsed.message};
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
  // The trailing slash lets a checker append a file name to the argument directly.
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
  // The message is read before the exit code is judged, because accepted and rejected outputs both
  // carry it; without the file it stays empty.
  if (fs::exists(feedback / "judgemessage.txt", error))
    message = readFile(feedback / "judgemessage.txt");
  while (!message.empty() && isBlank(message.back())) message.pop_back();
  // The two verdict codes are tested before the limits, so a checker that exited with one of them
  // keeps its verdict.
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

Judgement checkOutput(const CheckContext& context) {
  if (context.checker.empty()) {
    // The context is const, so the settings change in a copy; the test's files, its work folder
    // and the group's arguments carry over unchanged.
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

}  // namespace korvane_problem
