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

// interact's exit codes, in its verdict table's order: AC, WA, PE, judge error, TLE, RTE, and
// partially-correct (which a pass-fail problem takes for a wrong answer).
Verdict interactVerdict(int exitCode) {
  static const Verdict verdicts[] = {Verdict::AC,  Verdict::WA,  Verdict::PE, Verdict::JE,
                                     Verdict::TLE, Verdict::RTE, Verdict::WA};
  return exitCode >= 0 && exitCode < 7 ? verdicts[exitCode] : Verdict::JE;
}

// The submission and the interactor paired by interact. The submission alone runs under its
// limits, set by prlimit as it starts; interact's wall limit for the pair is the submission's,
// and the tool's own comes a second later so that interact gives the verdict. The times and the
// memory are the pair's.
Cell judgeInteractive(const Session& session, const Submission& submission, const Test& test,
                      const fs::path& work) {
  const std::vector<std::string>& interactor = session.command(*session.problem().outputValidator);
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
  spec.argv = {interactiveRunner().string(),
               "--time-limit",
               wall,
               "--interactor-memory",
               std::to_string(session.judgeLimits().memoryBytes),
               interactor[0],
               fs::absolute(test.input).string(),
               (work / "dialogue").string(),
               "prlimit",
               "--cpu=" + std::to_string(static_cast<long long>(std::ceil(limits.cpuSeconds))),
               "--as=" + memory,
               "--stack=" + memory,
               "--fsize=" + std::to_string(limits.outputBytes),
               "--core=0",
               "--"};
  const long long processes = processRlimit(limits.processes + 2).value;
  for (const std::string& part : boxing() ? boxedCommand(solution, -1, processes) : solution.argv)
    spec.argv.push_back(part);
  spec.stdoutPath = (work / "verdict").string();
  spec.stderrPath = (work / "error").string();
  spec.workDir = work.string();
  // Room for interact to start the pair and end it however loaded the machine.
  spec.limits.wallSeconds = 2 * limits.wallSeconds + 1;
  spec.limits.outputBytes = session.judgeLimits().outputBytes;
  spec.startsBoxes = true;
  // interact and the interactor beside the submission's own.
  spec.limits.processes = limits.processes + 2;
  const RunResult run = runProcess(spec);
  Cell cell{Verdict::JE, run.cpuSeconds, run.wallSeconds, firstLine(readFile(spec.stdoutPath))};
  if (run.interrupted) {
    cell.message = "interrupted";
  } else if (run.processLimitHit) {
    cell.verdict = Verdict::RTE;
    cell.message = describeEnd(run);
  } else if (!run.exited || !run.startError.empty()) {
    cell.message = "the interactive runner: " + describeEnd(run);
  } else if (run.cpuSeconds > session.timeLimit()) {
    cell.verdict = Verdict::TLE;
  } else {
    cell.verdict = interactVerdict(run.exitCode);
    if (cell.verdict == Verdict::RTE && outOfMemory(run, limits.memoryBytes)) {
      cell.verdict = Verdict::MLE;
    }
  }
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
  const fs::path work = session.scratch().fresh(scratchName);
  if (session.problem().interactive) {
    const Cell cell = judgeInteractive(session, submission, test, work);
    std::error_code ignored;
    fs::remove_all(work, ignored);
    return cell;
  }
  const Problem& problem = session.problem();
  const RunSpec spec = session.submissionRun(submission.program, test.input, work);
  const RunResult run = runProcess(spec);
  const fs::path output = session.submissionOutput(work);
  Cell cell{Verdict::AC, run.cpuSeconds, run.wallSeconds, ""};
  if (run.interrupted) {
    cell.verdict = Verdict::JE;
    cell.message = "interrupted";
  } else if (std::optional<Verdict> early =
                 runVerdict(run, session.timeLimit(), spec.limits.memoryBytes)) {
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
    }
    check.input = fs::absolute(test.input);
    check.answer = fs::absolute(test.answer());
    check.output = output;
    check.workDir = work;
    check.limits = session.judgeLimits();
    check.groupArguments = test.settings.output;
    const Judgement judgement = checkOutput(check);
    cell.verdict = judgement.verdict;
    cell.message = judgement.message;
  }
  std::error_code ignored;
  fs::remove_all(work, ignored);
  return cell;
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
      char text[32];
      std::snprintf(text, sizeof text, "%-3s %5.2f", verdictName(cell.verdict), cell.cpuSeconds);
      const bool last = s + 1 == results.submissions.size();
      std::printf("  %s%-*s%s", colour ? colourOf(cell.verdict) : "",
                  last ? 0 : static_cast<int>(widths[s]), text, colour ? "\033[0m" : "");
    }
    std::printf("\n");
  }
  if (!boxing())
    std::printf("unboxed: every program ran with the tool's own rights, files and network\n");
}

Results judgeAll(Session& session, const std::vector<std::string>& wanted) {
  session.build();
  const Problem& problem = session.problem();
  Results results;
  results.submissions = chooseSubmissions(problem, wanted);
  results.tests = problem.tests();
  results.timeLimit = session.timeLimit();
  results.limits = problem.limits;
  for (const Test& test : results.tests) {
    if (!fs::exists(test.answer())) {
      throw Failure("data/" + test.name + " has no answer file: run generate first", 2);
    }
  }
  const std::size_t total = results.submissions.size() * results.tests.size();
  results.cells.resize(total);
  std::array<std::atomic<int>, 8> counts{};
  const bool progress = session.options().progress;
  runParallel(
      total, session.options().jobs,
      [&](std::size_t i) {
        const std::size_t s = i / results.tests.size(), t = i % results.tests.size();
        results.cells[i] = judgeRun(session, *results.submissions[s], results.tests[t],
                                    "run-" + std::to_string(i));
        ++counts[static_cast<std::size_t>(results.cells[i].verdict)];
      },
      [&](std::size_t done) {
        if (!progress) return;
        std::string line = "running " + std::to_string(done) + "/" + std::to_string(total);
        for (std::size_t v = 0; v < counts.size(); ++v) {
          if (counts[v])
            line += " " + std::string(verdictName(static_cast<Verdict>(v))) + " " +
                    std::to_string(counts[v]);
        }
        std::fprintf(stderr, "\r\033[K%s", line.c_str());
      });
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
