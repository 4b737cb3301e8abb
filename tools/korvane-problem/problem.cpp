/*
 * Builds a Problem from a folder on disk. loadProblem reads problem.yaml first, then collects the
 * programs and looks at the tests, and checks that the parts fit together. What it rejects is
 * thrown as a Failure with exit code 2. Programs are recognised by file extension, and some of
 * their traits by searching their source text. The lookups for the reference solution and a
 * generator search the lists that loadProblem filled, while the test lists are put together again
 * at each call.
 */
#include "problem.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <iterator>
#include <sstream>
#include <type_traits>

namespace korvane_problem {
namespace {

// The comparison is case-sensitive. A header such as .h has no language, so it does not appear
// among a program's files.
std::optional<Language> languageOf(const fs::path& file) {
  const std::string extension = file.extension().string();
  if (extension == ".cpp" || extension == ".cc" || extension == ".cxx") return Language::cpp;
  if (extension == ".c") return Language::c;
  if (extension == ".py") return Language::python;
  return std::nullopt;
}

// A line `#include <korvane>` or `#include "korvane"`, blanks allowed around the words.
bool includesKorvane(const std::string& source) {
  std::istringstream lines(source);
  for (std::string line; std::getline(lines, line);) {
    std::string compact;
    for (char c : line) {
      if (c != ' ' && c != '\t' && c != '\r') compact += c;
    }
    // The whole line has to match once its blanks are gone, so "# include <korvane>" counts and a
    // commented-out include does not.
    if (compact == "#include<korvane>" || compact == "#include\"korvane\"") return true;
  }
  return false;
}

bool isWordByte(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The word stands in the source, not as part of a longer name.
bool namesWord(const std::string& source, const std::string& word) {
  // Looks at the bytes on both sides of each match: searching _lf, "(_lf," counts, while "my_lf"
  // and "_lfx" do not.
  for (std::size_t at = source.find(word); at != std::string::npos;
       at = source.find(word, at + 1)) {
    const std::size_t end = at + word.size();
    if ((at == 0 || !isWordByte(source[at - 1])) &&
        (end == source.size() || !isWordByte(source[end]))) {
      return true;
    }
  }
  return false;
}

// A program file or folder; nothing when the entry is no program (a README, a script).
std::optional<Program> programAt(const fs::path& entry, const fs::path& root) {
  Program program;
  program.source = entry;
  // A folder is one program made of the sources listed in it, and a single file is a program by
  // itself.
  if (fs::is_directory(entry)) {
    std::optional<Language> language;
    for (const fs::path& file : listFolder(entry)) {
      const std::optional<Language> own = languageOf(file);
      // The language goes by the name alone, so a subfolder called old.py would pass for a source
      // without the second test.
      if (!own || fs::is_directory(file)) continue;
      // One program is built as one language; even .c beside .cpp is refused.
      if (language && *language != *own) {
        throw Failure(relativeName(entry, root) + " mixes the sources of two languages", 2);
      }
      language = own;
      program.files.push_back(file);
    }
    if (!language) return std::nullopt;
    program.language = *language;
    program.name = relativeName(entry, root);
  } else {
    const std::optional<Language> language = languageOf(entry);
    if (!language) return std::nullopt;
    program.language = *language;
    program.files.push_back(entry);
    // The extension is dropped, so sum.cpp in submissions/accepted is named
    // submissions/accepted/sum. replace_extension changes the path in place, hence the copy.
    program.name = relativeName(fs::path(entry).replace_extension(), root);
  }
  // A trait found in one file holds for the whole program.
  for (const fs::path& file : program.files) {
    const std::string source = readFile(file);
    if (includesKorvane(source)) program.usesKorvane = true;
    if (source.find("constraints_file") != std::string::npos) program.writesConstraints = true;
    if (namesWord(source, "_lf")) program.readsLf = true;
  }
  // A program on korvane counts as writing constraints even when its source does not mention the
  // file.
  program.writesConstraints = program.writesConstraints || program.usesKorvane;
  return program;
}

// Keeps the order of listFolder, which decides what reference() returns as the first accepted
// program.
std::vector<Program> programsIn(const fs::path& folder, const fs::path& root) {
  std::vector<Program> programs;
  for (const fs::path& entry : listFolder(folder)) {
    if (std::optional<Program> program = programAt(entry, root)) programs.push_back(*program);
  }
  return programs;
}

// Leaves value as it is when the key is missing, so the caller's default stands. A value that does
// not convert becomes a Failure naming the key with its prefix, such as "limits.memory is not a
// number".
template <typename T>
void readValue(const YAML::Node& node, const char* key, T& value, const std::string& where) {
  const YAML::Node field = node[key];
  if (!field) return;
  try {
    value = field.as<T>();
  } catch (const YAML::Exception&) {
    const char* const kind = std::is_arithmetic<T>::value ? " is not a number" : " is not a text";
    throw Failure("problem.yaml: " + where + key + kind, 2);
  }
}

void readLimits(const YAML::Node& limits, ProblemLimits& into) {
  if (!limits) return;
  if (!limits.IsMap()) throw Failure("problem.yaml: limits is not a map", 2);
  // Recorded apart, because timeLimit holds a default otherwise and the number alone cannot tell
  // whether the file set it.
  if (limits["time_limit"]) into.timeLimitGiven = true;
  readValue(limits, "time_limit", into.timeLimit, "limits.");
  readValue(limits, "time_resolution", into.timeResolution, "limits.");
  readValue(limits, "memory", into.memoryMiB, "limits.");
  readValue(limits, "output", into.outputMiB, "limits.");
  readValue(limits, "validation_time", into.validationTime, "limits.");
  if (const YAML::Node multipliers = limits["time_multipliers"]) {
    readValue(multipliers, "ac_to_time_limit", into.acToTimeLimit, "limits.time_multipliers.");
    readValue(multipliers, "time_limit_to_tle", into.timeLimitToTle, "limits.time_multipliers.");
  }
  // Checked after reading, so a zero or negative value from the file stops the load here.
  if (into.timeLimit <= 0 || into.memoryMiB <= 0 || into.outputMiB <= 0) {
    throw Failure("problem.yaml: every limit must be positive", 2);
  }
}

// The type is one word or a list of words: pass-fail (the default) and interactive are run.
bool readType(const YAML::Node& type) {
  // A missing type means pass-fail.
  if (!type) return false;
  std::vector<std::string> words;
  try {
    if (type.IsSequence()) {
      words = type.as<std::vector<std::string>>();
    } else {
      words.push_back(type.as<std::string>());
    }
  } catch (const YAML::Exception&) {
    throw Failure("problem.yaml: type is neither a word nor a list of words", 2);
  }
  bool interactive = false;
  // One "interactive" in the list is enough: [pass-fail, interactive] is interactive. Any word
  // besides these two stops the load, so a problem is not judged by rules it was not written for.
  for (const std::string& word : words) {
    if (word == "interactive") {
      interactive = true;
    } else if (word != "pass-fail") {
      throw Failure(
          "problem.yaml: type " + word + ": only pass-fail and interactive problems are run", 2);
    }
  }
  return interactive;
}

// korvane's own keys: the files a submission reads and writes, both or neither, each a plain
// file name (no folder, so a run stays in its own working folder), and the generator that every
// line of the script runs. A key of any other name is a mistake, never silently ignored.
void readKorvaneKeys(const YAML::Node& korvane, Problem& problem) {
  if (!korvane) return;
  if (!korvane.IsMap()) throw Failure("problem.yaml: korvane is not a map", 2);
  static const char* const known[] = {"input_file", "output_file", "script_generator"};
  // Unknown keys are refused before any value is read, so a misspelt input_file cannot pass for a
  // missing one.
  for (const auto& entry : korvane) {
    const std::string key = entry.first.Scalar();
    if (std::find(std::begin(known), std::end(known), key) == std::end(known)) {
      throw Failure("problem.yaml: korvane." + key +
                        " is not one of korvane's keys (input_file, output_file, script_generator)",
                    2);
    }
  }
  readValue(korvane, "input_file", problem.inputFile, "korvane.");
  readValue(korvane, "output_file", problem.outputFile, "korvane.");
  readValue(korvane, "script_generator", problem.scriptGenerator, "korvane.");
  // An empty name stands for a key that was not given, so this is true when just one of the two is
  // set.
  if (problem.inputFile.empty() != problem.outputFile.empty()) {
    throw Failure("problem.yaml: korvane.input_file and korvane.output_file come together", 2);
  }
  // Two empty names pass this loop, as neither test matches them; "data/in.txt" is refused for its
  // slash.
  for (const std::string& name : {problem.inputFile, problem.outputFile}) {
    if (name == "." || name == ".." || name.find('/') != std::string::npos) {
      throw Failure("problem.yaml: korvane file name \"" + name + "\" is not a plain file name", 2);
    }
  }
  // The test for empty is needed because two names that were not given are equal as well.
  if (!problem.inputFile.empty() && problem.inputFile == problem.outputFile) {
    throw Failure("problem.yaml: korvane.input_file and korvane.output_file are one file", 2);
  }
}

// The version is checked before the other keys are read, since what they mean depends on it.
void readYaml(Problem& problem) {
  const fs::path file = problem.root / "problem.yaml";
  if (!fs::exists(file)) throw Failure(file.string() + " does not exist", 2);
  YAML::Node yaml;
  try {
    yaml = YAML::Load(readFile(file));
  } catch (const YAML::Exception& e) {
    // yaml-cpp counts lines and columns from 0, and editors from 1.
    throw Failure("problem.yaml: line " + std::to_string(e.mark.line + 1) + ", column " +
                      std::to_string(e.mark.column + 1) + ": " + e.msg,
                  2);
  }
  if (!yaml.IsMap()) throw Failure("problem.yaml holds no map of keys", 2);
  std::string version;
  readValue(yaml, "problem_format_version", version, "");
  if (version != "2025-09") {
    throw Failure("problem.yaml: problem_format_version is \"" + version +
                      "\"; this tool reads version 2025-09",
                  2);
  }
  problem.interactive = readType(yaml["type"]);
  problem.name = problem.root.filename().string();
  if (const YAML::Node name = yaml["name"]) {
    // The name may be a text or a map from language to text. For a map the first entry is taken:
    // {en: Sum, de: Summe} gives Sum. An empty map or a list leaves the folder's name.
    problem.name = name.IsMap() && name.begin() != name.end()
                       ? name.begin()->second.as<std::string>()
                   : name.IsScalar() ? name.as<std::string>()
                                     : problem.name;
  }
  readLimits(yaml["limits"], problem.limits);
  readKorvaneKeys(yaml["korvane"], problem);
  // Needs both the type and the korvane keys, so it comes after both have been read.
  if (problem.interactive && !problem.inputFile.empty()) {
    throw Failure(
        "problem.yaml: korvane.input_file and korvane.output_file are for pass-fail problems: an "
        "interactive submission talks with the interactor",
        2);
  }
}

std::vector<Test> testsIn(const fs::path& folder, const fs::path& data) {
  std::vector<Test> tests;
  for (const fs::path& input : filesBelow(folder, ".in")) {
    // The name is relative to data/ and has no extension: data/secret/gen-1.in becomes
    // secret/gen-1.
    tests.push_back({relativeName(fs::path(input).replace_extension(), data), input});
  }
  return tests;
}

}  // namespace

// Samples come before secret tests. Nothing is stored, so a call made after tests were generated
// includes them.
std::vector<Test> Problem::tests() const {
  std::vector<Test> tests = testsIn(data() / "sample", data());
  for (Test& test : testsIn(data() / "secret", data())) tests.push_back(test);
  return tests;
}

std::vector<Test> Problem::invalidTests() const {
  return testsIn(data() / "invalid_input", data());
}

// The result refers into submissions and holds only as long as that list is not changed.
const Submission& Problem::reference() const {
  for (const Submission& submission : submissions) {
    if (submission.expectation == "accepted") return submission;
  }
  throw Failure("submissions/accepted holds no program: nothing can answer the tests", 2);
}

// Takes the name as the script writes it, without folder or extension: "gen" finds
// generators/gen.cpp as well as a folder generators/gen. The pointer goes into generators, and
// null means there is no such program.
const Program* Problem::generator(const std::string& wanted) const {
  for (const Program& program : generators) {
    if (program.name == "generators/" + wanted) return &program;
  }
  return nullptr;
}

Problem loadProblem(const fs::path& root) {
  Problem problem;
  problem.root = root;
  std::error_code error;
  if (!fs::is_directory(root, error)) throw Failure(root.string() + " is no problem folder", 2);
  readYaml(problem);
  problem.inputValidators = programsIn(root / "input_validators", root);
  if (problem.inputValidators.empty()) {
    throw Failure("input_validators/ holds no program: no test can be validated", 2);
  }
  // The whole folder is one program here, whereas each entry of input_validators/ is a program of
  // its own. With no source in it the validator stays unset.
  if (fs::is_directory(root / "output_validator")) {
    problem.outputValidator = programAt(root / "output_validator", root);
  }
  if (problem.interactive && (!problem.outputValidator || !problem.outputValidator->usesKorvane ||
                              problem.outputValidator->language == Language::python)) {
    throw Failure(
        "an interactive problem needs its interactor, a C or C++ program on korvane, in "
        "output_validator/",
        2);
  }
  std::vector<Test> tests = problem.tests();
  for (const Test& test : problem.invalidTests()) tests.push_back(test);
  // A single CR in any test, valid or invalid, makes this false. The test for empty is needed
  // because none_of is true for an empty list, and a problem without tests would then count as an
  // LF one.
  problem.lfTests = !tests.empty() && std::none_of(tests.begin(), tests.end(), [](const Test& t) {
    return readFile(t.input).find('\r') != std::string::npos;
  });
  problem.generators = programsIn(root / "generators", root);
  // generator() searches problem.generators, so this check has to come after the line that fills
  // it.
  if (!problem.scriptGenerator.empty() && !problem.generator(problem.scriptGenerator)) {
    throw Failure("problem.yaml: korvane.script_generator: no program " + problem.scriptGenerator +
                      " in generators/",
                  2);
  }
  for (const fs::path& folder : listFolder(root / "submissions")) {
    if (!fs::is_directory(folder)) continue;
    for (Program& program : programsIn(folder, root)) {
      // The folder's name becomes the expectation, so submissions/accepted/sum.cpp is expected to
      // be "accepted". Files lying directly in submissions/ have no expectation and were skipped
      // above.
      problem.submissions.push_back({program, folder.filename().string()});
    }
  }
  return problem;
}

}  // namespace korvane_problem
