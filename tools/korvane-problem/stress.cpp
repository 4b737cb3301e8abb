// stress: draws tests from a generator with a fresh seed each (one more argument, stress-<n>,
// after the given ones) until the solution is not accepted on the reference's answer, then
// shrinks the test (smaller generator arguments first, then cutting the input while the
// validators accept it and the failure remains) and saves it with its command line.
#include <cstdio>
#include <optional>

#include "commands.h"
#include "judge_run.h"
#include "parallel.h"
#include "shrink.h"

namespace korvane_problem {
namespace {

// Used when the option for the number of draws is zero.
constexpr int drawsDefault = 500;
// Each stage has its own FailureCheck, so checks spent on the arguments take none from cutting the
// input. Once they are spent, every candidate not remembered passes and that stage keeps the
// smallest failing one it has.
constexpr int shrinkChecks = 600;  // at most, for each of the two shrinking stages

// What judging one test can end in. Only fails counts as a failure to shrink; invalid and broken
// stop the run while drawing, but merely turn a candidate down while shrinking.
struct Outcome {
  enum Kind { invalid, broken, passes, fails } kind;
  std::string why;  // for fails: the verdict and its message; for broken: the validator and why
};

// Ties one solution, reference and generator to a session. It holds references only, so all four
// must outlive it. Parallel jobs share one object: its methods are const, and each caller names
// the scratch folders it works in.
class Stress {
 public:
  Stress(const Session& session, const Submission& solution, const Submission& reference,
         const Program& generator)
      : session_(session), solution_(solution), reference_(reference), generator_(generator) {}

  // The generator's test for the arguments, or nothing when it fails on them.
  std::optional<std::string> draw(const std::vector<std::string>& arguments,
                                  const std::string& scratch, std::string* error = nullptr) const {
    // Parallel draws pass different names (draw-0, draw-1, ...), so that one job's output files
    // are not another's.
    const fs::path work = session_.scratch().fresh(scratch);
    RunSpec spec;
    spec.argv = session_.command(generator_);
    spec.argv.insert(spec.argv.end(), arguments.begin(), arguments.end());
    spec.stdoutPath = (work / "drawn").string();
    spec.stderrPath = (work / "error").string();
    spec.workDir = work.string();
    spec.limits = session_.generatorLimits();
    spec.boxed = true;
    spec.box = session_.programPaths(generator_);
    spec.capAddressSpace = session_.capsAddressSpace(generator_);
    const RunResult run = runProcess(spec);
    if (run.failed()) {
      if (error) {
        // Standard error goes first, so its first line explains the failure; the output is quoted
        // when the generator wrote no error text.
        const std::string said = firstLine(readFile(spec.stderrPath) + readFile(spec.stdoutPath));
        *error = describeJuryEnd(run, spec.limits) + (said.empty() ? "" : ": " + said);
      }
      return std::nullopt;
    }
    return readFile(spec.stdoutPath);
  }

  // Runs in a fixed order: input validators, the reference, then the solution. The first one to
  // object decides the outcome, so the solution runs only on a test the validators accept and the
  // reference is accepted on.
  Outcome judge(const std::string& bytes, const std::string& scratch) const {
    const fs::path work = session_.scratch().fresh(scratch);
    // Judged as a test of data/secret, with its group's arguments.
    const Problem& problem = session_.problem();
    Test test{"stress", work / "test.in",
              problem.groups.settingsOfFolder(problem.data() / "secret")};
    writeFileAtomically(test.input, bytes);
    for (const Program& validator : session_.problem().inputValidators) {
      const ValidatorVerdict verdict = session_.validate(
          validator, test.input, work, {}, {}, validatorArguments(test.settings, validator));
      if (verdict.kind == ValidatorVerdict::invalid) return {Outcome::invalid, ""};
      if (verdict.kind == ValidatorVerdict::broken) {
        return {Outcome::broken, validator.name + " breaks on: " + verdict.line};
      }
    }
    // The answer file is written while this call's arguments are evaluated, so it is there before
    // either submission is judged. The solution below is compared with the same file.
    const Cell reference = judgeRun(session_, reference_, answered(test, work), scratch + "-r");
    // A reference that is not accepted is also a find, with the same kind as a rejected solution;
    // only the text of why tells them apart.
    if (reference.verdict != Verdict::AC) {
      return {Outcome::fails, std::string("the reference ") + verdictName(reference.verdict) +
                                  ": " + reference.message};
    }
    const Cell cell = judgeRun(session_, solution_, test, scratch + "-s");
    if (cell.verdict == Verdict::AC) return {Outcome::passes, ""};
    return {Outcome::fails, std::string(verdictName(cell.verdict)) + ": " + cell.message};
  }

  // Gives the test the reference's answer, beside it.
  const Test& answered(const Test& test, const fs::path& work) const {
    session_.answer(test.input, test.answer(), "a stress test", work);
    return test;
  }

  // A candidate for shrinkArguments: draws the test again and judges it. Arguments the generator
  // fails on, or whose test a validator rejects or breaks on, count as not failing, so shrinking
  // never moves to them. The scratch names are fixed because candidates are tried one at a time.
  bool failsWith(const std::vector<std::string>& arguments) const {
    const std::optional<std::string> bytes = draw(arguments, "shrink");
    return bytes && judge(*bytes, "shrink-judge").kind == Outcome::fails;
  }

  // A candidate for cutInput. Cutting knows nothing of the input format; a cut that spoils it
  // comes back as invalid and is undone.
  bool fails(const std::string& bytes) const { return judge(bytes, "cut").kind == Outcome::fails; }

 private:
  const Session& session_;
  const Submission& solution_;
  const Submission& reference_;
  const Program& generator_;
};

std::string commandLine(const std::string& generator, const std::vector<std::string>& arguments) {
  std::string line = generator;
  for (const std::string& a : arguments) line += " " + a;
  return line;
}

}  // namespace

// Draws in parallel batches until a test fails, shrinks first the arguments and then the input,
// and saves the result. Returns 0 when every draw passes and 1 when a failing test was saved;
// wrong usage throws a Failure with 2, an interruption one with 130.
int stressCommand(Session& session) {
  const std::vector<std::string>& arguments = session.options().arguments;
  std::size_t dashes = 0;
  while (dashes < arguments.size() && arguments[dashes] != "--") ++dashes;
  // Exactly two names must precede the dashes and at least the generator must follow. For "a b --
  // gen" dashes is 2 and the size 4, which passes; without any "--" dashes equals the size, which
  // the two conditions together reject.
  if (dashes != 2 || dashes + 2 > arguments.size()) {
    throw Failure(
        "usage: korvane-problem stress <solution> <reference> -- <generator> [<argument>...]", 2);
  }
  if (session.problem().interactive) {
    throw Failure("stress compares outputs, and an interactive problem has none to compare", 2);
  }
  session.build();
  const Problem& problem = session.problem();
  const Submission& solution = *chooseSubmissions(problem, {arguments[0]}).front();
  const Submission& reference = *chooseSubmissions(problem, {arguments[1]}).front();
  const std::string generatorName = arguments[3];
  const Program* generator = problem.generator(generatorName);
  if (!generator) throw Failure("no program " + generatorName + " in generators/", 2);
  // The first four are the solution, the reference, the dashes and the generator; what follows may
  // be empty.
  const std::vector<std::string> given(arguments.begin() + 4, arguments.end());
  const Stress stress(session, solution, reference, *generator);
  const int draws = session.options().draws ? session.options().draws : drawsDefault;
  const int jobs = session.options().jobs;

  std::optional<int> found;
  std::string why;
  // Draws count from 1, a batch of at most jobs at a time: 10 draws with 4 jobs start at 1, 5 and
  // 9, the last batch holding 2. A batch is finished before its outcomes are looked at.
  for (int first = 1; first <= draws && !found; first += jobs) {
    const int batch = std::min(jobs, draws - first + 1);
    // One slot for each job, sized beforehand, so the jobs write their outcomes without a lock.
    std::vector<Outcome> outcomes(static_cast<std::size_t>(batch), {Outcome::passes, ""});
    runParallel(static_cast<std::size_t>(batch), jobs, [&](std::size_t i) {
      std::vector<std::string> drawn = given;
      drawn.push_back("stress-" + std::to_string(first + static_cast<int>(i)));
      std::string error;
      const std::optional<std::string> bytes =
          stress.draw(drawn, "draw-" + std::to_string(i), &error);
      // Unlike in shrinking, a generator that fails here ends the command, as does a test that a
      // validator rejects or breaks on: the user's own arguments should give valid tests.
      if (!bytes)
        throw Failure("the generator fails on " + commandLine(generatorName, drawn) + ": " + error);
      outcomes[i] = stress.judge(*bytes, "judge-" + std::to_string(i));
      if (outcomes[i].kind == Outcome::invalid) {
        throw Failure(commandLine(generatorName, drawn) +
                      " writes a test that a validator rejects");
      }
      if (outcomes[i].kind == Outcome::broken) {
        throw Failure(commandLine(generatorName, drawn) + " writes a test that " + outcomes[i].why);
      }
    });
    // Takes the lowest failing draw of the batch, so the one reported does not depend on which job
    // ended first.
    for (int i = 0; i < batch && !found; ++i) {
      if (outcomes[static_cast<std::size_t>(i)].kind == Outcome::fails) {
        found = first + i;
        why = outcomes[static_cast<std::size_t>(i)].why;
      }
    }
  }
  // Comes before found is used, so an interrupted run claims neither agreement nor a failure.
  if (interruptRequested()) throw Failure("interrupted; every program stopped", 130);
  const std::string name = shortName(solution);
  if (!found) {
    std::printf("%s agrees with %s on %d drawn tests\n", name.c_str(), shortName(reference).c_str(),
                draws);
    return 0;
  }
  std::vector<std::string> drawn = given;
  drawn.push_back("stress-" + std::to_string(*found));
  std::printf("%s fails on draw %d (%s): %s\n", name.c_str(), *found,
              commandLine(generatorName, drawn).c_str(), why.c_str());
  // Shows the find at once, even when the output is buffered, since the shrinking that follows may
  // take long.
  std::fflush(stdout);
  FailureCheck<std::vector<std::string>> argumentsFail(
      [&](const std::vector<std::string>& a) { return stress.failsWith(a); }, shrinkChecks);
  // The last argument, stress-<n>, is the one shrinkArguments leaves alone, so every candidate is
  // drawn with the seed that failed.
  const std::vector<std::string> smallest = shrinkArguments(argumentsFail, drawn);
  // These arguments have drawn a test before: they are either those of the failing draw or a
  // candidate that failed, which failsWith reports only for a drawn test.
  const std::string original = *stress.draw(smallest, "final");
  FailureCheck<std::string> inputFails([&](const std::string& b) { return stress.fails(b); },
                                       shrinkChecks);
  const std::string cut = cutInput(inputFails, original);
  const int checks = argumentsFail.checks() + inputFails.checks();
  // The shrunk test may fail with another verdict or message than the first draw did, so the
  // reason that is saved and printed is taken from the final bytes.
  const Outcome last = stress.judge(cut, "final-judge");

  // The test, its answer and its command line appear in stress/ together, or none of them.
  const fs::path work = session.scratch().fresh("saved");
  // The answer is made in scratch first; if that throws, nothing has been added to stress/.
  writeFileAtomically(work / "test.in", cut);
  session.answer(work / "test.in", work / "answer", "the saved test", work);
  const fs::path folder = problem.root / "stress";
  fs::create_directories(folder);
  std::string stem = name;
  // A slash in the name would otherwise point into a subfolder: accepted/a.py becomes
  // accepted-a.py.
  for (char& c : stem) {
    if (c == '/') c = '-';
  }
  fs::path saved;
  // Takes the first number whose .in file does not exist, so earlier finds stay: with a-1.in and
  // a-2.in there, it picks a-3.in. The empty path makes the loop run at least once.
  for (int n = 1; saved.empty() || fs::exists(saved); ++n)
    saved = folder / (stem + "-" + std::to_string(n) + ".in");
  const std::string line = commandLine(generatorName, smallest);
  // Only the final .in is replaced for the other two names, so a dot in the solution's name does
  // no harm: a.py-1.in gives a.py-1.ans.
  session.writeTogether(
      {{saved, cut},
       {fs::path(saved).replace_extension(".ans"), readFile(work / "answer")},
       {fs::path(saved).replace_extension(".txt"),
        "# " + name + " on this test: " + last.why + "\n# generated by (" +
            (cut == original ? "exactly this test" : "then cut while it still fails") + "):\n" +
            line + "\n"}});
  std::printf("shrunk to %s, %zu bytes%s, in %d checks: %s\nsaved %s (and .ans, .txt)\n",
              line.c_str(), cut.size(),
              cut == original
                  ? ""
                  : (", cut from the generated " + std::to_string(original.size())).c_str(),
              checks, last.why.c_str(), relativeName(saved, problem.root).c_str());
  return 1;
}

}  // namespace korvane_problem
