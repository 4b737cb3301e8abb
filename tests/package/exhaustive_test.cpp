// Every valid test of the problem, 176,851 of them, through the code of the real validator and
// the real solution (their main functions, compiled under other names), against the formula
// 100 / gcd(100, a, b, c, d). In-process, since that many process starts would take minutes.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <numeric>
#include <string>

int percent_validator_main();
int percent_solution_main();

namespace {

void writeFile(const char* name, const std::string& text) {
  std::FILE* file = std::fopen(name, "wb");
  std::fwrite(text.data(), 1, text.size(), file);
  std::fclose(file);
}

int readAnswer() {
  int answer = -1;
  std::FILE* file = std::fopen("percent.out", "rb");
  if (file == nullptr || std::fscanf(file, "%d", &answer) != 1) answer = -1;
  if (file != nullptr) std::fclose(file);
  return answer;
}

}  // namespace

// exhaustive_test <stride> <folder name>: runs in a scratch folder of that name under the
// temporary directory (TMPDIR), where each test's files are written; a stride above 1 keeps every
// stride-th test only, for slow platforms.
int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: exhaustive_test <stride> <folder name>\n");
    return 2;
  }
  const long stride = std::atol(argv[1]);
  const auto scratch = std::filesystem::temp_directory_path() / argv[2];
  std::filesystem::create_directories(scratch);
  std::filesystem::current_path(scratch);

  long tests = 0;
  long checked = 0;
  long failures = 0;
  for (int a = 0; a <= 100; ++a) {
    for (int b = 0; a + b <= 100; ++b) {
      for (int c = 0; a + b + c <= 100; ++c) {
        const int d = 100 - a - b - c;
        const std::string line = std::to_string(a) + " " + std::to_string(b) + " " +
                                 std::to_string(c) + " " + std::to_string(d);
        if (tests++ % stride != 0) continue;
        ++checked;

        // A rejected test ends the process with the validator's verdict on standard output.
        writeFile("validator.in", line + "\r\n");
        std::freopen("validator.in", "rb", stdin);
        if (percent_validator_main() != 0) ++failures;

        writeFile("percent.in", line + "\n");
        percent_solution_main();
        std::fflush(stdout);
        const int expected = 100 / std::gcd(std::gcd(std::gcd(100, a), std::gcd(b, c)), d);
        const int answer = readAnswer();
        if (answer != expected) {
          ++failures;
          std::fprintf(stderr, "%s: the solution answers %d, the formula %d\n", line.c_str(),
                       answer, expected);
        }
      }
    }
  }
  std::fprintf(stderr, "%ld of %ld valid tests checked, %ld failures\n", checked, tests, failures);
  return tests == 176851 && failures == 0 ? 0 : 1;
}
