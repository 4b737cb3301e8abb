#include "process.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>

#include "box/kernel_files.h"
#include "box/serve.h"
#include "box/start_step.h"
#include "box/usage.h"
#include "cgroups.h"
#include "companions.h"

namespace korvane_problem {
namespace {

// pids.events tells of a refused fork at once in cgroup v2 (POLLPRI), not in v1: there it is
// read this often.
constexpr int limitCheckMilliseconds = 10;

// Written once by the signal handler; every run polls its read end, so one byte stops them all.
int interruptPipe[2] = {-1, -1};
std::atomic<bool> interrupted{false};

void onInterrupt(int) {
  interrupted.store(true);
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = write(interruptPipe[1], &byte, 1);
}

double seconds(const timeval& t) {
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

void setLimit(int resource, rlim_t value) {
  const rlimit limit{value, value};
  setrlimit(resource, &limit);
}

// How the child holds to the process limit, prepared before vfork.
struct ProcessCount {
  const char* memoryProcs = nullptr;  // a memory cgroup of its own to enter (cgroup v1)
  const char* cgroupProcs = nullptr;  // the cgroup to enter, else:
  ProcessRlimit rlimit;
  std::string uidMap, gidMap;  // the user and group ids kept in a namespace of the run's own
};

[[noreturn]] void reportAndExit(int report, StartStep step = StartStep::exec) {
  const int failure[2] = {static_cast<int>(step), errno};
  [[maybe_unused]] const ssize_t w = write(report, failure, sizeof failure);
  _exit(127);
}

void enterCgroup(const char* procs, int report) {
  const int fd = open(procs, O_WRONLY | O_CLOEXEC);
  if (fd < 0 || write(fd, "0", 1) != 1) reportAndExit(report, StartStep::cgroup);
  close(fd);
}

void holdToProcessCount(const ProcessCount& count, int report) {
  if (count.memoryProcs) enterCgroup(count.memoryProcs, report);
  if (count.cgroupProcs) {
    enterCgroup(count.cgroupProcs, report);
    return;
  }
  if (count.rlimit.value <= 0) return;
  if (count.rlimit.ownNamespace) {
    if (unshare(CLONE_NEWUSER) != 0) reportAndExit(report, StartStep::userNamespace);
    writeKernelFile("/proc/self/setgroups", "deny");
    writeKernelFile("/proc/self/uid_map", count.uidMap);
    writeKernelFile("/proc/self/gid_map", count.gidMap);
  }
  setLimit(RLIMIT_NPROC, static_cast<rlim_t>(count.rlimit.value));
}

// Every descriptor above the standard streams closes at exec unless it is kept: those opened
// without O_CLOEXEC (the standard library's file copies among them) would otherwise reach the
// program, a file the tool writes held open for writing (and so busy) while the program runs.
void closeOthersOnExec() {
  constexpr unsigned kCloseOnExec = 1u << 2;  // CLOSE_RANGE_CLOEXEC
  if (syscall(SYS_close_range, 3u, ~0u, kCloseOnExec) == 0) return;
  rlimit open{};
  getrlimit(RLIMIT_NOFILE, &open);
  const int last = static_cast<int>(std::min<rlim_t>(open.rlim_cur, 65536));
  for (int fd = 3; fd < last; ++fd) fcntl(fd, F_SETFD, FD_CLOEXEC);
}

// The limits a run's first process takes: the tool's child of an unboxed run, or a box's launcher.
BoxRequest limitsOf(const RunSpec& spec) {
  const Limits& limits = spec.limits;
  return {limits.cpuSeconds > 0 ? static_cast<long long>(std::ceil(limits.cpuSeconds)) : 0,
          limits.memoryBytes > 0 && spec.capAddressSpace ? limits.memoryBytes : 0,
          std::max(0ll, limits.outputBytes)};
}

// In the child, between vfork and exec: only system calls, no allocation, no locks.
[[noreturn]] void startChild(const RunSpec& spec, const char* workDir, char* const* argv, int in,
                             int out, int err, int report, const ProcessCount& count,
                             const std::vector<int>& kept) {
  // A session of its own: no controlling terminal, so that the program cannot reach the tool's
  // (/dev/tty, or TIOCSTI on one it opens), and a process group of its own, named by its pid.
  setsid();
  holdToProcessCount(count, report);
  closeOthersOnExec();
  for (const int fd : kept) fcntl(fd, F_SETFD, 0);
  dup2(in, 0);
  dup2(out, 1);
  dup2(err, 2);
  if (workDir && chdir(workDir) != 0) reportAndExit(report);
  takeLimits(limitsOf(spec));
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  for (int s : {SIGPIPE, SIGINT, SIGTERM, SIGXFSZ, SIGXCPU}) sigaction(s, &standard, nullptr);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  // A program the tool has just written (a build script) may still be open for writing in a child
  // another thread is starting, for as long as that child takes to reach its own exec.
  for (int tries = 0; execvp(argv[0], argv) != 0 && errno == ETXTBSY && tries < 100; ++tries)
    usleep(10000);
  reportAndExit(report);
}

// A box server of the thread's own (korvane-box --serve-fd, box/serve.h), started at its first
// boxed run and ended with the thread: it forks each box's launcher from itself, so that no run
// pays for the launcher's exec and start.
class BoxServer {
 public:
  ~BoxServer() { stop(); }

  // Sends the request with its descriptors; the launcher's start (its pid, or -1 and the fork's
  // errno) and a pidfd of it (-1: none); false when no server answers.
  bool start(const std::string& request, const int* fds, BoxStarted& started, int& pidfd) {
    for (int tries = 0; tries < 2; ++tries) {
      if (socket_ < 0 && !launch()) return false;
      if (request.size() > kBoxRequestBytes) {
        started = {-1, E2BIG};
        return true;
      }
      if (sendPacket(socket_, request.data(), request.size(), fds, kBoxRequestDescriptors))
        return receivePacket(socket_, &started, sizeof started, &pidfd, 1) == sizeof started;
      stop();  // it ended: once more with a new one
    }
    return false;
  }

  // The launcher's end, once the server has reaped it.
  bool awaitEnd(BoxEnded& ended) {
    int none;
    return receivePacket(socket_, &ended, sizeof ended, &none, 0) == sizeof ended;
  }

 private:
  bool launch() {
    int pair[2];
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair) != 0) return false;
    const std::string launcher = boxLauncher().string(), end = std::to_string(pair[1]);
    const char* const argv[] = {launcher.c_str(), "--serve-fd", end.c_str(), nullptr};
    std::vector<int> kept = boxDescriptors();
    kept.push_back(pair[1]);
    const pid_t pid = vfork();
    if (pid == 0) {
      setsid();
      closeOthersOnExec();
      for (const int fd : kept) fcntl(fd, F_SETFD, 0);
      sigset_t none;
      sigemptyset(&none);
      sigprocmask(SIG_SETMASK, &none, nullptr);
      execv(argv[0], const_cast<char* const*>(argv));
      _exit(127);
    }
    close(pair[1]);
    if (pid < 0) {
      close(pair[0]);
      return false;
    }
    socket_ = pair[0];
    pid_ = pid;
    return true;
  }

  void stop() {
    if (socket_ < 0) return;
    close(socket_);
    socket_ = -1;
    while (waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
    }
  }

  int socket_ = -1;
  pid_t pid_ = 0;
};

thread_local BoxServer boxServer;

// The request of a boxed run to the box server: the limits the tool would set on a child, the
// cgroups it would enter, and the launcher's arguments.
std::string boxRequest(const RunSpec& spec, const ProcessCount& count,
                       const std::vector<std::string>& command) {
  const BoxRequest head = limitsOf(spec);
  std::string request(reinterpret_cast<const char*>(&head), sizeof head);
  for (const char* procs : {count.memoryProcs, count.cgroupProcs}) {
    if (procs) request += procs;
    request += '\0';
  }
  for (std::size_t i = 1; i < command.size(); ++i) {
    request += command[i];
    request += '\0';
  }
  return request;
}

// Starts an unboxed run's program in a child: its pid, or -1 with errno set. vfork: the child
// borrows this memory until exec, so no thread waits on copying page tables while another starts
// a program; the child makes only system calls before exec.
pid_t startUnboxed(const RunSpec& spec, char* const* argv, const std::array<int, 4>& fds,
                   const ProcessCount& count, const std::vector<int>& kept) {
  const pid_t pid = vfork();
  if (pid == 0)
    startChild(spec, spec.workDir.empty() ? nullptr : spec.workDir.c_str(), argv, fds[0], fds[1],
               fds[2], fds[3], count, kept);
  return pid;
}

// Starts a boxed run's launcher through the thread's box server: its pid, or -1 with errno set.
pid_t startBoxed(const std::string& request, const std::array<int, kBoxRequestDescriptors>& fds,
                 int& pidfd) {
  BoxStarted started{-1, EPIPE};
  if (!boxServer.start(request, fds.data(), started, pidfd)) started = {-1, EPIPE};
  errno = started.error;
  return started.pid;
}

bool below(const std::string& path, const std::string& folder) {
  return !folder.empty() && path.compare(0, folder.size(), folder) == 0 &&
         (path.size() == folder.size() || path[folder.size()] == '/');
}

}  // namespace

// Everything the child, or the box's launcher, wrote to the report pipe until its end closed:
// nothing when the program started.
std::string readReport(int fd) {
  std::string text;
  char block[512];
  for (;;) {
    const ssize_t got = read(fd, block, sizeof block);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return text;
    text.append(block, static_cast<std::size_t>(got));
  }
}

std::vector<std::string> boxedCommand(const RunSpec& spec, int report, long long processes,
                                      int usageFd) {
  BoxPaths paths = spec.box;
  if (!spec.workDir.empty()) paths.writable.push_back(spec.workDir);
  for (const std::string& argument : spec.argv) {
    if (argument.empty() || argument[0] != '/' || access(argument.c_str(), F_OK) != 0) continue;
    bool inWritable = false;
    for (const std::string& folder : paths.writable)
      inWritable = inWritable || below(argument, folder);
    if (!inWritable) paths.readOnly.push_back(argument);
  }
  const long long tmpBytes = spec.limits.memoryBytes > 0 ? spec.limits.memoryBytes : 1ll << 30;
  std::vector<std::string> line =
      boxCommand(paths, spec.workDir, report, usageFd, tmpBytes, processes);
  line.insert(line.end(), spec.argv.begin(), spec.argv.end());
  return line;
}

namespace {

int openFile(const std::string& path, int flags) {
  return open(path.c_str(), flags | O_CLOEXEC, 0644);
}

struct Usage {
  double cpuSeconds = 0;
  long maxResidentKiB = 0;
  void add(const rusage& usage) {
    cpuSeconds += seconds(usage.ru_utime) + seconds(usage.ru_stime);
    maxResidentKiB = std::max(maxResidentKiB, usage.ru_maxrss);
  }
  void add(const BoxUsage& box) {
    cpuSeconds += static_cast<double>(box.cpuMicroseconds) / 1e6;
    maxResidentKiB = std::max(maxResidentKiB, box.maxResidentKiB);
  }
};

// Kills what is left of the group and reaps it, adding its usage to the run's: the program's
// children, orphaned to this process, keep the group's id (a box's first process, which has
// reaped the program and the rest of the box, among them). Every process left in the group is a
// child of this process or below one; while one of them is not reaped, the group's id is the
// run's, and after that it may be another's: it is not signalled then.
void clearGroup(pid_t group, Usage& usage) {
  for (;;) {
    siginfo_t left{};
    if (waitid(P_PGID, static_cast<id_t>(group), &left, WEXITED | WNOHANG | WNOWAIT) != 0) {
      if (errno == EINTR) continue;
      return;
    }
    kill(-group, SIGKILL);
    rusage more{};
    if (wait4(-group, nullptr, 0, &more) > 0) usage.add(more);
  }
}

// A boxed run whose box's first process, having reported, still tears the box down (its mounts
// and namespaces): reaped, and its cgroup released, when the same thread starts its next run or
// ends, so that no run waits for it.
class TearingBox {
 public:
  ~TearingBox() { finish(); }
  void defer(pid_t group, RunCgroup& cgroup) {
    finish();
    group_ = group;
    cgroup_ = cgroup;
    cgroup = RunCgroup{};
  }
  void finish() {
    if (group_ == 0) return;
    Usage reported;  // in the box's report already
    clearGroup(group_, reported);
    releaseRunCgroup(cgroup_);
    group_ = 0;
  }

 private:
  pid_t group_ = 0;
  RunCgroup cgroup_;
};

thread_local TearingBox tearingBox;

// The box's report of its processes' usage, once its first process has reaped them all (just
// after the launcher's end); false when it ended without one (killed, or the box never started),
// or when none comes within a second (the launcher killed while the program runs on).
bool readBoxUsage(int fd, BoxUsage& usage) {
  pollfd ready{fd, POLLIN, 0};
  while (poll(&ready, 1, 1000) < 0 && errno == EINTR) {
  }
  if ((ready.revents & (POLLIN | POLLHUP)) == 0) return false;
  std::size_t got = 0;
  while (got < sizeof usage) {
    const ssize_t n = read(fd, reinterpret_cast<char*>(&usage) + got, sizeof usage - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    got += static_cast<std::size_t>(n);
  }
  return true;
}

// This process's children, found by their parent in /proc (the kernel's lists of a task's children
// are not built everywhere): a child's pid is its own until it is reaped.
std::vector<pid_t> children() {
  std::vector<pid_t> found;
  DIR* proc = opendir("/proc");
  if (!proc) return found;
  while (const dirent* entry = readdir(proc)) {
    if (entry->d_name[0] < '1' || entry->d_name[0] > '9') continue;
    std::ifstream status(std::string("/proc/") + entry->d_name + "/status");
    for (std::string key; status >> key;) {
      if (key != "PPid:") continue;
      long parent = 0;
      if (status >> parent && parent == getpid())
        found.push_back(static_cast<pid_t>(std::atol(entry->d_name)));
      break;
    }
  }
  closedir(proc);
  return found;
}

// When the tool ends, every run has ended: a process still its child is one that left its run's
// process group (where no cgroup found it) and was orphaned to this process, the reaper. Killed
// with its group, and what it started in turn, orphaned next.
void stopOrphans() {
  for (int round = 0; round < 1000; ++round) {
    const std::vector<pid_t> left = children();
    if (left.empty()) return;
    for (pid_t pid : left) {
      kill(-pid, SIGKILL);
      kill(pid, SIGKILL);
    }
    for (pid_t pid : left) waitpid(pid, nullptr, 0);
  }
}

}  // namespace

void prepareRunner() {
  if (pipe2(interruptPipe, O_CLOEXEC) != 0) return;
  struct sigaction action {};
  action.sa_handler = onInterrupt;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  // A submission that closes its end of a pipe must not end the tool.
  signal(SIGPIPE, SIG_IGN);
  prctl(PR_SET_CHILD_SUBREAPER, 1);
  std::atexit(stopOrphans);
}

bool interruptRequested() { return interrupted.load(); }

RunResult runProcess(const RunSpec& spec) {
  RunResult result;
  if (interrupted.load()) {
    result.interrupted = true;
    result.startError = "interrupted";
    return result;
  }
  const bool boxed = spec.boxed && boxing();

  const int in = openFile(spec.stdinPath, O_RDONLY);
  const int out = openFile(spec.stdoutPath, O_WRONLY | O_CREAT | O_TRUNC);
  const int err = openFile(spec.stderrPath, O_WRONLY | O_CREAT | O_TRUNC);
  int report[2] = {-1, -1}, usagePipe[2] = {-1, -1};
  if (in < 0 || out < 0 || err < 0 || pipe2(report, O_CLOEXEC) != 0 ||
      (boxed && pipe2(usagePipe, O_CLOEXEC) != 0)) {
    result.startError = std::string("cannot open the files of a run: ") + std::strerror(errno);
    for (int fd : {in, out, err, report[0], report[1], usagePipe[0], usagePipe[1]}) {
      if (fd >= 0) close(fd);
    }
    return result;
  }

  ProcessCount count;
  long long boxProcesses = 0;  // RLIMIT_NPROC, which the launcher sets in its user namespace
  // A box holds its launcher and its first process beside the program.
  const int processes = spec.limits.processes > 0 ? spec.limits.processes + (boxed ? 2 : 0) : 0;
  // The memory of a runner of boxes is its boxes' own and its interactor's.
  RunCgroup cgroup =
      makeRunCgroup(processes, spec.startsBoxes ? 0 : std::max(0ll, spec.limits.memoryBytes));
  if (!cgroup.memoryProcs.empty()) count.memoryProcs = cgroup.memoryProcs.c_str();
  if (processes > 0) {
    if (!cgroup.folder.empty()) {
      count.cgroupProcs = cgroup.procs.c_str();
    } else if (boxed) {
      boxProcesses = processRlimit(processes).value;
    } else if (spec.startsBoxes && boxing()) {
      // Its boxes hold their own limits: a user namespace of its own would keep them out of the
      // tool's, which they enter.
    } else {
      count.rlimit = processRlimit(processes);
      count.uidMap = selfMap(getuid());
      count.gidMap = selfMap(getgid());
    }
  }

  // A boxed program enters its working folder in the box.
  const std::vector<std::string> command = boxed ? boxedCommand(spec, -1, boxProcesses) : spec.argv;
  std::vector<char*> argv;
  for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<int> kept;
  if (spec.startsBoxes) kept = boxDescriptors();
  const std::string request = boxed ? boxRequest(spec, count, command) : "";

  const auto start = std::chrono::steady_clock::now();
  int pidfd = -1;
  pid_t pid = -1;
  if (boxed) {
    pid = startBoxed(request, {in, out, err, report[1], usagePipe[1]}, pidfd);
  } else {
    pid = startUnboxed(spec, argv.data(), {in, out, err, report[1]}, count, kept);
  }
  for (int fd : {in, out, err, report[1], usagePipe[1]}) {
    if (fd >= 0) close(fd);
  }
  if (pid < 0) {
    result.startError = std::string("cannot start a process: ") + std::strerror(errno);
    close(report[0]);
    if (usagePipe[0] >= 0) close(usagePipe[0]);
    releaseRunCgroup(cgroup);
    return result;
  }
  const std::string failure = readReport(report[0]);
  close(report[0]);

  // Wait for the end, the wall limit, an interrupt or a fork refused at the process limit; the
  // pidfd turns readable at the end.
  if (pidfd < 0) pidfd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
  if (pidfd >= 0) {
    pollfd fds[3] = {
        {pidfd, POLLIN, 0}, {interruptPipe[0], POLLIN, 0}, {cgroup.events, POLLPRI, 0}};
    for (;;) {
      const double elapsed =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      const bool walled = spec.limits.wallSeconds > 0;
      int timeout =
          walled
              ? static_cast<int>(std::ceil(std::max(0.0, spec.limits.wallSeconds - elapsed) * 1000))
              : -1;
      if (cgroup.events >= 0 && (timeout < 0 || timeout > limitCheckMilliseconds))
        timeout = limitCheckMilliseconds;
      // A negative descriptor is left out of the poll.
      const int ready = poll(fds, 3, timeout);
      if (ready < 0 && errno == EINTR) continue;
      if (ready > 0 && (fds[0].revents & POLLIN)) break;
      if (ready > 0 && (fds[1].revents & POLLIN)) {
        result.interrupted = true;
      } else if (processLimitReached(cgroup)) {
        result.processLimitHit = true;
      } else if (walled &&
                 std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() >=
                     spec.limits.wallSeconds) {
        result.wallLimitHit = true;
      } else {
        continue;
      }
      kill(-pid, SIGKILL);
      break;
    }
    close(pidfd);
  }
  // Seen ended but not reaped, the program keeps its group's id while the group is killed (a box's
  // launcher is reaped by the box server, its first process left in the group).
  siginfo_t info{};
  while (!boxed && waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT) != 0 &&
         errno == EINTR) {
  }
  // A box that reports has nothing left outside it but its first process, which ends by itself.
  BoxUsage boxUsage{};
  const bool reported = boxed && readBoxUsage(usagePipe[0], boxUsage);
  if (usagePipe[0] >= 0) close(usagePipe[0]);
  if (!reported) kill(-pid, SIGKILL);
  int status = 0;
  rusage own{};
  bool lost = false;  // the box server ended before it told the launcher's end
  if (boxed) {
    BoxEnded ended{};
    lost = !boxServer.awaitEnd(ended);
    status = ended.status;
    own = ended.usage;
  } else {
    while (wait4(pid, &status, 0, &own) < 0 && errno == EINTR) {
    }
  }
  Usage usage;
  usage.add(own);
  result.wallSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (reported) {
    usage.add(boxUsage);
  } else {
    clearGroup(pid, usage);
  }
  result.processLimitHit = result.processLimitHit || processLimitReached(cgroup);
  result.memoryLimitHit = memoryLimitReached(cgroup);
  const long long cgroupPeak = memoryPeak(cgroup);
  const std::string cgroupFolder = cgroup.folder.empty() ? cgroup.memoryFolder : cgroup.folder;
  if (reported) {
    tearingBox.defer(pid, cgroup);
  } else {
    releaseRunCgroup(cgroup);
  }

  if (lost) {
    result.startError = "cannot make the run's box: its server ended";
    return result;
  }
  int step = 0, error = 0;
  if (failure.size() >= 2 * sizeof(int)) {
    std::memcpy(&step, failure.data(), sizeof step);
    std::memcpy(&error, failure.data() + sizeof step, sizeof error);
    const std::string why = std::strerror(error);
    switch (static_cast<StartStep>(step)) {
      case StartStep::exec:
        result.startError = "cannot run " + spec.argv[0] + ": " + why;
        break;
      case StartStep::cgroup:
        result.startError = "cannot enter the run's cgroup " + cgroupFolder + ": " + why;
        break;
      case StartStep::userNamespace:
        result.startError = "cannot make the run's user namespace, for its process limit: " + why;
        break;
      case StartStep::box:
        result.startError =
            "cannot make the run's box: " + failure.substr(2 * sizeof(int)) + ": " + why;
        break;
    }
    return result;
  }
  result.exited = WIFEXITED(status);
  result.exitCode = result.exited ? WEXITSTATUS(status) : 0;
  result.termSignal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  result.cpuSeconds = usage.cpuSeconds;
  result.peakMemoryBytes =
      std::max(static_cast<long long>(usage.maxResidentKiB) * 1024, cgroupPeak);
  return result;
}

}  // namespace korvane_problem
