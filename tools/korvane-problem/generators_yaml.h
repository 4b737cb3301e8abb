// BAPCtools' generators/generators.yaml, its common form: the root and each directory of data/ a
// map with data (test cases and groups by name, or a list of maps of one entry each), solution
// and test_group.yaml; a test case a generator's command line (generate, or the bare text), a
// copy of generators/<path>.in, .ans and .out (copy, or the bare <path>.in), or its files' texts
// (in, ans, out; a line end added where the text has none); a test of invalid_output or
// valid_output has an output, the .out that the output validator must reject or accept; count (n, a
// list, or a..=b) makes one test a number, named <name>-<number>, {count} in its command that
// number; a directory's include (a list of keys of test cases or directories, anywhere in the file)
// gives it a copy of each test made under those keys, by that test's own name. Names as BAPCtools
// gives them: a listed directory is led by its place in its list (1, 2, ...), a listed test case
// (each count one) by its place among all listed test cases, zero-padded to their count's width, in
// the order sample, secret, invalid_output, invalid_answer, invalid_input, valid_output and each
// map's keys sorted. In a command, {name} is the test's name and {seed} (or {seed:N}) a number made
// from the command's text and random_salt (FNV-1a of both, 31 bits), so that the same line always
// writes the same test.
#ifndef KORVANE_PROBLEM_GENERATORS_YAML_H
#define KORVANE_PROBLEM_GENERATORS_YAML_H

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "problem.h"

namespace korvane_problem {

// How one test is made: by a generator of generators/, or from texts given.
struct Recipe {
  std::string where;      // as messages name it
  std::string testName;   // below data/, without .in: secret/gen-001, secret/small/random-2
  std::string generator;  // empty: the input is given
  std::vector<std::string> arguments;
  std::optional<std::string> input;
  std::optional<std::string> answer;
  std::optional<std::string> output;  // the .out of invalid_output and valid_output
  std::string solution;     // the submission that answers it (its path below the problem); empty:
                            // the reference
  bool unanswered = false;  // solution set empty: no answer but an empty one
  bool invalid = false;     // below invalid_input: rejected, never answered
  std::string linkOf;       // made by include: a copy of that test's files
};

struct GeneratorsYaml {
  std::vector<Recipe> recipes;
  // Each directory's test_group.yaml, by the folder below data/, as its text.
  std::vector<std::pair<std::string, std::string>> groupFiles;
};

// Nothing when the problem has no generators/generators.yaml; a malformed one fails naming where.
std::optional<GeneratorsYaml> readGeneratorsYaml(const Problem& problem);

}  // namespace korvane_problem

#endif
