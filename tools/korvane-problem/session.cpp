/*
 * Prepares and makes the boxed runs of a problem's programs, and makes the commands' own changes
 * to the problem folder. The constructor loads the problem and sets up the guard; build then fills
 * commands_ and lines_, which the functions that start or describe a program look up, so it has to
 * come before them. Submission limits are worked out at each call from the time limit then in
 * force, so a limit inferred later reaches the runs prepared after it. Changes to the problem
 * folder are reported to guard_ once they succeed, which is how undoForeignChanges tells them from
 * a program's writes.
 */
#include "session.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>

#include "korvane_judge.h"
#include "run_verdict.h"

namespace korvane_problem {

namespace {

// The exit codes of a valid and an invalid test from a korvane validator, besides the package
// format's, which it may end with too.
constexpr int korvaneValid = 0, korvaneInvalid = 3;

// $TMPDIR when set; otherwise memory (/dev/shm) where there is one, since every run makes and
// removes a folder and its files, which costs a disk file system more than the run itself.
std::string scratchBase() {
  const char* base = std::getenv("TMPDIR");
  // An empty TMPDIR counts as unset: used as it is, it would put the scratch folder at the root of
  // the file system.
  if (base && *base) return base;
  // Making an entry in a folder takes both write and search permission.
  if (access("/dev/shm", W_OK | X_OK) == 0) return "/dev/shm";
  return "/tmp";
}

// An input validator's working folder as the package format has it: for a program that is a
// folder, its own files (links to them) and nothing else, in a folder of the run's; otherwise the
// run's folder.
fs::path validatorFolder(const Launch& launch, const fs::path& work) {
  if (launch.files.empty()) return work;
  const fs::path folder = work / "validator";
  std::error_code error;
  // A link left by an earlier run in the same work folder would make create_symlink fail, so the
  // folder starts empty. Errors of these two calls are not checked here: without the folder, the
  // first link fails and is reported.
  fs::remove_all(folder, error);
  fs::create_directory(folder, error);
  for (const fs::path& entry : listFolder(launch.files)) {
    fs::create_symlink(entry, folder / entry.filename(), error);
    if (error) throw Failure("cannot link " + entry.string() + " for a run: " + error.message());
  }
  return folder;
}

}  // namespace

ScratchFolder::ScratchFolder() {
  std::string templ = scratchBase() + "/korvane-problem-XXXXXX";
  // mkdtemp replaces the six X's in the string itself, so templ holds the real path afterwards. If
  // it fails, the constructor throws and the destructor does not run, so nothing is removed.
  if (!mkdtemp(templ.data())) throw Failure("cannot make a scratch folder in " + templ, 2);
  path_ = templ;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  // The error_code overload keeps a failed removal from throwing out of a destructor, which would
  // end the program.
  fs::remove_all(path_, ignored);
}

// Whatever an earlier call put under the same name is deleted, so runs going on at the same time
// need different names. A folder that cannot be made throws the library's own filesystem error.
fs::path ScratchFolder::fresh(const std::string& name) const {
  const fs::path folder = path_ / name;
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  fs::create_directories(folder);
  return folder;
}

// Members are initialised in the order in which the class declares them, not in the order written
// here. guard_ reads problem_.root, so problem_ must stay declared before it.
Session::Session(const Options& options, bool writesTests)
    : options_(options),
      problem_(loadProblem(options.problem)),
      guard_(problem_.root, writesTests) {
  hideFromBoxes(fs::absolute(problem_.root).lexically_normal().string());
  // A cache given in the options may lie outside the problem folder, so hiding that folder alone
  // would not cover it.
  hideFromBoxes(cacheFolder().string());
  hideFromBoxes(scratch_.path().string());
}

fs::path Session::cacheFolder() const {
  return fs::absolute(options_.cache ? *options_.cache : problem_.root / ".korvane" / "cache")
      .lexically_normal();
}

void Session::build() {
  // commands_ doubles as the mark that building is done. If buildPrograms throws it stays empty,
  // and a later call tries again.
  if (commands_) return;
  BuildSettings settings;
  settings.cache = cacheFolder();
  settings.korvaneHeader = options_.korvaneInclude;
  settings.bin = fs::absolute(problem_.root / ".korvane" / "bin").lexically_normal();
  settings.jobs = options_.jobs;
  if (options_.programs) settings.given = *options_.programs;
  settings.launcher = options_.launcher;
  commands_ = buildPrograms(allPrograms(problem_), settings);
  for (const Program* program : allPrograms(problem_)) {
    // A submission is recognised by the address of its program, so this relies on allPrograms
    // giving pointers into problem_ and not to copies.
    const bool submission = std::any_of(problem_.submissions.begin(), problem_.submissions.end(),
                                        [&](const Submission& s) { return &s.program == program; });
    // Command lines are made once and kept. That holds even when a time limit is inferred later,
    // since only the memory limit goes into them.
    const long long memory =
        submission ? submissionLimits().memoryBytes : judgeLimits().memoryBytes;
    lines_[program->name] = commandLine(commands_->at(program->name), memory);
  }
}

const std::vector<std::string>& Session::command(const Program& program) const {
  // at throws std::out_of_range when build has not run or the program is not one of the problem's.
  return lines_.at(program.name);
}

bool Session::capsAddressSpace(const Program& program) const {
  // A launcher reserves address space of its own (Wine: far beyond any memory limit).
  return options_.launcher.empty() && !commands_->at(program.name).ownHeapLimit;
}

// A limit from the options wins over an inferred one, and that over the problem's own;
// inferTimeLimit therefore has no effect when the option is given.
double Session::timeLimit() const {
  if (options_.timeLimit) return *options_.timeLimit;
  return inferredTimeLimit_ ? *inferredTimeLimit_ : problem_.limits.timeLimit;
}

Limits Session::submissionLimits() const {
  Limits limits;
  limits.cpuSeconds = timeLimit() * problem_.limits.timeLimitToTle;
  // Wall time is for programs that wait; twice the CPU bound leaves room on a loaded machine.
  limits.wallSeconds = 2 * timeLimit() * problem_.limits.timeLimitToTle;
  // Limits are in bytes, the problem's values in MiB: 256 << 20 is 268435456.
  limits.memoryBytes = problem_.limits.memoryMiB << 20;
  limits.outputBytes = problem_.limits.outputMiB << 20;
  // Room for the threads of a runtime; a fork bomb meets it in a moment.
  limits.processes = 64;
  return limits;
}

Limits Session::judgeLimits() const {
  const ProblemLimits& given = problem_.limits;
  Limits limits;
  limits.cpuSeconds = given.validationTime;
  limits.wallSeconds = given.validationTime * 2;
  limits.memoryBytes = given.validationMemoryMiB << 20;
  // At least the submissions' output limit: an interactive run's submission is started under
  // the file size limit of the runner that pairs it with the interactor, and cannot raise it.
  limits.outputBytes = std::max(given.validationOutputMiB, given.outputMiB) << 20;
  return limits;
}

Limits Session::generatorLimits() const {
  Limits limits = judgeLimits();
  limits.outputBytes = 1ll << 30;
  return limits;
}

bool Session::printsCrLf(const Program& program) const {
  return commands_->at(program.name).crlfOutput;
}

BoxPaths Session::programPaths(const Program& program) const {
  BoxPaths paths;
  paths.readOnly = commands_->at(program.name).readOnly;
  return paths;
}

bool Session::handsCrLf(const Program& validator) const {
  return problem_.lfTests && validator.usesKorvane && !validator.readsLf;
}

// A validator that crashes, hits a limit or ends with an unknown code is returned as broken, not
// thrown, so the caller decides what it means. The files of the run have fixed names in work, so
// two runs at the same time must not share that folder.
ValidatorVerdict Session::validate(const Program& validator, const fs::path& input,
                                   const fs::path& work, const fs::path& constraints,
                                   const fs::path& positions,
                                   const std::vector<std::string>& groupArguments) const {
  RunSpec spec;
  spec.argv = command(validator);
  spec.argv.insert(spec.argv.end(), groupArguments.begin(), groupArguments.end());
  // A validator that does not write constraints is run without the option, and the caller's path
  // is ignored without notice. The positions file below is handled the same way for validators
  // that do not use korvane.
  if (!constraints.empty() && validator.writesConstraints) {
    spec.argv.push_back("--constraints_file");
    spec.argv.push_back(constraints.string());
  }
  if (!positions.empty() && validator.usesKorvane) {
    spec.argv.push_back("--positions_file");
    spec.argv.push_back(positions.string());
  }
  spec.stdinPath = input.string();
  if (handsCrLf(validator)) {
    const std::string lf = readFile(input);
    std::string crlf;
    // The extra eighth is room for one line end in every eight bytes. It only saves reallocations:
    // a test with shorter lines still fits, as the string grows.
    crlf.reserve(lf.size() + lf.size() / 8);
    for (const char c : lf) {
      if (c == '\n') crlf += '\r';
      crlf += c;
    }
    // The converted text goes to a copy in work, so the test itself keeps its LF line ends.
    spec.stdinPath = (work / "validator.in").string();
    writeFileAtomically(spec.stdinPath, crlf);
  }
  spec.stdoutPath = (work / "validator.out").string();
  spec.stderrPath = (work / "validator.err").string();
  spec.workDir = validatorFolder(commands_->at(validator.name), work).string();
  spec.limits = judgeLimits();
  spec.boxed = true;
  spec.box = programPaths(validator);
  // The constraints file is written beside the validator's own folder.
  if (spec.workDir != work.string()) spec.box.writable.push_back(work.string());
  spec.capAddressSpace = capsAddressSpace(validator);
  const RunResult run = runProcess(spec);
  // A Windows validator's verdict line as a Linux one prints it.
  const std::string printed = readFile(spec.stdoutPath);
  const std::string output = printsCrLf(validator) ? lfLineEnds(printed) : printed;
  const bool checktestdata = validator.language == Language::checktestdata;
  // checktestdata says why on its standard error, last.
  const std::string line = checktestdata ? lastLine(readFile(spec.stderrPath)) : firstLine(output);
  // An exit code means something only if the program started and ended by itself; a run killed by
  // a signal falls through to broken.
  if (run.startError.empty() && run.exited) {
    const int code = run.exitCode;
    const bool korvane = validator.usesKorvane;
    const ValidatorCodes codes = validatorCodes(validator);
    // A korvane validator may use either set of codes, so 0 and 42 both mean valid from it. From a
    // validator of the plain package format, 0 matches neither code and makes it broken.
    if (code == codes.valid || (korvane && code == korvaneValid))
      return {ValidatorVerdict::valid, line, output};
    if (code == codes.invalid || (korvane && code == korvaneInvalid))
      return {ValidatorVerdict::invalid, line, output};
  }
  // The reason comes first and the validator's own line, if any, after it, as in "exit code 1: "
  // followed by that line.
  return {ValidatorVerdict::broken,
          describeJuryEnd(run, spec.limits) + (line.empty() ? "" : ": " + line), output};
}

ValidatorCodes validatorCodes(const Program& validator) {
  if (validator.language == Language::checktestdata) return {0, 1};
  return {korvane_judge::kFormatAccepted, korvane_judge::kFormatRejected};
}

// Only describes the run and prepares its files; the caller starts it, and may change the limits
// first, as answer does.
RunSpec Session::submissionRun(const Program& program, const fs::path& input,
                               const fs::path& work) const {
  RunSpec spec;
  spec.argv = command(program);
  spec.stdinPath = input.string();
  spec.stdoutPath = (work / "output").string();
  spec.stderrPath = (work / "error").string();
  spec.workDir = work.string();
  spec.limits = submissionLimits();
  spec.boxed = true;
  spec.box = programPaths(program);
  spec.capAddressSpace = capsAddressSpace(program);
  if (!problem_.inputFile.empty()) {
    // A folder of its own, so that the submission's file names meet none of the run's.
    const fs::path files = work / "files";
    std::error_code error;
    // Files left from an earlier run in the same work folder must go: an old output file could
    // pass for this run's output.
    fs::remove_all(files, error);
    fs::create_directory(files, error);
    // The copy is skipped when the folder could not be made, so the one check below reports either
    // failure.
    if (!error) fs::copy_file(input, files / problem_.inputFile, error);
    if (error) throw Failure("cannot copy " + input.string() + " for a run: " + error.message());
    // The submission meets the end of its standard input at once, so one that reads there instead
    // of from the file does not wait.
    spec.stdinPath = "/dev/null";
    spec.workDir = files.string();
  }
  return spec;
}

fs::path Session::submissionOutput(const fs::path& work) const {
  // These paths must stay the same as those submissionRun sets up: "output" for standard output,
  // "files" for the working folder.
  return problem_.outputFile.empty() ? work / "output" : work / "files" / problem_.outputFile;
}

void Session::answer(const fs::path& input, const fs::path& answer, const std::string& testName,
                     const fs::path& work, const Program* solution) const {
  const Program& reference = solution ? *solution : problem_.reference().program;
  RunSpec spec = submissionRun(reference, input, work);
  // The reference solution is not held to the submissions' time limit. A limit of 1 s with a
  // factor of 1.5 gives 3 s of wall time, raised here to 10 s; one of 5 s with a factor of 2 gives
  // 20 s, which stays. CPU time gets the same bound.
  spec.limits.wallSeconds = std::max(spec.limits.wallSeconds, 10.0);
  spec.limits.cpuSeconds = spec.limits.wallSeconds;
  const RunResult run = runProcess(spec);
  const std::string failure =
      "the reference solution " + reference.name + " fails on " + testName + ": ";
  // The run's end is checked before its output, as a program that failed halfway may have left
  // part of an answer.
  if (run.failed()) throw Failure(failure + describeEnd(run));
  const fs::path output = submissionOutput(work);
  if (!fs::is_regular_file(output)) throw Failure(failure + "it wrote no " + problem_.outputFile);
  std::error_code error;
  fs::copy_file(output, answer, fs::copy_options::overwrite_existing, error);
  if (error) throw Failure("cannot write " + answer.string() + ": " + error.message());
}

void Session::place(const fs::path& staged, const fs::path& target) {
  std::error_code error;
  // A rename puts the whole file in place in one step, replacing an older one, but works only
  // within one file system, so the staging area must be on the target's.
  fs::rename(staged, target, error);
  if (error) throw Failure("cannot move " + staged.string() + " into place: " + error.message());
  guard_.placed(target);
}

void Session::writeTogether(const std::vector<std::pair<fs::path, std::string>>& files) {
  writeFilesTogether(files);
  // The files are reported only after all are written: if writeFilesTogether throws, the guard is
  // told of none.
  for (const auto& file : files) guard_.placed(file.first);
}

void Session::retire(const fs::path& file) {
  std::error_code error;
  // Removing a file that does not exist is no error for fs::remove, so retiring it twice does no
  // harm.
  fs::remove(file, error);
  if (error) throw Failure("cannot remove " + file.string() + ": " + error.message());
  guard_.placed(file);
}

void Session::makeFolder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) throw Failure("cannot make " + folder.string() + ": " + error.message(), 2);
  guard_.placed(folder);
}

std::string Session::undoForeignChanges() {
  constexpr std::size_t shown = 10;
  const std::vector<std::string> changes = guard_.undoForeignChanges();
  if (changes.empty()) return "";
  std::string message =
      "a program wrote into data/ behind the command, which changes it only by renaming its own "
      "files into place:";
  // At most ten changes are listed: of 13, the message shows ten and ends with "and 3 more".
  for (std::size_t i = 0; i < changes.size() && i < shown; ++i) message += "\n  " + changes[i];
  if (changes.size() > shown) {
    message += "\n  and " + std::to_string(changes.size() - shown) + " more";
  }
  return message;
}

void Session::refuseForeignChanges() {
  // The changes are undone before the failure is thrown, so the command does not leave them behind
  // when it stops here.
  const std::string changes = undoForeignChanges();
  if (!changes.empty()) throw Failure(changes);
}

std::string firstLine(const std::string& text) {
  // Without a line feed, find gives npos and substr takes the whole text, so a last line without
  // an end, or an empty text, needs no case of its own.
  std::string line = text.substr(0, text.find('\n'));
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

std::string lastLine(const std::string& text) {
  // Line ends at the end are skipped first. In "a\nb\r\n\n" the last other character is b at index
  // 2 and the line feed before it is at 1, so the result is "b". A text of line ends only gives an
  // empty string.
  std::size_t end = text.find_last_not_of("\r\n");
  if (end == std::string::npos) return "";
  const std::size_t start = text.rfind('\n', end);
  const std::size_t begin = start == std::string::npos ? 0 : start + 1;
  return text.substr(begin, end + 1 - begin);
}

// The order matters: a program killed for a limit may also show a signal, so the limits are tested
// before the signal to name the cause. The exit code is left for a run that ended by itself.
std::string describeEnd(const RunResult& run) {
  if (!run.startError.empty()) return run.startError;
  if (run.interrupted) return "interrupted";
  if (run.processLimitHit) return "killed at the process limit";
  if (run.wallLimitHit) return "killed at the time limit";
  if (!run.exited) return "killed by signal " + std::to_string(run.termSignal);
  return "exit code " + std::to_string(run.exitCode);
}

std::string describeJuryEnd(const RunResult& run, const Limits& limits) {
  // juryLimitHit gives nothing for an interrupted run or one that never started, so those are
  // described by describeEnd.
  const std::string hit = juryLimitHit(run, limits);
  return hit.empty() ? describeEnd(run) : hit;
}

}  // namespace korvane_problem
