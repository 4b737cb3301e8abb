// What a submission's folder or submissions.yaml expects of its verdicts, and whether they keep it.
#ifndef KORVANE_PROBLEM_EXPECTATIONS_H
#define KORVANE_PROBLEM_EXPECTATIONS_H

#include <optional>
#include <string>
#include <vector>

#include "problem.h"
#include "verdict.h"

namespace korvane_problem {

// What the package format's folder of submissions (accepted, wrong_answer, ...) requires of its
// submissions; nothing for a folder of another name.
std::optional<Requirement> folderRequirement(const std::string& folder);

// Whether the verdicts keep the submission's requirements, in the package format's classes (PE
// judged as WA; MLE and OLE as RTE; a judge error never fits): the empty text when they do,
// otherwise why not, for the first requirement they break. tests are the verdicts' test names.
std::string unmetExpectation(const Submission& submission, const std::vector<Verdict>& verdicts,
                             const std::vector<std::string>& tests);
bool knownExpectation(const Submission& submission);

}  // namespace korvane_problem

#endif
