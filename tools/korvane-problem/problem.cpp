#include "problem.h"

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <set>
#include <sstream>

#include "diagnostics.h"
#include "programs.h"

namespace korvane_problem {
namespace {

void readText(const YAML::Node& node, const char* key, std::string& value,
              const std::string& where) {
  const YAML::Node field = node[key];
  if (!field) return;
  try {
    value = field.as<std::string>();
  } catch (const YAML::Exception&) {
    throw Failure("problem.yaml: " + where + key + " is not a text", 2);
  }
}

// A limit's range: above 0 (a limit of 0 would be none) or from lowest, and at most highest; a
// whole number where the format's limit is an int.
struct LimitRange {
  double lowest;
  double highest;
  bool whole;
  const char* unit;  // "seconds", "MiB", or empty for a bare number
};

const LimitRange secondsRange{0, mostSeconds, false, "seconds"};
const LimitRange mebibytesRange{1, static_cast<double>(mostMiB), true, "MiB"};
const LimitRange multiplierRange{1, mostMultiplier, false, ""};

std::string rangeText(const LimitRange& range) {
  char text[128];
  std::snprintf(text, sizeof text, "%s%s%s %s %.10g%s %.10g",
                range.whole ? "a whole number" : "a number", *range.unit ? " of " : "", range.unit,
                range.lowest == 0 ? "above" : "from", range.lowest,
                range.lowest == 0 ? " and at most" : " to", range.highest);
  return text;
}

// The limit at key, when it is given; a number beyond its range (NaN and the infinities among
// them) fails, naming the key.
std::optional<double> readLimit(const YAML::Node& map, const char* key, const std::string& where,
                                const LimitRange& range) {
  const YAML::Node field = map[key];
  if (!field) return std::nullopt;
  const std::string name = "problem.yaml: " + where + key;
  double value;
  try {
    value = field.as<double>();
  } catch (const YAML::Exception&) {
    throw Failure(name + " is not a number", 2);
  }
  // A whole number is written as one: 1e3 and 2.0 are not.
  bool whole = true;
  try {
    if (range.whole) field.as<long long>();
  } catch (const YAML::Exception&) {
    whole = false;
  }
  const bool above = range.lowest == 0 ? value > 0 : value >= range.lowest;
  if (!whole || !above || !(value <= range.highest)) {
    throw Failure(name + " is " + printable(field.Scalar()) + ": it must be " + rangeText(range),
                  2);
  }
  return value;
}

void readLimit(const YAML::Node& map, const char* key, const std::string& where,
               const LimitRange& range, double& into) {
  if (const std::optional<double> value = readLimit(map, key, where, range)) into = *value;
}

void readLimit(const YAML::Node& map, const char* key, const std::string& where,
               const LimitRange& range, long long& into) {
  if (const std::optional<double> value = readLimit(map, key, where, range)) {
    into = static_cast<long long>(*value);
  }
}

// The keys of each version (with korvane's own at the top), each map's; a key of any other name
// is a mistake that would otherwise go unseen, and is warned of.
// clang-format off
const std::vector<std::string> topKeys = {
    "problem_format_version", "type", "name", "uuid", "version", "credits", "source", "license",
    "rights_owner", "embargo_until", "limits", "keywords", "languages", "allow_file_writing",
    "constants", "korvane"};
const std::vector<std::string> limitKeys = {
    "time_multipliers", "time_limit", "time_resolution", "memory", "output", "code",
    "compilation_time", "compilation_memory", "validation_time", "validation_memory",
    "validation_output", "validation_passes"};
const std::vector<std::string> legacyTopKeys = {
    "problem_format_version", "type", "name", "uuid", "author", "source", "source_url", "license",
    "rights_owner", "limits", "validation", "validator_flags", "grading", "keywords", "korvane"};
const std::vector<std::string> legacyLimitKeys = {
    "time_multiplier", "time_safety_margin", "memory", "output", "code", "compilation_time",
    "compilation_memory", "validation_time", "validation_memory", "validation_output"};
// clang-format on
const std::vector<std::string> multiplierKeys = {"ac_to_time_limit", "time_limit_to_tle"};

void warnOfUnknownKeys(const YAML::Node& map, const std::vector<std::string>& known,
                       const std::string& where, const std::string& version) {
  for (const auto& entry : map) {
    const std::string key = entry.first.Scalar();
    if (std::find(known.begin(), known.end(), key) == known.end()) {
      warn("problem.yaml: " + where + printable(key) + " is not a key of version " + version +
           ": ignored");
    }
  }
}

// The limits every version shares.
void readCommonLimits(const YAML::Node& limits, ProblemLimits& into) {
  readLimit(limits, "memory", "limits.", mebibytesRange, into.memoryMiB);
  readLimit(limits, "output", "limits.", mebibytesRange, into.outputMiB);
  readLimit(limits, "validation_time", "limits.", secondsRange, into.validationTime);
  readLimit(limits, "validation_memory", "limits.", mebibytesRange, into.validationMemoryMiB);
  readLimit(limits, "validation_output", "limits.", mebibytesRange, into.validationOutputMiB);
}

void readLimits(const YAML::Node& limits, const std::string& version, ProblemLimits& into) {
  if (!limits) return;
  if (!limits.IsMap()) throw Failure("problem.yaml: limits is not a map", 2);
  warnOfUnknownKeys(limits, limitKeys, "limits.", version);
  if (limits["time_limit"]) into.timeLimitGiven = true;
  readLimit(limits, "time_limit", "limits.", secondsRange, into.timeLimit);
  readLimit(limits, "time_resolution", "limits.", secondsRange, into.timeResolution);
  readCommonLimits(limits, into);
  if (const YAML::Node multipliers = limits["time_multipliers"]) {
    if (!multipliers.IsMap())
      throw Failure("problem.yaml: limits.time_multipliers is not a map", 2);
    const std::string where = "limits.time_multipliers.";
    warnOfUnknownKeys(multipliers, multiplierKeys, where, version);
    readLimit(multipliers, "ac_to_time_limit", where, multiplierRange, into.acToTimeLimit);
    readLimit(multipliers, "time_limit_to_tle", where, multiplierRange, into.timeLimitToTle);
  }
}

// legacy: the multipliers as time_multiplier and time_safety_margin (5 and 2 by default), and no
// time limit of problem.yaml's: .timelimit beside it gives one, as DOMjudge and BAPCtools keep it.
void readLegacyLimits(const YAML::Node& limits, const fs::path& root, ProblemLimits& into) {
  into.acToTimeLimit = 5;
  into.timeLimitToTle = 2;
  if (limits) {
    if (!limits.IsMap()) throw Failure("problem.yaml: limits is not a map", 2);
    warnOfUnknownKeys(limits, legacyLimitKeys, "limits.", "legacy");
    readCommonLimits(limits, into);
    readLimit(limits, "time_multiplier", "limits.", multiplierRange, into.acToTimeLimit);
    readLimit(limits, "time_safety_margin", "limits.", multiplierRange, into.timeLimitToTle);
  }
  const fs::path file = root / ".timelimit";
  if (!fs::is_regular_file(file)) return;
  const std::string text = readFile(file);
  char* end = nullptr;
  const double seconds = std::strtod(text.c_str(), &end);
  while (end && (*end == ' ' || *end == '\n' || *end == '\r' || *end == '\t')) ++end;
  if (end == text.c_str() || *end != '\0' || !(seconds > 0) || seconds > mostSeconds) {
    throw Failure(".timelimit holds \"" + printable(text.substr(0, text.find('\n'))) +
                      "\": it must be " + rangeText(secondsRange),
                  2);
  }
  into.timeLimit = seconds;
  into.timeLimitGiven = true;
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
  static const char* const known[] = {"input_file", "output_file", "script_generator", "line_ends"};
  for (const auto& entry : korvane) {
    const std::string key = entry.first.Scalar();
    if (std::find(std::begin(known), std::end(known), key) == std::end(known)) {
      throw Failure("problem.yaml: korvane." + key +
                        " is not one of korvane's keys (input_file, output_file, "
                        "script_generator, line_ends)",
                    2);
    }
  }
  readText(korvane, "line_ends", problem.declaredLineEnds, "korvane.");
  if (!problem.declaredLineEnds.empty() && problem.declaredLineEnds != "lf" &&
      problem.declaredLineEnds != "crlf") {
    throw Failure(
        "problem.yaml: korvane.line_ends is \"" + problem.declaredLineEnds + "\", not lf or crlf",
        2);
  }
  readText(korvane, "input_file", problem.inputFile, "korvane.");
  readText(korvane, "output_file", problem.outputFile, "korvane.");
  readText(korvane, "script_generator", problem.scriptGenerator, "korvane.");
  if (problem.inputFile.empty() != problem.outputFile.empty()) {
    throw Failure("problem.yaml: korvane.input_file and korvane.output_file come together", 2);
  }
  for (const std::string& name : {problem.inputFile, problem.outputFile}) {
    if (name == "." || name == ".." || name.find('/') != std::string::npos) {
      throw Failure("problem.yaml: korvane file name \"" + name + "\" is not a plain file name", 2);
    }
  }
  if (!problem.inputFile.empty() && problem.inputFile == problem.outputFile) {
    throw Failure("problem.yaml: korvane.input_file and korvane.output_file are one file", 2);
  }
}

// Follows problem.yaml's parse events: a key given twice in one map is an error, which the loaded
// tree would hide by keeping the first, and so is a second document, which the tree leaves out.
// An alias is one event, not a copy of what it names, so the walk is as long as the file.
class KeyCheck : public YAML::EventHandler {
 public:
  void OnDocumentStart(const YAML::Mark& mark) override {
    if (++documents_ > 1) fail(mark, "a second document follows the first");
  }
  void OnDocumentEnd() override {}
  void OnNull(const YAML::Mark& mark, YAML::anchor_t) override { place(mark, nullptr); }
  void OnAlias(const YAML::Mark& mark, YAML::anchor_t) override { place(mark, nullptr); }
  void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t,
                const std::string& value) override {
    place(mark, &value);
  }
  void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t,
                       YAML::EmitterStyle::value) override {
    open(mark, false);
  }
  void OnSequenceEnd() override { levels_.pop_back(); }
  void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t,
                  YAML::EmitterStyle::value) override {
    open(mark, true);
  }
  void OnMapEnd() override { levels_.pop_back(); }

 private:
  struct Level {
    bool map;
    std::string path;   // limits.time_multipliers, credits.authors[1]
    bool atKey = true;  // in a map: the next node is a key
    std::string key;    // in a map: the last key, empty for one that is no text
    std::set<std::string> keys;
    std::size_t items = 0;  // in a sequence: the nodes so far
  };

  [[noreturn]] static void fail(const YAML::Mark& mark, const std::string& what) {
    throw Failure("problem.yaml: line " + std::to_string(mark.line + 1) + ": " + what, 2);
  }

  void open(const YAML::Mark& mark, bool map) {
    Level level;
    level.path = place(mark, nullptr);
    level.map = map;
    levels_.push_back(std::move(level));
  }

  // A node starts: the path of its place in its parent, a key checked against the map's others.
  std::string place(const YAML::Mark& mark, const std::string* text) {
    if (levels_.empty()) return "";
    Level& parent = levels_.back();
    if (!parent.map) return parent.path + "[" + std::to_string(parent.items++) + "]";
    parent.atKey = !parent.atKey;
    if (!parent.atKey) {
      parent.key = text ? *text : "";
      if (text && !parent.keys.insert(*text).second) {
        fail(mark, printable(pathOf(parent)) + " is given twice");
      }
    }
    return pathOf(parent);
  }

  static std::string pathOf(const Level& map) {
    return map.path.empty() ? map.key : map.path + "." + map.key;
  }

  std::vector<Level> levels_;
  int documents_ = 0;
};

// problem.yaml's tree; it is read whole and its tree takes several times its size, so a file
// beyond any real one is refused.
YAML::Node loadYaml(const fs::path& file) {
  constexpr std::uintmax_t mostBytes = 1 << 20;
  if (!fs::exists(file)) throw Failure(file.string() + " does not exist", 2);
  if (!fs::is_regular_file(file)) throw Failure("problem.yaml is not a regular file", 2);
  const std::uintmax_t size = fs::file_size(file);
  if (size > mostBytes) {
    throw Failure("problem.yaml holds " + std::to_string(size) + " bytes, more than the " +
                      std::to_string(mostBytes) + " (1 MiB) this tool reads",
                  2);
  }
  const std::string text = readFile(file);
  try {
    std::istringstream events(text);
    YAML::Parser parser(events);
    KeyCheck check;
    while (parser.HandleNextDocument(check)) {
    }
    return YAML::Load(text);
  } catch (const YAML::Exception& e) {
    throw Failure("problem.yaml: line " + std::to_string(e.mark.line + 1) + ", column " +
                      std::to_string(e.mark.column + 1) + ": " + e.msg,
                  2);
  }
}

// legacy's validation: default, or custom with interactive (score is for scoring problems).
bool readValidation(const YAML::Node& validation) {
  std::string text = "default";
  if (validation) {
    try {
      text = validation.as<std::string>();
    } catch (const YAML::Exception&) {
      throw Failure("problem.yaml: validation is not a text", 2);
    }
  }
  std::istringstream words(text);
  std::string mode;
  words >> mode;
  if (mode != "default" && mode != "custom") {
    throw Failure(
        "problem.yaml: validation \"" + printable(text) + "\" must begin with default or custom",
        2);
  }
  bool interactive = false;
  for (std::string word; words >> word;) {
    if (word != "interactive" || mode != "custom") {
      throw Failure("problem.yaml: validation " + printable(text) +
                        ": only pass-fail problems, custom interactive among them, are run",
                    2);
    }
    interactive = true;
  }
  return interactive;
}

// legacy's keys in version 2025-09's form: author as credits, source and source_url as one
// source, keywords as a list, the multipliers and .timelimit as limits, validation as type.
YAML::Node currentForm(const YAML::Node& legacy, const Problem& problem) {
  YAML::Node out(YAML::NodeType::Map);
  out["problem_format_version"] = "2025-09";
  if (problem.interactive) out["type"] = "interactive";
  for (const auto& entry : legacy) {
    const std::string key = entry.first.Scalar();
    const YAML::Node value = entry.second;
    if (key == "author") {
      out["credits"] = value;
    } else if (key == "source") {
      if (legacy["source_url"]) {
        out["source"]["name"] = value;
        out["source"]["url"] = legacy["source_url"];
      } else {
        out["source"] = value;
      }
    } else if (key == "keywords") {
      YAML::Node list(YAML::NodeType::Sequence);
      std::istringstream words(value.Scalar());
      for (std::string word; words >> word;) list.push_back(word);
      out["keywords"] = list;
    } else if (key == "limits") {
      for (const auto& limit : value) {
        const std::string name = limit.first.Scalar();
        if (name == "time_multiplier") {
          out["limits"]["time_multipliers"]["ac_to_time_limit"] = limit.second;
        } else if (name == "time_safety_margin") {
          out["limits"]["time_multipliers"]["time_limit_to_tle"] = limit.second;
        } else {
          out["limits"][name] = limit.second;
        }
      }
    } else if (key == "name" || key == "uuid" || key == "license" || key == "rights_owner" ||
               key == "korvane") {
      out[key] = value;
    }
  }
  if (problem.limits.timeLimitGiven) out["limits"]["time_limit"] = problem.limits.timeLimit;
  return out;
}

std::string yamlText(const YAML::Node& node) {
  YAML::Emitter text;
  text << node;
  return text.c_str();
}

void readYaml(Problem& problem) {
  const YAML::Node yaml = loadYaml(problem.root / "problem.yaml");
  if (!yaml.IsMap()) throw Failure("problem.yaml holds no map of keys", 2);
  readText(yaml, "problem_format_version", problem.version, "");
  if (problem.version.empty() || problem.version == "legacy-icpc") problem.version = "legacy";
  const bool legacy = problem.version == "legacy";
  if (!legacy && problem.version != "2023-07-draft" && problem.version != "2025-09") {
    throw Failure("problem.yaml: problem_format_version is \"" + printable(problem.version) +
                      "\"; this tool reads versions legacy, 2023-07-draft and 2025-09",
                  2);
  }
  warnOfUnknownKeys(yaml, legacy ? legacyTopKeys : topKeys, "", problem.version);
  problem.statement = problem.root / (legacy ? "problem_statement" : "statement");
  problem.interactive = readType(yaml["type"]);
  if (legacy) {
    problem.interactive = readValidation(yaml["validation"]) || problem.interactive;
    std::string flags;
    readText(yaml, "validator_flags", flags, "");
    std::istringstream words(flags);
    for (std::string word; words >> word;) problem.validatorFlags.push_back(word);
  }
  problem.name = problem.root.filename().string();
  if (const YAML::Node name = yaml["name"]) {
    problem.name = name.IsMap() && name.begin() != name.end()
                       ? name.begin()->second.as<std::string>()
                   : name.IsScalar() ? name.as<std::string>()
                                     : problem.name;
  }
  if (legacy) {
    readLegacyLimits(yaml["limits"], problem.root, problem.limits);
  } else {
    readLimits(yaml["limits"], problem.version, problem.limits);
  }
  readKorvaneKeys(yaml["korvane"], problem);
  if (problem.interactive && !problem.inputFile.empty()) {
    throw Failure(
        "problem.yaml: korvane.input_file and korvane.output_file are for pass-fail problems: an "
        "interactive submission talks with the interactor",
        2);
  }
  problem.metadata = legacy ? yamlText(currentForm(yaml, problem)) : yamlText(yaml);
  reloadTestGroups(problem);
}

std::vector<Test> testsIn(const fs::path& folder, const fs::path& data, const TestGroups& groups) {
  std::vector<Test> tests;
  for (const fs::path& input : filesBelow(folder, ".in")) {
    tests.push_back({printable(relativeName(fs::path(input).replace_extension(), data)), input,
                     groups.settingsOf(input)});
  }
  return tests;
}

// The output validator: legacy's one program of output_validators/; 2023-07-draft's
// output_validator/, or the one program in it; 2025-09's output_validator/.
std::optional<Program> findOutputValidator(const Problem& problem) {
  const fs::path& root = problem.root;
  const fs::path folder =
      root / (problem.version == "legacy" ? "output_validators" : "output_validator");
  if (!fs::is_directory(folder)) return std::nullopt;
  if (problem.version != "legacy") {
    if (std::optional<Program> program = programAt(folder, root)) return program;
    if (problem.version == "2025-09") return std::nullopt;
  }
  const std::vector<Program> programs = programsIn(folder, root);
  if (programs.size() > 1) {
    throw Failure(relativeName(folder, root) + " holds " + std::to_string(programs.size()) +
                      " programs: a problem has one output validator",
                  2);
  }
  if (programs.empty()) return std::nullopt;
  return programs.front();
}

}  // namespace

std::vector<Test> Problem::tests() const {
  std::vector<Test> tests = testsIn(data() / "sample", data(), groups);
  for (Test& test : testsIn(data() / "secret", data(), groups)) tests.push_back(test);
  return tests;
}

std::vector<Test> Problem::invalidTests() const {
  return testsIn(data() / "invalid_input", data(), groups);
}

std::vector<Test> Problem::testsOf(const std::string& folder) const {
  return testsIn(data() / folder, data(), groups);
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

// The tests' line ends, as declared: korvane.line_ends; else LF when a korvane input validator
// reads LF data (_lf), CR LF when korvane validators read CR LF; else the package format's LF.
bool lfConvention(const Problem& problem) {
  if (!problem.declaredLineEnds.empty()) return problem.declaredLineEnds == "lf";
  bool korvane = false;
  for (const Program& validator : problem.inputValidators) {
    if (validator.usesKorvane && validator.readsLf) return true;
    korvane = korvane || validator.usesKorvane;
  }
  return !korvane;
}

void reloadTestGroups(Problem& problem) {
  problem.groups = TestGroups(problem.data(), problem.version, problem.validatorFlags);
}

std::vector<std::string> validatorArguments(const TestSettings& settings,
                                            const Program& validator) {
  return settings.input.of(fs::path(validator.name).filename().string());
}

Problem loadProblem(const fs::path& root) {
  Problem problem;
  problem.root = root;
  std::error_code error;
  if (!fs::is_directory(root, error)) throw Failure(root.string() + " is no problem folder", 2);
  readYaml(problem);
  problem.inputValidators = programsIn(root / "input_validators", root, true);
  if (problem.version == "legacy" && problem.inputValidators.empty()) {
    problem.inputValidators = programsIn(root / "input_format_validators", root, true);
  }
  if (problem.inputValidators.empty()) {
    throw Failure("input_validators/ holds no program: no test can be validated", 2);
  }
  problem.answerValidators = programsIn(root / "answer_validators", root, true);
  problem.outputValidator = findOutputValidator(problem);
  if (problem.interactive && !problem.outputValidator) {
    throw Failure(std::string("an interactive problem needs its interactor in ") +
                      (problem.version == "legacy" ? "output_validators/" : "output_validator/"),
                  2);
  }
  problem.lfTests = lfConvention(problem);
  problem.generators = programsIn(root / "generators", root);
  if (!problem.scriptGenerator.empty() && !problem.generator(problem.scriptGenerator)) {
    throw Failure("problem.yaml: korvane.script_generator: no program " + problem.scriptGenerator +
                      " in generators/",
                  2);
  }
  problem.submissions = findSubmissions(root);
  return problem;
}

}  // namespace korvane_problem
