// The commands of korvane-problem; each returns the process's exit code: 0 when the problem is
// sound, 1 when it is not, and a Failure for a package that cannot be used.
#ifndef KORVANE_PROBLEM_COMMANDS_H
#define KORVANE_PROBLEM_COMMANDS_H

#include "session.h"

namespace korvane_problem {

int newProblem(const Options& options);
int buildCommand(Session& session);
int generateCommand(Session& session);
int validateCommand(Session& session);
int runCommand(Session& session);
int verifyCommand(Session& session);

}  // namespace korvane_problem

#endif
