/*
 * Checks a problem's answers and outputs by turning each test into a case, whose kind decides
 * which checks run and which result counts as a fault. checkOutputTests builds the list of cases
 * and hands it to runParallel; checkCase then takes one case through its input, its answer and,
 * for the output kinds, its output file. The helpers append lines to the case's own list of
 * faults, and findings gets these only after all the jobs have ended. A program that breaks is a
 * fault of its own, counted neither as accepting nor as rejecting.
 */
#include "output_tests.h"

#include <iterator>
#include <optional>

#include "judge_run.h"
#include "parallel.h"

namespace korvane_problem {
namespace {

// answer marks the ordinary tests of sample and secret, the other three the folders of
// outputTestFolders.
enum class Kind { answer, invalidAnswer, invalidOutput, validOutput };

// Holds a copy of the test, as the list that testsOf returns lives for one turn of the loop only.
struct Case {
  Test test;
  Kind kind;
};

// An answer validator's arguments: the test's input, then its group's answer_validator_args.
std::vector<std::string> answerArguments(const Test& test, const Program& validator) {
  // Absolute, so that the path names the same file whatever folder the validator runs in.
  std::vector<std::string> arguments = {fs::absolute(test.input).string()};
  // The group's arguments are looked up by the last part of the validator's name, as
  // validatorArguments does for input validators.
  for (std::string& argument :
       test.settings.answer.of(fs::path(validator.name).filename().string()))
    arguments.push_back(std::move(argument));
  return arguments;
}

// What a program said, after its verdict: nothing when it said nothing.
std::string saying(const std::string& line) { return line.empty() ? "" : ": " + line; }

std::string outputValidatorName(const Problem& problem) {
  return problem.outputValidator ? problem.outputValidator->name : "the default output validation";
}

void checkInput(const Session& session, const Case& c, const fs::path& work,
                std::vector<std::string>& faults) {
  for (const Program& validator : session.problem().inputValidators) {
    // A rejection doesn't end the loop, so one input can give a line for each validator that fails
    // it.
    const ValidatorVerdict verdict = session.validate(
        validator, c.test.input, work, {}, {}, validatorArguments(c.test.settings, validator));
    if (verdict.kind == ValidatorVerdict::valid) continue;
    faults.push_back("data/" + c.test.name + ".in: " +
                     (verdict.kind == ValidatorVerdict::invalid ? "rejected by " + validator.name
                                                                : validator.name + " broke") +
                     saying(verdict.line));
  }
}

// The answer validators on the answer: the names of those that reject it, each other end a fault
// (a rejection too, unless the answer is an invalid one).
std::vector<std::string> checkAnswer(const Session& session, const Case& c, const fs::path& work,
                                     std::vector<std::string>& faults) {
  std::vector<std::string> rejecting;
  const std::string name = "data/" + c.test.name + ".ans: ";
  for (const Program& validator : session.problem().answerValidators) {
    const ValidatorVerdict verdict = session.validate(validator, c.test.answer(), work, {}, {},
                                                      answerArguments(c.test, validator));
    // A broken validator is kept out of rejecting: a crash must not pass for the rejection an
    // invalid answer needs.
    if (verdict.kind == ValidatorVerdict::broken) {
      faults.push_back(name + validator.name + " broke" + saying(verdict.line));
    } else if (verdict.kind == ValidatorVerdict::invalid) {
      rejecting.push_back(validator.name);
      if (c.kind != Kind::invalidAnswer)
        faults.push_back(name + "rejected by " + validator.name + saying(verdict.line));
    }
  }
  return rejecting;
}

// Whether the output validator accepts the file as the test's output; nothing when it broke,
// which is a fault.
std::optional<bool> accepts(const Session& session, const Case& c, const fs::path& file,
                            const fs::path& jury, const std::vector<std::string>& leading,
                            std::vector<std::string>& faults) {
  const Judgement judgement = judgeOutput(session, c.test, file, jury, leading);
  // Any verdict but AC and JE counts as a rejection.
  if (judgement.verdict != Verdict::JE) return judgement.verdict == Verdict::AC;
  // The extension tells which file was judged, since checkCase passes both .ans and .out files
  // here.
  faults.push_back("data/" + c.test.name + file.extension().string() + ": " +
                   outputValidatorName(session.problem()) + " broke" + saying(judgement.message));
  return std::nullopt;
}

// An invalid answer that every judge of it accepted: the answer validators, and the output
// validator of a pass-fail problem.
std::string acceptedAnswer(const Problem& problem) {
  std::string judges;
  for (const Program& validator : problem.answerValidators) judges += validator.name + ", ";
  if (!problem.interactive) judges += outputValidatorName(problem) + ", ";
  // Reached only by an interactive problem without answer validators, as a pass-fail one always
  // adds a name above.
  if (judges.empty()) return "an invalid answer, and the problem has no answer validator";
  // Drops the last ", ": "a, b, " becomes "a, b".
  return "an invalid answer accepted by " + judges.substr(0, judges.size() - 2);
}

std::vector<std::string> checkCase(const Session& session, const Case& c, std::size_t index) {
  // The index keeps apart the folders of cases that run at the same time.
  const fs::path work = session.scratch().fresh("output-test-" + std::to_string(index));
  const fs::path jury = session.scratch().fresh("output-test-" + std::to_string(index) + "-jury");
  const Problem& problem = session.problem();
  const std::string name = "data/" + c.test.name;
  std::vector<std::string> faults;
  if (c.kind != Kind::answer) checkInput(session, c, work, faults);
  // The checks below all start from the answer, so the case ends here, with any faults of its
  // input kept.
  if (!fs::exists(c.test.answer())) {
    faults.push_back(name + " has no answer file");
    return faults;
  }
  std::vector<std::string> rejecting = checkAnswer(session, c, work, faults);
  if (c.kind == Kind::invalidAnswer) {
    const std::vector<std::string> strict = {"case_sensitive", "space_change_sensitive"};
    // Compared with false, not negated: an empty result, from a validator that broke, is not equal
    // to false and so adds no rejection.
    if (!problem.interactive && accepts(session, c, c.test.answer(), jury, strict, faults) == false)
      rejecting.push_back(outputValidatorName(problem));
    // Any earlier fault, the input's too, holds this one back; after a broken validator it can't
    // be said that every judge accepted.
    if (rejecting.empty() && faults.empty())
      faults.push_back(name + ".ans: " + acceptedAnswer(problem));
  } else if (c.kind != Kind::answer) {
    if (!fs::exists(c.test.output())) {
      faults.push_back(name + " has no output file (.out)");
      return faults;
    }
    const bool valid = c.kind == Kind::validOutput;
    const std::optional<bool> accepted = accepts(session, c, c.test.output(), jury, {}, faults);
    // An empty result has already left its fault in accepts. Otherwise the two must agree: an
    // invalid output (valid is false) that is accepted (true) is a fault.
    if (accepted && *accepted != valid) {
      faults.push_back(name + ".out: " +
                       (valid ? "a valid output rejected by " : "an invalid output accepted by ") +
                       outputValidatorName(problem));
    }
  }
  // With an error code remove_all reports a failure instead of throwing it, so a folder that can't
  // be removed doesn't stop the run.
  std::error_code ignored;
  fs::remove_all(work, ignored);
  fs::remove_all(jury, ignored);
  return faults;
}

}  // namespace

void checkOutputTests(const Session& session, Diagnostics& findings) {
  const Problem& problem = session.problem();
  std::vector<Case> cases;
  if (!problem.answerValidators.empty()) {
    for (const Test& test : problem.tests()) cases.push_back({test, Kind::answer});
  }
  // In outputTestFolders' order.
  const Kind kinds[] = {Kind::invalidAnswer, Kind::invalidOutput, Kind::validOutput};
  // Runs parallel to kinds; a folder skipped below keeps its 0.
  std::size_t counts[std::size(kinds)] = {};
  for (std::size_t i = 0; i < std::size(kinds); ++i) {
    const std::vector<Test> tests = problem.testsOf(outputTestFolders[i]);
    // invalid_answer stays in for interactive problems, since answer validators can judge it
    // without a run.
    if (problem.interactive && kinds[i] != Kind::invalidAnswer && !tests.empty()) {
      findings.warning("data/" + std::string(outputTestFolders[i]) +
                       " is for pass-fail problems, whose output is one file: its " +
                       std::to_string(tests.size()) + " tests are not checked");
      continue;
    }
    for (const Test& test : tests) cases.push_back({test, kinds[i]});
    counts[i] = tests.size();
  }
  if (cases.empty()) return;
  // One slot a case, sized before the threads start: each job writes only its own, which needs no
  // lock and keeps the report in the order of cases however the threads finish.
  std::vector<std::vector<std::string>> faults(cases.size());
  // Returns once the threads are joined, and rethrows the first exception of a job, in which case
  // no faults are reported.
  runParallel(cases.size(), session.options().jobs,
              [&](std::size_t i) { faults[i] = checkCase(session, cases[i], i); });
  for (const std::vector<std::string>& lines : faults) {
    if (!lines.empty()) findings.fault(lines);
  }
  // The three counts follow the order of kinds; ordinary tests aren't counted, so 10 of them and 2
  // invalid answers give "checked 2 invalid answers, 0 invalid outputs and 0 valid outputs".
  findings.note("checked " + std::to_string(counts[0]) + " invalid answers, " +
                std::to_string(counts[1]) + " invalid outputs and " + std::to_string(counts[2]) +
                " valid outputs, the answers with " +
                std::to_string(problem.answerValidators.size()) + " answer validators");
}

}  // namespace korvane_problem
