// Verdicts: of a submission's run under its limits, of its output by the problem's checker or the
// default output validation, and of a submission as a whole against its folder's expectation.
#ifndef KORVANE_PROBLEM_VERDICT_H
#define KORVANE_PROBLEM_VERDICT_H

#include <optional>
#include <string>
#include <vector>

#include "problem.h"
#include "process.h"

namespace korvane_problem {

enum class Verdict { AC, WA, PE, TLE, RTE, MLE, OLE, JE };
const char* verdictName(Verdict verdict);

// The verdict of a run that ended otherwise than with exit code 0 within its limits; nothing
// when its output goes on to be checked. A run that fails after holding half its memory limit
// or more is taken to have run out of memory: the address space is capped at the limit, so an
// allocation beyond it fails inside the program.
std::optional<Verdict> runVerdict(const RunResult& run, double timeLimit, long long memoryBytes);
// Whether a failed run held half its memory limit or more (none: no limit).
bool outOfMemory(const RunResult& run, long long memoryBytes);
// The limit at which a run of a jury program stopped, with its value ("timed out at its limit of
// 60 s of CPU time"); empty when it stopped at none.
std::string juryLimitHit(const RunResult& run, const Limits& limits);

struct Judgement {
  Verdict verdict;
  std::string message;
};

struct CheckContext {
  std::vector<std::string> checker;  // empty: the default output validation
  BoxPaths checkerPaths;             // what the checker's box shows besides its command line
  bool boxed = true;                 // the problem's own checker; korvane's runs as it is
  bool korvaneChecker = false;       // korvane's command line and report, else the format's
  bool capAddressSpace = true;       // RunSpec's: off for a JVM
  bool crlfReport = false;           // a Windows checker: its report ends in CR LF
  fs::path input, answer, output;
  fs::path workDir;  // for the report file or feedback folder
  Limits limits;
  // The test group's output_validator_args: after the feedback folder for a checker of the
  // package format and the default output validation (a korvane checker takes none).
  std::vector<std::string> groupArguments;
};

// A korvane checker runs as `checker <input> <output> <answer> <report> -appes`, and its verdict
// is the report's outcome, which must agree with its exit code; a checker of the package format
// runs as `checker <input> <answer> <feedback-dir> < output` and exits with 42 or 43. Without a
// checker, the package format's default output validation (default-output-validator) judges.
Judgement checkOutput(const CheckContext& context);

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
