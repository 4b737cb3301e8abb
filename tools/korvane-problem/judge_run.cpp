// One run of a submission on a test, judged: alone under its limits and its output checked, or
// paired with the interactor by interact.
#include "judge_run.h"

#include <cmath>
#include <cstdio>

#include "cgroups.h"
#include "check_output.h"
#include "companions.h"
#include "korvane_judge.h"
#include "run_verdict.h"

namespace korvane_problem {
namespace {

// interact's verdict; partially-correct is a wrong answer to a pass-fail problem.
Verdict interactVerdict(int exitCode) {
  switch (exitCode) {
    case korvane_judge::kInteractAccepted:
      return Verdict::AC;
    case korvane_judge::kInteractWrongAnswer:
    case korvane_judge::kInteractPartiallyCorrect:
      return Verdict::WA;
    case korvane_judge::kInteractPresentationError:
      return Verdict::PE;
    case korvane_judge::kInteractTimeLimit:
      return Verdict::TLE;
    case korvane_judge::kInteractRuntimeError:
      return Verdict::RTE;
    default:
      return Verdict::JE;
  }
}

// The submission and the interactor paired by interact. The submission alone runs under its
// limits, set by prlimit as it starts; interact's wall limit for the pair is the submission's,
// and the tool's own comes a second later so that interact gives the verdict. The times and the
// memory are the pair's.
// interact's command line up to the solution's: a korvane interactor's, or one of the package
// format's, which gets the answer file and a feedback folder; a JVM's address space is not capped.
std::vector<std::string> interactorPart(const Session& session, const Test& test,
                                        const fs::path& jury, const std::string& wall) {
  const Program& program = *session.problem().outputValidator;
  const std::vector<std::string>& interactor = session.command(program);
  std::vector<std::string> line = {interactiveRunner().string(), "--time-limit", wall};
  if (session.capsAddressSpace(program)) {
    line.insert(line.end(),
                {"--interactor-memory", std::to_string(session.judgeLimits().memoryBytes)});
  }
  if (!program.usesKorvane) {
    fs::create_directories(jury / "feedback");
    line.insert(line.end(), {"--feedback-dir", (jury / "feedback").string() + "/"});
  }
  const std::string input = fs::absolute(test.input).string();
  const std::string output =
      program.usesKorvane ? (jury / "dialogue").string() : fs::absolute(test.answer()).string();
  // In a box of its own, the jury's folder of the run (the runner's report and console, the
  // feedback folder, the dialogue) its writable folder, the test and the answer read-only.
  std::vector<std::string> started = interactor;
  if (boxing()) {
    line.insert(line.end(), {"--boxed-interactor", "--work-dir", jury.string()});
    RunSpec box;
    box.argv = interactor;
    box.workDir = jury.string();
    box.limits = session.judgeLimits();
    box.box = session.programPaths(program);
    box.box.readOnly.push_back(input);
    if (fs::exists(test.answer())) box.box.readOnly.push_back(fs::absolute(test.answer()).string());
    started = boxedCommand(box, -1);
  }
  for (std::size_t i = 1; i < started.size(); ++i) {
    line.insert(line.end(), {"--interactor-argument", started[i]});
  }
  line.insert(line.end(), {started[0], input, output});
  return line;
}

Cell judgeInteractive(const Session& session, const Submission& submission, const Test& test,
                      const fs::path& work, const fs::path& jury) {
  const Limits limits = session.submissionLimits();
  char wall[32];
  std::snprintf(wall, sizeof wall, "%g", limits.wallSeconds);
  const std::string memory = std::to_string(limits.memoryBytes);
  RunSpec solution;
  solution.argv = session.command(submission.program);
  solution.workDir = work.string();
  solution.limits = limits;
  solution.box = session.programPaths(submission.program);
  RunSpec spec;
  spec.argv = interactorPart(session, test, jury, wall);
  spec.argv.insert(
      spec.argv.end(),
      {"prlimit", "--cpu=" + std::to_string(static_cast<long long>(std::ceil(limits.cpuSeconds)))});
  if (session.capsAddressSpace(submission.program))
    spec.argv.insert(spec.argv.end(), {"--as=" + memory, "--stack=" + memory});
  spec.argv.insert(spec.argv.end(),
                   {"--fsize=" + std::to_string(limits.outputBytes), "--core=0", "--"});
  const long long processes = processRlimit(limits.processes + 2).value;
  for (const std::string& part : boxing() ? boxedCommand(solution, -1, processes) : solution.argv)
    spec.argv.push_back(part);
  spec.stdoutPath = (jury / "verdict").string();
  spec.stderrPath = (jury / "error").string();
  spec.workDir = jury.string();
  // Room for interact to start the pair and end it however loaded the machine.
  spec.limits.wallSeconds = 2 * limits.wallSeconds + 1;
  spec.limits.outputBytes = session.judgeLimits().outputBytes;
  spec.startsBoxes = true;
  // interact, the interactor and the boxes' own (their launchers and first processes) beside the
  // submission's.
  spec.limits.processes = limits.processes + 6;
  const RunResult run = runProcess(spec);
  Cell cell{Verdict::JE, run.cpuSeconds, run.wallSeconds, firstLine(readFile(spec.stdoutPath))};
  if (run.interrupted) {
    cell.message = "interrupted";
  } else if (run.processLimitHit) {
    cell.verdict = Verdict::RTE;
    cell.message = describeEnd(run);
  } else if (!run.exited || !run.startError.empty()) {
    cell.message = "the interactive runner: " + describeEnd(run);
  } else {
    cell.verdict = interactVerdict(run.exitCode);
    if (cell.verdict == Verdict::RTE && outOfMemory(run, limits.memoryBytes)) {
      cell.verdict = Verdict::MLE;
    }
  }
  return cell;
}

}  // namespace

Cell atTheTimeLimit(Cell cell, double timeLimit) {
  cell.highVerdict = cell.verdict;
  if (cell.verdict != Verdict::JE && cell.cpuSeconds > timeLimit) cell.verdict = Verdict::TLE;
  cell.wallTimeout = cell.verdict == Verdict::TLE && cell.cpuSeconds <= timeLimit;
  return cell;
}

Judgement judgeOutput(const Session& session, const Test& test, const fs::path& output,
                      const fs::path& jury, const std::vector<std::string>& leading) {
  const Problem& problem = session.problem();
  CheckContext check;
  if (problem.outputValidator) {
    check.checker = session.command(*problem.outputValidator);
    check.korvaneChecker = problem.outputValidator->usesKorvane;
    check.checkerPaths = session.programPaths(*problem.outputValidator);
    check.capAddressSpace = session.capsAddressSpace(*problem.outputValidator);
    check.crlfReport = session.printsCrLf(*problem.outputValidator);
  }
  check.input = fs::absolute(test.input);
  check.answer = fs::absolute(test.answer());
  check.output = fs::absolute(output);
  check.workDir = jury;
  check.limits = session.judgeLimits();
  check.groupArguments = leading;
  check.groupArguments.insert(check.groupArguments.end(), test.settings.output.begin(),
                              test.settings.output.end());
  return checkOutput(check);
}

Cell judgeRun(const Session& session, const Submission& submission, const Test& test,
              const std::string& scratchName) {
  // The submission's folder, and the jury's files of the run, out of the submission's reach:
  // whatever it leaves in its own folder is no report, verdict or feedback of the jury's.
  const fs::path work = session.scratch().fresh(scratchName);
  const fs::path jury = session.scratch().fresh(scratchName + "-jury");
  const auto removeFolders = [&] {
    std::error_code ignored;
    fs::remove_all(work, ignored);
    fs::remove_all(jury, ignored);
  };
  if (session.problem().interactive) {
    const Cell cell = judgeInteractive(session, submission, test, work, jury);
    removeFolders();
    return atTheTimeLimit(cell, session.timeLimit());
  }
  const Problem& problem = session.problem();
  const RunSpec spec = session.submissionRun(submission.program, test.input, work);
  const RunResult run = runProcess(spec);
  const fs::path output = session.submissionOutput(work);
  Cell cell{Verdict::AC, run.cpuSeconds, run.wallSeconds, ""};
  // Judged against the limit with the margin, the run's own CPU limit; over the time limit itself
  // it is a TLE below.
  const double marginLimit = session.timeLimit() * problem.limits.timeLimitToTle;
  if (run.interrupted) {
    cell.verdict = Verdict::JE;
    cell.message = "interrupted";
  } else if (std::optional<Verdict> early = runVerdict(run, marginLimit, spec.limits.memoryBytes)) {
    cell.verdict = *early;
    cell.message = describeEnd(run);
  } else if (!fs::is_regular_file(output)) {
    // Only a file named by korvane.output_file can be missing: standard output is always there.
    cell.verdict = Verdict::WA;
    cell.message = "no output file " + problem.outputFile + " written";
  } else {
    const Judgement judgement = judgeOutput(session, test, output, jury);
    cell.verdict = judgement.verdict;
    cell.message = judgement.message;
  }
  removeFolders();
  return atTheTimeLimit(cell, session.timeLimit());
}

}  // namespace korvane_problem
