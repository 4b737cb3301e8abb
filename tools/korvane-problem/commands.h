// The commands of korvane-problem; each returns the process's exit code: 0 when the problem is
// sound, 1 when it is not, and a Failure for a package that cannot be used.
#ifndef KORVANE_PROBLEM_COMMANDS_H
#define KORVANE_PROBLEM_COMMANDS_H

#include "diagnostics.h"
#include "results.h"
#include "session.h"

namespace korvane_problem {

int newProblem(const Options& options);
int buildCommand(Session& session);
int generateCommand(Session& session);
int validateCommand(Session& session);
int runCommand(Session& session);
int verifyCommand(Session& session);
int reportCommand(Session& session);
int stressCommand(Session& session);
int exportCommand(Session& session);

// The command, then the changes that programs made to data/ behind it undone where they can be
// (Session::undoForeignChanges): they follow the message of a command that failed, and fail one
// that succeeded.
int runGuarded(Session& session, int (*command)(Session&));

// The parts of run that report shares: every submission named (all when none is) on every test, the
// plain or coloured matrix, and the assessment with its exit code.
Results judgeAll(Session& session, const std::vector<std::string>& submissions);
void printMatrix(const Results& results, bool colour);
int printAssessment(const Results& results);
// What validate finds, in the order it prints it: the faults of tests, invalid tests and
// mutants (one a test or a mutant), warnings, bound coverage; then the summary.
struct Validation {
  Diagnostics findings;
  std::string summary;
};
Validation validateAll(Session& session);

// The submissions named as accepted/sum or accepted/sum.cpp (every one when none is named).
std::vector<const Submission*> chooseSubmissions(const Problem& problem,
                                                 const std::vector<std::string>& wanted);
}  // namespace korvane_problem

#endif
