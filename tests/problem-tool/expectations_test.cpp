// A submission's verdicts against its folder's expectation, or the requirements that
// submissions.yaml gives it: the package format's classes, and why one is not met.
#include <gtest/gtest.h>

#include "expectations.h"
#include "submission_fixture.h"

namespace korvane_problem {
namespace {

// One name per verdict, numbered from 1, so that names and verdicts pair up by index.
std::vector<std::string> testNames(std::size_t count) {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < count; ++i) names.push_back("secret/" + std::to_string(i + 1));
  return names;
}

using V = Verdict;

// A row fails in one of two ways: a verdict the folder does not allow is named, or every test is
// accepted where some rejection is required. The named verdicts come once each in order of first
// appearance, so WA, TLE, WA, PE reads "WA, TLE, PE". PE passes as a wrong answer, MLE and OLE as
// run-time errors, while JE does not satisfy even "rejected".
TEST(Expectations, OfEachFolder) {
  const struct {
    const char* folder;
    std::vector<Verdict> verdicts;
    // Empty when the expectation is met.
    const char* unmet;
  } rows[] = {
      {"accepted", {V::AC, V::AC}, ""},
      {"accepted", {V::AC, V::WA}, "expected AC on every test, got WA"},
      {"accepted", {V::WA, V::TLE, V::WA, V::PE}, "expected AC on every test, got WA, TLE, PE"},
      {"accepted", {V::JE}, "expected AC on every test, got JE"},
      {"wrong_answer", {V::AC, V::WA}, ""},
      {"wrong_answer", {V::PE, V::AC}, ""},
      {"wrong_answer",
       {V::AC, V::AC},
       "expected WA on some test and AC on the others, accepted on every test"},
      {"wrong_answer", {V::WA, V::TLE}, "expected WA on some test and AC on the others, got TLE"},
      {"time_limit_exceeded", {V::AC, V::TLE}, ""},
      {"time_limit_exceeded",
       {V::PE, V::PE},
       "expected TLE on some test and AC on the others, got PE"},
      {"run_time_error", {V::MLE, V::AC}, ""},
      {"run_time_error", {V::OLE}, ""},
      {"run_time_error",
       {V::RTE, V::TLE},
       "expected RTE on some test and AC on the others, got TLE"},
      {"brute_force", {V::AC, V::TLE}, ""},
      {"brute_force", {V::RTE, V::AC}, ""},
      {"brute_force",
       {V::AC, V::AC},
       "expected TLE or RTE on some test and AC on the others, accepted on every test"},
      {"brute_force",
       {V::WA, V::TLE},
       "expected TLE or RTE on some test and AC on the others, got WA"},
      {"rejected", {V::AC, V::WA}, ""},
      {"rejected", {V::MLE}, ""},
      {"rejected", {V::AC, V::JE}, "expected rejected on some test, got JE"},
      {"rejected", {V::AC}, "expected rejected on some test, accepted on every test"},
  };
  for (const auto& row : rows) {
    std::string verdicts;
    for (Verdict verdict : row.verdicts) verdicts += std::string(" ") + verdictName(verdict);
    SCOPED_TRACE(std::string(row.folder) + ":" + verdicts);
    const Submission submission = inFolder(row.folder);
    // An unknown folder also yields an empty text, so without this check a row expecting "" could
    // pass for the wrong reason.
    ASSERT_TRUE(knownExpectation(submission));
    EXPECT_EQ(unmetExpectation(submission, row.verdicts, testNames(row.verdicts.size())),
              row.unmet);
  }
}

// Folder names are matched with their case. An unknown folder is not an unmet expectation: even JE
// gives an empty text, so a caller must ask knownExpectation to tell the two apart.
TEST(Expectations, NoneForAnotherFolder) {
  EXPECT_FALSE(folderRequirement("other"));
  EXPECT_FALSE(folderRequirement("Accepted"));
  const Submission submission = inFolder("other");
  EXPECT_FALSE(knownExpectation(submission));
  EXPECT_EQ(unmetExpectation(submission, {V::JE}, testNames(1)), "");
}

TEST(Expectations, RequirementsOfSubmissionsYaml) {
  // The first string holds the classes allowed on the matching tests, the second those of which at
  // least one must occur: here AC or TLE, with some TLE.
  const Requirement timeout{"AT", "T", "TLE on secret", {"secret"}};
  // With no globs the requirement covers every test, so the RTE on the third test breaks it below.
  const Requirement somewhere{"AWT", "T", "TLE somewhere", {}};
  // Verdicts belong to these tests by position: in the first row the WA falls on sample/1, outside
  // "secret", and is ignored.
  const std::vector<std::string> tests = {"sample/1", "secret/a", "secret/b"};
  const struct {
    const char* what;
    std::vector<Requirement> requirements;
    std::vector<Verdict> verdicts;
    const char* unmet;
  } rows[] = {
      {"only the tests of its globs", {timeout}, {V::WA, V::TLE, V::AC}, ""},
      {"a verdict out of class on them",
       {timeout},
       {V::AC, V::RTE, V::TLE},
       "expected TLE on secret, got RTE"},
      {"none of the required class, not all accepted",
       {somewhere},
       {V::AC, V::WA, V::WA},
       "expected TLE somewhere, got none of those"},
      {"the first broken requirement",
       {somewhere, timeout},
       {V::WA, V::WA, V::RTE},
       "expected TLE somewhere, got RTE"},
      {"the second when the first is kept",
       {somewhere, timeout},
       {V::TLE, V::WA, V::AC},
       "expected TLE on secret, got WA"},
  };
  // Requirements are tried in order and only the first broken one is reported: WA, WA, RTE breaks
  // both, yet the text speaks of "TLE somewhere" alone.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    Submission submission;
    submission.requirements = row.requirements;
    EXPECT_EQ(unmetExpectation(submission, row.verdicts, tests), row.unmet);
  }
}

}  // namespace
}  // namespace korvane_problem
