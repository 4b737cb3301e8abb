// validate: every input validator on every test must accept it, and at least one must reject every
// invalid test (a korvane validator with the exact line of its .verdict file where one is given).
// Korvane validators agree with the others on every test.
#include <algorithm>
#include <cstdio>
#include <map>

#include "commands.h"
#include "coverage.h"
#include "mutants.h"
#include "output_tests.h"
#include "parallel.h"

namespace korvane_problem {
namespace {

// Points into the vectors of tests in validateAll, which must neither go away nor grow while cases
// are in use.
struct Case {
  const Test* test;
  bool invalid;
};

// The file lies beside the test: 01.in has 01.verdict. The path is copied because
// replace_extension works in place.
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

// What one test showed: its faults (one line each, counted as one) and warnings.
struct Checked {
  std::vector<std::string> faults, warnings;
  Noted noted;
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

std::string names(const std::vector<const Program*>& programs) {
  std::string text;
  for (const Program* program : programs) text += (text.empty() ? "" : ", ") + program->name;
  return text;
}

std::string disagreement(const std::string& name, const std::vector<const Program*>& accepting,
                         const std::vector<const Program*>& rejecting) {
  return name + ": the validators disagree: " + names(accepting) + " accept, " + names(rejecting) +
         " reject";
}

// An invalid test must be rejected by at least one validator. A korvane validator that accepts it
// beside one that rejects it is a fault too; validators not on korvane may each check a part of
// the input, so their acceptance is warned of.
void judgeInvalid(const std::string& name, const std::vector<const Program*>& accepting,
                  const std::vector<const Program*>& rejecting, Checked& into) {
  if (accepting.empty()) return;
  const bool korvaneAccepts = std::any_of(accepting.begin(), accepting.end(),
                                          [](const Program* v) { return v->usesKorvane; });
  if (!rejecting.empty() && !korvaneAccepts) {
    into.warnings.push_back(name + ": an invalid test accepted by " + names(accepting) +
                            ", not on korvane, and rejected by " + names(rejecting));
    return;
  }
  for (const Program* validator : accepting)
    into.faults.push_back(name + ": an invalid test accepted by " + validator->name);
  if (!rejecting.empty()) into.faults.push_back(disagreement(name, accepting, rejecting));
}

// What one test showed: its faults and warnings, and what its validators noted.
Checked checkCase(const Session& session, const Case& c, std::size_t index) {
  Checked checked;
  std::vector<std::string>& faults = checked.faults;
  Noted& noted = checked.noted;
  const fs::path work = session.scratch().fresh("validate-" + std::to_string(index));
  const std::string name = "data/" + c.test->name + ".in";
  const bool hasVerdict = c.invalid && fs::exists(verdictFile(*c.test));
  const std::string expected = hasVerdict ? readFile(verdictFile(*c.test)) : "";
  std::vector<const Program*> accepting, rejecting;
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
    (verdict.kind == ValidatorVerdict::valid ? accepting : rejecting).push_back(&validator);
    if (!c.invalid && verdict.kind == ValidatorVerdict::invalid) {
      faults.push_back(name + ": rejected by " + validator.name + ": " + verdict.line);
    }
    if (hasVerdict && validator.usesKorvane && verdict.kind == ValidatorVerdict::invalid &&
        verdict.output != expected) {
      faults.push_back(name + ": " + validator.name + " printed \"" + verdict.line +
                       "\", expected \"" + firstLine(expected) +
                       "\" (the .verdict file, byte for byte)");
    }
  }
  if (c.invalid) {
    judgeInvalid(name, accepting, rejecting, checked);
  } else if (!accepting.empty() && !rejecting.empty()) {
    faults.push_back(disagreement(name, accepting, rejecting));
  }
  return checked;
}

// Mutants of at most this many valid tests, the first by name: enough to show each defect.
constexpr std::size_t mutatedTests = 100;

struct MutantRun {
  const Test* test;
  Mutant mutant;
  std::string acceptedBy;  // the validators that took it for a valid test
  std::string korvane;     // those of them on korvane
  std::string foreign;     // and the others
  bool rejected = false;   // by at least one validator
};

void runMutant(const Session& session, MutantRun& m, std::size_t index) {
  const fs::path work = session.scratch().fresh("mutant-" + std::to_string(index));
  const fs::path input = work / "mutant.in";
  writeFileAtomically(input, m.mutant.bytes);
  for (const Program& validator : session.problem().inputValidators) {
    const std::vector<std::string> arguments = validatorArguments(m.test->settings, validator);
    if (session.validate(validator, input, work, {}, {}, arguments).kind !=
        ValidatorVerdict::valid) {
      m.rejected = true;
      continue;
    }
    for (std::string* list : {&m.acceptedBy, validator.usesKorvane ? &m.korvane : &m.foreign})
      *list += (list->empty() ? "" : ", ") + validator.name;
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

// The faults: each mutant that a validator accepted, but for the end-of-file bytes that korvane
// validators take and the spellings that validators not on korvane take (a value beyond its
// read's bound is wrong in every spelling), which are warned of once a defect and kind.
void reportMutants(const std::vector<MutantRun>& runs, Validation& into) {
  std::map<std::string, Warned> afterEnd, foreign;
  for (const MutantRun& m : runs) {
    if (m.acceptedBy.empty()) continue;
    if (m.mutant.beyondBound || (!m.korvane.empty() && !m.mutant.afterKorvaneEnd)) {
      into.findings.fault("data/" + m.test->name + ".in with " + m.mutant.defect +
                          ": accepted by " + m.acceptedBy);
      continue;
    }
    if (!m.korvane.empty()) addWarned(afterEnd, m, m.korvane);
    if (!m.foreign.empty()) addWarned(foreign, m, m.foreign);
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
  const auto rejected =
      std::count_if(runs.begin(), runs.end(), [](const MutantRun& m) { return m.rejected; });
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
  std::vector<Checked> checked(cases.size());
  runParallel(cases.size(), session.options().jobs,
              [&](std::size_t i) { checked[i] = checkCase(session, cases[i], i); });
  Coverage coverage;
  for (const Checked& c : checked) {
    for (const auto& [validator, text] : c.noted.constraints) coverage.add(validator, text);
  }
  std::vector<MutantRun> mutants;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    if (checked[i].faults.empty() && !cases[i].invalid && i < mutatedTests) {
      for (Mutant& mutant : mutantsOf(readFile(cases[i].test->input), checked[i].noted.hits)) {
        mutants.push_back({cases[i].test, std::move(mutant), "", "", "", false});
      }
    }
    result.findings.fault(checked[i].faults);
    for (const std::string& text : checked[i].warnings) result.findings.warning(text);
  }
  runParallel(mutants.size(), session.options().jobs,
              [&](std::size_t i) { runMutant(session, mutants[i], i); });
  reportMutants(mutants, result);
  checkOutputTests(session, result.findings);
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
