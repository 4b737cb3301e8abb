// Test-group settings: the arguments that a test's group gives the input validators and the
// output validator, from the group files of data/ in the package version's form (legacy:
// testdata.yaml with input_validator_flags and output_validator_flags as texts; 2023-07-draft and
// 2025-09: test_group.yaml, and a test's own <name>.yaml, with input_validator_args and
// output_validator_args as sequences). A folder's file applies to every test below it; a key it
// sets replaces the one inherited from the folders above.
#ifndef KORVANE_PROBLEM_TEST_GROUPS_H
#define KORVANE_PROBLEM_TEST_GROUPS_H

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "diagnostics.h"
#include "files.h"

namespace korvane_problem {

// input_validator_args: one sequence for every validator, or a sequence by validator name (the
// validators the map leaves out get none).
struct ValidatorArguments {
  std::vector<std::string> all;
  std::map<std::string, std::vector<std::string>> byName;
  bool named = false;
  // The arguments of the validator of that name (its file's base name or its folder's name).
  std::vector<std::string> of(const std::string& validatorName) const;
  bool empty() const { return all.empty() && byName.empty(); }
  bool operator==(const ValidatorArguments& other) const {
    return all == other.all && byName == other.byName && named == other.named;
  }
};

// What a test is judged with.
struct TestSettings {
  ValidatorArguments input;
  std::vector<std::string> output;  // legacy: validator_flags, then the group's flags
  // BAPCtools' answer_validator_args (2023-07-draft and 2025-09), in input_validator_args' form.
  ValidatorArguments answer;
  bool operator==(const TestSettings& other) const {
    return input == other.input && output == other.output && answer == other.answer;
  }
};

// The keys one group file sets; the others are inherited.
struct GroupFile {
  fs::path path;
  std::optional<ValidatorArguments> input;
  std::optional<std::vector<std::string>> output;
  std::optional<ValidatorArguments> answer;
};

class TestGroups {
 public:
  TestGroups() = default;
  // Reads every group file below data/ as the version writes them; a malformed one fails naming
  // it, an unknown key is warned of. validatorFlags: legacy's problem.yaml validator_flags.
  TestGroups(const fs::path& data, const std::string& version,
             std::vector<std::string> validatorFlags);
  // The settings of the test whose input is that file below data/.
  TestSettings settingsOf(const fs::path& input) const;
  // The settings of every test in the folder below data/, before a test's own file.
  TestSettings settingsOfFolder(const fs::path& folder) const;
  // The folders below data/ that hold a group file of their own, and the tests' own files.
  const std::map<fs::path, GroupFile>& files() const { return files_; }
  // The name of a version's group file: testdata.yaml or test_group.yaml.
  static const char* fileName(const std::string& version);

 private:
  void apply(const fs::path& key, TestSettings& settings) const;
  fs::path data_;
  std::string version_;
  std::vector<std::string> validatorFlags_;
  std::map<fs::path, GroupFile> files_;  // by folder; a test's own by its .yaml
};

// The group file of a version for these settings (empty when they are the defaults).
// diagnostics: a warning of what the version has no form for.
std::string groupFileText(const TestSettings& settings, const std::string& version,
                          Diagnostics& diagnostics, const std::string& where);

}  // namespace korvane_problem

#endif
