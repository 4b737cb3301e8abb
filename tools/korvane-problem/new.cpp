// new: a skeleton problem whose every part is in place, so that verify passes on it at once: the
// sum of two integers (pass-fail), or guessing a number (interactive). A validator, a checker or
// an interactor and a generator against korvane, a generator script, a reference solution, a
// wrong one, one sample, invalid tests and a statement.
#include <cstdio>
#include <fstream>
#include <random>
#include <utility>
#include <vector>

#include "commands.h"

namespace korvane_problem {
namespace {

// This and the texts below are raw strings: backslashes reach the written file unchanged, and a
// closing parenthesis followed by a double quote would end the text early. The name "a" and its
// range are quoted in the above-bound verdict of passFailFiles, so they must change together.
const char* const validatorSource =
    R"(// The input validator: two integers a and b from 0 to 10^9, one space, CR LF, the end of the file.
#include <korvane>

int main(int argc, char* argv[]) {
  registerValidation(argc, argv);  // --constraints_file, for the bounds the tests reach
  inputFile.readInt(0, 1000000000, "a");
  inputFile.readSpace();
  inputFile.readInt(0, 1000000000, "b");
  inputFile.readEoln();
  inputFile.readEof();
}
)";

const char* const checkerSource =
    R"(// The output validator: the contestant's output must be the one integer of the jury's answer.
//   checker <input-file> <output-file> <answer-file> [<report-file> [-appes]]
#include <korvane>

int main(int argc, char* argv[]) {
  setName("the sum of two integers");
  registerCheckerCmd(argc, argv);
  const long long expected = answerFile.readLong();
  const long long found = outputFile.readLong();
  if (found != expected) quitf(_wa, "expected %lld, found %lld", expected, found);
  quitf(_ok, "the sum is %lld", found);
}
)";

// The argument max + 1 makes max itself reachable, and the limit of 10^9 keeps that addition
// within int. The line ends in CR LF because validatorSource demands it.
const char* const generatorSource =
    R"(// The generator: gen <max> [<tag>...] writes a and b drawn from 0 to max; every argument takes
// part in the seed, so a tag gives another test of the same kind.
#include <korvane>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
  registerGen(argc, argv);
  ensuref(argc >= 2, "usage: gen <max> [<tag>...]");
  const int max = std::atoi(argv[1]);
  ensuref(max >= 0 && max <= 1000000000, "max is from 0 to 10^9, not %s", argv[1]);
  const int a = rnd.next(max + 1);
  const int b = rnd.next(max + 1);
  std::printf("%d %d\r\n", a, b);
}
)";

// The word "again" only alters the seed; without it the repeated lines would have equal arguments
// and give equal tests. The line with 0 yields "0 0", the lower bound of both reads.
const char* const scriptText = R"(# One test a line: a program of generators/ and its arguments.
gen 0
gen 10
gen 10 again
gen 1000
gen 1000000000
gen 1000000000 again
)";

const char* const referenceSource = R"(// The reference solution: a + b, in 64 bits.
#include <cstdio>

int main() {
  long long a = 0, b = 0;
  if (std::scanf("%lld %lld", &a, &b) != 2) return 1;
  std::printf("%lld\n", a + b);
}
)";

// The difference equals the sum only when b is 0, so the test from "gen 0" does not expose it,
// while the sample "1 2" does: it prints -1 instead of 3.
const char* const wrongSource = R"(# A wrong solution: the difference instead of the sum.
a, b = map(int, input().split())
print(a - b)
)";

// The bounds stated here are repeated in validatorSource and generatorSource and must stay equal
// to them.
const char* const statementText = R"(# Sum

Given two integers, print their sum.

## Input

One line with two integers $a$ and $b$ ($0 \le a, b \le 10^9$), separated by one space.

## Output

One line with the integer $a + b$.
)";

// The n just read is the upper bound for x, so "10 11" fails with the range [1, 10], which is the
// text of the secret-above-n verdict.
const char* const guessValidatorSource =
    R"(// The input validator: n and the secret x, 1 <= x <= n <= 10^9, one space, CR LF, the end of
// the file.
#include <korvane>

int main(int argc, char* argv[]) {
  registerValidation(argc, argv);  // --constraints_file, for the bounds the tests reach
  const int n = inputFile.readInt(1, 1000000000, "n");
  inputFile.readSpace();
  inputFile.readInt(1, n, "x");
  inputFile.readEoln();
  inputFile.readEof();
}
)";

// The limit grows until 2^(limit - 1) reaches n: for n = 10 the powers 1, 2, 4 and 8 are too small
// and 16 stops it at 5; for n = 1 it stays 1. A "!" line counts too. Each reply is flushed, since
// the other program waits for it before it writes again.
const char* const interactorSource =
    R"(// The interactor: writes n, answers each "? y" with "<", ">" or "=" (the secret is less than,
// greater than or equal to y) and takes "! y" as the final answer, in at most ceil(log2 n) + 1
// lines, what a binary search needs.
#include <korvane>

#include <cstdio>
#include <string>

int main(int argc, char* argv[]) {
  setName("guess the number");
  registerInteraction(argc, argv);
  const int n = inputFile.readInt();
  const int secret = inputFile.readInt();
  int limit = 1;
  while ((1LL << (limit - 1)) < n) ++limit;
  std::printf("%d\n", n);
  std::fflush(stdout);
  for (int line = 1;; ++line) {
    const std::string kind = outputFile.readToken();
    if (kind != "?" && kind != "!") quitf(_pe, "expected \"?\" or \"!\", found \"%s\"", kind.c_str());
    if (line > limit) quitf(_wa, "line %d is one more than the %d allowed", line, limit);
    const int y = outputFile.readInt(1, n, "y");
    if (kind == "!") {
      if (y != secret) quitf(_wa, "answered %d, the secret is %d", y, secret);
      quitf(_ok, "%d answered in %d of %d lines", secret, line, limit);
    }
    std::printf("%s\n", secret < y ? "<" : secret > y ? ">" : "=");
    std::fflush(stdout);
    if (y == secret) quitf(_ok, "%d found in %d of %d lines", secret, line, limit);
  }
}
)";

// Both draws are shifted by 1, so n is at least 1, the second draw has a nonempty range, and the
// secret lies within 1 to n as guessValidatorSource requires. "gen 1" can give only "1 1".
const char* const guessGeneratorSource =
    R"(// The generator: gen <max> [<tag>...] draws n from 1 to max, then the secret from 1 to n; every
// argument takes part in the seed, so a tag gives another test of the same kind.
#include <korvane>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
  registerGen(argc, argv);
  ensuref(argc >= 2, "usage: gen <max> [<tag>...]");
  const int max = std::atoi(argv[1]);
  ensuref(max >= 1 && max <= 1000000000, "max is from 1 to 10^9, not %s", argv[1]);
  const int n = 1 + rnd.next(max);
  const int secret = 1 + rnd.next(n);
  std::printf("%d %d\r\n", n, secret);
}
)";

const char* const guessScriptText =
    R"(# One test a line: a program of generators/ and its arguments.
gen 1
gen 10
gen 1000
gen 1000000000
gen 1000000000 again
)";

// Each reply excludes middle as well, so when low meets high the secret is known without another
// query. For "10 7" it asks 5, 8 and 6, then answers 7: four lines of the five allowed. With n = 1
// the loop is skipped and the single allowed line is the answer.
const char* const searchSource = R"(// The reference solution: binary search.
#include <cstdio>

int main() {
  long long n = 0;
  if (std::scanf("%lld", &n) != 1) return 1;
  long long low = 1, high = n;
  while (low < high) {
    const long long middle = low + (high - low) / 2;
    std::printf("? %lld\n", middle);
    std::fflush(stdout);
    char reply[2];
    if (std::scanf("%1s", reply) != 1) return 1;
    if (reply[0] == '=') return 0;
    if (reply[0] == '<') {
      high = middle - 1;
    } else {
      low = middle + 1;
    }
  }
  std::printf("! %lld\n", low);
}
)";

// It fails only when the secret is greater than the line limit. On the sample "10 7" the limit is
// 5, so its sixth query is refused before it reaches 7.
const char* const linearSource = R"(# A wrong solution: asks 1, 2, 3, ... and runs out of lines.
n = int(input())
for y in range(1, n + 1):
    print("?", y, flush=True)
    if input() == "=":
        break
)";

// The line limit given here is the one interactorSource computes, so a change to either needs the
// other.
const char* const guessStatementText = R"(# Guess the number

The jury thinks of a secret integer $x$ from $1$ to $n$. Find it.

## Interaction

First read one line with the integer $n$ ($1 \le n \le 10^9$). Then write queries, one a line:
"? $y$" ($1 \le y \le n$) is answered with one line, "<" when $x < y$, ">" when $x > y$ and "="
when $x = y$, which ends the interaction; "! $y$" gives $y$ as the answer and ends it. At most
$\lceil \log_2 n \rceil + 1$ lines are allowed. Flush the output after each line.
)";

// A problem's files, relative to its folder, and their texts.
using Files = std::vector<std::pair<std::string, std::string>>;

// Each invalid .in file is paired with a .verdict file holding the validator's message. "1 2\n"
// passes both integers and fails at the line end; 1000000001 is one above the bound of a.
Files passFailFiles() {
  return {
      {"statement/problem.en.md", statementText},
      {"input_validators/validator.cpp", validatorSource},
      {"output_validator/checker.cpp", checkerSource},
      {"generators/gen.cpp", generatorSource},
      {"generators/script.txt", scriptText},
      {"submissions/accepted/sum.cpp", referenceSource},
      {"submissions/wrong_answer/difference.py", wrongSource},
      {"data/sample/1.in", "1 2\r\n"},
      {"data/sample/1.ans", "3\n"},
      {"data/invalid_input/lf-line-end.in", "1 2\n"},
      {"data/invalid_input/lf-line-end.verdict", "FAIL Expected EOLN (stdin)\n"},
      {"data/invalid_input/above-bound.in", "1000000001 2\r\n"},
      {"data/invalid_input/above-bound.verdict",
       "FAIL Integer parameter [name=a] equals to 1000000001, violates the range [0, "
       "1000000000] (stdin)\n"},
  };
}

// The answer files are empty: the interactor reads the test alone.
Files interactiveFiles() {
  // The invalid inputs keep n = 10 from the sample and break one rule each, the line end or x <=
  // n. The range in the second verdict depends on that n.
  return {
      {"statement/problem.en.md", guessStatementText},
      {"input_validators/validator.cpp", guessValidatorSource},
      {"output_validator/interactor.cpp", interactorSource},
      {"generators/gen.cpp", guessGeneratorSource},
      {"generators/script.txt", guessScriptText},
      {"submissions/accepted/search.cpp", searchSource},
      {"submissions/wrong_answer/linear.py", linearSource},
      {"data/sample/1.in", "10 7\r\n"},
      {"data/sample/1.ans", ""},
      {"data/invalid_input/lf-line-end.in", "10 7\n"},
      {"data/invalid_input/lf-line-end.verdict", "FAIL Expected EOLN (stdin)\n"},
      {"data/invalid_input/secret-above-n.in", "10 11\r\n"},
      {"data/invalid_input/secret-above-n.verdict",
       "FAIL Integer parameter [name=x] equals to 11, violates the range [1, 10] (stdin)\n"},
  };
}

std::string uuid() {
  std::random_device device;
  std::string text;
  const char* digits = "0123456789abcdef";
  for (int i = 0; i < 32; ++i) {
    unsigned nibble = device() & 15u;
    if (i == 12) nibble = 4;                  // version 4: random
    // The top two bits become 10 and the low two stay random, so the digit is 8, 9, a or b: a
    // nibble of 7 keeps 3 and becomes b.
    if (i == 16) nibble = 8 | (nibble & 3u);  // the RFC 4122 variant
    // The hyphen goes in before digit i, which gives groups of 8, 4, 4, 4 and 12 digits.
    if (i == 8 || i == 12 || i == 16 || i == 20) text += '-';
    text += digits[nibble];
  }
  return text;
}

void write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  // Binary mode keeps "\r\n" and "\n" as they are; text mode on Windows would turn each LF into CR
  // LF and spoil the tests that depend on line ends.
  std::ofstream out(file, std::ios::binary);
  out << text;
  // Closing flushes the buffer, so the check after it catches a failed open, a failed write and a
  // full disk alike.
  out.close();
  if (!out) throw Failure("cannot write " + file.string(), 2);
}

}  // namespace

// Checks the target, builds the whole problem in a staging folder, then moves it into place. Wrong
// usage, a nonempty target and an unwritable file are thrown as Failure; errors of the throwing
// filesystem calls pass through after the staging folder is removed.
int newProblem(const Options& options) {
  if (options.arguments.size() != 1)
    throw Failure("usage: korvane-problem new [--type pass-fail|interactive] <folder>", 2);
  const fs::path folder = options.arguments[0];
  std::error_code error;
  // An existing but empty folder is accepted here and replaced further down.
  if (fs::exists(folder, error) && !fs::is_empty(folder, error)) {
    throw Failure(folder.string() + " exists and is not empty", 2);
  }
  std::string name = fs::absolute(folder).lexically_normal().filename().string();
  if (name.empty()) name = "sum";
  // Made beside the folder and renamed, so that a failure leaves nothing half-written.
  const fs::path staging = fs::absolute(folder).parent_path() / ("." + name + ".new");
  // Clears what an interrupted earlier run may have left under the same staging name, so that old
  // files do not end up in the new problem.
  fs::remove_all(staging, error);
  try {
    write(staging / "problem.yaml", "problem_format_version: 2025-09\nname: " + name +
                                        "\nuuid: " + uuid() + "\ntype: " + options.type +
                                        "\nlicense: unknown\nlimits:\n  time_limit: 1.0\n");
    // Every type other than "interactive" gets the pass-fail set. The chosen vector is a temporary
    // that lives until the loop ends, so the references into it stay valid.
    for (const auto& [file, text] :
         options.type == "interactive" ? interactiveFiles() : passFailFiles()) {
      write(staging / file, text);
    }
    // None of the files written above lies in data/secret, so write would not have created it.
    fs::create_directories(staging / "data" / "secret");
    // Renaming a directory onto an existing one is not portable, so the empty target goes first.
    // fs::remove does not delete a folder with content: if files have appeared since the check,
    // they stay and the rename throws.
    if (fs::exists(folder, error)) fs::remove(folder, error);
    fs::rename(staging, folder);
  } catch (...) {
    // The overload with an error code keeps a failed cleanup from replacing the exception that is
    // rethrown next.
    fs::remove_all(staging, error);
    throw;
  }
  std::printf("made the problem %s: run korvane-problem --problem %s verify\n", name.c_str(),
              folder.string().c_str());
  return 0;
}

}  // namespace korvane_problem
