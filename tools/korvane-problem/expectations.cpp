/*
 * Looks up what a folder name demands and tests verdicts against it through one class letter per
 * verdict. A requirement fails in two ways: a verdict's class is outside the permitted letters, or
 * none of the required letters occurs. The result is text, empty for success, and the first
 * requirement that fails supplies it.
 */
#include "expectations.h"

#include <algorithm>

#include "programs.h"

namespace korvane_problem {
namespace {

struct Expectation {
  const char* folder;
  const char* permitted;  // classes, as formatClass gives them
  const char* required;   // one verdict at least of these classes; empty: none needed
  const char* wording;
};

const Expectation expectations[] = {
    {"accepted", "A", "", "AC on every test"},
    {"wrong_answer", "AW", "W", "WA on some test and AC on the others"},
    {"time_limit_exceeded", "AT", "T", "TLE on some test and AC on the others"},
    {"run_time_error", "AR", "R", "RTE on some test and AC on the others"},
    {"brute_force", "ATR", "TR", "TLE or RTE on some test and AC on the others"},
    {"rejected", "AWTR", "WTR", "rejected on some test"},
};

std::string unmetRequirement(const Requirement& requirement, const std::vector<Verdict>& all,
                             const std::vector<std::string>& tests) {
  std::vector<Verdict> verdicts;
  for (std::size_t i = 0; i < all.size(); ++i) {
    // tests[i] names the test of all[i], so both lists must keep the same order; an empty glob
    // selects every verdict.
    if (requirement.tests.empty() || matchesGlob(requirement.tests, tests[i]))
      verdicts.push_back(all[i]);
  }
  std::string wrong;
  bool requiredSeen = requirement.required.empty();
  for (Verdict verdict : verdicts) {
    const char c = formatClass(verdict);
    if (requirement.permitted.find(c) == std::string::npos &&
        wrong.find(verdictName(verdict)) == std::string::npos) {
      wrong += std::string(wrong.empty() ? "" : ", ") + verdictName(verdict);
    }
    if (requirement.required.find(c) != std::string::npos) requiredSeen = true;
  }
  // A class that is not permitted is reported before a missing one: under brute_force, AC and WA
  // end here, as W is not in ATR, while AC alone passes on to the check for T or R.
  if (!wrong.empty()) return "expected " + requirement.wording + ", got " + wrong;
  if (requiredSeen) return "";
  const bool allAccepted = std::all_of(verdicts.begin(), verdicts.end(),
                                       [](Verdict verdict) { return verdict == Verdict::AC; });
  return "expected " + requirement.wording +
         (allAccepted ? ", accepted on every test" : ", got none of those");
}

}  // namespace

std::optional<Requirement> folderRequirement(const std::string& folder) {
  for (const Expectation& e : expectations) {
    if (folder == e.folder) return Requirement{e.permitted, e.required, e.wording, {}};
  }
  return std::nullopt;
}

// Tells a submission without requirements from one that keeps them, since unmetExpectation returns
// the empty text for both.
bool knownExpectation(const Submission& submission) { return !submission.requirements.empty(); }

std::string unmetExpectation(const Submission& submission, const std::vector<Verdict>& verdicts,
                             const std::vector<std::string>& tests) {
  for (const Requirement& requirement : submission.requirements) {
    const std::string unmet = unmetRequirement(requirement, verdicts, tests);
    if (!unmet.empty()) return unmet;
  }
  return "";
}

}  // namespace korvane_problem
