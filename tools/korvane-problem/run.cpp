// run: every chosen submission on every test, one job a core, each judged under the problem's
// limits; then the verdict matrix, each submission against its folder's expectation, and the
// slowest accepted time against the time limit with the format's margins.

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>

#include "cgroups.h"
#include "commands.h"
#include "companions.h"
#include "korvane_judge.h"
#include "parallel.h"
#include "results.h"
#include "verdict.h"

namespace korvane_problem {
namespace {

const char* colourOf(Verdict verdict) {
  switch (verdict) {
    case Verdict::AC:
      return "\033[32m";
    case Verdict::WA:
    case Verdict::PE:
      return "\033[31m";
    case Verdict::TLE:
      return "\033[33m";
    case Verdict::RTE:
    case Verdict::MLE:
    case Verdict::OLE:
      return "\033[35m";
    case Verdict::JE:
      break;
  }
  return "\033[1;41m";
}

// accepted/sum and submissions/accepted/sum name the program, accepted/sum.cpp its source.
bool named(const Submission& submission, const std::string& wanted, const Problem& problem) {
  const std::string bare = wanted.rfind("submissions/", 0) == 0 ? wanted.substr(12) : wanted;
  return submission.program.name == "submissions/" + bare ||
         relativeName(submission.program.source, problem.root) == "submissions/" + bare;
}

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

// The verdict at the time limit beside the one at the limit with the margin, and whether a TLE
// was the wall clock's.
Cell atTheTimeLimit(Cell cell, double timeLimit) {
  cell.highVerdict = cell.verdict;
  if (cell.verdict != Verdict::JE && cell.cpuSeconds > timeLimit) cell.verdict = Verdict::TLE;
  cell.wallTimeout = cell.verdict == Verdict::TLE && cell.cpuSeconds <= timeLimit;
  return cell;
}

}  // namespace

std::vector<const Submission*> chooseSubmissions(const Problem& problem,
                                                 const std::vector<std::string>& wanted) {
  for (const std::string& w : wanted) {
    const bool known = std::any_of(problem.submissions.begin(), problem.submissions.end(),
                                   [&](const Submission& s) { return named(s, w, problem); });
    if (!known) throw Failure("no submission " + w + " in submissions/", 2);
  }
  std::vector<const Submission*> result;
  for (const Submission& submission : problem.submissions) {
    const bool take =
        wanted.empty() || std::any_of(wanted.begin(), wanted.end(), [&](const std::string& w) {
          return named(submission, w, problem);
        });
    if (take) result.push_back(&submission);
  }
  return result;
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
    CheckContext check;
    if (problem.outputValidator) {
      check.checker = session.command(*problem.outputValidator);
      check.korvaneChecker = problem.outputValidator->usesKorvane;
      check.checkerPaths = session.programPaths(*problem.outputValidator);
      check.capAddressSpace = session.capsAddressSpace(*problem.outputValidator);
    }
    check.input = fs::absolute(test.input);
    check.answer = fs::absolute(test.answer());
    check.output = output;
    check.workDir = jury;
    check.limits = session.judgeLimits();
    check.groupArguments = test.settings.output;
    const Judgement judgement = checkOutput(check);
    cell.verdict = judgement.verdict;
    cell.message = judgement.message;
  }
  removeFolders();
  return atTheTimeLimit(cell, session.timeLimit());
}

void printMatrix(const Results& results, bool colour) {
  std::size_t first = 4;
  for (const Test& test : results.tests) first = std::max(first, test.name.size());
  std::vector<std::size_t> widths;
  std::printf("%-*s", static_cast<int>(first), "test");
  for (const Submission* s : results.submissions) {
    const std::string name = shortName(*s);
    widths.push_back(std::max<std::size_t>(name.size(), 9));
    const bool last = widths.size() == results.submissions.size();
    std::printf("  %-*s", last ? 0 : static_cast<int>(widths.back()), name.c_str());
  }
  std::printf("\n");
  for (std::size_t t = 0; t < results.tests.size(); ++t) {
    std::printf("%-*s", static_cast<int>(first), results.tests[t].name.c_str());
    for (std::size_t s = 0; s < results.submissions.size(); ++s) {
      const Cell& cell = results.cell(s, t);
      char text[48];
      std::snprintf(text, sizeof text, "%-3s %s", verdictName(cell.verdict),
                    cellTime(cell).c_str());
      const bool last = s + 1 == results.submissions.size();
      std::printf("  %s%-*s%s", colour ? colourOf(cell.verdict) : "",
                  last ? 0 : static_cast<int>(widths[s]), text, colour ? "\033[0m" : "");
    }
    std::printf("\n");
  }
  if (!boxing())
    std::printf("unboxed: every program ran with the tool's own rights, files and network\n");
}

// Where the package gives no time limit, the accepted submissions run first under the jury's time
// limit (limits.validation_time), and the limit is set from their slowest accepted run.
bool timeLimitToInfer(const Session& session) {
  return !session.options().timeLimit && !session.problem().limits.timeLimitGiven;
}

void inferTimeLimit(Session& session, Results& results, const std::vector<std::size_t>& judged) {
  double slowest = -1;
  for (std::size_t i : judged) {
    if (results.cells[i].verdict == Verdict::AC)
      slowest = std::max(slowest, results.cells[i].cpuSeconds);
  }
  // No accepted run: the problem's default stands.
  results.timeLimitInferred = slowest >= 0;
  session.inferTimeLimit(results.timeLimitInferred ? inferredTimeLimit(slowest, results.limits)
                                                   : session.problem().limits.timeLimit);
  results.timeLimit = session.timeLimit();
  // Each run judged again as if it had had the limits of the new time limit.
  const Limits limits = session.submissionLimits();
  for (std::size_t i : judged) {
    Cell& cell = results.cells[i];
    const bool over = cell.cpuSeconds > limits.cpuSeconds || cell.wallSeconds > limits.wallSeconds;
    if (cell.highVerdict != Verdict::JE) cell.verdict = over ? Verdict::TLE : cell.highVerdict;
    cell = atTheTimeLimit(cell, results.timeLimit);
  }
}

Results judgeAll(Session& session, const std::vector<std::string>& wanted) {
  session.build();
  const Problem& problem = session.problem();
  Results results;
  results.submissions = chooseSubmissions(problem, wanted);
  results.tests = problem.tests();
  results.limits = problem.limits;
  for (const Test& test : results.tests) {
    if (!fs::exists(test.answer())) {
      throw Failure("data/" + test.name + " has no answer file: run generate first", 2);
    }
  }
  const std::size_t total = results.submissions.size() * results.tests.size();
  results.cells.resize(total);
  const bool infer = timeLimitToInfer(session);
  if (infer) session.inferTimeLimit(problem.limits.validationTime);
  std::vector<std::size_t> first, then;
  for (std::size_t i = 0; i < total; ++i) {
    const bool accepted = results.submissions[i / results.tests.size()]->expectation == "accepted";
    (infer && accepted ? first : then).push_back(i);
  }
  std::array<std::atomic<int>, 8> counts{};
  std::atomic<std::size_t> done{0};
  const bool progress = session.options().progress;
  const auto judgeCells = [&](const std::vector<std::size_t>& cells) {
    runParallel(
        cells.size(), session.options().jobs,
        [&](std::size_t k) {
          const std::size_t i = cells[k];
          const std::size_t s = i / results.tests.size(), t = i % results.tests.size();
          results.cells[i] = judgeRun(session, *results.submissions[s], results.tests[t],
                                      "run-" + std::to_string(i));
          ++counts[static_cast<std::size_t>(results.cells[i].verdict)];
          ++done;
        },
        [&](std::size_t) {
          if (!progress) return;
          std::string line = "running " + std::to_string(done) + "/" + std::to_string(total);
          for (std::size_t v = 0; v < counts.size(); ++v) {
            if (counts[v])
              line += " " + std::string(verdictName(static_cast<Verdict>(v))) + " " +
                      std::to_string(counts[v]);
          }
          std::fprintf(stderr, "\r\033[K%s", line.c_str());
        });
  };
  judgeCells(first);
  results.timeLimit = session.timeLimit();
  if (infer) inferTimeLimit(session, results, first);
  if (!interruptRequested()) judgeCells(then);
  if (progress) std::fprintf(stderr, "\r\033[K");
  if (interruptRequested()) throw Failure("interrupted; every program stopped", 130);
  return results;
}

int runCommand(Session& session) {
  const Results results = judgeAll(session, session.options().arguments);
  printMatrix(results, session.options().colour);
  return printAssessment(results);
}

int printAssessment(const Results& results) {
  const Assessment assessment = assess(results);
  for (const std::string& line : assessment.lines) std::printf("%s\n", line.c_str());
  std::printf("%s\n", assessment.sound ? "the submissions are as expected"
                                       : "the submissions are NOT as expected");
  return assessment.sound ? 0 : 1;
}

}  // namespace korvane_problem
