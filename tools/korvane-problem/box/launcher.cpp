// korvane-box: runs one untrusted program in a box of its own, then ends as the program ended.
//
//   korvane-box [<option>...] -- <program> [<argument>...]
//   korvane-box --hold-fd <fd> --report-fd <fd>
//   korvane-box --serve-fd <socket> [<option>...]
//
// The second form makes what every box shares, once for the tool's life: the empty network and
// IPC namespaces, and a mount namespace holding the boxes' skeleton root (the system's trees
// read-only, /dev's devices, the mount points of /tmp, /dev/shm and /proc); for a user other than
// root, all of them in a user namespace of the tool's, mapping its user. It closes --report-fd
// once they are made (a failure is reported there as below), and holds them until --hold-fd
// reaches its end: the tool has opened them by then.
//
// The third starts a box for each request on the socket, as the first form would with the
// request's arguments, its streams and limits (serve.h), from a fork of itself: a box costs no
// exec and start of the launcher. It ends at the socket's end, or with the thread that started it.
//
// The box: namespaces of its own for mounts and processes, and the tool's empty network and IPC
// namespaces (or new ones); a root of its own where the system's trees (/usr, /etc,
// /bin, /lib...) are read-only, the paths given with --ro read-only and those given with --rw
// writable, each at its own path, with a /dev of the harmless devices, a /proc of the box's
// processes alone and private /tmp and /dev/shm. The program runs as another user (--uid and
// --gid, for a tool run as root; otherwise the tool's user in a user namespace of the box's own,
// without capabilities), with no new privileges and a seccomp filter against what the namespaces
// leave open (pushing input into a terminal, ptrace, new namespaces, mounts, kernel keys,
// memory that no limit sees in a memfd, System V IPC and POSIX message queues, which would outlast
// the run in the shared IPC namespace).
//
// The box's first process waits for the program and, when it ends, kills whatever the program
// left and reaps it, so that its CPU time is counted, and passes the program's end on: this
// process then exits with the program's exit code or is killed by its signal. Once this process is
// exiting, the first process reaps the program and writes to --usage-fd the CPU time and peak
// memory of everything that ran in the box (a BoxUsage, usage.h), so that the reaper above need
// not wait for the box's namespaces to be torn down. A setup failure is written to --report-fd as
// [step, errno, text] (the steps of process.cpp) with exit code 127.
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "kernel_files.h"
#include "serve.h"
#include "start_step.h"
#include "usage.h"

namespace {

using korvane_problem::BoxEnded;
using korvane_problem::BoxRequest;
using korvane_problem::BoxStarted;
using korvane_problem::BoxUsage;
using korvane_problem::kBoxRequestDescriptors;
using korvane_problem::receivePacket;
using korvane_problem::selfMap;
using korvane_problem::sendPacket;
using korvane_problem::StartStep;
using korvane_problem::writeKernelFile;

struct Options {
  int reportFd = -1;
  int usageFd = -1;
  int userNamespaceFd = -1;  // the tool's user namespace, which owns the network namespace
  int networkFd = -1;
  int ipcFd = -1;
  int mountFd = -1;  // the mount namespace of the boxes' skeleton root
  int holdFd = -1;
  int serveFd = -1;
  int uid = -1, gid = -1;  // the program's ids, for a box made as root
  std::vector<std::string> readOnly, writable, hidden;
  std::string workDir;
  long long tmpBytes = 0;   // the size of /tmp and of /dev/shm
  long long processes = 0;  // RLIMIT_NPROC, set once the box's user namespace is made
  char** program = nullptr;
};

Options options;

[[noreturn]] void fail(StartStep step, const std::string& what) {
  const int error = errno;
  if (options.reportFd >= 0) {
    std::string message(2 * sizeof(int), '\0');
    const int head[2] = {static_cast<int>(step), error};
    std::memcpy(message.data(), head, sizeof head);
    message += what;
    [[maybe_unused]] const ssize_t w = write(options.reportFd, message.data(), message.size());
  } else {
    std::fprintf(stderr, "korvane-box: %s: %s\n", what.c_str(), std::strerror(error));
  }
  _exit(127);
}

void require(bool done, const std::string& what) {
  if (!done) fail(StartStep::box, what);
}

[[noreturn]] void usage(const char* why) {
  std::fprintf(stderr,
               "korvane-box: %s\nusage: korvane-box [<option>...] -- <program> [<argument>...]\n",
               why);
  std::exit(2);
}

long long number(const char* text) {
  char* end = nullptr;
  errno = 0;
  const long long value = std::strtoll(text, &end, 10);
  if (errno || *text == '\0' || *end != '\0' || value < 0) usage("an option's value is no count");
  return value;
}

// Sets the option's value; false for an option of no such name.
bool setOption(const std::string& option, const char* value) {
  const std::pair<const char*, int*> descriptors[] = {{"--report-fd", &options.reportFd},
                                                      {"--usage-fd", &options.usageFd},
                                                      {"--userns-fd", &options.userNamespaceFd},
                                                      {"--netns-fd", &options.networkFd},
                                                      {"--ipcns-fd", &options.ipcFd},
                                                      {"--mntns-fd", &options.mountFd},
                                                      {"--hold-fd", &options.holdFd},
                                                      {"--serve-fd", &options.serveFd},
                                                      {"--uid", &options.uid},
                                                      {"--gid", &options.gid}};
  const std::pair<const char*, long long*> sizes[] = {{"--tmp-size", &options.tmpBytes},
                                                      {"--nproc", &options.processes}};
  const std::pair<const char*, std::vector<std::string>*> lists[] = {
      {"--ro", &options.readOnly}, {"--rw", &options.writable}, {"--hide", &options.hidden}};
  bool found = false;
  for (const auto& [name, target] : descriptors) {
    if (option != name) continue;
    *target = static_cast<int>(std::min(number(value), 1ll << 30));
    found = true;
  }
  for (const auto& [name, target] : sizes) {
    if (option != name) continue;
    *target = number(value);
    found = true;
  }
  for (const auto& [name, target] : lists) {
    if (option != name) continue;
    target->push_back(value);
    found = true;
  }
  if (option == "--chdir") {
    options.workDir = value;
    found = true;
  }
  return found;
}

void parse(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--") {
      if (i + 1 >= argc) usage("no program");
      options.program = argv + i + 1;
      return;
    }
    if (i + 1 >= argc) usage("an option without its value");
    if (!setOption(option, argv[++i])) usage(("unknown option " + option).c_str());
  }
  if (options.holdFd < 0 && options.serveFd < 0) usage("no -- before the program");
}

// A user namespace below the current one, the same user inside.
void enterUserNamespace() {
  const std::string uidMap = selfMap(geteuid()), gidMap = selfMap(getegid());
  require(unshare(CLONE_NEWUSER) == 0, "unshare a user namespace");
  require(writeKernelFile("/proc/self/setgroups", "deny"), "write setgroups");
  require(writeKernelFile("/proc/self/uid_map", uidMap), "write uid_map");
  require(writeKernelFile("/proc/self/gid_map", gidMap), "write gid_map");
}

// A user namespace of the box's own: a process limit by RLIMIT_NPROC then counts the box's
// processes alone.
void enterOwnUserNamespace() {
  enterUserNamespace();
  // Set in the namespace, not before it: the namespace keeps the limit it was made under as a
  // bound on the count of the namespace above, where every box's processes count.
  if (options.processes > 0) {
    const rlimit limit{static_cast<rlim_t>(options.processes),
                       static_cast<rlim_t>(options.processes)};
    require(setrlimit(RLIMIT_NPROC, &limit) == 0, "set the process limit");
  }
}

void enterNamespaces() {
  const bool root = geteuid() == 0;
  if (options.userNamespaceFd >= 0) {
    require(setns(options.userNamespaceFd, CLONE_NEWUSER) == 0, "enter the tool's user namespace");
  }
  if (options.networkFd >= 0) {
    require(setns(options.networkFd, CLONE_NEWNET) == 0, "enter the empty network namespace");
  }
  if (options.ipcFd >= 0) {
    require(setns(options.ipcFd, CLONE_NEWIPC) == 0, "enter the empty IPC namespace");
  }
  require(setns(options.mountFd, CLONE_NEWNS) == 0, "enter the boxes' mount namespace");
  int flags = CLONE_NEWNS | CLONE_NEWPID;
  if (options.networkFd < 0) flags |= CLONE_NEWNET;
  if (options.ipcFd < 0) flags |= CLONE_NEWIPC;
  if (!root) enterOwnUserNamespace();
  require(unshare(flags) == 0, "unshare the box's namespaces");
  for (const int fd : {options.userNamespaceFd, options.networkFd, options.ipcFd, options.mountFd})
    close(fd);
}

// --- The root ---------------------------------------------------------------------------------
// The skeleton, shared by every box: a tmpfs over /sys in the boxes' mount namespace (no path a
// box sees lies there), the system's trees and devices bound into it. Each box binds it anew as
// its root, and binds the run's own paths into that at their own paths, each as the last step that
// reads it, so that a file replaced meanwhile (a cache entry rebuilt by another run) is seen as it
// is then. The first process then pivots into it.

const char* const newRoot = "/sys";

bool exists(const std::string& path) {
  struct stat s;
  return lstat(path.c_str(), &s) == 0;
}

// Whether the call made what was asked, or found it made.
bool made(int result) { return result == 0 || errno == EEXIST; }

// Makes an empty file to mount on (-1 with errno EEXIST where there is one).
int makeFile(const std::string& path) {
  const int file = open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
  return file < 0 ? -1 : close(file);
}

// Makes the folders of path below the box's root, as far as they are missing.
void makeParents(const std::string& path) {
  for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
       slash = path.find('/', slash + 1)) {
    const std::string folder = newRoot + path.substr(0, slash);
    require(made(mkdir(folder.c_str(), 0755)), "make " + folder);
  }
}

// The flags a read-only remount must keep: in a user namespace those of the source are locked.
unsigned long lockedFlags(const std::string& source) {
  struct statvfs s;
  if (statvfs(source.c_str(), &s) != 0) return 0;
  unsigned long flags = 0;
  if (s.f_flag & ST_NOSUID) flags |= MS_NOSUID;
  if (s.f_flag & ST_NODEV) flags |= MS_NODEV;
  if (s.f_flag & ST_NOEXEC) flags |= MS_NOEXEC;
  if (s.f_flag & ST_NOATIME) flags |= MS_NOATIME;
  if (s.f_flag & ST_NODIRATIME) flags |= MS_NODIRATIME;
  if (s.f_flag & ST_RELATIME) flags |= MS_RELATIME;
  return flags;
}

enum class Access { readOnly, writable, device };

enum class Presence { required, optional };

// Binds the host's path at the same path in the box; a symbolic link is copied as it is. An
// optional path the host lacks is left out.
void bind(const std::string& path, Access access, Presence presence = Presence::required) {
  const std::string target = newRoot + path;
  struct stat s;
  const bool found = lstat(path.c_str(), &s) == 0;
  if (!found && presence == Presence::optional) return;
  require(found, "find " + path);
  makeParents(path);
  if (S_ISLNK(s.st_mode)) {
    char link[4096];
    const ssize_t length = readlink(path.c_str(), link, sizeof link - 1);
    require(length > 0, "read the link " + path);
    link[length] = '\0';
    require(made(symlink(link, target.c_str())), "link " + path);
    return;
  }
  require(made(S_ISDIR(s.st_mode) ? mkdir(target.c_str(), 0755) : makeFile(target)),
          "make the mount point " + path);
  require(mount(path.c_str(), target.c_str(), nullptr, MS_BIND | MS_REC, nullptr) == 0,
          "bind " + path);
  if (access == Access::device) return;
  unsigned long flags = MS_REMOUNT | MS_BIND | MS_NOSUID | MS_NODEV | lockedFlags(path);
  if (access == Access::readOnly) flags |= MS_RDONLY;
  require(mount(nullptr, target.c_str(), nullptr, flags, nullptr) == 0, "remount " + path);
}

void mountTmpfs(const std::string& path, long long bytes, const char* mode) {
  const std::string target = newRoot + path;
  makeParents(path + "/");
  std::string data = std::string("mode=") + mode;
  if (bytes > 0) data += ",size=" + std::to_string(bytes);
  require(mount("tmpfs", target.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, data.c_str()) == 0,
          "mount a tmpfs at " + path);
}

// The system's trees, read-only: whatever of them this host has.
const char* const systemTrees[] = {"/usr",   "/bin",    "/sbin", "/lib", "/lib32",
                                   "/lib64", "/libx32", "/etc",  "/opt"};
const char* const devices[] = {"/dev/null", "/dev/zero", "/dev/full", "/dev/random",
                               "/dev/urandom"};

// The top folders of the skeleton, besides the system's trees.
const char* const skeletonFolders[] = {"dev", "tmp", "proc"};

void buildSkeleton() {
  require(mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0, "make / private");
  require(mount("tmpfs", newRoot, "tmpfs", MS_NOSUID | MS_NODEV, "mode=0755,size=1m") == 0,
          "mount the boxes' root");
  for (const char* tree : systemTrees) bind(tree, Access::readOnly, Presence::optional);
  for (const char* folder : skeletonFolders)
    require(mkdir((newRoot + std::string("/") + folder).c_str(), 0755) == 0,
            std::string("make /") + folder);
  // /dev lies in the root, read-only with it.
  for (const char* device : devices) bind(device, Access::device);
  require(symlink("/proc/self/fd", "/sys/dev/fd") == 0 &&
              symlink("/proc/self/fd/0", "/sys/dev/stdin") == 0 &&
              symlink("/proc/self/fd/1", "/sys/dev/stdout") == 0 &&
              symlink("/proc/self/fd/2", "/sys/dev/stderr") == 0,
          "link /dev's streams");
  require(mkdir("/sys/dev/shm", 0755) == 0, "make /dev/shm");
}

// The top folder of an absolute path.
std::string topFolder(const std::string& path) { return path.substr(1, path.find('/', 1) - 1); }

// Whether the skeleton has the folder at its top (a folder the run's paths may also lie in).
bool inSkeleton(const std::string& top) {
  for (const char* tree : systemTrees) {
    if (top == tree + 1) return true;
  }
  for (const char* folder : skeletonFolders) {
    if (top == folder) return true;
  }
  return false;
}

void buildRoot() {
  // A mount of the box's own: for a user other than root the namespace's copy of the skeleton is
  // locked, and no pivot takes a locked root.
  require(mount(newRoot, newRoot, nullptr, MS_BIND | MS_REC, nullptr) == 0, "bind the box's root");
  // Whatever of the tool's own lies below a system tree is covered.
  for (const std::string& path : options.hidden) {
    if (exists(newRoot + path)) mountTmpfs(path, 4096, "0755");
  }
  mountTmpfs("/dev/shm", options.tmpBytes, "1777");
  mountTmpfs("/tmp", options.tmpBytes, "1777");
  // Parents before what lies in them.
  std::vector<std::pair<std::string, Access>> binds;
  for (const std::string& path : options.readOnly) binds.push_back({path, Access::readOnly});
  for (const std::string& path : options.writable) binds.push_back({path, Access::writable});
  std::sort(binds.begin(), binds.end(),
            [](const auto& a, const auto& b) { return a.first.size() < b.first.size(); });
  // The mount points of the run's paths lie in a tmpfs of the box's own at their top folder, not
  // in the skeleton, where the next boxes would see them.
  std::vector<std::string> covered;
  for (const auto& [path, access] : binds) {
    const std::string top = topFolder(path);
    if (top.empty() || inSkeleton(top) ||
        std::find(covered.begin(), covered.end(), top) != covered.end())
      continue;
    mountTmpfs("/" + top, 4096, "0755");
    covered.push_back(top);
  }
  for (const auto& [path, access] : binds) bind(path, access);
}

// In the box's first process: its own /proc, then the box's root as the only one, the host's
// tree detached.
void enterRoot() {
  require(mount("proc", "/sys/proc", "proc", MS_NOSUID | MS_NODEV | MS_NOEXEC, nullptr) == 0,
          "mount /proc");
  require(chdir(newRoot) == 0 && syscall(SYS_pivot_root, ".", ".") == 0 &&
              umount2(".", MNT_DETACH) == 0 && chdir("/") == 0,
          "pivot into the box's root");
  require(mount(nullptr, "/", nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY | MS_NOSUID | MS_NODEV,
                nullptr) == 0,
          "remount the box's root read-only");
}

// --- The program ------------------------------------------------------------------------------

void dropIdentity() {
  if (options.uid < 0) return;
  require(setgroups(0, nullptr) == 0 &&
              setresgid(static_cast<gid_t>(options.gid), static_cast<gid_t>(options.gid),
                        static_cast<gid_t>(options.gid)) == 0 &&
              setresuid(static_cast<uid_t>(options.uid), static_cast<uid_t>(options.uid),
                        static_cast<uid_t>(options.uid)) == 0,
          "take the box's user");
}

// The seccomp filter, made from its rules as the launcher is built (make_filter.cpp).
void installFilter() {
  static sock_filter instructions[] = {
#include "box_filter.inc"
  };
  const sock_fprog program{static_cast<unsigned short>(sizeof instructions / sizeof *instructions),
                           instructions};
  require(prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0, "load the seccomp filter");
}

[[noreturn]] void runProgram() {
  if (!options.workDir.empty())
    require(chdir(options.workDir.c_str()) == 0, "enter " + options.workDir);
  // At a memory cgroup's limit, the program is the one killed, not the box's processes.
  writeKernelFile("/proc/self/oom_score_adj", "1000");
  dropIdentity();
  require(prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0, "forbid new privileges");
  installFilter();
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  execvp(options.program[0], options.program);
  fail(StartStep::exec, options.program[0]);
}

// What the tool made in a writable folder (a feedback folder, say) becomes the box user's, so
// that the program may write there.
void giveToBoxUser(const std::string& path) {
  require(
      lchown(path.c_str(), static_cast<uid_t>(options.uid), static_cast<gid_t>(options.gid)) == 0,
      "give " + path + " to the box's user");
  struct stat s;
  if (lstat(path.c_str(), &s) != 0 || !S_ISDIR(s.st_mode)) return;
  DIR* folder = opendir(path.c_str());
  require(folder != nullptr, "list " + path);
  std::vector<std::string> entries;
  while (const dirent* entry = readdir(folder)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") entries.push_back(path + "/" + name);
  }
  closedir(folder);
  for (const std::string& entry : entries) giveToBoxUser(entry);
}

// The program's streams are its own: a copy held here would keep a pipe open after the program
// closed its end (the runner of an interactive test would not see the output end).
void closeStreams() {
  for (int fd = 0; fd <= 2; ++fd) close(fd);
}

// --- The box's first process ------------------------------------------------------------------

// Reaps every process of the box, all killed, but the program's zombie: those still below a
// process that has not been reaped yet come to this one, the box's reaper, in turn.
void reapAllBut(pid_t program) {
  for (bool others = true; others;) {
    others = false;
    bool reaped = false;
    DIR* proc = opendir("/proc");
    if (proc == nullptr) return;
    while (const dirent* entry = readdir(proc)) {
      const pid_t pid = static_cast<pid_t>(std::atoi(entry->d_name));
      if (pid <= 1 || pid == program) continue;
      others = true;
      reaped |= waitpid(pid, nullptr, 0) == pid;
    }
    closedir(proc);
    if (others && !reaped) usleep(100);
  }
}

// The CPU time and peak memory of the box's processes, all reaped, to --usage-fd.
void reportUsage() {
  if (options.usageFd < 0) return;
  rusage self{}, reaped{};
  getrusage(RUSAGE_SELF, &self);
  getrusage(RUSAGE_CHILDREN, &reaped);
  const auto micros = [](const timeval& t) { return t.tv_sec * 1000000ll + t.tv_usec; };
  const BoxUsage usage{micros(self.ru_utime) + micros(self.ru_stime) + micros(reaped.ru_utime) +
                           micros(reaped.ru_stime),
                       std::max(self.ru_maxrss, reaped.ru_maxrss)};
  [[maybe_unused]] const ssize_t w = write(options.usageFd, &usage, sizeof usage);
}

// Waits for the program, then kills and reaps whatever is left: the box's processes are its own
// orphans, and reaping them adds their CPU time to its. The program's wait status goes to status.
[[noreturn]] void initProcess(int status) {
  enterRoot();
  const pid_t program = fork();
  require(program >= 0, "start the program");
  if (program == 0) {
    close(status);
    close(options.usageFd);
    runProgram();
  }
  close(options.reportFd);
  closeStreams();
  prctl(PR_SET_DUMPABLE, 0);
  dropIdentity();
  // After the change of user, which clears it.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // The program's zombie is kept until the launcher is exiting: whoever watches the box from
  // outside (the runner of an interactive test) sees the program's end from the moment its
  // descriptors close, as the program's zombie or the launcher ending.
  siginfo_t ended{};
  for (;;) {
    ended = {};
    if (waitid(P_ALL, 0, &ended, WEXITED | WNOWAIT) != 0) {
      if (errno == EINTR) continue;
      _exit(127);
    }
    if (ended.si_pid == program) break;
    waitpid(ended.si_pid, nullptr, 0);
  }
  kill(-1, SIGKILL);
  reapAllBut(program);
  const int programStatus =
      ended.si_code == CLD_EXITED ? (ended.si_status & 0xff) << 8 : ended.si_status & 0x7f;
  if (write(status, &programStatus, sizeof programStatus) != sizeof programStatus) _exit(127);
  // Then the launcher ends, which closes its end of the status pipe; this process then reports.
  prctl(PR_SET_PDEATHSIG, 0);
  pollfd launcher{status, 0, 0};
  while (poll(&launcher, 1, -1) < 0 || (launcher.revents & (POLLERR | POLLHUP)) == 0) {
  }
  waitpid(program, nullptr, 0);
  reportUsage();
  _exit(0);
}

// Ends as the program ended: its exit code, or its signal, without a core.
[[noreturn]] void endAs(int status) {
  if (WIFEXITED(status)) _exit(WEXITSTATUS(status));
  const int killer = WTERMSIG(status);
  const rlimit none{0, 0};
  setrlimit(RLIMIT_CORE, &none);
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  sigaction(killer, &standard, nullptr);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, killer);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  raise(killer);
  _exit(128 + killer);
}

// Makes the namespaces every box shares, closes --report-fd, and holds them until --hold-fd ends.
[[noreturn]] void holdSharedNamespaces() {
  if (geteuid() != 0) enterUserNamespace();
  require(unshare(CLONE_NEWNET | CLONE_NEWIPC | CLONE_NEWNS) == 0,
          "unshare the namespaces every box shares");
  buildSkeleton();
  close(options.reportFd);
  char byte;
  while (read(options.holdFd, &byte, 1) < 0 && errno == EINTR) {
  }
  _exit(0);
}

// Makes the box, runs the program in it, and ends as it ended.
[[noreturn]] void runBox() {
  // Held by the box's processes until the program starts, not by the program.
  if (options.reportFd >= 0) fcntl(options.reportFd, F_SETFD, FD_CLOEXEC);
  enterNamespaces();
  buildRoot();
  if (options.uid >= 0) {
    for (const std::string& path : options.writable) giveToBoxUser(newRoot + path);
  }
  int status[2];
  require(pipe2(status, O_CLOEXEC) == 0, "make the status pipe");
  const pid_t init = fork();
  require(init >= 0, "start the box's first process");
  if (init == 0) {
    close(status[0]);
    initProcess(status[1]);
  }
  close(status[1]);
  close(options.reportFd);
  close(options.usageFd);
  closeStreams();
  // Told the program's end, this process ends as it did at once; its end kills the first process,
  // left to the reaper above (the tool or interact), which counts its CPU time and the program's.
  // From outside, the program's zombie lasts until this process is exiting.
  int programStatus = 0;
  if (read(status[0], &programStatus, sizeof programStatus) == sizeof programStatus)
    endAs(programStatus);
  // Told nothing: the first process failed before the program ended (its setup, reported) or was
  // killed.
  int waited = 0;
  while (waitpid(init, &waited, 0) < 0 && errno == EINTR) {
  }
  endAs(waited);
}

// --- Serving boxes ----------------------------------------------------------------------------

// A cgroup's procs file entered, or the failure reported as the tool's own start reports it.
void enterCgroup(const char* procs) {
  if (*procs == '\0' || writeKernelFile(procs, "0")) return;
  const int failure[2] = {static_cast<int>(StartStep::cgroup), errno};
  [[maybe_unused]] const ssize_t w = write(options.reportFd, failure, sizeof failure);
  _exit(127);
}

// In a fork of the server: takes the request's session, cgroups, streams and limits, as the tool
// gives them to a program it starts, then makes the box of its arguments.
[[noreturn]] void startRequested(char* packet, std::size_t size, const int* fds) {
  close(options.serveFd);
  options.serveFd = -1;
  BoxRequest request;
  std::memcpy(&request, packet, sizeof request);
  std::vector<char*> texts;
  for (std::size_t at = sizeof request; at < size; at += std::strlen(packet + at) + 1)
    texts.push_back(packet + at);
  if (texts.size() < 2) _exit(127);
  options.reportFd = fds[3];
  options.usageFd = fds[4];
  setsid();
  enterCgroup(texts[0]);
  enterCgroup(texts[1]);
  for (int stream = 0; stream <= 2; ++stream) {
    dup2(fds[stream], stream);
    if (fds[stream] > 2) close(fds[stream]);
  }
  korvane_problem::takeLimits(request);
  texts[1] = const_cast<char*>("korvane-box");
  texts.push_back(nullptr);
  const int reportFd = options.reportFd, usageFd = options.usageFd;
  parse(static_cast<int>(texts.size()) - 2, texts.data() + 1);
  options.reportFd = reportFd;
  options.usageFd = usageFd;
  runBox();
}

[[noreturn]] void serve() {
  // Of the tool's thread that started it, which closes the socket first as it ends.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  static char packet[korvane_problem::kBoxRequestBytes + 1];
  for (;;) {
    int fds[kBoxRequestDescriptors];
    const ssize_t size =
        receivePacket(options.serveFd, packet, sizeof packet - 1, fds, kBoxRequestDescriptors);
    if (size == 0 || (size < 0 && errno != EMSGSIZE)) _exit(0);
    const int refused = size < 0 ? EMSGSIZE : 0;
    if (size > 0) packet[size] = '\0';
    bool whole = size >= static_cast<ssize_t>(sizeof(BoxRequest));
    for (const int fd : fds) whole = whole && fd >= 0;
    const pid_t launcher = whole ? fork() : -1;
    const int error = whole ? errno : refused ? refused : EINVAL;
    if (launcher == 0) startRequested(packet, static_cast<std::size_t>(size), fds);
    const int pidfd = launcher > 0 ? static_cast<int>(syscall(SYS_pidfd_open, launcher, 0)) : -1;
    for (const int fd : fds) {
      if (fd >= 0) close(fd);
    }
    const BoxStarted started{launcher, launcher < 0 ? error : 0};
    const bool told = sendPacket(options.serveFd, &started, sizeof started, &pidfd, pidfd >= 0);
    if (pidfd >= 0) close(pidfd);
    if (launcher < 0) continue;
    if (!told) kill(-launcher, SIGKILL);
    BoxEnded ended{};
    while (wait4(launcher, &ended.status, 0, &ended.usage) < 0 && errno == EINTR) {
    }
    sendPacket(options.serveFd, &ended, sizeof ended, nullptr, 0);
  }
}

}  // namespace

int main(int argc, char** argv) {
  parse(argc, argv);
  if (options.holdFd >= 0) holdSharedNamespaces();
  if (options.serveFd >= 0) serve();
  runBox();
}
