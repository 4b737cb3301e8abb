// new: a skeleton problem (sum of two integers) whose every part is in place, so that verify
// passes on it at once: a validator, a checker and a generator against korvane, a generator
// script, a reference solution, a wrong one, one sample and a statement.
#include <cstdio>
#include <fstream>
#include <random>

#include "commands.h"

namespace korvane_problem {
namespace {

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

const char* const wrongSource = R"(# A wrong solution: the difference instead of the sum.
a, b = map(int, input().split())
print(a - b)
)";

const char* const statementText = R"(# Sum

Given two integers, print their sum.

## Input

One line with two integers $a$ and $b$ ($0 \le a, b \le 10^9$), separated by one space.

## Output

One line with the integer $a + b$.
)";

std::string uuid() {
  std::random_device device;
  std::string text;
  const char* digits = "0123456789abcdef";
  for (int i = 0; i < 32; ++i) {
    unsigned nibble = device() & 15u;
    if (i == 12) nibble = 4;                  // version 4: random
    if (i == 16) nibble = 8 | (nibble & 3u);  // the RFC 4122 variant
    if (i == 8 || i == 12 || i == 16 || i == 20) text += '-';
    text += digits[nibble];
  }
  return text;
}

void write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out << text;
  out.close();
  if (!out) throw Failure("cannot write " + file.string(), 2);
}

}  // namespace

int newProblem(const Options& options) {
  if (options.arguments.size() != 1) throw Failure("usage: korvane-problem new <folder>", 2);
  const fs::path folder = options.arguments[0];
  std::error_code error;
  if (fs::exists(folder, error) && !fs::is_empty(folder, error)) {
    throw Failure(folder.string() + " exists and is not empty", 2);
  }
  std::string name = fs::absolute(folder).lexically_normal().filename().string();
  if (name.empty()) name = "sum";
  // Made beside the folder and renamed, so that a failure leaves nothing half-written.
  const fs::path staging = fs::absolute(folder).parent_path() / ("." + name + ".new");
  fs::remove_all(staging, error);
  try {
    write(staging / "problem.yaml", "problem_format_version: 2025-09\nname: " + name +
                                        "\nuuid: " + uuid() +
                                        "\ntype: pass-fail\nlicense: unknown\nlimits:\n"
                                        "  time_limit: 1.0\n");
    write(staging / "statement" / "problem.en.md", statementText);
    write(staging / "input_validators" / "validator.cpp", validatorSource);
    write(staging / "output_validator" / "checker.cpp", checkerSource);
    write(staging / "generators" / "gen.cpp", generatorSource);
    write(staging / "generators" / "script.txt", scriptText);
    write(staging / "submissions" / "accepted" / "sum.cpp", referenceSource);
    write(staging / "submissions" / "wrong_answer" / "difference.py", wrongSource);
    write(staging / "data" / "sample" / "1.in", "1 2\r\n");
    write(staging / "data" / "sample" / "1.ans", "3\n");
    fs::create_directories(staging / "data" / "secret");
    fs::create_directories(staging / "data" / "invalid_input");
    write(staging / "data" / "invalid_input" / "lf-line-end.in", "1 2\n");
    write(staging / "data" / "invalid_input" / "lf-line-end.verdict",
          "FAIL Expected EOLN (stdin)\n");
    write(staging / "data" / "invalid_input" / "above-bound.in", "1000000001 2\r\n");
    write(staging / "data" / "invalid_input" / "above-bound.verdict",
          "FAIL Integer parameter [name=a] equals to 1000000001, violates the range [0, "
          "1000000000] (stdin)\n");
    if (fs::exists(folder, error)) fs::remove(folder, error);
    fs::rename(staging, folder);
  } catch (...) {
    fs::remove_all(staging, error);
    throw;
  }
  std::printf("made the problem %s: run korvane-problem --problem %s verify\n", name.c_str(),
              folder.string().c_str());
  return 0;
}

}  // namespace korvane_problem
