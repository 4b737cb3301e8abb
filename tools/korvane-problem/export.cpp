// export: the problem folder as a package of the ICPC/Kattis format in one of its versions, with
// the korvane programs as sources a judge builds, the tests in the format's line ends, and
// standard-input twins of file-based submissions. The package is written beside the target and
// renamed into place only after its own validators, built as a judge builds them, accepted every
// test and rejected every invalid test, one of them at least and every korvane one.
#include <unistd.h>

#include <cstdio>
#include <set>

#include "commands.h"
#include "companions.h"
#include "diagnostics.h"
#include "export_groups.h"
#include "export_programs.h"
#include "export_text.h"
#include "export_yaml.h"
#include "korvane_judge.h"
#include "parallel.h"
#include "programs.h"

namespace korvane_problem {
namespace {

// The folder that becomes the package: hidden beside the target, removed unless committed.
class Staging {
 public:
  // A sibling of the target lies in the same file system, so the later rename needs no copying:
  // /a/pkg is staged in /a/.pkg.export and the process id. Leftovers under that name are cleared
  // first.
  explicit Staging(const fs::path& target)
      : target_(target),
        path_(target.parent_path() /
              ("." + target.filename().string() + ".export" + std::to_string(getpid()))) {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
    fs::create_directories(path_);
  }
  // Also runs when a Failure passes through, so a failed export leaves no half package behind.
  ~Staging() {
    std::error_code ignored;
    if (!committed_) fs::remove_all(path_, ignored);
  }
  Staging(const Staging&) = delete;
  Staging& operator=(const Staging&) = delete;
  const fs::path& path() const { return path_; }
  // committed_ is set last: if the rename fails, the destructor still removes the staging folder.
  void commit() {
    std::error_code error;
    // fs::remove takes away a folder only when it is empty. If the target has filled since the
    // start its files stay, the rename fails and commit throws.
    if (fs::exists(target_)) fs::remove(target_, error);  // empty, as checked at the start
    fs::rename(path_, target_, error);
    if (error) throw Failure("cannot rename the package to " + target_.string());
    committed_ = true;
  }

 private:
  fs::path target_;
  fs::path path_;
  bool committed_ = false;
};

// A program of the package as the check runs it.
struct PackageProgram {
  // Points into the problem, which must outlive this record.
  const Program* program;
  // For an input validator shipped as a single file, this is the path of that file.
  fs::path folder;  // in the package
  bool inputValidator;
  // Empty until buildPrograms fills it.
  std::vector<std::string> command;
};

// A test that the package's input validators judge: the file in the package's line ends, and for
// an invalid test the verdict line its .verdict file gives.
struct CheckedTest {
  std::string name;
  fs::path file;
  bool valid;
  std::optional<std::string> verdict;
  TestSettings settings;  // its group's, as in the problem folder
};

class Exporter {
 public:
  Exporter(const Session& session, const std::string& format, const fs::path& package,
           const std::string& shortName)
      : session_(session),
        problem_(session.problem()),
        format_(format),
        package_(package),
        shortName_(shortName) {}

  void write() {
    writeFileAtomically(package_ / "problem.yaml", exportedYaml(problem_, format_, diagnostics_));
    // legacy has no time limit in problem.yaml: .timelimit keeps one, as DOMjudge reads it.
    if (format_ == "legacy" && problem_.limits.timeLimitGiven) {
      char seconds[32];
      std::snprintf(seconds, sizeof seconds, "%g\n", problem_.limits.timeLimit);
      writeFileAtomically(package_ / ".timelimit", seconds);
    }
    writeStatement();
    writeTests();
    writePrograms();
    writeSubmissions();
    if (fs::is_directory(problem_.root / "attachments")) {
      copyTree(problem_.root / "attachments", package_ / "attachments");
    }
  }

  void check() {
    buildPrograms();
    std::vector<std::pair<const PackageProgram*, const CheckedTest*>> runs;
    for (const PackageProgram& program : programs_) {
      if (!program.inputValidator) continue;
      for (const CheckedTest& test : tests_) runs.push_back({&program, &test});
    }
    std::vector<Judged> judged(runs.size());
    runParallel(runs.size(), session_.options().jobs, [&](std::size_t i) {
      judged[i] = judge(*runs[i].first, *runs[i].second, "export-check-" + std::to_string(i));
    });
    // An invalid test needs one validator to reject it: those not on korvane may each check a
    // part of the input.
    std::set<const CheckedTest*> rejected;
    for (std::size_t i = 0; i < runs.size(); ++i) {
      if (judged[i].rejects) rejected.insert(runs[i].second);
    }
    std::string message;
    for (std::size_t i = 0; i < runs.size(); ++i) {
      const Judged& j = judged[i];
      if (j.fault.empty() || (j.partial && rejected.count(runs[i].second))) continue;
      message += "\n  " + j.fault;
    }
    if (!message.empty()) {
      throw Failure(
          "the package's input validators, built as a judge builds them, judge tests wrongly:" +
          message);
    }
  }

  const Diagnostics& diagnostics() const { return diagnostics_; }
  std::size_t validTests() const { return validTests_; }
  std::size_t invalidTests() const { return tests_.size() - validTests_; }

 private:
  void writeStatement() {
    const fs::path& from = problem_.statement;
    const std::vector<fs::path> files = filesBelow(from, "");
    if (files.empty()) {
      throw Failure(relativeName(from, problem_.root) + "/ holds no problem statement", 2);
    }
    // LaTeX made from Markdown where the version's tools read only LaTeX: legacy, and BAPCtools'
    // 2025-09.
    const bool latex = format_ != "2023-07-draft";
    const fs::path folder = package_ / (format_ == "legacy" ? "problem_statement" : "statement");
    for (const fs::path& file : files) {
      const std::string name = relativeName(file, from);
      const fs::path target = folder / name;
      if (file.extension() != ".md" || format_ != "legacy") copyTree(file, target);
      if (file.extension() != ".md" || !latex) continue;
      // problem.<language>.md: its LaTeX form, unless the folder has one of its own.
      const fs::path tex = fs::path(file).replace_extension(".tex");
      if (fs::exists(tex)) continue;
      const std::string language = fs::path(file).stem().extension().string();
      fs::create_directories(target.parent_path());
      writeFileAtomically(
          fs::path(target).replace_extension(".tex"),
          latexStatement(readFile(file),
                         problemName(problem_, language.substr(language.empty() ? 0 : 1))));
    }
  }

  std::string tested(const std::string& bytes) const {
    return problem_.lfTests ? bytes : icpcLineEnds(bytes);
  }

  void writeTests() {
    for (const Test& test : problem_.tests()) {
      if (!fs::exists(test.answer())) {
        throw Failure("data/" + test.name + " has no answer file: run generate first", 2);
      }
    }
    for (const char* group : {"sample", "secret"}) {
      for (const fs::path& file : filesBelow(problem_.data() / group, "")) {
        const fs::path target = package_ / "data" / relativeName(file, problem_.data());
        if (file.extension() == ".in") {
          fs::create_directories(target.parent_path());
          writeFileAtomically(target, tested(readFile(file)));
          tests_.push_back({printable(relativeName(target, package_)), target, true, std::nullopt,
                            problem_.groups.settingsOf(file)});
        } else if (file.extension() == ".ans" && blankAnswers()) {
          fs::create_directories(target.parent_path());
          writeFileAtomically(target, "");
        } else if (file.extension() != ".verdict" && !isSettingsFile(problem_, file)) {
          copyTree(file, target);
        }
      }
    }
    writeDownloads();
    writeOutputTests();
    validTests_ = tests_.size();
    // Invalid tests: in the package where the version has them, else only checked.
    const fs::path invalid = format_ == "2025-09" ? package_ / "data" / "invalid_input"
                                                  : session_.scratch().fresh("export-invalid");
    for (const Test& test : problem_.invalidTests()) {
      const fs::path target =
          invalid / (relativeName(test.input, problem_.data() / "invalid_input"));
      fs::create_directories(target.parent_path());
      writeFileAtomically(target, tested(readFile(test.input)));
      const fs::path verdict = fs::path(test.input).replace_extension(".verdict");
      tests_.push_back(
          {"data/" + test.name + ".in", target, false,
           fs::exists(verdict) ? std::optional<std::string>(readFile(verdict)) : std::nullopt,
           test.settings});
    }
    for (const auto& [name, text] :
         exportedGroupFiles(problem_, format_, format_ == "2025-09", diagnostics_)) {
      fs::create_directories((package_ / "data" / name).parent_path());
      writeFileAtomically(package_ / "data" / name, text);
    }
  }

  // 2025-09: the tests of answers and outputs, in the package's line ends, which BAPCtools checks;
  // their inputs are valid tests for the package's own check.
  void writeOutputTests() {
    if (format_ != "2025-09") return;
    for (const char* folder : outputTestFolders) {
      for (const fs::path& file : filesBelow(problem_.data() / folder, "")) {
        const std::string extension = file.extension().string();
        if (extension != ".in" && extension != ".ans" && extension != ".out") continue;
        const fs::path target = package_ / "data" / relativeName(file, problem_.data());
        fs::create_directories(target.parent_path());
        writeFileAtomically(target, tested(readFile(file)));
        if (extension == ".in") {
          tests_.push_back({printable(relativeName(target, package_)), target, true, std::nullopt,
                            problem_.groups.settingsOf(file)});
        }
      }
    }
  }

  // 2025-09: a sample shown as an interaction has its files for download beside it, the input and
  // the answer as the package holds them.
  void writeDownloads() {
    if (format_ != "2025-09") return;
    for (const Test& test : problem_.tests()) {
      if (!fs::exists(fs::path(test.input).replace_extension(".interaction"))) continue;
      const fs::path target = package_ / "data" / test.name;
      writeFileAtomically(target.string() + ".in.download", readFile(target.string() + ".in"));
      writeFileAtomically(target.string() + ".ans.download", readFile(target.string() + ".ans"));
    }
  }

  // A korvane interactor never reads the answer files: the package's are empty, as the format's
  // tools expect of an interactive problem.
  bool blankAnswers() const {
    return problem_.interactive && problem_.outputValidator &&
           problem_.outputValidator->usesKorvane;
  }

  void writePrograms() {
    const PackageKit kit{session_.options().korvaneInclude, adaptersFolder()};
    // A korvane validator of CR LF gets each LF of the package's tests as CR LF.
    for (const Program& validator : problem_.inputValidators) {
      const bool folder = shipsAsSource(validator) || fs::is_directory(validator.source);
      const fs::path target = package_ / "input_validators" /
                              (folder ? fs::path(validator.name).filename() : fs::path());
      writePackageProgram(validator, PackageRole::inputValidator, validator.readsLf, target, kit);
      programs_.push_back(
          {&validator, folder ? target : target / validator.source.filename(), true, {}});
    }
    // BAPCtools' answer validators, in 2025-09 beside its tests of answers.
    for (const Program& validator : problem_.answerValidators) {
      if (format_ != "2025-09") break;
      const bool folder = shipsAsSource(validator) || fs::is_directory(validator.source);
      writePackageProgram(validator, PackageRole::inputValidator, validator.readsLf,
                          package_ / "answer_validators" /
                              (folder ? fs::path(validator.name).filename() : fs::path()),
                          kit);
    }
    if (!problem_.outputValidator) return;
    const fs::path target = format_ == "legacy"    ? package_ / "output_validators" / shortName_
                            : format_ == "2025-09" ? package_ / "output_validator"
                                                   : package_ / "output_validator" / shortName_;
    writePackageProgram(
        *problem_.outputValidator,
        problem_.interactive ? PackageRole::interactor : PackageRole::outputValidator, false,
        target, kit);
    programs_.push_back({&*problem_.outputValidator, target, false, {}});
  }

  // A submission set aside is left out: BAPCtools' own export leaves it out, and a judge would run
  // it.
  void writeSubmissions() {
    const fs::path from = problem_.root / "submissions";
    for (const fs::path& file : filesBelow(from, "")) {
      const std::string name = relativeName(file, from);
      if (isSetAside(name)) continue;
      const fs::path target = package_ / "submissions" / name;
      if (problem_.inputFile.empty()) {
        copyTree(file, target);
        continue;
      }
      fs::create_directories(target.parent_path());
      writeFileAtomically(target, standardTwin(readFile(file), "submissions/" + name,
                                               problem_.inputFile, problem_.outputFile));
    }
  }

  // Builds the package's programs in a copy, as a judge would: a source folder by its build
  // script; any other program as the tool builds it.
  void buildPrograms() {
    std::vector<const Program*> others;
    for (const PackageProgram& program : programs_) {
      if (!shipsAsSource(*program.program)) others.push_back(program.program);
    }
    Commands built;
    if (!others.empty()) {
      BuildSettings settings;
      const Options& options = session_.options();
      settings.cache = options.cache ? *options.cache : problem_.root / ".korvane" / "cache";
      settings.korvaneHeader = options.korvaneInclude;
      settings.jobs = options.jobs;
      built = korvane_problem::buildPrograms(others, settings);
    }
    runParallel(programs_.size(), session_.options().jobs, [&](std::size_t i) {
      PackageProgram& program = programs_[i];
      if (!shipsAsSource(*program.program)) {
        program.command = commandLine(built.at(program.program->name), 0);
        return;
      }
      const fs::path copy = session_.scratch().fresh("export-build-" + std::to_string(i)) / "p";
      copyTree(program.folder, copy);
      RunSpec spec;
      spec.argv = {"sh", (copy / "build").string()};
      spec.stdoutPath = (copy.parent_path() / "build.log").string();
      spec.stderrPath = spec.stdoutPath;
      spec.limits.wallSeconds = 300;
      const RunResult run = runProcess(spec);
      if (run.failed()) {
        throw Failure(relativeName(program.folder, package_) + "/build fails (" + describeEnd(run) +
                      "):\n" + readFile(spec.stdoutPath));
      }
      program.command = {(copy / "run").string()};
    });
  }

  // One test through one input validator of the package.
  struct Judged {
    std::string fault;     // empty when it judges as it must
    bool rejects = false;  // an invalid test, rejected
    bool partial = false;  // an invalid test accepted by a validator not on korvane
  };
  Judged judge(const PackageProgram& validator, const CheckedTest& test,
               const std::string& scratchName) const {
    const fs::path work = session_.scratch().fresh(scratchName);
    RunSpec spec;
    spec.argv = validator.command;
    for (const std::string& argument : validatorArguments(test.settings, *validator.program))
      spec.argv.push_back(argument);
    spec.stdinPath = test.file.string();
    spec.stdoutPath = (work / "validator.out").string();
    spec.stderrPath = (work / "validator.err").string();
    spec.workDir = work.string();
    spec.limits = session_.judgeLimits();
    const RunResult run = runProcess(spec);
    const std::string output = readFile(spec.stdoutPath);
    const std::string name = relativeName(validator.folder, package_);
    const ValidatorCodes codes = validatorCodes(*validator.program);
    const int expected = test.valid ? codes.valid : codes.invalid;
    const bool ended = run.startError.empty() && run.exited;
    if (!ended || run.exitCode != expected) {
      Judged wrong;
      wrong.fault = test.name + ": " + name + " gives " + describeEnd(run) + ", not exit code " +
                    std::to_string(expected) +
                    (firstLine(output).empty() ? "" : " (" + firstLine(output) + ")");
      wrong.partial =
          !test.valid && ended && run.exitCode == codes.valid && !shipsAsSource(*validator.program);
      return wrong;
    }
    if (test.verdict && shipsAsSource(*validator.program) && output != *test.verdict) {
      return {test.name + ": " + name + " printed \"" + firstLine(output) + "\", expected \"" +
                  firstLine(*test.verdict) + "\" (the .verdict file, byte for byte)",
              true, false};
    }
    return {"", !test.valid, false};
  }

  const Session& session_;
  const Problem& problem_;
  std::string format_;
  fs::path package_;
  std::string shortName_;
  Diagnostics diagnostics_;
  std::vector<CheckedTest> tests_;
  std::size_t validTests_ = 0;
  std::vector<PackageProgram> programs_;
};

// <out>.zip, the package at the archive's root, written to a temporary file beside it, whose path
// is returned.
fs::path writeZip(const Session& session, const fs::path& package, const fs::path& zip) {
  const fs::path temporary =
      zip.parent_path() / ("." + zip.filename().string() + ".tmp" + std::to_string(getpid()));
  std::error_code ignored;
  // zip would add to an archive already there, so a leftover of the same name must go first.
  fs::remove(temporary, ignored);
  RunSpec spec;
  // Running in the package folder with "." puts its files at the archive's root. The temporary
  // path must therefore be absolute, which targetFolder sees to.
  spec.argv = {"zip", "-qr", "-X", temporary.string(), "."};
  spec.workDir = package.string();
  spec.stderrPath = (session.scratch().path() / "zip.err").string();
  const RunResult run = runProcess(spec);
  if (run.failed()) {
    fs::remove(temporary, ignored);
    const std::string log = fs::exists(spec.stderrPath) ? readFile(spec.stderrPath) : "";
    throw Failure("cannot write " + zip.string() + ": zip " + describeEnd(run) +
                  (log.empty() ? "" : ": " + firstLine(log)));
  }
  return temporary;
}

fs::path targetFolder(const std::string& argument) {
  fs::path target = fs::absolute(argument).lexically_normal();
  // A trailing slash leaves an empty file name: "out/" becomes /cwd/out. Without this step the
  // short name would be empty and the staging folder would land inside the target.
  if (target.filename().empty()) target = target.parent_path();
  std::error_code error;
  // Accepts a path that does not exist or an empty folder; a plain file is refused like a filled
  // folder.
  if (fs::exists(target, error) && (!fs::is_directory(target) || !fs::is_empty(target, error))) {
    throw Failure(argument + " exists and is not empty", 2);
  }
  return target;
}

}  // namespace

int exportCommand(Session& session) {
  const Options& options = session.options();
  if (options.arguments.size() != 1) {
    throw Failure(
        "usage: korvane-problem export [--format legacy|2023-07-draft|2025-09] [--zip] <out-dir>",
        2);
  }
  if (!isExportFormat(options.format)) {
    throw Failure(
        "--format " + options.format + ": the versions are legacy, 2023-07-draft and 2025-09", 2);
  }
  const fs::path target = targetFolder(options.arguments[0]);
  Staging staging(target);
  Exporter exporter(session, options.format, staging.path(), target.filename().string());
  exporter.write();
  exporter.diagnostics().print();
  exporter.check();
  const fs::path zip = target.string() + ".zip";
  const fs::path zipped = options.zip ? writeZip(session, staging.path(), zip) : fs::path();
  std::error_code error;
  try {
    staging.commit();
  } catch (const Failure&) {
    if (!zipped.empty()) fs::remove(zipped, error);
    throw;
  }
  if (!zipped.empty()) fs::rename(zipped, zip, error);
  if (error) throw Failure("cannot rename the archive to " + zip.string());
  std::printf(
      "exported %s in version %s to %s%s: %zu tests and %zu invalid tests judged by its own "
      "input validators\n",
      session.problem().name.c_str(), options.format.c_str(), target.c_str(),
      options.zip ? (" and " + target.string() + ".zip").c_str() : "", exporter.validTests(),
      exporter.invalidTests());
  return 0;
}

}  // namespace korvane_problem
