#include "build.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "companions.h"
#include "diagnostics.h"
#include "parallel.h"
#include "process.h"
#include "session.h"

namespace korvane_problem {
namespace {

struct Plan {
  const Program* program;
  Launch launch;
  fs::path built;  // in the cache; empty: nothing to build
};

std::vector<std::string> absoluteSources(const Program& program) {
  std::vector<std::string> sources;
  for (const fs::path& file : program.files) sources.push_back(fs::absolute(file).string());
  return sources;
}

bool executable(const fs::path& file) { return access(file.c_str(), X_OK) == 0; }

bool isExecutableFile(const fs::path& file) {
  std::error_code error;
  return fs::is_regular_file(file, error) && executable(file);
}

// The key leaves out where the problem lies: the same sources anywhere share one build.
std::string keyOf(const Program& program, const std::string& header) {
  const LanguageRow& row = languageRow(program.language);
  Hasher key;
  key.add(row.code);
  for (const std::vector<std::string>& step : row.compile) {
    for (const std::string& word : step) key.add(word);
  }
  const bool folder = fs::is_directory(program.source);
  for (const fs::path& file : program.files) {
    key.add(folder ? relativeName(file, program.source) : file.filename().string());
    key.add(executable(file) ? "x" : "-");  // a build script's own
    key.add(readFile(file));
  }
  if (program.language == Language::cpp) key.add(header);
  return key.hex();
}

// The ready-made program of that name in the folder: <name>, else <name>.exe (a Windows build).
fs::path givenProgram(const Program& program, const fs::path& folder) {
  for (const char* ending : {"", ".exe"}) {
    const fs::path file = folder / (program.name + ending);
    std::error_code error;
    if (fs::is_regular_file(file, error)) return fs::absolute(file).lexically_normal();
  }
  throw Failure("--programs " + folder.string() + " holds no " + program.name + " (nor " +
                    program.name + ".exe)",
                2);
}

Plan planFor(const Program& program, const BuildSettings& settings, const std::string& header,
             const std::string& checktestdata) {
  const LanguageRow& row = languageRow(program.language);
  Plan plan{&program, {}, {}};
  if (!settings.given.empty()) {
    const fs::path given = givenProgram(program, settings.given);
    plan.launch.line = {given.string()};
    plan.launch.crlfOutput = given.extension() == ".exe";
    return plan;
  }
  std::error_code error;
  switch (program.language) {
    case Language::checktestdata:
      plan.launch.line = {checktestdata, fs::absolute(program.source).string()};
      return plan;
    case Language::buildRun:
      plan.built = settings.cache / keyOf(program, header);
      plan.launch.line = {fs::absolute(plan.built / "run").string()};
      plan.launch.readOnly = {fs::absolute(plan.built).string()};
      plan.launch.files = plan.launch.readOnly.front();
      return plan;
    default:
      break;
  }
  if (!row.compile.empty()) plan.built = settings.cache / keyOf(program, header);
  const std::string binary = plan.built.empty() ? "" : fs::absolute(plan.built).string();
  plan.launch.line = expandLine(row.run, {}, program.entry, binary, "", -1);
  plan.launch.ownHeapLimit = row.ownHeapLimit;
  if (fs::is_directory(program.source, error))
    plan.launch.files = fs::absolute(program.source).lexically_normal().string();
  if (plan.built.empty() && !plan.launch.files.empty()) plan.launch.readOnly = {plan.launch.files};
  return plan;
}

// A built program of the cache is found by its name, the hash of what it was built from, and
// anything that can write to the cache (a program run from it, say) could replace it: its bytes
// (each file's, for a folder) are checked against the digest written beside it when it was built.
fs::path digestFile(const fs::path& built) { return built.string() + ".digest"; }

std::string digestOf(const fs::path& built) {
  Hasher hash;
  std::uintmax_t size = 0;
  if (fs::is_directory(built)) {
    for (const fs::path& file : filesBelow(built, "")) {
      hash.add(relativeName(file, built));
      hash.add(executable(file) ? "x" : "-");
      size += hash.addFile(file);
    }
  } else {
    size = hash.addFile(built);
  }
  return hash.hex() + " " + std::to_string(size) + "\n";
}

// The cached build is the one built: there, with its digest (an older cache's build has none,
// and is built again), and its bytes those of the digest. A changed one is warned of.
bool builtIntact(const Plan& plan) {
  std::error_code error;
  if (!fs::exists(plan.built, error) || !fs::exists(digestFile(plan.built), error)) return false;
  if (readFile(digestFile(plan.built)) == digestOf(plan.built)) return true;
  warn("the build cache's " + plan.program->name + ", " + plan.built.string() +
       ", changed since it was built: built again");
  fs::remove_all(plan.built, error);
  return false;
}

// Runs one step of a build in its folder: nothing when it succeeds, or else why it failed (": "
// and why it could not start, if so) and the lines it printed.
std::optional<std::string> runStep(const std::vector<std::string>& argv, const fs::path& folder,
                                   const fs::path& log) {
  RunSpec spec;
  spec.argv = argv;
  spec.workDir = folder.string();
  spec.stdoutPath = log.string();
  spec.stderrPath = log.string();
  spec.limits.wallSeconds = 300;
  const RunResult result = runProcess(spec);
  std::error_code ignored;
  const std::string messages = fs::exists(log, ignored) ? readFile(log) : "";
  fs::remove(log, ignored);
  if (!result.failed()) return std::nullopt;
  return (result.startError.empty() ? "" : ": " + result.startError) + "\n" + messages;
}

// Builds into folder: the output file of a compiled language, or the folder program/ of a build
// script, at output. The empty text, or why it failed.
std::string buildIn(const Plan& plan, const fs::path& folder, const BuildSettings& settings,
                    fs::path& output) {
  const Program& program = *plan.program;
  const fs::path log = folder / "build.log";
  if (program.language != Language::buildRun) {
    const LanguageRow& row = languageRow(program.language);
    output = folder / row.output;
    for (const std::vector<std::string>& step : row.compile) {
      const std::vector<std::string> argv =
          expandLine(step, absoluteSources(program), program.entry, output.string(),
                     settings.korvaneHeader.string(), -1);
      if (const std::optional<std::string> failure = runStep(argv, folder, log))
        return "does not compile" + *failure;
    }
    return "";
  }
  output = folder / "program";
  std::error_code error;
  fs::copy(program.source, output, fs::copy_options::recursive, error);
  if (error) return "cannot be copied to build it: " + error.message() + "\n";
  if (fs::exists(output / "build")) {
    const fs::path build = output / "build";
    const std::vector<std::string> argv = executable(build)
                                              ? std::vector<std::string>{build.string()}
                                              : std::vector<std::string>{"sh", build.string()};
    if (const std::optional<std::string> failure = runStep(argv, output, log))
      return "does not build" + *failure;
  }
  if (!isExecutableFile(output / "run")) {
    return "has no executable run script" +
           std::string(fs::exists(output / "build") ? " after its build" : "") + "\n";
  }
  return "";
}

// checktestdata on the PATH, or else the one built from the kit beside the project into the
// cache; the empty text when neither is to be had.
std::string findChecktestdata(const BuildSettings& settings, std::string& why) {
  const char* path = std::getenv("PATH");
  std::string folders = path ? path : "";
  for (std::size_t start = 0; start <= folders.size();) {
    const std::size_t end = std::min(folders.find(':', start), folders.size());
    const fs::path candidate = fs::path(folders.substr(start, end - start)) / "checktestdata";
    if (end > start && isExecutableFile(candidate)) return candidate.string();
    start = end + 1;
  }
  const fs::path kit = checktestdataKit();
  std::error_code error;
  if (kit.empty() || !fs::exists(kit, error)) {
    why = "no checktestdata on the PATH, and no kit to build it from";
    return "";
  }
  const fs::path out = settings.cache / "checktestdata";
  fs::create_directories(out, error);
  // The kit's answer and log are this process's own: tools that share the cache ask at once.
  const std::string own = std::to_string(getpid());
  const fs::path printed = settings.cache / ("checktestdata-" + own + ".path");
  RunSpec spec;
  spec.argv = {"sh", kit.string(), out.string()};
  spec.stdoutPath = printed.string();
  spec.stderrPath = (settings.cache / ("checktestdata-" + own + ".log")).string();
  spec.limits.wallSeconds = 600;
  const RunResult result = runProcess(spec);
  const std::string binary = fs::exists(printed, error) ? firstLine(readFile(printed)) : "";
  fs::remove(printed, error);
  if (result.failed() || !isExecutableFile(binary)) {
    why = "no checktestdata on the PATH, and building it from " + kit.string() + " failed: see " +
          spec.stderrPath;
    return "";
  }
  fs::remove(spec.stderrPath, error);
  return binary;
}

// bin/<name>: a link to a binary that runs as it is, a launcher script of any other line.
void linkByName(const Plan& plan, const fs::path& bin) {
  const fs::path link = bin / plan.program->name;
  const std::vector<std::string> line = commandLine(plan.launch, 0);
  std::error_code error;
  fs::create_directories(link.parent_path(), error);
  const fs::path temporary = link.string() + ".tmp" + std::to_string(getpid());
  fs::remove(temporary, error);
  if (line.size() == 1 && fs::path(line[0]).is_absolute()) {
    fs::create_symlink(line[0], temporary, error);
  } else {
    std::string script = "#!/bin/sh\nexec";
    for (const std::string& word : line) {
      std::string quoted = "'";
      for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
      script += " " + quoted + "'";
    }
    script += " \"$@\"\n";
    try {
      writeFileAtomically(temporary, script);
    } catch (const Failure&) {
      error = std::make_error_code(std::errc::io_error);
    }
    if (!error)
      fs::permissions(temporary,
                      fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                          fs::perms::others_read | fs::perms::others_exec,
                      error);
  }
  if (!error) fs::rename(temporary, link, error);
  if (error) {
    fs::remove(temporary, error);
    warn("cannot make " + link.string() + " for " + plan.program->name);
  }
}

}  // namespace

std::vector<std::string> commandLine(const Launch& launch, long long memoryBytes) {
  return expandLine(launch.line, {}, "", "", "", memoryBytes);
}

std::vector<const Program*> allPrograms(const Problem& problem) {
  std::vector<const Program*> programs;
  for (const Program& p : problem.inputValidators) programs.push_back(&p);
  for (const Program& p : problem.answerValidators) programs.push_back(&p);
  if (problem.outputValidator) programs.push_back(&*problem.outputValidator);
  for (const Program& p : problem.generators) programs.push_back(&p);
  for (const Submission& s : problem.submissions) programs.push_back(&s.program);
  return programs;
}

Commands buildPrograms(const std::vector<const Program*>& programs, const BuildSettings& settings) {
  std::string header, checktestdata;
  const bool building = settings.given.empty();
  for (const Program* program : programs) {
    if (building && program->language == Language::cpp && header.empty()) {
      const fs::path file = settings.korvaneHeader / "korvane";
      if (!fs::exists(file)) {
        throw Failure("the korvane header " + file.string() +
                          " is missing: give its folder with --korvane-include",
                      2);
      }
      header = readFile(file);
    }
  }
  std::error_code error;
  fs::create_directories(settings.cache, error);
  if (error) throw Failure("cannot make the build cache " + settings.cache.string(), 2);
  for (const Program* program : programs) {
    if (!building || program->language != Language::checktestdata || !checktestdata.empty())
      continue;
    std::string why;
    checktestdata = findChecktestdata(settings, why);
    if (checktestdata.empty())
      throw Failure(program->name + " is a checktestdata script: " + why, 2);
  }

  std::vector<Plan> plans;
  for (const Program* program : programs)
    plans.push_back(planFor(*program, settings, header, checktestdata));
  std::vector<std::string> failures(plans.size());
  runParallel(plans.size(), settings.jobs, [&](std::size_t i) {
    const Plan& plan = plans[i];
    if (plan.built.empty() || builtIntact(plan)) return;
    const fs::path folder =
        plan.built.string() + ".build" + std::to_string(getpid()) + "-" + std::to_string(i);
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    fs::create_directories(folder, ignored);
    fs::path output;
    const std::string failure = buildIn(plan, folder, settings, output);
    if (failure.empty()) {
      // The digest first, so that a build never stands without the digest of its bytes; written
      // under this build's own name, since two programs of the same sources share one build.
      writeFileAtomically(digestFile(output), digestOf(output));
      fs::rename(digestFile(output), digestFile(plan.built), ignored);
      // A folder cannot be renamed over one left from a build of an older cache.
      if (fs::is_directory(output)) fs::remove_all(plan.built, ignored);
      fs::rename(output, plan.built, ignored);
    } else {
      failures[i] = plan.program->name + " " + failure;
    }
    fs::remove_all(folder, ignored);
  });
  std::string message;
  for (const std::string& failure : failures) message += failure;
  if (!message.empty()) throw Failure(message.substr(0, message.size() - (message.back() == '\n')));

  Commands commands;
  for (Plan& plan : plans) {
    plan.launch.line.insert(plan.launch.line.begin(), settings.launcher.begin(),
                            settings.launcher.end());
    commands[plan.program->name] = plan.launch;
    if (!settings.bin.empty()) linkByName(plan, settings.bin);
  }
  return commands;
}

}  // namespace korvane_problem
