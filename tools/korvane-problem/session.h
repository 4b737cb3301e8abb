// What every command shares: the options, the problem, its built programs, a scratch folder, and
// the runs of validators and of the reference solution that several commands make.
#ifndef KORVANE_PROBLEM_SESSION_H
#define KORVANE_PROBLEM_SESSION_H

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "build.h"
#include "folder_guard.h"
#include "problem.h"
#include "process.h"

namespace korvane_problem {

struct Options {
  fs::path problem = ".";
  int jobs = 1;
  std::optional<fs::path> cache;  // default: <problem>/.korvane/cache
  fs::path korvaneInclude;
  std::optional<double> timeLimit;
  int draws = 0;                       // stress: how many tests to draw (0: the default)
  std::vector<std::string> arguments;  // after the command
  bool colour = false;                 // standard output is a terminal
  bool progress = false;               // standard error is a terminal
  std::string format = "legacy";       // export: the package format's version
  bool zip = false;                    // export: also <out-dir>.zip
  std::string type = "pass-fail";      // new: pass-fail or interactive
  bool unboxed = false;                // programs run without the box, with the tool's rights
  // Every program's command line starts with these words (wine, say); none: programs run as
  // they are.
  std::vector<std::string> launcher;
  // Ready-made programs, each at <programs>/<its name> (or .exe): none is built.
  std::optional<fs::path> programs;
};

// A scratch folder, removed with everything in it when the command ends.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const fs::path& path() const { return path_; }
  fs::path fresh(const std::string& name) const;  // an empty folder inside

 private:
  fs::path path_;
};

struct ValidatorVerdict {
  enum Kind { valid, invalid, broken } kind;
  std::string line;        // the first line of standard output, its CR dropped
  std::string output;      // all of standard output
  bool crlfGiven = false;  // the validator was handed each LF of the test as CR LF
};

// The exit codes of a valid and an invalid test from an input validator as the package format
// runs it: 42 and 43, a checktestdata script's 0 and 1.
struct ValidatorCodes {
  int valid, invalid;
};
ValidatorCodes validatorCodes(const Program& validator);

class Session {
 public:
  // A command that writes tests holds the problem folder alone (FolderGuard).
  Session(const Options& options, bool writesTests);
  const Options& options() const { return options_; }
  const Problem& problem() const { return problem_; }
  const ScratchFolder& scratch() const { return scratch_; }

  // Builds every program of the problem once; later calls return at once. Each is reachable by
  // name in <problem>/.korvane/bin.
  void build();
  // The program's command line: a JVM's heap and stack sized from the memory limit of its runs,
  // the submissions' or the jury programs'.
  const std::vector<std::string>& command(const Program& program) const;
  // Whether a run's memory limit caps the program's address space: not a JVM's, whose heap is
  // capped by its command line instead, nor a launched one's.
  bool capsAddressSpace(const Program& program) const;
  // Whether the program writes its text files in Windows text mode, each line end CR LF.
  bool printsCrLf(const Program& program) const;

  double timeLimit() const;
  // The time limit from now on, where neither --time-limit nor problem.yaml gives one.
  void inferTimeLimit(double seconds) { inferredTimeLimit_ = seconds; }
  Limits submissionLimits() const;  // wall time: the time limit times time_limit_to_tle
  // The jury's programs (input and output validators, generators): CPU time at
  // limits.validation_time and twice that of wall time, address space at validation_memory; each
  // file a validator writes at validation_output, each test a generator writes at a gibibyte.
  Limits judgeLimits() const;
  Limits generatorLimits() const;
  // A boxed run of the program: what it needs to see besides its command line's paths.
  BoxPaths programPaths(const Program& program) const;

  // A validator of the package format exits 42 on a valid test and 43 on an invalid one; a
  // korvane validator 0 and 3 (or 42 and 43), checktestdata 0 and 1. Anything else is a broken
  // validator.
  // Whether validate hands the validator each LF of a test as CR LF: a korvane validator of CR LF
  // on LF tests.
  bool handsCrLf(const Program& validator) const;
  // With a constraints file, a validator that writes one is given it; with a positions file, a
  // korvane validator is given that. groupArguments: the test group's input_validator_args for
  // this validator, its first arguments.
  ValidatorVerdict validate(const Program& validator, const fs::path& input, const fs::path& work,
                            const fs::path& constraints = {}, const fs::path& positions = {},
                            const std::vector<std::string>& groupArguments = {}) const;
  // A submission's run on a test under the submission limits, its files in the empty folder work.
  // With korvane.input_file the test is copied under that name into work/files, the submission's
  // working folder, and its standard input is empty; otherwise the test is its standard input.
  RunSpec submissionRun(const Program& program, const fs::path& input, const fs::path& work) const;
  // Where that run's output is: korvane.output_file in work/files, or its standard output.
  fs::path submissionOutput(const fs::path& work) const;
  // The reference solution's answer to a test (or another solution's), written to answer; fails
  // naming the test.
  void answer(const fs::path& input, const fs::path& answer, const std::string& testName,
              const fs::path& work, const Program* solution = nullptr) const;

  // The command's own changes to the problem folder, which the folder guard then expects: a file
  // renamed from a staging area into place, files written beside their places and renamed there
  // together, a file removed, a folder made.
  void place(const fs::path& staged, const fs::path& target);
  void writeTogether(const std::vector<std::pair<fs::path, std::string>>& files);
  void retire(const fs::path& file);
  void makeFolder(const fs::path& folder);
  // What programs changed in data/ behind the command, undone where it can be (FolderGuard):
  // empty when nothing, else a message naming each change.
  std::string undoForeignChanges();
  // The same, failing when there was any: before a command lists the tests its programs ran on.
  void refuseForeignChanges();
  // Reads data/'s group files again: generate wrote those of generators.yaml.
  void reloadTestGroups() { korvane_problem::reloadTestGroups(problem_); }

 private:
  Options options_;
  Problem problem_;
  ScratchFolder scratch_;
  FolderGuard guard_;
  std::optional<Commands> commands_;
  std::map<std::string, std::vector<std::string>> lines_;  // by program name
  std::optional<double> inferredTimeLimit_;
  fs::path cacheFolder() const;
};

std::string firstLine(const std::string& text);
// The last line that is not empty, its CR dropped.
std::string lastLine(const std::string& text);
std::string describeEnd(const RunResult& run);
// The limit a run of a jury program stopped at (juryLimitHit), or how it ended as describeEnd
// says.
std::string describeJuryEnd(const RunResult& run, const Limits& limits);

}  // namespace korvane_problem

#endif
