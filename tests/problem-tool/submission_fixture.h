// A submission of the tests of the tool's functions: its name below its folder, and the
// requirement that its folder gives it (none for a folder of another name).
#ifndef KORVANE_PROBLEM_SUBMISSION_FIXTURE_H
#define KORVANE_PROBLEM_SUBMISSION_FIXTURE_H

#include <string>

#include "expectations.h"

namespace korvane_problem {

inline Submission inFolder(const std::string& folder, const std::string& name = "s") {
  Submission submission;
  submission.program.name = "submissions/" + folder + "/" + name;
  submission.expectation = folder;
  if (std::optional<Requirement> requirement = folderRequirement(folder))
    submission.requirements.push_back(*requirement);
  return submission;
}

}  // namespace korvane_problem

#endif
