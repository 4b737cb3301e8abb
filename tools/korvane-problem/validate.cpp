// validate: every input validator on every test must accept it, on every invalid test must
// reject it (with the exact line of its .verdict file where one is given), and so the validators
// agree with each other on every test.
#include <algorithm>
#include <cstdio>
#include <map>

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

// The offset in the test of the byte at offset converted of its copy with each LF made CR LF.
std::size_t offsetBeforeCrLf(const std::string& test, std::size_t converted) {
  std::size_t at = 0;
  for (std::size_t seen = 0; at < test.size() && seen < converted; ++at)
    seen += test[at] == '\n' ? 2 : 1;
  return at;
}

// What the validators wrote on one valid test: their constraints files, by validator name, and
// where the values at the ends of their reads' bounds lie in the test.
struct Noted {
  std::vector<std::pair<std::string, std::string>> constraints;
  std::vector<BoundHit> hits;
};

void notePositions(const std::string& positions, const fs::path& input, bool crlfGiven,
                   std::vector<BoundHit>& into) {
  std::vector<BoundHit> hits = boundHits(positions);
  if (crlfGiven) {
    const std::string test = readFile(input);
    for (BoundHit& hit : hits) hit.end = offsetBeforeCrLf(test, hit.end);
  }
  into.insert(into.end(), hits.begin(), hits.end());
}

// A valid test whose line ends contradict the problem's convention: what is wrong, or nothing.
std::string lineEndFault(const Problem& problem, const std::string& test) {
  const std::string source =
      problem.declaredLineEnds.empty() ? "as its validators read them" : "by korvane.line_ends";
  if (problem.lfTests) {
    if (test.find("\r\n") == std::string::npos) return "";
    return "CR LF line ends, while the problem's tests end lines with LF (" + source + ")";
  }
  for (std::size_t at = test.find('\n'); at != std::string::npos; at = test.find('\n', at + 1)) {
    if (at == 0 || test[at - 1] != '\r')
      return "an LF line end, while the problem's tests end lines with CR LF (" + source + ")";
  }
  return "";
}

// The faults found on one test, one line each.
std::vector<std::string> checkCase(const Session& session, const Case& c, std::size_t index,
                                   Noted& noted) {
  const fs::path work = session.scratch().fresh("validate-" + std::to_string(index));
  const std::string name = "data/" + c.test->name + ".in";
  const bool hasVerdict = c.invalid && fs::exists(verdictFile(*c.test));
  const std::string expected = hasVerdict ? readFile(verdictFile(*c.test)) : "";
  std::vector<std::string> faults;
  std::string accepting, rejecting;
  if (!c.invalid) {
    const std::string wrongEnds = lineEndFault(session.problem(), readFile(c.test->input));
    if (!wrongEnds.empty()) faults.push_back(name + ": " + wrongEnds);
  }
  for (const Program& validator : session.problem().inputValidators) {
    const fs::path file = work / "constraints", positions = work / "positions";
    const ValidatorVerdict verdict =
        c.invalid ? session.validate(validator, c.test->input, work, {}, {},
                                     validatorArguments(c.test->settings, validator))
                  : session.validate(validator, c.test->input, work, file, positions,
                                     validatorArguments(c.test->settings, validator));
    if (fs::exists(file)) {
      noted.constraints.emplace_back(validator.name, readFile(file));
      fs::remove(file);
    }
    if (fs::exists(positions)) {
      if (verdict.kind == ValidatorVerdict::valid)
        notePositions(readFile(positions), c.test->input, session.handsCrLf(validator), noted.hits);
      fs::remove(positions);
    }
    if (verdict.kind == ValidatorVerdict::broken) {
      faults.push_back(name + ": " + validator.name + " broke: " + verdict.line);
      continue;
    }
    std::string& side = verdict.kind == ValidatorVerdict::valid ? accepting : rejecting;
    side += (side.empty() ? "" : ", ") + validator.name;
    if (!c.invalid && verdict.kind == ValidatorVerdict::invalid) {
      faults.push_back(name + ": rejected by " + validator.name + ": " + verdict.line);
    }
    if (c.invalid && verdict.kind == ValidatorVerdict::valid) {
      faults.push_back(name + ": an invalid test accepted by " + validator.name);
    }
    if (hasVerdict && validator.usesKorvane && verdict.kind == ValidatorVerdict::invalid &&
        verdict.output != expected) {
      faults.push_back(name + ": " + validator.name + " printed \"" + verdict.line +
                       "\", expected \"" + firstLine(expected) +
                       "\" (the .verdict file, byte for byte)");
    }
  }
  if (!accepting.empty() && !rejecting.empty()) {
    faults.push_back(name + ": the validators disagree: " + accepting + " accept, " + rejecting +
                     " reject");
  }
  return faults;
}

// Mutants of at most this many valid tests, the first by name: enough to show each defect.
constexpr std::size_t mutatedTests = 100;

struct MutantRun {
  const Test* test;
  Mutant mutant;
  std::string acceptedBy;    // the validators that took it for a valid test
  std::string foreign;       // those of them not on korvane
  bool onlyAfterEnd = true;  // every acceptance is a korvane validator's at its end-of-file byte
};

void runMutant(const Session& session, MutantRun& m, std::size_t index) {
  const fs::path work = session.scratch().fresh("mutant-" + std::to_string(index));
  const fs::path input = work / "mutant.in";
  writeFileAtomically(input, m.mutant.bytes);
  for (const Program& validator : session.problem().inputValidators) {
    const std::vector<std::string> arguments = validatorArguments(m.test->settings, validator);
    if (session.validate(validator, input, work, {}, {}, arguments).kind != ValidatorVerdict::valid)
      continue;
    m.acceptedBy += (m.acceptedBy.empty() ? "" : ", ") + validator.name;
    if (!validator.usesKorvane) m.foreign += (m.foreign.empty() ? "" : ", ") + validator.name;
    m.onlyAfterEnd = m.onlyAfterEnd && m.mutant.afterKorvaneEnd && validator.usesKorvane;
  }
  std::error_code ignored;
  fs::remove_all(work, ignored);
}

// A defect warned of once, with the tests that have it.
struct Warned {
  std::size_t count = 0;
  std::string firstTest, by;
};

void addWarned(std::map<std::string, Warned>& warned, const MutantRun& m, const std::string& by) {
  Warned& w = warned[m.mutant.defect];
  if (w.count++ == 0) w.firstTest = "data/" + m.test->name + ".in";
  w.by = by;
}

std::string testsText(const Warned& w) {
  return w.firstTest + (w.count > 1 ? " and " + std::to_string(w.count - 1) + " more tests" : "");
}

// The faults: each mutant that a validator accepted, but for the end-of-file bytes of korvane and
// the spellings that only validators not on korvane accept (a value beyond its read's bound is
// wrong in every spelling), which are warned of once a defect.
void reportMutants(const std::vector<MutantRun>& runs, Validation& into) {
  std::map<std::string, Warned> afterEnd, foreign;
  for (const MutantRun& m : runs) {
    if (m.acceptedBy.empty()) continue;
    if (m.onlyAfterEnd) {
      addWarned(afterEnd, m, m.acceptedBy);
    } else if (m.foreign == m.acceptedBy && !m.mutant.beyondBound) {
      addWarned(foreign, m, m.foreign);
    } else {
      into.findings.fault("data/" + m.test->name + ".in with " + m.mutant.defect +
                          ": accepted by " + m.acceptedBy);
    }
  }
  for (const auto& [defect, w] : afterEnd) {
    into.findings.warning(std::to_string(w.count) + " tests with " + defect + " accepted by " +
                          w.by +
                          ", which takes that byte for the end of the file while a judge's "
                          "contestants read on");
  }
  for (const auto& [defect, w] : foreign) {
    into.findings.warning(testsText(w) + " with " + defect + ": accepted by " + w.by +
                          ", not on korvane: the problem must allow that spelling");
  }
  const auto rejected = std::count_if(runs.begin(), runs.end(),
                                      [](const MutantRun& m) { return m.acceptedBy.empty(); });
  into.findings.note("mutants: " + std::to_string(rejected) + " of " + std::to_string(runs.size()) +
                     " rejected");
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
  std::vector<std::vector<std::string>> faults(cases.size());
  std::vector<Noted> noted(cases.size());
  runParallel(cases.size(), session.options().jobs,
              [&](std::size_t i) { faults[i] = checkCase(session, cases[i], i, noted[i]); });
  Coverage coverage;
  for (const Noted& n : noted) {
    for (const auto& [validator, text] : n.constraints) coverage.add(validator, text);
  }
  std::vector<MutantRun> mutants;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    if (faults[i].empty() && !cases[i].invalid && i < mutatedTests) {
      for (Mutant& mutant : mutantsOf(readFile(cases[i].test->input), noted[i].hits)) {
        mutants.push_back({cases[i].test, std::move(mutant), "", "", true});
      }
    }
    result.findings.fault(faults[i]);
  }
  runParallel(mutants.size(), session.options().jobs,
              [&](std::size_t i) { runMutant(session, mutants[i], i); });
  reportMutants(mutants, result);
  for (const std::string& line : coverage.lines()) result.findings.note(line);
  result.summary = "validated " + std::to_string(tests.size()) + " tests and " +
                   std::to_string(invalid.size()) + " invalid tests with " +
                   std::to_string(problem.inputValidators.size()) + " validators: " +
                   (result.findings.faults() ? std::to_string(result.findings.faults()) + " faults"
                                             : "all as expected");
  return result;
}

int validateCommand(Session& session) {
  const Validation validation = validateAll(session);
  validation.findings.print();
  std::printf("%s\n", validation.summary.c_str());
  return validation.findings.exitCode();
}

}  // namespace korvane_problem
