// A problem folder in the ICPC/Kattis package layout, version legacy, 2023-07-draft or 2025-09,
// each read in its own form, with korvane's two extensions: generators/script.txt, and a .verdict
// file beside an invalid test.
#ifndef KORVANE_PROBLEM_PROBLEM_H
#define KORVANE_PROBLEM_PROBLEM_H

#include <optional>
#include <string>
#include <vector>

#include "files.h"
#include "languages.h"
#include "test_groups.h"

namespace korvane_problem {

// A program is one source file, or a folder of sources in one language, or a folder with the
// package format's build and run scripts (programs.h finds them).
struct Program {
  // Relative to the problem folder, without the extension unless another program beside it has
  // the same stem (accepted/ac.py and accepted/ac.cpp).
  std::string name;
  fs::path source;
  Language language = Language::cpp;
  std::vector<fs::path> files;  // the sources, sorted
  // The source file that a Python program starts from, or the class that a JVM program starts
  // from; empty for the other languages.
  std::string entry;
  // Written against korvane: a korvane validator's or checker's command line and exit codes
  // instead of the package format's.
  bool usesKorvane = false;
  // Takes --constraints_file <path> and appends the bounds its reads met there: a korvane
  // validator (which ignores the option unless it reads its arguments), or a program whose source
  // names the option.
  bool writesConstraints = false;
  // A korvane validator of LF data: its source names _lf, as registerValidation(argc, argv, _lf).
  bool readsLf = false;
};

// What a submission's verdicts must be, in the package format's classes (A, W, T, R: accepted,
// wrong answer, time limit, run-time error): each verdict of a class in permitted, and one at least
// of a class in required (empty: none needed).
struct Requirement {
  std::string permitted;
  std::string required;
  std::string wording;  // "AC on every test", as the expectation is shown
  // The tests it holds for: globs of test groups and tests (relative to data/, without .in), as
  // submissions.yaml gives them; none: every test.
  std::vector<std::string> tests;
};

struct Submission {
  Program program;
  std::string expectation;  // the folder below submissions/
  // Its folder's, as submissions/submissions.yaml keeps or changes it, and those of the patterns
  // there that match it; none: no expectation.
  std::vector<Requirement> requirements;
};

// The most a limit of problem.yaml may be: far beyond any real problem, and low enough that every
// product the runs compute stays well inside its type (seconds times a multiplier, doubled for the
// wall time, in milliseconds in an int; MiB in bytes).
constexpr double mostSeconds = 3600;
constexpr long long mostMiB = 1 << 20;  // 1 TiB
constexpr double mostMultiplier = 100;

// limits: the submissions' (time, memory, output) and the jury programs' (validation_*).
struct ProblemLimits {
  double timeLimit = 1.0;  // seconds
  bool timeLimitGiven = false;
  double acToTimeLimit = 2.0;
  double timeLimitToTle = 1.5;
  double timeResolution = 1.0;
  long long memoryMiB = 2048;
  long long outputMiB = 8;
  double validationTime = 60;
  long long validationMemoryMiB = 2048;
  long long validationOutputMiB = 8;
};

struct Test {
  // Relative to data/, without .in, as printed (printable): names are only ever shown.
  std::string name;
  fs::path input;
  TestSettings settings;  // its group's arguments for the validators
  fs::path answer() const { return fs::path(input).replace_extension(".ans"); }
  // The output of a test of data/invalid_output or data/valid_output.
  fs::path output() const { return fs::path(input).replace_extension(".out"); }
};

// The folders of data/ whose tests check answers and outputs.
constexpr const char* outputTestFolders[] = {"invalid_answer", "invalid_output", "valid_output"};

struct Problem {
  fs::path root;
  std::string name;
  // problem_format_version: legacy (also when absent), 2023-07-draft or 2025-09.
  std::string version;
  // problem.yaml's keys in version 2025-09's form (legacy's converted), as the export reads them.
  std::string metadata;
  fs::path statement;                       // problem_statement/ (legacy) or statement/
  std::vector<std::string> validatorFlags;  // legacy's validator_flags
  TestGroups groups;
  ProblemLimits limits;
  // type: interactive. The output validator is then an interactor (korvane's or the package
  // format's), which talks with each submission through the interactive runner.
  bool interactive = false;
  // The tests end their lines with LF alone, as the package format's files do, by the declared
  // convention (korvane.line_ends, else the validators' registration: lfConvention in
  // problem.cpp). A korvane validator that reads CR LF (not readsLf) is then handed each LF as
  // CR LF.
  bool lfTests = false;
  std::string declaredLineEnds;  // korvane.line_ends: "lf", "crlf" or empty
  // korvane.input_file and korvane.output_file in problem.yaml: the submissions read the test
  // from that file in their working folder and write their answer to the other (percent.in and
  // percent.out, say), instead of standard input and output. Empty: standard input and output.
  std::string inputFile;
  std::string outputFile;
  // korvane.script_generator: every line of generators/script.txt is this generator's arguments
  // (as generators/script.txt of percent is). Empty: a line names its generator.
  std::string scriptGenerator;
  std::vector<Program> inputValidators;
  // answer_validators/ (as BAPCtools keeps them): each checks a test's answer file, run as
  // `validator <input> [answer_validator_args] < answer` and exiting as an input validator does.
  std::vector<Program> answerValidators;
  std::optional<Program> outputValidator;
  std::vector<Program> generators;
  std::vector<Submission> submissions;

  fs::path data() const { return root / "data"; }
  std::vector<Test> tests() const;         // data/sample, then data/secret
  std::vector<Test> invalidTests() const;  // data/invalid_input
  // The tests of a folder of data/ that checks answers and outputs: one of outputTestFolders.
  std::vector<Test> testsOf(const std::string& folder) const;
  // The first of submissions/accepted: it answers the tests.
  const Submission& reference() const;
  const Program* generator(const std::string& name) const;
};

// The arguments a test's group gives an input validator (input_validator_args).
std::vector<std::string> validatorArguments(const TestSettings& settings, const Program& validator);

// Reads the group files of data/ again, after a command wrote some.
void reloadTestGroups(Problem& problem);

// Reads problem.yaml and finds the programs; a malformed package fails with a clear message.
Problem loadProblem(const fs::path& root);

}  // namespace korvane_problem

#endif
