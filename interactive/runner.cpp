// Runs one test of an interactive problem: an interactor (korvane's, or the package format's with
// --feedback-dir) and a solution, each in its own process group, under one wall-time limit for the
// pair. Prints one verdict line and exits with its code (see usage() and the README's table).
//
// Which side ended first is certain. Until it has reaped the interactor, the runner holds the
// write end of the interactor's output and the read end of the solution's output, so that the
// solution cannot learn of the interactor's end (by the end of its input or a refused write)
// before the runner knows of it. The interactor learns of the solution's end at once; so a
// solution that is exiting when the interactor is seen to end is the one that ended first: the
// kernel marks a process as exiting before it closes its descriptors. An interactor that closes
// its output while it runs on lets the runner's end of it go too. Both children start with
// SIGPIPE ignored, so a write to a side that has gone fails instead of killing the writer.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "format_interactor.h"
#include "korvane_judge.h"

namespace {

struct Verdict {
  korvane_judge::InteractCode code;
  std::string line;
};

[[noreturn]] void finish(const Verdict& verdict) {
  std::printf("%s\n", verdict.line.c_str());
  std::fflush(stdout);
  std::_Exit(verdict.code);
}

[[noreturn]] void usage(const char* why) {
  std::fprintf(stderr,
               "%s\nusage: interact [--time-limit <seconds>] [--interactor-memory <bytes>] "
               "[--feedback-dir <folder>] [--work-dir <folder>] [--boxed-interactor] "
               "[--interactor-argument <word>]... "
               "<interactor> <input-file> <output-file> <solution> [<argument>...]\n",
               why);
  std::printf("fail: the runner was called wrongly\n");
  std::fflush(stdout);
  std::_Exit(korvane_judge::kInteractUsage);
}

[[noreturn]] void runnerFailed(const std::string& what) {
  finish(
      {korvane_judge::kInteractJudgeError, "fail: runner: " + what + ": " + std::strerror(errno)});
}

double now() {
  timespec time;
  clock_gettime(CLOCK_MONOTONIC, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

struct Child {
  pid_t pid = -1;
  // A box's launcher, which runs the program two processes below it (the box's first process
  // between): that program's descriptors and end are the child's.
  bool boxed = false;
  pid_t program = 0;  // found once the box has started it
  bool running = false;
  int status = 0;
  int order = 0;  // 1 for the first to end, 2 for the second; 0 if it was running at the limit
};

// Starts the program in a process group of its own with the given standard input, output and
// error, SIGPIPE ignored, the signal mask of a fresh process and, when given, its address space
// capped at memory bytes. Returns once the child has run the program (or failed to): until then
// its descriptors change under whoever reads them in /proc, and it would seem to hold none of its
// pipes.
pid_t start(const std::vector<std::string>& command, int input, int output, int error,
            long long memory = 0) {
  std::vector<char*> argv;
  for (const std::string& part : command) argv.push_back(const_cast<char*>(part.c_str()));
  argv.push_back(nullptr);
  int started[2];
  if (pipe2(started, O_CLOEXEC) != 0) runnerFailed("pipe");
  const pid_t pid = fork();
  if (pid < 0) runnerFailed("fork");
  if (pid == 0) {
    setpgid(0, 0);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    signal(SIGPIPE, SIG_IGN);
    if (dup2(input, 0) < 0 || dup2(output, 1) < 0 || dup2(error, 2) < 0) std::_Exit(127);
    if (memory > 0) {
      const rlimit space{static_cast<rlim_t>(memory), static_cast<rlim_t>(memory)};
      setrlimit(RLIMIT_AS, &space);
    }
    execvp(argv[0], argv.data());
    std::fprintf(stderr, "interact: cannot run %s: %s\n", argv[0], std::strerror(errno));
    std::_Exit(127);
  }
  setpgid(pid, pid);  // also here, so that a kill cannot come before the child's own call
  // The end the child holds closes as it runs the program, or ends.
  close(started[1]);
  char none;
  while (read(started[0], &none, 1) < 0 && errno == EINTR) {
  }
  close(started[0]);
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

// The fields of a /proc stat file from the third, the state, on (the program's name before it may
// hold blanks and parentheses); none once the process is gone.
std::vector<std::string> statFields(const std::string& path) {
  const std::string text = readFile(path);
  std::vector<std::string> fields;
  const std::size_t name = text.rfind(')');
  if (name == std::string::npos) return fields;
  for (std::size_t at = name + 1; (at = text.find_first_not_of(" \n", at)) != std::string::npos;) {
    const std::size_t end = text.find_first_of(" \n", at);
    fields.push_back(text.substr(at, end - at));
    at = end;
  }
  return fields;
}

// Indexes into statFields, and the kernel's PF_EXITING among the task's flags.
constexpr std::size_t kParentField = 1, kFlagsField = 6, kStartField = 19;
constexpr unsigned long kExitingFlag = 0x4;

// Whether every thread of the child is exiting: it is then closing its descriptors on its way to
// its end. A thread that closes its output while the process runs on is not exiting. Without
// /proc, no child is seen exiting.
bool exiting(pid_t pid) {
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  DIR* const folder = opendir(tasks.c_str());
  if (folder == nullptr) return false;
  bool all = true;
  while (const dirent* entry = readdir(folder)) {
    if (entry->d_name[0] == '.') continue;
    const std::vector<std::string> fields = statFields(tasks + "/" + entry->d_name + "/stat");
    if (fields.size() > kFlagsField &&
        (std::strtoul(fields[kFlagsField].c_str(), nullptr, 10) & kExitingFlag) == 0) {
      all = false;
    }
  }
  closedir(folder);
  return all;
}

// Whether the child has the pipe open in any of its descriptors; where they cannot be read, it is
// taken to have.
bool holds(pid_t pid, int pipe) {
  struct stat end;
  if (fstat(pipe, &end) != 0) return true;
  const std::string wanted = "pipe:[" + std::to_string(end.st_ino) + "]";
  const std::string descriptors = "/proc/" + std::to_string(pid) + "/fd";
  DIR* const folder = opendir(descriptors.c_str());
  if (folder == nullptr) return true;
  bool found = false;
  while (const dirent* entry = readdir(folder)) {
    char target[64];
    const ssize_t size = readlinkat(dirfd(folder), entry->d_name, target, sizeof target);
    found = found || (size == static_cast<ssize_t>(wanted.size()) &&
                      wanted.compare(0, wanted.size(), target, wanted.size()) == 0);
  }
  closedir(folder);
  return found;
}

struct Task {
  pid_t pid;
  pid_t parent;
  std::string started;  // the start time, which tells the process from a later one with its pid
  bool ending;          // exiting, or ended and not yet reaped
};

// Every process below the runner but `except` (when not 0) and those below it. The runner is a
// child subreaper, so a process orphaned below it comes to it, and one that left its group or
// session is still found.
std::vector<Task> tasksBelow(pid_t except = 0) {
  std::vector<Task> all;
  DIR* const proc = opendir("/proc");
  if (proc == nullptr) return all;
  while (const dirent* entry = readdir(proc)) {
    if (entry->d_name[0] < '1' || entry->d_name[0] > '9') continue;
    const std::vector<std::string> fields =
        statFields(std::string("/proc/") + entry->d_name + "/stat");
    if (fields.size() > kStartField) {
      const bool ended = fields[0] == "Z" || fields[0] == "X" ||
                         (std::strtoul(fields[kFlagsField].c_str(), nullptr, 10) & kExitingFlag);
      all.push_back({std::atoi(entry->d_name), std::atoi(fields[kParentField].c_str()),
                     fields[kStartField], ended});
    }
  }
  closedir(proc);
  std::vector<Task> below;
  std::vector<pid_t> parents{getpid()};
  for (std::size_t at = 0; at < parents.size(); ++at) {
    for (const Task& task : all) {
      if (task.parent != parents[at] || task.pid == except) continue;
      below.push_back(task);
      parents.push_back(task.pid);
    }
  }
  return below;
}

// Whether the child, or a process below it, is on its way to its end. A solution in a box is the
// box's launcher, which passes on the end of the program below it: the program's end shows from
// the moment its descriptors close, as the box keeps its zombie until the launcher is exiting. A
// program gone from the list read was so after the launcher began to exit: the launcher is
// looked at once more after the list.
bool ending(const Child& child) {
  if (exiting(child.pid)) return true;
  std::vector<pid_t> parents{child.pid};
  const std::vector<Task> below = tasksBelow();
  for (std::size_t at = 0; at < parents.size(); ++at) {
    for (const Task& task : below) {
      if (task.parent != parents[at]) continue;
      if (task.ending) return true;
      parents.push_back(task.pid);
    }
  }
  return exiting(child.pid);
}

// Through a pidfd opened before the start time is checked once more: a process that ended in the
// meantime and left its pid to another is not the one hit.
void killTask(const Task& task) {
  const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, task.pid, 0));
  if (pidfd < 0) return;
  const std::vector<std::string> fields = statFields("/proc/" + std::to_string(task.pid) + "/stat");
  if (fields.size() > kStartField && fields[kStartField] == task.started) {
    syscall(SYS_pidfd_send_signal, pidfd, SIGKILL, nullptr, 0);
  }
  close(pidfd);
}

// Kills every process left below the runner and reaps what comes to it, until none is left: a
// process killed as it forks leaves a child, orphaned to the runner in turn. While the runner has
// no child, nothing is below it, and /proc is not read.
void clearBelow() {
  for (;;) {
    pid_t reaped;
    while ((reaped = waitpid(-1, nullptr, WNOHANG)) > 0) {
    }
    if (reaped < 0) return;
    const std::vector<Task> left = tasksBelow();
    if (left.empty()) return;
    for (const Task& task : left) killTask(task);
    while (waitpid(-1, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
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

// The interactor's verdict from its XML report, cross-checked with how it ended; a judge error
// when the two disagree, the report is missing or garbled, or the interactor did not exit.
Verdict interactorVerdict(int status, const std::string& reportPath, const std::string& console) {
  const std::string printed = console.empty() ? "" : "; it printed: " + printable(console);
  const std::string fail = "fail: the interactor " + ended(status);
  if (!WIFEXITED(status)) return {korvane_judge::kInteractJudgeError, fail + printed};
  const korvane_judge::ReportFile file = korvane_judge::readReport(reportPath, WEXITSTATUS(status));
  const korvane_judge::Report& report = file.report;
  switch (file.reading) {
    case korvane_judge::Reading::missing:
    case korvane_judge::Reading::garbled:
      return {
          korvane_judge::kInteractJudgeError,
          fail + (file.text.empty() ? " without a report" : " with a garbled report") + printed};
    case korvane_judge::Reading::contradicted:
      return {korvane_judge::kInteractJudgeError,
              fail + ", which contradicts its report " + report.outcome + printed};
    case korvane_judge::Reading::agreed:
      break;
  }
  if (report.outcome == "partially-correct") {
    return {korvane_judge::kInteractPartiallyCorrect,
            "partially-correct (" + report.points + " points): " + report.message};
  }
  const korvane_judge::InteractCode codes[] = {
      korvane_judge::kInteractAccepted, korvane_judge::kInteractWrongAnswer,
      korvane_judge::kInteractPresentationError, korvane_judge::kInteractJudgeError};
  return {codes[korvane_judge::exitCodeOf(report)], report.outcome + ": " + report.message};
}

// The verdict of an interactor of the package format, from its exit code and judgemessage.txt.
Verdict formatVerdict(int status, const std::string& feedback, const std::string& console) {
  const format_interactor::Verdict verdict =
      format_interactor::verdictOf(status, readFile(feedback + "/judgemessage.txt"));
  if (verdict.accepted) return {korvane_judge::kInteractAccepted, "accepted: " + verdict.message};
  if (verdict.wrong)
    return {korvane_judge::kInteractWrongAnswer, "wrong-answer: " + verdict.message};
  const std::string printed = console.empty() ? "" : "; it printed: " + printable(console);
  return {korvane_judge::kInteractJudgeError,
          "fail: the interactor " + ended(status) + ", neither 42 nor 43" + printed};
}

struct Options {
  double limit = 2;                // seconds of wall time for the pair
  long long interactorMemory = 0;  // the interactor's address space; 0: no limit
  // The package format's interactor, run as `<interactor> <input> <output> <feedback>`, its
  // output file the test's answer; empty: a korvane interactor.
  std::string feedback;
  std::vector<std::string> interactorArguments;  // after the interactor's program
  std::string workDir;                           // where the runner's own folder is made
  bool boxedInteractor = false;                  // the interactor is a box's launcher
  std::string interactor, input, output;
  std::vector<std::string> solution;
};

Options parseArguments(int argc, char* argv[]) {
  Options options;
  int first = 1;
  // Each option but --boxed-interactor takes the word after it.
  for (; first + 1 < argc && std::strncmp(argv[first], "--", 2) == 0; ++first) {
    if (std::strcmp(argv[first], "--boxed-interactor") == 0) {
      options.boxedInteractor = true;
      continue;
    }
    const char* option = argv[first];
    const char* value = argv[++first];
    char* end = nullptr;
    if (std::strcmp(option, "--time-limit") == 0) {
      options.limit = std::strtod(value, &end);
      if (*value == '\0' || *end != '\0' || !(options.limit > 0) || options.limit > 1e6) {
        usage("the time limit must be a number of seconds above 0");
      }
    } else if (std::strcmp(option, "--interactor-memory") == 0) {
      options.interactorMemory = std::strtoll(value, &end, 10);
      if (*value == '\0' || *end != '\0' || options.interactorMemory <= 0) {
        usage("the interactor's memory must be a number of bytes above 0");
      }
    } else if (std::strcmp(option, "--feedback-dir") == 0) {
      options.feedback = value;
    } else if (std::strcmp(option, "--work-dir") == 0) {
      options.workDir = value;
    } else if (std::strcmp(option, "--interactor-argument") == 0) {
      options.interactorArguments.push_back(value);
    } else {
      usage("unknown option");
    }
  }
  if (argc - first < 4) usage("too few arguments");
  options.interactor = argv[first];
  options.input = argv[first + 1];
  options.output = argv[first + 2];
  options.solution.assign(argv + first + 3, argv + argc);
  return options;
}

bool endedWell(const Child& child) {
  return WIFEXITED(child.status) && WEXITSTATUS(child.status) == 0;
}

// The pair's run, as far as the verdict needs it.
struct Run {
  Child interactor, solution;
  // The runner's ends, held while the interactor runs: of the interactor's output, the write end
  // (-1 also once the interactor has closed its own), and of the solution's output, the read end.
  int interactorOutput = -1, solutionOutput = -1;
  std::optional<Verdict> interactorVerdict;  // once the interactor has ended
  int ends = 0;
  bool timedOut = false;
};

// How often the runner looks whether the interactor has closed its output, while it holds its
// own end of it.
constexpr double kLookEvery = 0.01;

sigset_t childSignalSet() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGCHLD);
  return set;
}

void closeEnd(int& end) {
  if (end >= 0) close(end);
  end = -1;
}

// What the solution left behind once it has ended, out of its group too: every process below the
// runner but the interactor and its own. It could hold the interactor's input open, and the
// interactor would wait for the end of it to the limit.
void killLeftBehind(const Run& run) {
  for (const Task& task : tasksBelow(run.interactor.pid)) killTask(task);
}

// The child that has ended and is to be reaped next, or none. The solution comes first: the
// interactor may have ended on the end of the solution's output, so while the solution is
// exiting, the interactor waits.
pid_t nextEnded(const Run& run) {
  // Asked again after the interactor is seen: it may have ended on the solution's end since.
  const auto solutionEnded = [&run] {
    siginfo_t info{};
    return run.solution.running &&
           waitid(P_PID, static_cast<id_t>(run.solution.pid), &info, WEXITED | WNOHANG | WNOWAIT) ==
               0 &&
           info.si_pid != 0;
  };
  if (solutionEnded()) return run.solution.pid;
  siginfo_t info{};
  if (waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) != 0) return 0;
  if (info.si_pid == run.interactor.pid && run.solution.running) {
    if (solutionEnded()) return run.solution.pid;
    if (ending(run.solution)) return 0;
  }
  return info.si_pid;
}

// Reaps every child that has ended. A side's group is killed before it is reaped, while its zombie
// still holds the group's id: after that the id may be another process's. Orphans that came to
// the runner are reaped, and once the solution has ended, whatever it left is killed.
void reapEnded(Run& run, const std::string& report, const std::string& console,
               const std::string& feedback) {
  for (pid_t pid; (pid = nextEnded(run)) != 0;) {
    const bool interactor = pid == run.interactor.pid;
    Child* const child = interactor                ? &run.interactor
                         : pid == run.solution.pid ? &run.solution
                                                   : nullptr;
    // What it left in its group goes with it.
    if (child != nullptr) killGroup(*child);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (child != nullptr) {
      child->running = false;
      child->status = status;
      child->order = ++run.ends;
    }
    if (!interactor && !run.solution.running && run.interactor.running) killLeftBehind(run);
    if (child == nullptr) continue;
    if (interactor) {
      closeEnd(run.interactorOutput);
      closeEnd(run.solutionOutput);
      run.interactorVerdict = feedback.empty()
                                  ? interactorVerdict(status, report, readFile(console))
                                  : formatVerdict(status, feedback, readFile(console));
      // A rejection stands whatever the solution does next: it need not be waited for.
      if (run.interactorVerdict->code != korvane_judge::kInteractAccepted && run.solution.running) {
        killGroup(run.solution);
      }
    } else if (!endedWell(*child) && run.interactor.running) {
      // A solution that crashed or failed first decides the run: the interactor is not needed.
      killGroup(run.interactor);
    }
  }
}

// The process whose descriptors and end are the child's: the child itself, or the program a box
// has started (0 until then): the first child of the box's first process, the launcher's only
// child (orphans of the box come to the first process later).
pid_t programOf(Child& child) {
  if (!child.boxed) return child.pid;
  if (child.program != 0) return child.program;
  const std::vector<Task> below = tasksBelow();
  unsigned long long earliest = 0;
  for (const Task& first : below) {
    if (first.parent != child.pid) continue;
    for (const Task& task : below) {
      const unsigned long long started = std::strtoull(task.started.c_str(), nullptr, 10);
      if (task.parent == first.pid && (child.program == 0 || started < earliest)) {
        child.program = task.pid;
        earliest = started;
      }
    }
  }
  return child.program;
}

// An interactor that has closed its output and runs on: the solution is to see the end of its
// input, so the runner's end goes too. Checked after its descriptors: a process exiting closes
// them. A box keeps its program's zombie until its launcher is exiting, so the launcher, looked at
// last, tells that the program's pid was still its own.
void releaseClosedOutput(Run& run) {
  if (run.interactorOutput < 0) return;
  const pid_t program = programOf(run.interactor);
  if (program != 0 && !holds(program, run.interactorOutput) && !exiting(program) &&
      !exiting(run.interactor.pid)) {
    closeEnd(run.interactorOutput);
  }
}

// Waits for the children until both are reaped or the limit comes.
void waitForPair(Run& run, double limit, const std::string& report, const std::string& console,
                 const std::string& feedback) {
  // SIGCHLD stays blocked and is only waited for.
  const sigset_t childSignal = childSignalSet();
  const double started = now();
  for (;;) {
    reapEnded(run, report, console, feedback);
    if (!run.interactor.running && !run.solution.running) return;
    releaseClosedOutput(run);
    const double left = limit - (now() - started);
    if (left <= 0) break;
    const double pause = run.interactorOutput >= 0 ? std::min(left, kLookEvery) : left;
    timespec wait;
    wait.tv_sec = static_cast<time_t>(pause);
    wait.tv_nsec = static_cast<long>((pause - std::floor(pause)) * 1e9);
    sigtimedwait(&childSignal, nullptr, &wait);
  }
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
    return {korvane_judge::kInteractRuntimeError,
            "runtime-error: the solution " + ended(solution.status)};
  }
  if (run.interactorVerdict && run.interactorVerdict->code != korvane_judge::kInteractAccepted) {
    return *run.interactorVerdict;
  }
  if (run.timedOut && solution.order == 0) {
    return {korvane_judge::kInteractTimeLimit,
            "time-limit-exceeded: the solution ran past " + std::string(seconds) + " s"};
  }
  if (run.timedOut) {
    return {korvane_judge::kInteractJudgeError, "fail: the interactor did not end within " +
                                                    std::string(seconds) + " s after the solution"};
  }
  // Accepted: the solution must also have ended well, after the interactor as before it.
  if (!endedWell(solution)) {
    return {korvane_judge::kInteractRuntimeError,
            "runtime-error: the solution " + ended(solution.status)};
  }
  return *run.interactorVerdict;
}

}  // namespace

int main(int argc, char* argv[]) {
  const Options options = parseArguments(argc, argv);

  const char* const temporary = std::getenv("TMPDIR");
  std::string work = !options.workDir.empty()                     ? options.workDir
                     : temporary != nullptr && *temporary != '\0' ? temporary
                                                                  : "/tmp";
  work += "/korvane-interact-XXXXXX";
  if (mkdtemp(work.data()) == nullptr) runnerFailed("mkdtemp");
  const std::string report = work + "/report.xml";
  const std::string console = work + "/interactor.txt";

  // Blocked before the children start, so that no SIGCHLD is missed; they unblock it.
  const sigset_t childSignal = childSignalSet();
  sigprocmask(SIG_BLOCK, &childSignal, nullptr);
  signal(SIGPIPE, SIG_IGN);
  // Orphans below the runner come to it, so that what leaves its group is still found.
  prctl(PR_SET_CHILD_SUBREAPER, 1);

  int toSolution[2], toInteractor[2];
  if (pipe2(toSolution, O_CLOEXEC) != 0 || pipe2(toInteractor, O_CLOEXEC) != 0) {
    runnerFailed("pipe");
  }
  const int consoleFile = open(console.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (consoleFile < 0) runnerFailed("open " + console);

  Run run;
  std::vector<std::string> interactor{options.interactor};
  interactor.insert(interactor.end(), options.interactorArguments.begin(),
                    options.interactorArguments.end());
  for (const std::string& word : {options.input, options.output}) interactor.push_back(word);
  if (options.feedback.empty()) {
    interactor.insert(interactor.end(), {report, "-appes"});
  } else {
    interactor.push_back(options.feedback);
  }
  run.interactor.pid =
      start(interactor, toInteractor[0], toSolution[1], consoleFile, options.interactorMemory);
  run.solution.pid = start(options.solution, toSolution[0], toInteractor[1], 2);
  run.interactor.boxed = options.boxedInteractor;
  run.interactor.running = run.solution.running = true;
  run.interactorOutput = toSolution[1];
  run.solutionOutput = toInteractor[0];
  close(toSolution[0]);
  close(toInteractor[1]);
  close(consoleFile);

  waitForPair(run, options.limit, report, console, options.feedback);
  // Whatever the two left behind, in their groups or out of them, goes with them.
  clearBelow();
  std::remove(report.c_str());
  std::remove(console.c_str());
  rmdir(work.c_str());
  finish(decide(run, options.limit));
}
