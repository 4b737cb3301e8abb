/*
 * Works out which arguments the validators get for each test, from YAML files laid over the data
 * folder, and writes such settings back as YAML. The constructor reads every group file, and every
 * test's own file, once into a map keyed by path relative to the data folder. A lookup then walks
 * from the data folder down to the test, each file replacing the settings it names. Legacy and
 * later versions differ in file names, keys and the shape of the values, so the version steers
 * both reading and writing. Malformed files throw a Failure with code 2, while unknown keys only
 * warn.
 */
#include "test_groups.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <sstream>

#include "diagnostics.h"

namespace korvane_problem {
namespace {

// Splits at any whitespace; runs of blanks give no empty words, and a blank text gives an empty
// list.
std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> result;
  for (std::string word; in >> word;) result.push_back(word);
  return result;
}

// A sequence of texts, each quoted so that none is read back as a number (1e-4) or a word of
// YAML's own (true, null).
void emitList(YAML::Emitter& text, const std::vector<std::string>& words) {
  // The emitter's settings hold only for the next item, so the quoting is repeated for each word.
  // The list {"1e-4", "true"} comes out as ["1e-4", "true"].
  text << YAML::Flow << YAML::BeginSeq;
  for (const std::string& word : words) text << YAML::DoubleQuoted << word;
  text << YAML::EndSeq;
}

// A sequence for every validator, or a map of sequences by validator name.
void emitArguments(YAML::Emitter& text, const ValidatorArguments& arguments) {
  // Writes exactly one value in either form, as the caller has already written the key it belongs
  // to.
  if (!arguments.named) return emitList(text, arguments.all);
  text << YAML::BeginMap;
  for (const auto& [name, list] : arguments.byName) {
    text << YAML::Key << name << YAML::Value;
    emitList(text, list);
  }
  text << YAML::EndMap;
}

// The reverse of words for words without blanks: {"a", "b"} gives "a b", with no blank in front.
std::string joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
  return text;
}

// Never returning is what lets argumentList end in a call to it without a value.
[[noreturn]] void malformed(const std::string& where, const std::string& key,
                            const std::string& what) {
  throw Failure(where + ": " + key + " is not " + what, 2);
}

// A sequence of texts (2023-07-draft, 2025-09), or legacy's one text of blank-separated words.
std::vector<std::string> argumentList(const YAML::Node& node, bool legacy, const std::string& where,
                                      const std::string& key) {
  try {
    if (legacy) {
      // A key written without a value is an empty list. That differs from an absent key: it
      // replaces what is inherited with nothing.
      if (node.IsNull()) return {};
      if (!node.IsScalar()) malformed(where, key, "a text");
      return words(node.as<std::string>());
    }
    if (node.IsNull()) return {};
    if (!node.IsSequence()) malformed(where, key, "a sequence of texts");
    std::vector<std::string> list;
    for (const YAML::Node& item : node) {
      // Unquoted numbers are scalars too and are taken as written, so 1e-4 stays "1e-4"; a nested
      // list or an empty item is refused.
      if (!item.IsScalar()) malformed(where, key, "a sequence of texts");
      list.push_back(item.as<std::string>());
    }
    return list;
  } catch (const YAML::Exception&) {
    // Turns an error of the YAML library into the same message as a wrong shape, with the file and
    // key named.
    malformed(where, key, legacy ? "a text" : "a sequence of texts");
  }
}

// legacy: a text for every validator, or a map {name, flags} for one; else a sequence for every
// validator, or a map of validator names to sequences.
ValidatorArguments inputArguments(const YAML::Node& node, bool legacy, const std::string& where,
                                  const std::string& key) {
  ValidatorArguments arguments;
  // Anything but a map, an empty value included, goes to argumentList and holds for all
  // validators.
  if (!node.IsMap()) {
    arguments.all = argumentList(node, legacy, where, key);
    return arguments;
  }
  arguments.named = true;
  if (legacy) {
    const YAML::Node name = node["name"];
    // The name is required, flags may be left out, and no third key is allowed. With two keys the
    // other must be flags, so {name, flag} is refused rather than read as a name without flags.
    if (!name || !name.IsScalar() || node.size() > 2 || (node.size() == 2 && !node["flags"])) {
      malformed(where, key, "a text or a map of name and flags");
    }
    arguments.byName[name.as<std::string>()] =
        node["flags"] ? argumentList(node["flags"], true, where, key + ".flags")
                      : std::vector<std::string>{};
    return arguments;
  }
  // The validator's name is added to the key, so that an error points at the one entry that is
  // wrong.
  for (const auto& entry : node) {
    const std::string name = entry.first.Scalar();
    arguments.byName[name] = argumentList(entry.second, false, where, key + "." + name);
  }
  return arguments;
}

// An empty file counts as an empty map, so the caller can look up keys without a special case. The
// library counts lines from 0, hence the 1 added in the message.
YAML::Node loadGroupYaml(const fs::path& file, const std::string& where) {
  try {
    const YAML::Node node = YAML::Load(readFile(file));
    if (node.IsNull()) return YAML::Node(YAML::NodeType::Map);
    if (!node.IsMap()) throw Failure(where + " holds no map of keys", 2);
    return node;
  } catch (const YAML::Exception& e) {
    throw Failure(where + ": line " + std::to_string(e.mark.line + 1) + ": " + e.msg, 2);
  }
}

// The keys each version defines in its group files (and a test's own file); korvane reads the
// validators' arguments among them and runs the rest as pass-fail judging does, without them.
// clang-format off
const std::vector<std::string> legacyKeys = {
    "on_reject", "grading", "grader_flags", "input_validator_flags", "output_validator_flags",
    "accept_score", "reject_score", "range"};
const std::vector<std::string> currentKeys = {
    "max_score", "score_aggregation", "static_validation_score", "require_pass", "args",
    "input_validator_args", "static_validator_args", "output_validator_args",
    "input_visualizer_args", "output_visualizer_args", "full_feedback", "hint", "description",
    "answer_validator_args"};  // the last BAPCtools' own
// clang-format on

GroupFile readGroupFile(const fs::path& file, const fs::path& data, bool legacy) {
  // Names the file from the data folder on in every warning and error about it.
  const std::string where = "data/" + relativeName(file, data);
  const YAML::Node yaml = loadGroupYaml(file, where);
  const std::vector<std::string>& known = legacy ? legacyKeys : currentKeys;
  for (const auto& entry : yaml) {
    const std::string key = entry.first.Scalar();
    if (std::find(known.begin(), known.end(), key) == known.end()) {
      warn(where + ": " + printable(key) + " is not a key of this version: ignored");
    }
  }
  // Each setting starts as absent, not as empty: applyFile leaves inherited arguments alone for an
  // absent key, but replaces them for a key that is there with an empty list.
  GroupFile group{file, std::nullopt, std::nullopt, std::nullopt};
  const char* inputKey = legacy ? "input_validator_flags" : "input_validator_args";
  const char* outputKey = legacy ? "output_validator_flags" : "output_validator_args";
  if (const YAML::Node input = yaml[inputKey]) {
    group.input = inputArguments(input, legacy, where, inputKey);
  }
  if (const YAML::Node output = yaml[outputKey]) {
    group.output = argumentList(output, legacy, where, outputKey);
  }
  // In legacy this key is not among the known ones, so the loop above has already warned that it
  // is ignored.
  const YAML::Node answer = yaml["answer_validator_args"];
  if (answer && !legacy)
    group.answer = inputArguments(answer, false, where, "answer_validator_args");
  return group;
}

// The keys the file sets, replacing those inherited.
void applyFile(const GroupFile& file, TestSettings& settings) {
  // A list is replaced whole, never extended: if the parent folder sets [a, b] and this file [c],
  // the result is [c]. The same goes for a map by validator name.
  if (file.input) settings.input = *file.input;
  if (file.output) settings.output = *file.output;
  if (file.answer) settings.answer = *file.answer;
}

}  // namespace

// Once arguments are given by name, a validator that is not listed gets none; there is no falling
// back to the common list.
std::vector<std::string> ValidatorArguments::of(const std::string& validatorName) const {
  if (!named) return all;
  const auto found = byName.find(validatorName);
  return found == byName.end() ? std::vector<std::string>{} : found->second;
}

const char* TestGroups::fileName(const std::string& version) {
  return version == "legacy" ? "testdata.yaml" : "test_group.yaml";
}

// Fills files_, which the lookups only read. A group file is stored under its folder and a test's
// own file under its own path: secret/test_group.yaml under secret, secret/1.yaml under
// secret/1.yaml.
TestGroups::TestGroups(const fs::path& data, const std::string& version,
                       std::vector<std::string> validatorFlags)
    : data_(data), version_(version), validatorFlags_(std::move(validatorFlags)) {
  const bool legacy = version == "legacy";
  for (const fs::path& file : filesBelow(data, ".yaml")) {
    // A dot file or folder is none of the package's (a staging folder of generate).
    const std::string name = relativeName(file, data);
    // The first condition catches a dot name at the top (.tmp/a.yaml), the second one further down
    // (secret/.tmp/a.yaml).
    if (name[0] == '.' || name.find("/.") != std::string::npos) continue;
    const bool groupFile = file.filename() == fileName(version);
    // A test's own file sits beside its input (2023-07-draft and 2025-09).
    const bool testFile =
        !legacy && !groupFile && fs::exists(fs::path(file).replace_extension(".in"));
    // Other YAML files in the data folder are passed over silently.
    if (!groupFile && !testFile) continue;
    const fs::path key = groupFile ? file.parent_path() : file;
    files_[fs::path(relativeName(key, data))] = readGroupFile(file, data, legacy);
  }
}

// A folder without a group file changes nothing, so it keeps what its parents gave it.
void TestGroups::apply(const fs::path& key, TestSettings& settings) const {
  const auto found = files_.find(key);
  if (found == files_.end()) return;
  applyFile(found->second, settings);
}

// Applies the files from the outermost folder inwards, so the deepest one wins: for secret/g1 the
// keys are ".", "secret" and "secret/g1". The validator flags are put in front only after the
// walk, because a file that sets the output arguments replaces the whole list and would drop them.
TestSettings TestGroups::settingsOfFolder(const fs::path& folder) const {
  TestSettings settings;
  apply(".", settings);
  fs::path key;
  for (const fs::path& part : fs::path(relativeName(folder, data_))) {
    // The data folder itself was applied before the loop, and a "." kept in the key would make it
    // differ from the stored one.
    if (part == ".") continue;
    key /= part;
    apply(key, settings);
  }
  // legacy: validator_flags first, then the group's flags, as problemtools passes them.
  settings.output.insert(settings.output.begin(), validatorFlags_.begin(), validatorFlags_.end());
  return settings;
}

// Adds the test's own file last, so it overrides every folder: secret/1.in looks up secret/1.yaml.
// The constructor stores such files only for versions other than legacy.
TestSettings TestGroups::settingsOf(const fs::path& input) const {
  TestSettings settings = settingsOfFolder(input.parent_path());
  const auto own = files_.find(relativeName(fs::path(input).replace_extension(".yaml"), data_));
  if (own != files_.end()) applyFile(own->second, settings);
  return settings;
}

// The writing side: gives the text of a group file in the form the version reads, or an empty text
// when there is nothing to write. What the version cannot express is left out with a warning, not
// an error.
std::string groupFileText(const TestSettings& settings, const std::string& version,
                          Diagnostics& diagnostics, const std::string& where) {
  // answer_validator_args is BAPCtools' key, which only its version, 2025-09, is read with.
  const bool answer = version == "2025-09" && !settings.answer.empty();
  if (!settings.answer.empty() && !answer) {
    diagnostics.warning(where + ": answer_validator_args, BAPCtools' key, is left out of version " +
                        version);
  }
  if (settings.input.empty() && settings.output.empty() && !answer) return "";
  YAML::Emitter text;
  text << YAML::BeginMap;
  const bool legacy = version == "legacy";
  if (!settings.input.empty()) {
    text << YAML::Key << (legacy ? "input_validator_flags" : "input_validator_args") << YAML::Value;
    if (!legacy) {
      emitArguments(text, settings.input);
    } else if (!settings.input.named) {
      // Legacy takes one text, which argumentList splits again at blanks when reading.
      text << joined(settings.input.all);
    } else {
      // legacy names one validator; the first is kept.
      const auto& first = *settings.input.byName.begin();
      if (settings.input.byName.size() > 1) {
        diagnostics.warning(where + ": legacy gives the arguments of one validator by name: only " +
                            first.first + "'s are kept");
      }
      text << YAML::BeginMap << YAML::Key << "name" << YAML::Value << first.first << YAML::Key
           << "flags" << YAML::Value << joined(first.second) << YAML::EndMap;
    }
  }
  if (!settings.output.empty()) {
    text << YAML::Key << (legacy ? "output_validator_flags" : "output_validator_args")
         << YAML::Value;
    // Output arguments have no form by validator name, so in either version this is a single text
    // or list.
    if (legacy) {
      text << joined(settings.output);
    } else {
      emitList(text, settings.output);
    }
  }
  if (answer) {
    text << YAML::Key << "answer_validator_args" << YAML::Value;
    emitArguments(text, settings.answer);
  }
  text << YAML::EndMap;
  // The emitter ends its text without a line break, so one is added to close the file's last line.
  return std::string(text.c_str()) + "\n";
}

}  // namespace korvane_problem
