// generate: the script's tests, made in a staging folder beside data/secret, each validated and
// answered there; only when every line has succeeded do they replace the old generated tests.
#include <unistd.h>

#include <cstdio>
#include <map>
#include <sstream>

#include "commands.h"
#include "parallel.h"

namespace korvane_problem {
namespace {

// The generated tests are data/secret/gen-<line's number among the tests>.
constexpr const char* generatedPrefix = "gen-";

struct ScriptLine {
  int number;  // in the file, from 1
  std::string text;
  std::string generator;
  std::vector<std::string> arguments;
  std::string testName;  // gen-001
};

std::vector<ScriptLine> readScript(const Problem& problem) {
  const fs::path file = problem.root / "generators" / "script.txt";
  std::vector<ScriptLine> lines;
  if (!fs::exists(file)) return lines;
  std::istringstream in(readFile(file));
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) {
    if (!text.empty() && text.back() == '\r') text.pop_back();
    std::istringstream words(text);
    ScriptLine line{number, text, "", {}, ""};
    if (!(words >> line.generator) || line.generator[0] == '#') continue;
    for (std::string word; words >> word;) line.arguments.push_back(word);
    if (!problem.generator(line.generator)) {
      throw Failure("generators/script.txt line " + std::to_string(number) + ": no program " +
                        line.generator + " in generators/",
                    2);
    }
    lines.push_back(line);
  }
  const int width = std::max<int>(3, static_cast<int>(std::to_string(lines.size()).size()));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string digits = std::to_string(i + 1);
    lines[i].testName = generatedPrefix +
                        std::string(static_cast<std::size_t>(width) - digits.size(), '0') + digits;
  }
  return lines;
}

std::string where(const ScriptLine& line) {
  return "generators/script.txt line " + std::to_string(line.number) + " (" + line.text + ")";
}

bool isGenerated(const fs::path& file) {
  return file.parent_path().filename() == "secret" &&
         file.filename().string().rfind(generatedPrefix, 0) == 0;
}

void makeTest(const Session& session, const ScriptLine& line, const fs::path& staging,
              std::size_t index) {
  const fs::path work = session.scratch().fresh("generate-" + std::to_string(index));
  const fs::path input = staging / (line.testName + ".in");
  RunSpec spec;
  spec.argv = session.command(*session.problem().generator(line.generator));
  for (const std::string& argument : line.arguments) spec.argv.push_back(argument);
  spec.stdoutPath = input.string();
  spec.stderrPath = (work / "generator.err").string();
  spec.workDir = work.string();
  spec.limits = session.judgeLimits();
  const RunResult run = runProcess(spec);
  if (run.failed()) {
    const std::string said = firstLine(readFile(spec.stderrPath) + readFile(input));
    throw Failure(where(line) + " fails: " + describeEnd(run) + (said.empty() ? "" : ": " + said));
  }
  for (const Program& validator : session.problem().inputValidators) {
    const ValidatorVerdict verdict = session.validate(validator, input, work);
    if (verdict.kind != ValidatorVerdict::valid) {
      throw Failure(where(line) + " writes a test that " + validator.name +
                    (verdict.kind == ValidatorVerdict::invalid ? " rejects: " : " breaks on: ") +
                    verdict.line);
    }
  }
  session.answer(input, staging / (line.testName + ".ans"), where(line), work);
}

// Two tests with the same bytes, by name; the first kept where each content was first seen.
void requireDistinct(const std::vector<std::pair<std::string, fs::path>>& tests) {
  std::map<std::string, std::string> seen;
  for (const auto& [name, file] : tests) {
    const std::string bytes = readFile(file);
    Hasher hash;
    hash.add(bytes);
    const std::string key = hash.hex() + std::to_string(bytes.size());
    auto [it, fresh] = seen.emplace(key, name);
    if (!fresh) throw Failure(it->second + " and " + name + " are the same test");
  }
}

}  // namespace

int generateCommand(Session& session) {
  const Problem& problem = session.problem();
  const std::vector<ScriptLine> lines = readScript(problem);
  session.build();
  const fs::path secret = problem.data() / "secret";
  std::error_code error;
  fs::create_directories(secret, error);
  if (error) throw Failure("cannot make " + secret.string() + ": " + error.message(), 2);
  // A staging folder of a run that was killed is removed; this run's has its own name.
  for (const fs::directory_entry& entry : fs::directory_iterator(problem.data(), error)) {
    if (entry.path().filename().string().rfind(".staging-", 0) == 0)
      fs::remove_all(entry.path(), error);
  }
  const fs::path staging = problem.data() / (".staging-" + std::to_string(getpid()));
  fs::create_directories(staging, error);
  if (error)
    throw Failure("cannot write in " + problem.data().string() + ": " + error.message(), 2);
  struct Cleanup {
    fs::path folder;
    ~Cleanup() {
      std::error_code ignored;
      fs::remove_all(folder, ignored);
    }
  } cleanup{staging};

  runParallel(lines.size(), session.options().jobs,
              [&](std::size_t i) { makeTest(session, lines[i], staging, i); });

  std::vector<std::pair<std::string, fs::path>> all;
  std::vector<Test> handMade;
  for (const Test& test : problem.tests()) {
    if (isGenerated(test.input)) continue;
    all.emplace_back("data/" + test.name + ".in", test.input);
    handMade.push_back(test);
  }
  for (const ScriptLine& line : lines)
    all.emplace_back(where(line), staging / (line.testName + ".in"));
  requireDistinct(all);

  // Hand-made tests without an answer get the reference's, written beside them atomically.
  for (const Test& test : handMade) {
    if (fs::exists(test.answer())) continue;
    const fs::path work = session.scratch().fresh("answer");
    session.answer(test.input, work / "answer", "data/" + test.name, work);
    writeFileAtomically(test.answer(), readFile(work / "answer"));
  }

  // Commit: stale generated tests go, then each new one is renamed into place.
  for (const fs::path& file : listFolder(secret)) {
    if (isGenerated(file) && !fs::exists(staging / file.filename())) fs::remove(file);
  }
  for (const ScriptLine& line : lines) {
    for (const char* extension : {".in", ".ans"}) {
      const std::string name = line.testName + extension;
      fs::rename(staging / name, secret / name);
    }
  }
  std::printf("generated %zu tests into data/secret, %zu hand-made tests beside them\n",
              lines.size(), handMade.size());
  return 0;
}

}  // namespace korvane_problem
