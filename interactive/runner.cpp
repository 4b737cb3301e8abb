// Runs one test of an interactive problem: a korvane interactor and a solution, each in its own
// process group, connected by two pipes, under one wall-time limit for the pair. Prints one
// verdict line and exits with its code (see usage() and the README's table).
//
// Which side ended first is certain: the runner holds each pipe's write end until it has reaped
// the process that writes to it, so the reader sees the end of its input only after the writer's
// end is known. Both children start with SIGPIPE ignored, so a write to a side that has gone fails
// instead of killing the writer.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace {

enum Code {
  kAccepted = 0,
  kWrong = 1,
  kFormat = 2,
  kJudgeError = 3,
  kTimeLimit = 4,
  kRuntimeError = 5,
  kPartial = 6,
  kUsage = 64
};

struct Verdict {
  int code;
  std::string line;
};

[[noreturn]] void finish(const Verdict& verdict) {
  std::printf("%s\n", verdict.line.c_str());
  std::fflush(stdout);
  std::_Exit(verdict.code);
}

[[noreturn]] void usage(const char* why) {
  std::fprintf(stderr,
               "%s\nusage: interact [--time-limit <seconds>] <interactor> <input-file> "
               "<output-file> <solution> [<argument>...]\n",
               why);
  std::printf("fail: the runner was called wrongly\n");
  std::fflush(stdout);
  std::_Exit(kUsage);
}

[[noreturn]] void runnerFailed(const std::string& what) {
  finish({kJudgeError, "fail: runner: " + what + ": " + std::strerror(errno)});
}

double now() {
  timespec time;
  clock_gettime(CLOCK_MONOTONIC, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

struct Child {
  pid_t pid = -1;
  bool running = false;
  int status = 0;
  int order = 0;  // 1 for the first to end, 2 for the second; 0 if it was running at the limit
  int ownWriteEnd = -1;  // the write end of the pipe this child writes to, held by the runner
};

// Starts the program in a process group of its own with the given standard input, output and
// error, SIGPIPE ignored and the signal mask of a fresh process.
pid_t start(const std::vector<std::string>& command, int input, int output, int error) {
  std::vector<char*> argv;
  for (const std::string& part : command) argv.push_back(const_cast<char*>(part.c_str()));
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid < 0) runnerFailed("fork");
  if (pid == 0) {
    setpgid(0, 0);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    signal(SIGPIPE, SIG_IGN);
    if (dup2(input, 0) < 0 || dup2(output, 1) < 0 || dup2(error, 2) < 0) std::_Exit(127);
    execvp(argv[0], argv.data());
    std::fprintf(stderr, "interact: cannot run %s: %s\n", argv[0], std::strerror(errno));
    std::_Exit(127);
  }
  setpgid(pid, pid);  // also here, so that a kill cannot come before the child's own call
  return pid;
}

void killGroup(const Child& child) {
  if (child.pid > 0) kill(-child.pid, SIGKILL);
}

// The file's bytes; nothing when it is missing.
std::string readFile(const std::string& path) {
  std::string text;
  std::FILE* const file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return text;
  char block[4096];
  for (std::size_t got; (got = std::fread(block, 1, sizeof block, file)) > 0;)
    text.append(block, got);
  std::fclose(file);
  return text;
}

std::string printable(std::string text) {
  if (text.size() > 2000) text.resize(2000);
  for (char& c : text) {
    if (static_cast<unsigned char>(c) < 32 && c != '\n') c = '?';
  }
  while (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

std::string ended(int status) {
  if (WIFSIGNALED(status)) {
    const int number = WTERMSIG(status);
    return "was killed by signal " + std::to_string(number) + " (" + strsignal(number) + ")";
  }
  return "exited with code " + std::to_string(WEXITSTATUS(status));
}

std::string unescape(std::string text) {
  const std::pair<const char*, const char*> entities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}};
  for (const auto& [entity, character] : entities) {
    for (std::size_t at = 0; (at = text.find(entity, at)) != std::string::npos; ++at) {
      text.replace(at, std::strlen(entity), character);
    }
  }
  return text;
}

struct Report {
  std::string outcome, points, message;
};

// A korvane XML report: the declaration, the result element with its outcome (and pctype for
// partially-correct), the message without a "<", the closing element and one line feed.
bool parseReport(const std::string& text, Report& report) {
  const std::string head = "<?xml version=\"1.0\" encoding=\"windows-1251\"?><result outcome = \"";
  const std::string tail = "</result>\n";
  if (text.compare(0, head.size(), head) != 0 || text.size() < head.size() + tail.size() ||
      text.compare(text.size() - tail.size(), tail.size(), tail) != 0) {
    return false;
  }
  const std::size_t quote = text.find('"', head.size());
  if (quote == std::string::npos) return false;
  report.outcome = text.substr(head.size(), quote - head.size());
  std::size_t at = quote + 1;
  const std::string pctype = " pctype = \"";
  if (report.outcome == "partially-correct") {
    if (text.compare(at, pctype.size(), pctype) != 0) return false;
    at += pctype.size();
    const std::size_t end = text.find('"', at);
    if (end == std::string::npos || end == at || end - at > 10) return false;
    report.points = text.substr(at, end - at);
    if (report.points.find_first_not_of("0123456789") != std::string::npos ||
        (report.points[0] == '0' && report.points.size() > 1)) {
      return false;
    }
    at = end + 1;
  } else if (report.outcome != "accepted" && report.outcome != "wrong-answer" &&
             report.outcome != "presentation-error" && report.outcome != "fail") {
    return false;
  }
  if (at >= text.size() || text[at] != '>') return false;
  report.message = text.substr(at + 1, text.size() - tail.size() - at - 1);
  return report.message.find('<') == std::string::npos;
}

// The interactor's verdict from its XML report, cross-checked with how it ended; a judge error
// when the two disagree, the report is missing or garbled, or the interactor did not exit.
Verdict interactorVerdict(int status, const std::string& report, const std::string& console) {
  const std::string printed = console.empty() ? "" : "; it printed: " + printable(console);
  if (!WIFEXITED(status)) return {kJudgeError, "fail: the interactor " + ended(status) + printed};
  Report parsed;
  if (!parseReport(report, parsed)) {
    return {kJudgeError, "fail: the interactor " + ended(status) +
                             (report.empty() ? " without a report" : " with a garbled report") +
                             printed};
  }
  const std::string& outcome = parsed.outcome;
  const std::string message = unescape(parsed.message);
  int expected = kJudgeError;
  Verdict verdict{kJudgeError, outcome + ": " + message};
  if (outcome == "accepted") {
    expected = 0;
    verdict.code = kAccepted;
  } else if (outcome == "wrong-answer") {
    expected = 1;
    verdict.code = kWrong;
  } else if (outcome == "presentation-error") {
    expected = 2;
    verdict.code = kFormat;
  } else if (outcome == "partially-correct") {
    expected = static_cast<int>(std::stoll(parsed.points) % 256);
    verdict = {kPartial, "partially-correct (" + parsed.points + " points): " + message};
  } else {
    expected = 3;
  }
  if (WEXITSTATUS(status) != expected) {
    return {kJudgeError, "fail: the interactor " + ended(status) +
                             ", which contradicts its report " + outcome + printed};
  }
  return verdict;
}

struct Options {
  double limit = 2;  // seconds of wall time for the pair
  std::string interactor, input, output;
  std::vector<std::string> solution;
};

Options parseArguments(int argc, char* argv[]) {
  Options options;
  int first = 1;
  if (argc > 2 && std::strcmp(argv[1], "--time-limit") == 0) {
    char* end = nullptr;
    options.limit = std::strtod(argv[2], &end);
    if (*argv[2] == '\0' || *end != '\0' || !(options.limit > 0) || options.limit > 1e6) {
      usage("the time limit must be a number of seconds above 0");
    }
    first = 3;
  }
  if (argc - first < 4) usage("too few arguments");
  options.interactor = argv[first];
  options.input = argv[first + 1];
  options.output = argv[first + 2];
  options.solution.assign(argv + first + 3, argv + argc);
  return options;
}

// The pair's run, as far as the verdict needs it.
struct Run {
  Child interactor, solution;
  std::optional<Verdict> interactorVerdict;  // once the interactor has ended
  bool timedOut = false;
};

sigset_t childSignalSet() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGCHLD);
  return set;
}

bool endedWell(const Child& child) {
  return WIFEXITED(child.status) && WEXITSTATUS(child.status) == 0;
}

// Waits for the children until both are reaped or the limit comes. A child is reaped as soon as
// it ends: its pipe's write end is closed then, and its group killed.
void waitForPair(Run& run, double limit, const std::string& report, const std::string& console) {
  // SIGCHLD stays blocked and is only waited for.
  const sigset_t childSignal = childSignalSet();
  const double started = now();
  int ends = 0;
  while (run.interactor.running || run.solution.running) {
    int status;
    const pid_t pid = waitpid(-1, &status, WNOHANG);
    if (pid > 0) {
      Child& child = pid == run.interactor.pid ? run.interactor : run.solution;
      child.running = false;
      child.status = status;
      child.order = ++ends;
      close(child.ownWriteEnd);
      // What it left in its group could hold the pipe open and stall the other side.
      killGroup(child);
      if (&child == &run.interactor) {
        run.interactorVerdict = interactorVerdict(status, readFile(report), readFile(console));
        // A rejection stands whatever the solution does next: it need not be waited for.
        if (run.interactorVerdict->code != kAccepted && run.solution.running) {
          killGroup(run.solution);
        }
      } else if (!endedWell(child) && run.interactor.running) {
        // A solution that crashed or failed first decides the run: the interactor is not needed.
        killGroup(run.interactor);
      }
      continue;
    }
    if (pid < 0 && errno != EINTR) runnerFailed("waitpid");
    const double left = limit - (now() - started);
    if (left <= 0) break;
    timespec wait;
    wait.tv_sec = static_cast<time_t>(left);
    wait.tv_nsec = static_cast<long>((left - std::floor(left)) * 1e9);
    sigtimedwait(&childSignal, nullptr, &wait);
  }
  if (!run.interactor.running && !run.solution.running) return;
  // The limit: whoever still runs is killed and reaped, with no order.
  run.timedOut = true;
  for (Child* child : {&run.interactor, &run.solution}) {
    if (!child->running) continue;
    killGroup(*child);
    while (waitpid(child->pid, nullptr, 0) < 0 && errno == EINTR) {
    }
    child->running = false;
  }
}

// The rules of the verdict, in order.
Verdict decide(const Run& run, double limit) {
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%g", limit);
  const Child& solution = run.solution;
  if (solution.order == 1 && !endedWell(solution)) {
    return {kRuntimeError, "runtime-error: the solution " + ended(solution.status)};
  }
  if (run.interactorVerdict && run.interactorVerdict->code != kAccepted) {
    return *run.interactorVerdict;
  }
  if (run.timedOut && solution.order == 0) {
    return {kTimeLimit,
            "time-limit-exceeded: the solution ran past " + std::string(seconds) + " s"};
  }
  if (run.timedOut) {
    return {kJudgeError, "fail: the interactor did not end within " + std::string(seconds) +
                             " s after the solution"};
  }
  // Accepted: the solution must also have ended well, after the interactor as before it.
  if (!endedWell(solution)) {
    return {kRuntimeError, "runtime-error: the solution " + ended(solution.status)};
  }
  return *run.interactorVerdict;
}

}  // namespace

int main(int argc, char* argv[]) {
  const Options options = parseArguments(argc, argv);

  const char* const temporary = std::getenv("TMPDIR");
  std::string work = temporary != nullptr && *temporary != '\0' ? temporary : "/tmp";
  work += "/korvane-interact-XXXXXX";
  if (mkdtemp(work.data()) == nullptr) runnerFailed("mkdtemp");
  const std::string report = work + "/report.xml";
  const std::string console = work + "/interactor.txt";

  // Blocked before the children start, so that no SIGCHLD is missed; they unblock it.
  const sigset_t childSignal = childSignalSet();
  sigprocmask(SIG_BLOCK, &childSignal, nullptr);
  signal(SIGPIPE, SIG_IGN);

  int toSolution[2], toInteractor[2];
  if (pipe2(toSolution, O_CLOEXEC) != 0 || pipe2(toInteractor, O_CLOEXEC) != 0) {
    runnerFailed("pipe");
  }
  const int consoleFile = open(console.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (consoleFile < 0) runnerFailed("open " + console);

  Run run;
  run.interactor.pid = start({options.interactor, options.input, options.output, report, "-appes"},
                             toInteractor[0], toSolution[1], consoleFile);
  run.interactor.ownWriteEnd = toSolution[1];
  run.solution.pid = start(options.solution, toSolution[0], toInteractor[1], 2);
  run.solution.ownWriteEnd = toInteractor[1];
  run.interactor.running = run.solution.running = true;
  close(toSolution[0]);
  close(toInteractor[0]);
  close(consoleFile);

  waitForPair(run, options.limit, report, console);
  // Whatever the two left behind in their groups goes with them.
  killGroup(run.interactor);
  killGroup(run.solution);
  std::remove(report.c_str());
  std::remove(console.c_str());
  rmdir(work.c_str());
  finish(decide(run, options.limit));
}
