// Which files and folders of a problem are its programs, in which language, and where each starts;
// and the submissions with what submissions/submissions.yaml says of them.
#ifndef KORVANE_PROBLEM_PROGRAMS_H
#define KORVANE_PROBLEM_PROGRAMS_H

#include <optional>
#include <vector>

#include "problem.h"

namespace korvane_problem {

// The jury's programs in a folder (input_validators/, generators/): each a single source, a folder
// of sources in one language (a Python folder starts from __main__.py) or a folder with a build or
// run script; checktestdata scripts (.ctd) only where checktestdata is allowed. An entry that is no
// program (a README) is left out.
std::vector<Program> programsIn(const fs::path& folder, const fs::path& root,
                                bool checktestdata = false);
// The one program at entry (output_validator/), or nothing when it is none.
std::optional<Program> programAt(const fs::path& entry, const fs::path& root);

// Whether a program, or a file of one, was set aside by its setter as BAPCtools sets it aside: a
// name on the path ends in .disabled or .template.
bool isSetAside(const fs::path& path);

// Whether one of the globs (`*` within a name) matches the path or a folder of it.
bool matchesGlob(const std::vector<std::string>& globs, const std::string& path);

// Every entry of every folder below submissions/ is a submission, its language given by
// submissions.yaml or by its files' extensions, and its entry point by submissions.yaml or the
// language's default. One that cannot be run here fails, naming it.
std::vector<Submission> findSubmissions(const fs::path& root);

}  // namespace korvane_problem

#endif
