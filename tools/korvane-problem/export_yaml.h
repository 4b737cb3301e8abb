// problem.yaml of an exported package, in one version of the package format, made from the
// problem folder's own (version 2025-09) keys.
#ifndef KORVANE_PROBLEM_EXPORT_YAML_H
#define KORVANE_PROBLEM_EXPORT_YAML_H

#include <string>
#include <vector>

#include "diagnostics.h"
#include "problem.h"

namespace korvane_problem {

// The versions a package is exported in: legacy, 2023-07-draft and 2025-09.
bool isExportFormat(const std::string& format);

// The problem's name in a language of its statement (name.<language>), else its first name.
std::string problemName(const Problem& problem, const std::string& language);

// The text of problem.yaml in the format. The korvane key is left out (the twins of file-based
// submissions need no files); a key the version has no form for is left out too, with a warning in
// diagnostics. legacy: name and author as single texts, source and source_url, the type pass-fail
// with validation "default", "custom" or "custom interactive", limits without time_limit, and
// time_multipliers as time_multiplier and time_safety_margin. 2023-07-draft: the keys that version
// knows, as they are.
std::string exportedYaml(const Problem& problem, const std::string& format,
                         Diagnostics& diagnostics);

}  // namespace korvane_problem

#endif
