#include "build.h"

#include <unistd.h>

#include <algorithm>

#include "parallel.h"
#include "process.h"

namespace korvane_problem {
namespace {

struct Plan {
  const Program* program;
  std::vector<std::string> compile;  // empty: nothing to build
  fs::path binary;
};

// Linked statically, as judges link: a run of a small program then costs half the time, which
// a dynamic one spends loading the C++ library.
std::vector<std::string> compilerLine(const Program& program, const BuildSettings& settings) {
  std::vector<std::string> line;
  if (program.language == Language::cpp) {
    line = {"g++", "-std=c++17", "-O2", "-pipe", "-static", "-I", settings.korvaneHeader.string()};
  } else {
    line = {"gcc", "-std=c11", "-O2", "-pipe", "-static"};
  }
  for (const fs::path& file : program.files) line.push_back(file.string());
  if (program.language == Language::c) line.push_back("-lm");
  return line;
}

Plan planFor(const Program& program, const BuildSettings& settings, const std::string& header) {
  if (program.language == Language::python) return {&program, {}, {}};
  std::vector<std::string> line = compilerLine(program, settings);
  // The key leaves out where the problem lies: the same sources anywhere share one binary.
  Hasher key;
  std::vector<std::string> places = {settings.korvaneHeader.string()};
  for (const fs::path& file : program.files) places.push_back(file.string());
  for (const std::string& word : line) {
    if (std::find(places.begin(), places.end(), word) == places.end()) key.add(word);
  }
  for (const fs::path& file : program.files) {
    key.add(file.filename().string());
    key.add(readFile(file));
  }
  if (program.language == Language::cpp) key.add(header);
  return {&program, line, settings.cache / key.hex()};
}

// A binary of the cache is found by its name, the hash of what it was built from, and anything
// that can write to the cache (a program run from it, say) could replace it: its bytes are
// checked against the digest written beside it when it was built.
fs::path digestFile(const fs::path& binary) { return binary.string() + ".digest"; }

std::string digestOf(const fs::path& binary) {
  Hasher hash;
  const std::uintmax_t size = hash.addFile(binary);
  return hash.hex() + " " + std::to_string(size) + "\n";
}

// The cached binary is the one built: there, with its digest (an older cache's binary has none,
// and is built again), and its bytes those of the digest. A changed one is warned of.
bool builtIntact(const Plan& plan) {
  std::error_code error;
  if (!fs::exists(plan.binary, error) || !fs::exists(digestFile(plan.binary), error)) return false;
  if (readFile(digestFile(plan.binary)) == digestOf(plan.binary)) return true;
  warn("the build cache's " + plan.program->name + ", " + plan.binary.string() +
       ", changed since it was built: built again");
  return false;
}

std::vector<std::string> pythonCommand(const Program& program) {
  fs::path entry = program.files.front();
  for (const fs::path& file : program.files) {
    if (file.filename() == "main.py") entry = file;
  }
  return {"python3", fs::absolute(entry).string()};
}

}  // namespace

std::vector<const Program*> allPrograms(const Problem& problem) {
  std::vector<const Program*> programs;
  for (const Program& p : problem.inputValidators) programs.push_back(&p);
  if (problem.outputValidator) programs.push_back(&*problem.outputValidator);
  for (const Program& p : problem.generators) programs.push_back(&p);
  for (const Submission& s : problem.submissions) programs.push_back(&s.program);
  return programs;
}

Commands buildPrograms(const std::vector<const Program*>& programs, const BuildSettings& settings) {
  std::string header;
  for (const Program* program : programs) {
    if (program->language == Language::cpp && header.empty()) {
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

  std::vector<Plan> plans;
  for (const Program* program : programs) plans.push_back(planFor(*program, settings, header));
  std::vector<std::string> failures(plans.size());
  runParallel(plans.size(), settings.jobs, [&](std::size_t i) {
    const Plan& plan = plans[i];
    if (plan.compile.empty() || builtIntact(plan)) return;
    const std::string temporary =
        plan.binary.string() + ".tmp" + std::to_string(getpid()) + "-" + std::to_string(i);
    RunSpec spec;
    spec.argv = plan.compile;
    spec.argv.push_back("-o");
    spec.argv.push_back(temporary);
    spec.stderrPath = temporary + ".log";
    spec.limits.wallSeconds = 300;
    const RunResult result = runProcess(spec);
    std::string log;
    std::error_code ignored;
    if (fs::exists(spec.stderrPath)) log = readFile(spec.stderrPath);
    fs::remove(spec.stderrPath, ignored);
    if (result.failed()) {
      fs::remove(temporary, ignored);
      failures[i] = plan.program->name + " does not compile" +
                    (result.startError.empty() ? "" : ": " + result.startError) + "\n" + log;
      return;
    }
    // The digest first, so that a binary never stands without the digest of its bytes; written
    // under this build's own name, since two programs of the same sources share one binary.
    writeFileAtomically(digestFile(temporary), digestOf(temporary));
    fs::rename(digestFile(temporary), digestFile(plan.binary), ignored);
    fs::rename(temporary, plan.binary, ignored);
  });
  std::string message;
  for (const std::string& failure : failures) message += failure;
  if (!message.empty()) throw Failure(message.substr(0, message.size() - (message.back() == '\n')));

  Commands commands;
  for (const Plan& plan : plans) {
    commands[plan.program->name] =
        plan.compile.empty() ? pythonCommand(*plan.program)
                             : std::vector<std::string>{fs::absolute(plan.binary).string()};
  }
  return commands;
}

}  // namespace korvane_problem
