// run: every chosen submission on every test, one job a core, each judged under the problem's
// limits; then the verdict matrix, each submission against its folder's expectation, and the
// slowest accepted time against the time limit with the format's margins.

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>

#include "commands.h"
#include "judge_run.h"
#include "parallel.h"

namespace korvane_problem {
namespace {

// accepted/sum and submissions/accepted/sum name the program, accepted/sum.cpp its source.
bool named(const Submission& submission, const std::string& wanted, const Problem& problem) {
  // The prefix is 12 characters long, so "submissions/accepted/sum" and "accepted/sum" both become
  // "accepted/sum". The rfind from position 0 matches at the start only, so the same word further
  // inside a path is kept.
  const std::string bare = wanted.rfind("submissions/", 0) == 0 ? wanted.substr(12) : wanted;
  return submission.program.name == "submissions/" + bare ||
         relativeName(submission.program.source, problem.root) == "submissions/" + bare;
}

}  // namespace

// The result points into problem.submissions, so the problem must outlive it. It keeps the
// problem's order, whatever the order of the wanted names, and holds a submission once even when
// two names match it. No names at all means every submission.
std::vector<const Submission*> chooseSubmissions(const Problem& problem,
                                                 const std::vector<std::string>& wanted) {
  // All names are checked before any is used, so that a mistyped one ends the command instead of
  // quietly leaving a submission out.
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

void printMatrix(const Results& results, bool colour) {
  // Four is the length of the heading "test", which the column must hold even when the test names
  // are shorter.
  std::size_t first = 4;
  for (const Test& test : results.tests) first = std::max(first, test.name.size());
  std::vector<std::size_t> widths;
  std::printf("%-*s", static_cast<int>(first), "test");
  for (const Submission* s : results.submissions) {
    const std::string name = shortName(*s);
    // A cell is the verdict padded to three characters, a space and the time: "AC  0.42" takes
    // eight. The minimum of nine keeps a short submission name from making its column narrower
    // than such cells.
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
      // The last column gets no padding, so lines do not end in blanks. The colour codes stand
      // outside the padded field, since printf would count their bytes as width and shift the
      // columns.
      const bool last = s + 1 == results.submissions.size();
      std::printf("  %s%-*s%s", colour ? verdictColour(cell.verdict) : "",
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

// Expects the cells listed in judged to be filled already, and rewrites them in place: no program
// runs again, as the recorded times and highVerdict are enough to judge by the new limit.
void inferTimeLimit(Session& session, Results& results, const std::vector<std::size_t>& judged) {
  // A run may take 0 seconds of CPU time, so a negative value marks that none was accepted.
  double slowest = -1;
  for (std::size_t i : judged) {
    if (results.cells[i].verdict == Verdict::AC)
      slowest = std::max(slowest, results.cells[i].cpuSeconds);
  }
  // No accepted run: the problem's default stands.
  results.timeLimitInferred = slowest >= 0;
  // This replaces the validation time that judgeAll set as the limit for the first round. It is
  // needed without an accepted run too, or the remaining submissions would run under the jury's
  // limit. The limits read below depend on it.
  session.inferTimeLimit(results.timeLimitInferred ? inferredTimeLimit(slowest, results.limits)
                                                   : session.problem().limits.timeLimit);
  results.timeLimit = session.timeLimit();
  // Each run judged again as if it had had the limits of the new time limit.
  const Limits limits = session.submissionLimits();
  // With a new limit of 2 s and a time_limit_to_tle of 1.5, the bounds are 3 s of CPU and 6 s of
  // wall time: a run of 3.2 s becomes TLE, one of 2.5 s takes its highVerdict. A judge error keeps
  // its verdict, whatever its times.
  for (std::size_t i : judged) {
    Cell& cell = results.cells[i];
    const bool over = cell.cpuSeconds > limits.cpuSeconds || cell.wallSeconds > limits.wallSeconds;
    if (cell.highVerdict != Verdict::JE) cell.verdict = over ? Verdict::TLE : cell.highVerdict;
    cell = atTheTimeLimit(cell, results.timeLimit);
  }
}

// The returned results point to submissions inside the session's problem, so they must not outlive
// the session.
Results judgeAll(Session& session, const std::vector<std::string>& wanted) {
  session.build();
  const Problem& problem = session.problem();
  Results results;
  results.submissions = chooseSubmissions(problem, wanted);
  results.tests = problem.tests();
  results.limits = problem.limits;
  // Looking for the answers first makes a missing one fail before any time is spent on runs.
  for (const Test& test : results.tests) {
    if (!fs::exists(test.answer())) {
      throw Failure("data/" + test.name + " has no answer file: run generate first", 2);
    }
  }
  const std::size_t total = results.submissions.size() * results.tests.size();
  // The cells get their final size before any job starts. Each job then writes to its own element,
  // so the vector needs no lock and never moves under a running job.
  results.cells.resize(total);
  const bool infer = timeLimitToInfer(session);
  if (infer) session.inferTimeLimit(problem.limits.validationTime);
  std::vector<std::size_t> first, then;
  for (std::size_t i = 0; i < total; ++i) {
    // Cells are numbered submission by submission: with 3 tests, cell 7 is submission 2 on test 1.
    // Without tests the total is 0 and this division is never reached. When nothing is to be
    // inferred, first stays empty and all cells wait in then.
    const bool accepted = results.submissions[i / results.tests.size()]->expectation == "accepted";
    (infer && accepted ? first : then).push_back(i);
  }
  // Jobs running at the same time update these counters, hence the atomics. Both rounds share
  // them, so the progress line counts on through the second.
  std::array<std::atomic<int>, verdictCount> counts{};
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
  // The order matters: the cells in then must run under the inferred limit, which needs the cells
  // in first.
  if (infer) inferTimeLimit(session, results, first);
  if (!interruptRequested()) judgeCells(then);
  if (progress) std::fprintf(stderr, "\r\033[K");
  // After an interrupt some cells may never have been judged, so the partial results are dropped
  // here rather than assessed. 130 is the shell's customary code for a program ended by SIGINT,
  // 128 + 2.
  if (interruptRequested()) throw Failure("interrupted; every program stopped", 130);
  return results;
}

int runCommand(Session& session) {
  const Results results = judgeAll(session, session.options().arguments);
  printMatrix(results, session.options().colour);
  return printAssessment(results);
}

int printAssessment(const Results& results) {
  const Diagnostics assessment = assess(results);
  assessment.print();
  std::printf("%s\n", assessment.faults() ? "the submissions are NOT as expected"
                                          : "the submissions are as expected");
  return assessment.exitCode();
}

}  // namespace korvane_problem
