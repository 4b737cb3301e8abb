/*
 * Builds a problem's programs and chains the steps that decide whether it is sound. verifyCommand
 * sends each step through runGuarded, so foreign changes are dealt with before the next step
 * begins.
 */
#include "commands.h"

#include <cstdio>

namespace korvane_problem {

int buildCommand(Session& session) {
  session.build();
  std::printf("built %zu programs\n", allPrograms(session.problem()).size());
  return 0;
}

int runGuarded(Session& session, int (*command)(Session&)) {
  int code = 0;
  try {
    code = command(session);
  } catch (const std::exception& error) {
    const std::string changes = session.undoForeignChanges();
    // With nothing undone, the bare throw passes on the original exception with its type.
    // Otherwise a Failure keeps its exit code, and another exception gets 2.
    if (changes.empty()) throw;
    const auto* failure = dynamic_cast<const Failure*>(&error);
    throw Failure(std::string(error.what()) + "\n" + changes, failure ? failure->exitCode : 2);
  }
  // This stands outside the try, so a throw from here does not reach the handler above.
  session.refuseForeignChanges();
  return code;
}

int verifyCommand(Session& session) {
  struct Step {
    const char* name;
    int (*command)(Session&);
  };
  const Step steps[] = {{"build", buildCommand},
                        {"generate", generateCommand},
                        {"validate", validateCommand},
                        {"run", runCommand}};
  for (const Step& step : steps) {
    std::printf("== %s\n", step.name);
    std::fflush(stdout);
    const int code = runGuarded(session, step.command);
    if (code != 0) {
      std::printf("the problem is NOT sound: %s failed\n", step.name);
      return code;
    }
  }
  std::printf("the problem is sound\n");
  return 0;
}

}  // namespace korvane_problem
