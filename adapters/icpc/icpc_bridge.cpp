// A korvane validator or checker as a program of the ICPC / Kattis problem package format, for
// judges that promise no more than a POSIX system and a C++ compiler (no bash, no perl). It does
// what adapters/icpc-input-validator.sh and adapters/icpc-output-validator.sh do, with the same
// exit codes and messages:
//
//   icpc_bridge input [--lf] <korvane-validator> [<arg>...] < test-input
//     Exit 43 with "Byte 0x1a at offset <n>: ..." on standard output when the test holds a byte
//     26 or 0xFF anywhere (a korvane reading ends there, a contestant's program reads on). Else
//     every LF goes to the validator as CR LF (with --lf, for a validator that reads LF itself,
//     the test goes unchanged); exit 42 when it ends silently with 0, 43 with its one "FAIL ..."
//     line on standard output and its standard error on standard error when it exits with 3, 1
//     for any other ending.
//   icpc_bridge output <korvane-checker> <input> <answer> <feedback-dir> [<arg>...] < team-output
//     Runs "<checker> <input> <team-output> <answer> <report> -appes" and takes the verdict from
//     the XML report, cross-checked with the exit code. Exit 42 accepted; 43 wrong answer,
//     presentation error or partially correct; 1 the checker's fail; 2 a broken checker. The
//     verdict line goes to <feedback-dir>/judgemessage.txt. Further arguments are ignored.
//   Exit 64: called wrongly.
// The report's reader and the format's exit codes are korvane_judge.h's (adapters/lib): an
// exported package holds this file with the header in place of its #include.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "korvane_judge.h"

namespace {

constexpr int kUsage = 64;
constexpr std::size_t kShownBytes = 4096;

std::string readAll(std::FILE* file) {
  std::string text;
  char block[65536];
  std::size_t got;
  while ((got = std::fread(block, 1, sizeof block, file)) > 0) text.append(block, got);
  return text;
}

std::string readFile(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return std::string();
  std::string text = readAll(file);
  std::fclose(file);
  return text;
}

bool writeFile(const std::string& path, const std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  return std::fclose(file) == 0 && written;
}

// At most kShownBytes of a program's output, every byte but printable ASCII, tab and LF as '?'.
std::string printable(const std::string& text, bool keepLines) {
  std::string shown = text.substr(0, kShownBytes);
  for (char& c : shown) {
    const bool plain = (c >= ' ' && c <= '~') || (keepLines && (c == '\t' || c == '\n'));
    if (!plain) c = '?';
  }
  return shown;
}

// A scratch folder, removed with its files when the bridge ends.
class Scratch {
 public:
  Scratch() {
    const char* base = std::getenv("TMPDIR");
    std::string name =
        std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/korvane-bridge-XXXXXX";
    std::vector<char> buffer(name.begin(), name.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) != nullptr) path_ = buffer.data();
  }
  ~Scratch() {
    for (const std::string& file : files_) unlink(file.c_str());
    if (!path_.empty()) rmdir(path_.c_str());
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  bool ok() const { return !path_.empty(); }
  std::string file(const std::string& name) {
    files_.push_back(path_ + "/" + name);
    return files_.back();
  }

 private:
  std::string path_;
  std::vector<std::string> files_;
};

// Runs argv with standard input from inputPath, standard output into outputPath and standard
// error into errorPath (the same file when they are equal); returns the exit status as a shell
// reports it (128 + n for signal n, 127 when it cannot start).
int run(const std::vector<std::string>& argv, const std::string& inputPath,
        const std::string& outputPath, const std::string& errorPath) {
  const pid_t child = fork();
  if (child < 0) return 127;
  if (child == 0) {
    const int in = open(inputPath.c_str(), O_RDONLY);
    const int out = open(outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err =
        errorPath == outputPath ? out : open(errorPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (in < 0 || out < 0 || err < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) {
      _exit(127);
    }
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return 127;
  }
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return WEXITSTATUS(status);
}

int validateInput(const std::string& self, bool lf, const std::vector<std::string>& validator) {
  const std::string test = readAll(stdin);
  const std::size_t stop = test.find_first_of(std::string("\x1a\xff", 2));
  if (stop != std::string::npos) {
    std::printf(
        "Byte 0x%02x at offset %zu: a korvane validator reads no further, a contestant's "
        "program does\n",
        static_cast<unsigned char>(test[stop]), stop);
    return korvane_judge::kFormatRejected;
  }
  std::string given;
  given.reserve(test.size() + test.size() / 8);
  for (const char c : test) {
    if (c == '\n' && !lf) given += '\r';
    given += c;
  }
  Scratch scratch;
  const std::string input = scratch.ok() ? scratch.file("input") : std::string();
  const std::string output = scratch.ok() ? scratch.file("verdict") : std::string();
  const std::string error = scratch.ok() ? scratch.file("errors") : std::string();
  if (!scratch.ok() || !writeFile(input, given)) {
    std::fprintf(stderr, "%s: cannot read the test input\n", self.c_str());
    return 1;
  }
  const int status = run(validator, input, output, error);
  const std::string verdict = readFile(output);
  const std::string errors = readFile(error);
  if (status == 0 && verdict.empty() && errors.empty()) return korvane_judge::kFormatAccepted;
  const std::size_t end = verdict.find('\n');
  if (status == 3 && verdict.compare(0, 5, "FAIL ") == 0 && end == verdict.size() - 1) {
    std::fwrite(verdict.data(), 1, verdict.size(), stdout);
    std::fwrite(errors.data(), 1, std::min(errors.size(), kShownBytes), stderr);
    return korvane_judge::kFormatRejected;
  }
  std::fprintf(stderr, "%s: validator %s ended with exit status %d and printed:\n%s", self.c_str(),
               validator[0].c_str(), status, printable(verdict + errors, true).c_str());
  return 1;
}

struct Verdict {
  std::string outcome = "broken";  // or accepted, wrong-answer, presentation-error, fail, ...
  std::string points;              // of partially-correct
  std::string message;
};

// The report against the exit status, as adapters/lib/korvane-judge.sh reads it.
Verdict readReport(const std::string& reportPath, int status) {
  Verdict verdict;
  std::string ended = "exit status " + std::to_string(status);
  if (status > 128) ended += " (signal " + std::to_string(status - 128) + ")";
  const korvane_judge::ReportFile file = korvane_judge::readReport(reportPath, status);
  const korvane_judge::Report& report = file.report;
  switch (file.reading) {
    case korvane_judge::Reading::missing:
      verdict.message = ended + " without a report file";
      break;
    case korvane_judge::Reading::garbled:
      verdict.message =
          ended + " with a garbled report file: " + printable(file.text.substr(0, 200), false);
      break;
    case korvane_judge::Reading::contradicted:
      verdict.message = ended + " contradicts the reported outcome " + report.outcome +
                        (report.points.empty() ? "" : " " + report.points);
      break;
    case korvane_judge::Reading::agreed:
      verdict = {report.outcome, report.points, report.message};
      break;
  }
  return verdict;
}

int judgeOutput(const std::string& self, const std::string& checker, const std::string& input,
                const std::string& answer, const std::string& feedback) {
  struct stat info;
  if (stat(feedback.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
    std::fprintf(stderr, "%s: the feedback directory %s does not exist\n", self.c_str(),
                 feedback.c_str());
    return kUsage;
  }
  Scratch scratch;
  const std::string team = scratch.ok() ? scratch.file("team.out") : std::string();
  if (!scratch.ok() || !writeFile(team, readAll(stdin))) {
    std::fprintf(stderr, "%s: cannot store the team output\n", self.c_str());
    return 2;
  }
  const std::string report = scratch.file("report.xml");
  const std::string console = scratch.file("console.txt");
  const int status =
      run({checker, input, team, answer, report, "-appes"}, "/dev/null", console, console);
  Verdict verdict = readReport(report, status);
  if (verdict.outcome == "broken") {
    verdict.message = "checker " + checker + ": " + verdict.message;
    std::string printed = printable(readFile(console), true);
    printed.erase(printed.find_last_not_of('\n') + 1);  // as a shell's $(...) takes it
    if (!printed.empty()) verdict.message += "\nchecker printed:\n" + printed;
  }
  std::string line = verdict.outcome + ": " + verdict.message + "\n";
  if (verdict.outcome == "partially-correct") {
    line = "partially-correct (" + verdict.points + " points): " + verdict.message + "\n";
  }
  writeFile(feedback + "/judgemessage.txt", line);
  if (verdict.outcome == "accepted") return korvane_judge::kFormatAccepted;
  if (verdict.outcome != "fail" && verdict.outcome != "broken")
    return korvane_judge::kFormatRejected;
  std::fputs(line.c_str(), stderr);
  return verdict.outcome == "fail" ? 1 : 2;
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::string self = argv[0];
  const std::string mode = argc > 1 ? argv[1] : "";
  const bool lf = argc > 2 && std::string(argv[2]) == "--lf";
  if (mode == "input" && argc >= (lf ? 4 : 3)) {
    return validateInput(self, lf, std::vector<std::string>(argv + (lf ? 3 : 2), argv + argc));
  }
  if (mode == "output" && argc >= 6) return judgeOutput(self, argv[2], argv[3], argv[4], argv[5]);
  std::fprintf(stderr,
               "usage: %s input [--lf] <korvane-validator> [<arg>...] < test-input\n"
               "       %s output <korvane-checker> <input> <answer> <feedback-dir> [<arg>...] "
               "< team-output\n",
               self.c_str(), self.c_str());
  return kUsage;
}
