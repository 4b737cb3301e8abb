#include "export_groups.h"

#include <map>

namespace korvane_problem {
namespace {

// The folder below data/ whose group file gives a test its settings in the version: its own
// folder in legacy; else data/sample, data/secret, data/invalid_input or a group directly below
// data/secret.
std::string groupOf(const std::string& testName, const std::string& format) {
  const std::string folder = fs::path(testName).parent_path().generic_string();
  if (format == "legacy") return folder;
  const std::size_t first = folder.find('/');
  if (first == std::string::npos) return folder;
  if (folder.compare(0, first, "secret") != 0) return folder.substr(0, first);
  return folder.substr(0, folder.find('/', first + 1));
}

std::string parentOf(const std::string& folder) {
  const std::size_t slash = folder.rfind('/');
  return slash == std::string::npos ? "" : folder.substr(0, slash);
}

// Arguments by validator name that give every validator of the problem the same ones, as one
// sequence for all (which problemtools reads in legacy, where it cannot read the map).
TestSettings simplified(TestSettings settings, const Problem& problem) {
  if (!settings.input.named) return settings;
  const std::vector<std::string> first =
      validatorArguments(settings, problem.inputValidators.front());
  for (const Program& validator : problem.inputValidators) {
    if (validatorArguments(settings, validator) != first) return settings;
  }
  settings.input = ValidatorArguments{first, {}, false};
  return settings;
}

// The settings' file text; where they are the defaults but what they replace is not, each key
// given empty.
std::string fileText(const Problem& problem, const TestSettings& given,
                     const TestSettings& replaced, const std::string& format,
                     Diagnostics& diagnostics, const std::string& where) {
  const TestSettings settings = simplified(given, problem);
  std::string text = groupFileText(settings, format, diagnostics, where);
  if (!text.empty() || replaced == TestSettings{}) return text;
  return format == "legacy" ? "input_validator_flags: ''\noutput_validator_flags: ''\n"
                            : "input_validator_args: []\noutput_validator_args: []\n";
}

}  // namespace

bool isSettingsFile(const Problem& problem, const fs::path& file) {
  if (file.filename() == TestGroups::fileName(problem.version)) return true;
  return problem.version != "legacy" && file.extension() == ".yaml" &&
         fs::exists(fs::path(file).replace_extension(".in"));
}

std::vector<std::pair<std::string, std::string>> exportedGroupFiles(const Problem& problem,
                                                                    const std::string& format,
                                                                    bool invalidTests,
                                                                    Diagnostics& diagnostics) {
  std::vector<Test> tests = problem.tests();
  if (invalidTests) {
    for (const Test& test : problem.invalidTests()) tests.push_back(test);
    for (const char* folder : outputTestFolders) {
      for (const Test& test : problem.testsOf(folder)) tests.push_back(test);
    }
  }
  const auto settingsOf = [&](const std::string& folder) {
    return problem.groups.settingsOfFolder(problem.data() / folder);
  };
  // Each group folder and, in legacy, the folders between it and data/, with their settings.
  std::map<std::string, TestSettings> folders;
  for (const Test& test : tests) {
    for (std::string folder = groupOf(test.name, format); !folder.empty();
         folder = parentOf(folder)) {
      folders.emplace(folder, settingsOf(folder));
    }
  }
  const fs::path name = TestGroups::fileName(format);
  std::vector<std::pair<std::string, std::string>> files;
  // The groups below data/secret of 2023-07-draft and 2025-09: all or none have a file.
  bool secretGroups = false;
  for (const auto& [folder, settings] : folders) {
    secretGroups = secretGroups || (format != "legacy" && folder.rfind("secret/", 0) == 0 &&
                                    !(settings == folders.at("secret")));
  }
  for (const auto& [folder, settings] : folders) {
    const std::string parent = parentOf(folder);
    const TestSettings above = parent.empty() ? TestSettings{} : folders.at(parent);
    const bool written =
        parent.empty() ||
        (format == "legacy" ? !(settings == above) : secretGroups && parent == "secret");
    if (!written) continue;
    const std::string where = "data/" + folder;
    std::string text = fileText(problem, settings, above, format, diagnostics, where);
    if (text.empty() && !parent.empty()) text = "{}\n";
    if (!text.empty()) files.emplace_back((fs::path(folder) / name).generic_string(), text);
  }
  for (const Test& test : tests) {
    const TestSettings& group = folders.at(groupOf(test.name, format));
    if (test.settings == group) continue;
    if (format == "legacy") {
      diagnostics.warning("data/" + test.name +
                          ": legacy gives settings to folders, not to one test: its own left out");
      continue;
    }
    files.emplace_back(test.name + ".yaml", fileText(problem, test.settings, group, format,
                                                     diagnostics, "data/" + test.name));
  }
  // problemtools reads a 2023-07-draft package's settings from legacy's testdata.yaml.
  if (format == "2023-07-draft") {
    Diagnostics legacyWarnings;  // of what legacy lacks, not this version: dropped
    for (auto& file : exportedGroupFiles(problem, "legacy", false, legacyWarnings)) {
      files.push_back(std::move(file));
    }
  }
  return files;
}

}  // namespace korvane_problem
