// generate: the script's tests, made in a staging folder beside data/secret, each validated and
// answered there; only when every line has succeeded do they replace the old generated tests.
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>

#include "commands.h"
#include "generators_yaml.h"
#include "parallel.h"

namespace korvane_problem {
namespace {

// The generated tests are data/secret/gen-<number among the lines without a name of their own>,
// or data/secret/<name> for a line that starts with its test's name, or data/<name> for a name
// with folders below sample/ or secret/ (a test group's test: secret/small/random-2).
constexpr const char* generatedPrefix = "gen-";

// The files of a test: its input, its answer, and an output of invalid_output and valid_output.
const char* const testExtensions[] = {".in", ".ans", ".out"};

// A test submissions are judged on: one of data/sample or data/secret.
bool isJudged(const std::string& testName) {
  return testName.rfind("sample/", 0) == 0 || testName.rfind("secret/", 0) == 0;
}

// A name of the line's own: letters, digits, '-', '_' and '.', not led by the generated prefix.
bool validTestName(const std::string& name) {
  if (name.empty() || name[0] == '.' || name.rfind(generatedPrefix, 0) == 0) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.';
  });
}

// The test's path below data/ for a line's own name: secret/<name>, or a path of valid names
// below sample/ or secret/; empty when the name is none.
std::string testPathOf(const std::string& name) {
  if (name.find('/') == std::string::npos) return validTestName(name) ? "secret/" + name : "";
  std::vector<std::string> parts;
  std::istringstream in(name);
  for (std::string part; std::getline(in, part, '/');) parts.push_back(part);
  if (name.back() == '/' || parts.size() < 2 || (parts[0] != "secret" && parts[0] != "sample"))
    return "";
  const bool valid = std::all_of(parts.begin() + 1, parts.end(), validTestName);
  return valid ? name : "";
}

// A line is a generator and its arguments, or a test's name, then the generator and arguments;
// with korvane.script_generator, the line is all arguments of that generator.
fs::path scriptFile(const Problem& problem) { return problem.root / "generators" / "script.txt"; }

std::vector<Recipe> readScript(const Problem& problem) {
  const fs::path file = scriptFile(problem);
  std::vector<Recipe> lines;
  if (!fs::exists(file)) return lines;
  std::istringstream in(readFile(file));
  std::string text;
  std::set<std::string> names;
  for (int number = 1; std::getline(in, text); ++number) {
    if (!text.empty() && text.back() == '\r') text.pop_back();
    std::istringstream words(text);
    Recipe line;
    if (!(words >> line.generator) || line.generator[0] == '#') continue;
    const std::string where = "generators/script.txt line " + std::to_string(number);
    line.where = where + " (" + printable(text) + ")";
    if (!problem.scriptGenerator.empty()) {
      line.arguments.push_back(line.generator);
      line.generator = problem.scriptGenerator;
    } else if (!problem.generator(line.generator)) {
      std::string second;
      if (!(words >> second) || !problem.generator(second)) {
        throw Failure(where + ": no program " + printable(line.generator) + " in generators/", 2);
      }
      line.testName = testPathOf(line.generator);
      if (line.testName.empty() || !names.insert(line.testName).second) {
        throw Failure(where + ": " + printable(line.generator) + " is no test name of its own", 2);
      }
      line.generator = second;
    }
    for (std::string word; words >> word;) line.arguments.push_back(word);
    lines.push_back(line);
  }
  const std::size_t unnamed = static_cast<std::size_t>(std::count_if(
      lines.begin(), lines.end(), [](const Recipe& l) { return l.testName.empty(); }));
  const std::size_t width = std::max<std::size_t>(3, std::to_string(unnamed).size());
  std::size_t count = 0;
  for (Recipe& line : lines) {
    if (!line.testName.empty()) continue;
    const std::string digits = std::to_string(++count);
    line.testName =
        std::string("secret/") + generatedPrefix + std::string(width - digits.size(), '0') + digits;
  }
  return lines;
}

// A test the script made, data/secret/gen-*. Without a script (an exported problem has none), such
// a test is hand-made and stays.
bool isGenerated(const Problem& problem, const fs::path& file) {
  return fs::exists(scriptFile(problem)) && file.parent_path().filename() == "secret" &&
         file.filename().string().rfind(generatedPrefix, 0) == 0;
}

bool isScripted(const fs::path& file, const fs::path& data, const std::vector<Recipe>& lines) {
  const std::string name = relativeName(fs::path(file).replace_extension(), data);
  return std::any_of(lines.begin(), lines.end(),
                     [&](const Recipe& line) { return line.testName == name; });
}

// The submission of that path below the problem folder (a solution of generators.yaml).
const Submission& solutionAt(const Problem& problem, const Recipe& recipe) {
  if (recipe.solution.empty()) return problem.reference();
  for (const Submission& submission : problem.submissions) {
    if (relativeName(submission.program.source, problem.root) == recipe.solution) return submission;
  }
  throw Failure(recipe.where + ": its solution " + printable(recipe.solution) +
                    " is no submission of the problem",
                2);
}

// An interactive problem's answer file is the interactor's to read, and the reference cannot
// write it: the answer of the same input under the same name is kept, any other test gets an
// empty one.
void answerInteractive(const fs::path& oldInput, const fs::path& input, const fs::path& answer) {
  std::error_code error;
  const fs::path oldAnswer = fs::path(oldInput).replace_extension(".ans");
  const bool same = fs::exists(oldAnswer, error) && fs::exists(oldInput, error) &&
                    readFile(oldInput) == readFile(input);
  writeFileAtomically(answer, same ? readFile(oldAnswer) : "");
}

void runGenerator(const Session& session, const Recipe& line, const fs::path& input,
                  const fs::path& work) {
  const Program& generator = *session.problem().generator(line.generator);
  RunSpec spec;
  spec.argv = session.command(generator);
  for (const std::string& argument : line.arguments) spec.argv.push_back(argument);
  spec.stdoutPath = input.string();
  spec.stderrPath = (work / "generator.err").string();
  spec.workDir = work.string();
  spec.limits = session.generatorLimits();
  spec.boxed = true;
  spec.box = session.programPaths(generator);
  spec.capAddressSpace = session.capsAddressSpace(generator);
  const RunResult run = runProcess(spec);
  if (run.failed()) {
    const std::string said = firstLine(readFile(spec.stderrPath) + readFile(input));
    throw Failure(line.where + " fails: " + describeJuryEnd(run, spec.limits) +
                  (said.empty() ? "" : ": " + said));
  }
}

// The test in the staging folder, validated with its group's settings (groups: those of
// generators.yaml, staged beside it, or else data/'s own) and answered.
void makeTest(const Session& session, const Recipe& line, const fs::path& staging,
              const TestGroups& groups, bool stagedGroups, std::size_t index) {
  const fs::path work = session.scratch().fresh("generate-" + std::to_string(index));
  const fs::path input = staging / (line.testName + ".in");
  fs::create_directories(input.parent_path());
  if (line.generator.empty()) {
    writeFileAtomically(input, *line.input);
  } else {
    runGenerator(session, line, input, work);
  }
  if (line.invalid) return;
  const Problem& problem = session.problem();
  const TestSettings settings =
      groups.settingsOf((stagedGroups ? staging : problem.data()) / (line.testName + ".in"));
  for (const Program& validator : problem.inputValidators) {
    const ValidatorVerdict verdict =
        session.validate(validator, input, work, {}, {}, validatorArguments(settings, validator));
    if (verdict.kind != ValidatorVerdict::valid) {
      throw Failure(line.where + " writes a test that " + validator.name +
                    (verdict.kind == ValidatorVerdict::invalid ? " rejects: " : " breaks on: ") +
                    verdict.line);
    }
  }
  const fs::path answer = staging / (line.testName + ".ans");
  if (line.answer || line.unanswered) {
    writeFileAtomically(answer, line.answer ? *line.answer : "");
  } else if (problem.interactive) {
    answerInteractive(problem.data() / (line.testName + ".in"), input, answer);
  } else {
    session.answer(input, answer, line.where, work, &solutionAt(problem, line).program);
  }
  if (line.output) writeFileAtomically(staging / (line.testName + ".out"), *line.output);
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
  std::vector<Recipe> lines = readScript(problem);
  const std::optional<GeneratorsYaml> yaml = readGeneratorsYaml(problem);
  std::set<std::string> names;
  for (const Recipe& line : lines) names.insert(line.testName);
  if (yaml) {
    for (const Recipe& recipe : yaml->recipes) {
      if (!names.insert(recipe.testName).second) {
        throw Failure(recipe.where + ": data/" + printable(recipe.testName) + " is made twice", 2);
      }
      lines.push_back(recipe);
    }
  }
  // Each solution named is a submission, before any test is made.
  for (const Recipe& line : lines) {
    if (!line.invalid && !line.answer && !line.unanswered && !problem.interactive) {
      solutionAt(problem, line);
    }
  }
  session.build();
  const fs::path secret = problem.data() / "secret";
  session.makeFolder(secret);
  std::error_code error;
  // A staging folder of a run that was killed is removed, one of a run still going is not; this
  // run's has its own name.
  const std::string staged = ".staging-";
  for (const fs::directory_entry& entry : fs::directory_iterator(problem.data(), error)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(staged, 0) != 0) continue;
    const pid_t owner = static_cast<pid_t>(std::atol(name.c_str() + staged.size()));
    if (owner <= 0 || (kill(owner, 0) != 0 && errno == ESRCH)) fs::remove_all(entry.path(), error);
  }
  const fs::path staging = problem.data() / (staged + std::to_string(getpid()));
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

  // generators.yaml's group files, staged where its tests are, give those tests their settings.
  const char* groupFile = TestGroups::fileName(problem.version);
  if (yaml) {
    for (const auto& [folder, text] : yaml->groupFiles) {
      fs::create_directories(staging / folder);
      writeFileAtomically(staging / folder / groupFile, text);
    }
  }
  const TestGroups stagedGroups = yaml ? TestGroups(staging, problem.version, {}) : problem.groups;
  runParallel(lines.size(), session.options().jobs, [&](std::size_t i) {
    if (lines[i].linkOf.empty())
      makeTest(session, lines[i], staging, stagedGroups, yaml.has_value(), i);
  });
  for (const Recipe& line : lines) {
    if (line.linkOf.empty()) continue;
    fs::create_directories((staging / line.testName).parent_path());
    for (const char* extension : testExtensions) {
      if (fs::exists(staging / (line.linkOf + extension)) &&
          (!line.invalid || std::string(extension) == ".in"))
        fs::copy_file(staging / (line.linkOf + extension), staging / (line.testName + extension));
    }
  }
  session.refuseForeignChanges();

  // With generators.yaml every test of data/sample and data/secret is made by it (or the script):
  // the others are stale.
  std::vector<std::pair<std::string, fs::path>> all;
  std::vector<Test> handMade, stale;
  for (const Test& test : problem.tests()) {
    if (isGenerated(problem, test.input) || isScripted(test.input, problem.data(), lines)) continue;
    (yaml ? stale : handMade).push_back(test);
    if (!yaml) all.emplace_back("data/" + test.name + ".in", test.input);
  }
  // An include's copy is the same test by design, and a test of answers or outputs takes the
  // input of a test it varies.
  for (const Recipe& line : lines) {
    if (isJudged(line.testName) && line.linkOf.empty())
      all.emplace_back(line.where, staging / (line.testName + ".in"));
  }
  requireDistinct(all);

  // Hand-made tests without an answer get the reference's.
  std::vector<std::pair<fs::path, std::string>> answers;
  for (const Test& test : handMade) {
    if (fs::exists(test.answer())) continue;
    std::string answer;
    if (!problem.interactive) {
      const fs::path work = session.scratch().fresh("answer");
      session.answer(test.input, work / "answer", "data/" + test.name, work);
      answer = readFile(work / "answer");
    }
    answers.emplace_back(test.answer(), answer);
  }

  session.refuseForeignChanges();

  // Commit: the answers, then stale generated tests go and each new one is renamed into place.
  session.writeTogether(answers);
  for (const fs::path& file : listFolder(secret)) {
    if (isGenerated(problem, file) && !fs::exists(staging / "secret" / file.filename()))
      session.retire(file);
  }
  for (const Test& test : stale) {
    session.retire(test.input);
    if (fs::exists(test.answer())) session.retire(test.answer());
  }
  if (yaml) {
    for (const auto& [folder, text] : yaml->groupFiles) {
      session.makeFolder(problem.data() / folder);
      session.place(staging / folder / groupFile, problem.data() / folder / groupFile);
    }
  }
  for (const Recipe& line : lines) {
    session.makeFolder((problem.data() / line.testName).parent_path());
    for (const char* extension : testExtensions) {
      const std::string name = line.testName + extension;
      if (fs::exists(staging / name)) session.place(staging / name, problem.data() / name);
    }
  }
  if (yaml) session.reloadTestGroups();
  std::printf("generated %zu tests%s, %zu hand-made tests beside them\n", lines.size(),
              yaml ? "" : " into data/secret", handMade.size());
  return 0;
}

}  // namespace korvane_problem
