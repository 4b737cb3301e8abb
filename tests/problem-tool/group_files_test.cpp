// A test group's settings as the group file of each version says them, and the warning where
// legacy cannot say them.
#include <gtest/gtest.h>

#include "test_groups.h"

namespace korvane_problem {
namespace {

TestSettings settings(ValidatorArguments input, std::vector<std::string> output) {
  TestSettings s;
  s.input = std::move(input);
  s.output = std::move(output);
  return s;
}

ValidatorArguments forEvery(std::vector<std::string> arguments) {
  ValidatorArguments a;
  a.all = std::move(arguments);
  return a;
}

ValidatorArguments byName(std::map<std::string, std::vector<std::string>> arguments) {
  ValidatorArguments a;
  a.byName = std::move(arguments);
  a.named = true;
  return a;
}

TEST(GroupFileText, EachVersionsKeysAndLegacysWarning) {
  const struct {
    const char* what;
    TestSettings settings;
    const char* version;
    const char* text;
    std::vector<std::string> warnings;
  } rows[] = {
      {"the defaults", settings({}, {}), "legacy", "", {}},
      {"every validator's, legacy",
       settings(forEvery({"--n", "5"}), {"float_tolerance", "1e-6"}),
       "legacy",
       "input_validator_flags: --n 5\noutput_validator_flags: float_tolerance 1e-6\n",
       {}},
      {"every validator's, 2025-09",
       settings(forEvery({"--n", "5"}), {}),
       "2025-09",
       "input_validator_args: [\"--n\", \"5\"]\n",
       {}},
      {"by name, 2025-09",
       settings(byName({{"a", {"1"}}, {"b", {"2"}}}), {}),
       "2025-09",
       "input_validator_args:\n  a: [\"1\"]\n  b: [\"2\"]\n",
       {}},
      {"one by name, legacy",
       settings(byName({{"a", {"1", "2"}}}), {}),
       "legacy",
       "input_validator_flags:\n  name: a\n  flags: 1 2\n",
       {}},
      {"two by name, legacy: the first kept",
       settings(byName({{"b", {"2"}}, {"a", {"1"}}}), {}),
       "legacy",
       "input_validator_flags:\n  name: a\n  flags: 1\n",
       {"warning: data/secret: legacy gives the arguments of one validator by name: only a's are "
        "kept"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    Diagnostics diagnostics;
    EXPECT_EQ(groupFileText(row.settings, row.version, diagnostics, "data/secret"), row.text);
    EXPECT_EQ(diagnostics.lines(), row.warnings);
    EXPECT_EQ(diagnostics.warnings(), row.warnings.size());
  }
}

}  // namespace
}  // namespace korvane_problem
