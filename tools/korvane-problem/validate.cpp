// validate: every input validator on every test must accept it, on every invalid test must
// reject it (with the exact line of its .verdict file where one is given), and so the validators
// agree with each other on every test.
#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>

#include "commands.h"
#include "coverage.h"
#include "mutants.h"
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
// The constraints files of the validators, by validator name, land in constraints.
std::string checkCase(const Session& session, const Case& c, std::size_t index,
                      std::vector<std::pair<std::string, std::string>>& constraints) {
  const fs::path work = session.scratch().fresh("validate-" + std::to_string(index));
  const std::string name = "data/" + c.test->name + ".in";
  const bool hasVerdict = c.invalid && fs::exists(verdictFile(*c.test));
  const std::string expected = hasVerdict ? readFile(verdictFile(*c.test)) : "";
  std::string faults, accepting, rejecting;
  for (const Program& validator : session.problem().inputValidators) {
    const fs::path file = work / "constraints";
    const ValidatorVerdict verdict =
        session.validate(validator, c.test->input, work, c.invalid ? fs::path() : file,
                         validatorArguments(c.test->settings, validator));
    if (fs::exists(file)) {
      constraints.emplace_back(validator.name, readFile(file));
      fs::remove(file);
    }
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

// Mutants of at most this many valid tests, the first by name: enough to show each defect.
constexpr std::size_t mutatedTests = 100;

struct MutantRun {
  const Test* test;
  Mutant mutant;
  std::string acceptedBy;    // the validators that took it for a valid test
  bool onlyAfterEnd = true;  // every acceptance is a korvane validator's at its end-of-file byte
};

void runMutant(const Session& session, MutantRun& m, std::size_t index) {
  const fs::path work = session.scratch().fresh("mutant-" + std::to_string(index));
  const fs::path input = work / "mutant.in";
  writeFileAtomically(input, m.mutant.bytes);
  for (const Program& validator : session.problem().inputValidators) {
    const std::vector<std::string> arguments = validatorArguments(m.test->settings, validator);
    if (session.validate(validator, input, work, {}, arguments).kind != ValidatorVerdict::valid)
      continue;
    m.acceptedBy += (m.acceptedBy.empty() ? "" : ", ") + validator.name;
    m.onlyAfterEnd = m.onlyAfterEnd && m.mutant.afterKorvaneEnd && validator.usesKorvane;
  }
  std::error_code ignored;
  fs::remove_all(work, ignored);
}

// The faults: each mutant that a validator accepted, but for the end-of-file bytes of korvane,
// which are warned of once a defect.
void reportMutants(const std::vector<MutantRun>& runs, Validation& into) {
  std::map<std::string, std::pair<std::size_t, std::string>> warned;
  for (const MutantRun& m : runs) {
    if (m.acceptedBy.empty()) continue;
    if (m.onlyAfterEnd) {
      auto& [count, by] = warned[m.mutant.defect];
      ++count;
      by = m.acceptedBy;
      continue;
    }
    into.lines.push_back("data/" + m.test->name + ".in with " + m.mutant.defect + ": accepted by " +
                         m.acceptedBy);
    ++into.faults;
  }
  for (const auto& [defect, entry] : warned) {
    into.lines.push_back("warning: " + std::to_string(entry.first) + " tests with " + defect +
                         " accepted by " + entry.second +
                         ", which takes that byte for the end of the file while a judge's "
                         "contestants read on");
  }
  const auto rejected = std::count_if(runs.begin(), runs.end(),
                                      [](const MutantRun& m) { return m.acceptedBy.empty(); });
  into.lines.push_back("mutants: " + std::to_string(rejected) + " of " +
                       std::to_string(runs.size()) + " rejected");
}

}  // namespace

Validation validateAll(Session& session) {
  session.build();
  Validation result;
  const Problem& problem = session.problem();
  const std::vector<Test> tests = problem.tests();
  const std::vector<Test> invalid = problem.invalidTests();
  std::vector<Case> cases;
  for (const Test& test : tests) cases.push_back({&test, false});
  for (const Test& test : invalid) cases.push_back({&test, true});
  std::vector<std::string> faults(cases.size());
  std::vector<std::vector<std::pair<std::string, std::string>>> constraints(cases.size());
  runParallel(cases.size(), session.options().jobs,
              [&](std::size_t i) { faults[i] = checkCase(session, cases[i], i, constraints[i]); });
  Coverage coverage;
  for (const auto& files : constraints) {
    for (const auto& [validator, text] : files) coverage.add(validator, text);
  }
  const std::vector<Range> ranges = coverage.integerRanges();
  std::vector<MutantRun> mutants;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    if (faults[i].empty() && !cases[i].invalid && i < mutatedTests) {
      for (Mutant& mutant : mutantsOf(readFile(cases[i].test->input), ranges)) {
        mutants.push_back({cases[i].test, std::move(mutant), "", true});
      }
    }
    if (faults[i].empty()) continue;
    std::istringstream lines(faults[i]);
    for (std::string line; std::getline(lines, line);) result.lines.push_back(line);
    ++result.faults;
  }
  runParallel(mutants.size(), session.options().jobs,
              [&](std::size_t i) { runMutant(session, mutants[i], i); });
  reportMutants(mutants, result);
  for (const std::string& line : coverage.lines()) result.lines.push_back(line);
  result.summary = "validated " + std::to_string(tests.size()) + " tests and " +
                   std::to_string(invalid.size()) + " invalid tests with " +
                   std::to_string(problem.inputValidators.size()) + " validators: " +
                   (result.faults ? std::to_string(result.faults) + " faults" : "all as expected");
  return result;
}

int validateCommand(Session& session) {
  const Validation validation = validateAll(session);
  for (const std::string& line : validation.lines) std::printf("%s\n", line.c_str());
  std::printf("%s\n", validation.summary.c_str());
  return validation.faults ? 1 : 0;
}

}  // namespace korvane_problem
