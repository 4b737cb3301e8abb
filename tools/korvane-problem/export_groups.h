// The test groups' settings of an exported package, in its version's own form: legacy's
// testdata.yaml in each folder whose settings differ from its parent's; 2023-07-draft's and
// 2025-09's test_group.yaml in data/sample, data/secret and the groups directly below it, and a
// test's own <name>.yaml where its settings differ from its group's; 2023-07-draft's also legacy's
// testdata.yaml, which problemtools reads for that version.
#ifndef KORVANE_PROBLEM_EXPORT_GROUPS_H
#define KORVANE_PROBLEM_EXPORT_GROUPS_H

#include <string>
#include <utility>
#include <vector>

#include "diagnostics.h"
#include "problem.h"

namespace korvane_problem {

// The files, by path below data/, and their text; what the version cannot say is a warning in
// diagnostics.
// invalidTests: whether the package holds data/invalid_input and the tests of answers and
// outputs.
std::vector<std::pair<std::string, std::string>> exportedGroupFiles(const Problem& problem,
                                                                    const std::string& format,
                                                                    bool invalidTests,
                                                                    Diagnostics& diagnostics);

// A file of data/ that the problem's version reads as settings (a group file, a test's own
// .yaml): the export writes its own instead of copying it.
bool isSettingsFile(const Problem& problem, const fs::path& file);

}  // namespace korvane_problem

#endif
