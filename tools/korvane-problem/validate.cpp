// validate: every input validator on every test must accept it, on every invalid test must
// reject it (with the exact line of its .verdict file where one is given), and so the validators
// agree with each other on every test.
#include <cstdio>
#include <mutex>

#include "commands.h"
#include "parallel.h"

namespace korvane_problem {
namespace {

struct Case {
  const Test* test;
  bool invalid;
};

fs::path verdictFile(const Test& test) {
  return fs::path(test.input).replace_extension(".verdict");
}

// The faults found on one test, one line each.
std::string checkCase(const Session& session, const Case& c, std::size_t index) {
  const fs::path work = session.scratch().fresh("validate-" + std::to_string(index));
  const std::string name = "data/" + c.test->name + ".in";
  const bool hasVerdict = c.invalid && fs::exists(verdictFile(*c.test));
  const std::string expected = hasVerdict ? readFile(verdictFile(*c.test)) : "";
  std::string faults, accepting, rejecting;
  for (const Program& validator : session.problem().inputValidators) {
    const ValidatorVerdict verdict = session.validate(validator, c.test->input, work);
    if (verdict.kind == ValidatorVerdict::broken) {
      faults += name + ": " + validator.name + " broke: " + verdict.line + "\n";
      continue;
    }
    std::string& side = verdict.kind == ValidatorVerdict::valid ? accepting : rejecting;
    side += (side.empty() ? "" : ", ") + validator.name;
    if (!c.invalid && verdict.kind == ValidatorVerdict::invalid) {
      faults += name + ": rejected by " + validator.name + ": " + verdict.line + "\n";
    }
    if (c.invalid && verdict.kind == ValidatorVerdict::valid) {
      faults += name + ": an invalid test accepted by " + validator.name + "\n";
    }
    if (hasVerdict && validator.usesKorvane && verdict.kind == ValidatorVerdict::invalid &&
        verdict.output != expected) {
      faults += name + ": " + validator.name + " printed \"" + verdict.line + "\", expected \"" +
                firstLine(expected) + "\" (the .verdict file, byte for byte)\n";
    }
  }
  if (!accepting.empty() && !rejecting.empty()) {
    faults +=
        name + ": the validators disagree: " + accepting + " accept, " + rejecting + " reject\n";
  }
  return faults;
}

}  // namespace

int validateCommand(Session& session) {
  session.build();
  const Problem& problem = session.problem();
  const std::vector<Test> tests = problem.tests();
  const std::vector<Test> invalid = problem.invalidTests();
  std::vector<Case> cases;
  for (const Test& test : tests) cases.push_back({&test, false});
  for (const Test& test : invalid) cases.push_back({&test, true});
  std::vector<std::string> faults(cases.size());
  runParallel(cases.size(), session.options().jobs,
              [&](std::size_t i) { faults[i] = checkCase(session, cases[i], i); });
  std::size_t faulty = 0;
  for (const std::string& fault : faults) {
    if (fault.empty()) continue;
    std::fputs(fault.c_str(), stdout);
    ++faulty;
  }
  std::printf("validated %zu tests and %zu invalid tests with %zu validators: %s\n", tests.size(),
              invalid.size(), problem.inputValidators.size(),
              faulty ? (std::to_string(faulty) + " with faults").c_str() : "all as expected");
  return faulty ? 1 : 0;
}

}  // namespace korvane_problem
