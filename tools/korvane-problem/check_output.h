// The verdict on a run's output: by the problem's checker, a korvane one or one of the package
// format, or by the format's default output validation.
#ifndef KORVANE_PROBLEM_CHECK_OUTPUT_H
#define KORVANE_PROBLEM_CHECK_OUTPUT_H

#include <string>
#include <vector>

#include "files.h"
#include "process.h"
#include "verdict.h"

namespace korvane_problem {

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
// runs as `checker <input> <answer> <feedback-dir> < output` and exits with
// korvane_judge::kFormatAccepted or kFormatRejected. Without a checker, the package format's
// default output validation (default-output-validator) judges.
Judgement checkOutput(const CheckContext& context);

}  // namespace korvane_problem

#endif
