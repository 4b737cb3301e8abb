/*
 * Starts the launcher once to make the namespaces that boxes share, keeps them open as
 * descriptors, and turns them into the launcher's command line for each run. prepareBox comes
 * first: it fills the state behind shared(), which boxCommand and boxDescriptors then read. Paths
 * given to hideFromBoxes join the same state and reach only command lines built afterwards.
 */
#include "box.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "companions.h"
#include "process.h"

namespace korvane_problem {
namespace {

// The ids a box made as root runs its program as.
constexpr int boxUser = 65534;

bool boxingOn = true;

struct Shared {
  // -1 stands for a descriptor not opened; as root this one stays so, and boxCommand and
  // boxDescriptors then leave it out.
  int user = -1;     // the tool's user namespace (not as root)
  int network = -1;  // the empty network namespace
  int ipc = -1;      // the empty IPC namespace
  int mount = -1;    // the boxes' mount namespace, which holds their skeleton root
  std::vector<std::string> hidden;
};

Shared& shared() {
  static Shared namespaces;
  return namespaces;
}

// What a setup failure reported to the pipe says: [step, errno, text] (box/start_step.h).
std::string reported(const std::string& failure) {
  // The head is two ints, so with 4-byte ints errno is at bytes 4 to 7 and the text starts at byte
  // 8; anything shorter has no errno to read.
  if (failure.size() < 2 * sizeof(int)) return "the launcher ended without a word";
  int error = 0;
  std::memcpy(&error, failure.data() + sizeof(int), sizeof error);
  return "cannot make what every box shares: " + failure.substr(2 * sizeof(int)) + ": " +
         std::strerror(error);
}

// The launcher makes the shared namespaces and holds them until the tool has opened them.
std::string makeNamespaces() {
  int report[2], hold[2];
  if (pipe2(report, O_CLOEXEC) != 0) return std::strerror(errno);
  if (pipe2(hold, O_CLOEXEC) != 0) {
    close(report[0]);
    close(report[1]);
    return std::strerror(errno);
  }
  // These strings are built before vfork, since the child may not allocate.
  const std::string launcher = boxLauncher().string();
  const std::string reportFd = std::to_string(report[1]), holdFd = std::to_string(hold[0]);
  const char* const argv[] = {launcher.c_str(), "--report-fd",  reportFd.c_str(),
                              "--hold-fd",      holdFd.c_str(), nullptr};
  // Only system calls in the child: the tool may have threads.
  const pid_t holder = vfork();
  if (holder == 0) {
    // Both pipes are close-on-exec, so the child clears the flag on the two ends the launcher
    // uses. It has its own descriptor table, so the tool's flags stay set.
    fcntl(report[1], F_SETFD, 0);
    fcntl(hold[0], F_SETFD, 0);
    execv(argv[0], const_cast<char* const*>(argv));
    // Not exit, which would run the tool's exit handlers in the memory the child shares with it.
    _exit(127);
  }
  // While the tool held this write end, the report pipe could not reach its end when the launcher
  // closes its copy.
  close(report[1]);
  close(hold[0]);
  std::string why = holder < 0 ? std::strerror(errno) : "";
  if (holder > 0) {
    const std::string failure = readReport(report[0]);
    if (!failure.empty()) why = reported(failure);
  }
  if (holder > 0 && why.empty()) {
    // An open descriptor keeps a namespace alive after its last process is gone, so the launcher
    // may end once these are opened.
    const std::string folder = "/proc/" + std::to_string(holder) + "/ns/";
    const auto open = [&](const char* name) {
      return ::open((folder + name).c_str(), O_RDONLY | O_CLOEXEC);
    };
    shared().network = open("net");
    shared().ipc = open("ipc");
    shared().mount = open("mnt");
    if (getuid() != 0) shared().user = open("user");
    if (shared().network < 0 || shared().ipc < 0 || shared().mount < 0 ||
        (getuid() != 0 && shared().user < 0))
      why = "cannot open the namespaces made: " + std::string(std::strerror(errno));
  }
  close(report[0]);
  // The launcher's read of the hold pipe ends here and it exits; waiting for it before this close
  // would never return.
  close(hold[1]);
  if (holder > 0) waitpid(holder, nullptr, 0);
  return why;
}

}  // namespace

void setBoxing(bool on) { boxingOn = on; }
bool boxing() { return boxingOn; }

std::string prepareBox() {
  // Made on the first call only; later calls return the same result, a failure included.
  static const std::string why = [] {
    std::error_code error;
    if (!fs::exists(boxLauncher(), error))
      return "the launcher " + boxLauncher().string() + " is missing";
    return makeNamespaces();
  }();
  return why;
}

void hideFromBoxes(const std::string& path) { shared().hidden.push_back(path); }

std::vector<std::string> boxCommand(const BoxPaths& paths, const std::string& workDir, int reportFd,
                                    int usageFd, long long tmpBytes, long long processes) {
  std::vector<std::string> line = {boxLauncher().string()};
  const auto add = [&](const char* option, const std::string& value) {
    line.push_back(option);
    line.push_back(value);
  };
  if (reportFd >= 0) add("--report-fd", std::to_string(reportFd));
  if (usageFd >= 0) add("--usage-fd", std::to_string(usageFd));
  // Left out when unset, since the launcher refuses a negative value.
  if (shared().user >= 0) add("--userns-fd", std::to_string(shared().user));
  add("--netns-fd", std::to_string(shared().network));
  add("--ipcns-fd", std::to_string(shared().ipc));
  add("--mntns-fd", std::to_string(shared().mount));
  if (getuid() == 0) {
    add("--uid", std::to_string(boxUser));
    add("--gid", std::to_string(boxUser));
  }
  for (const std::string& path : shared().hidden) add("--hide", path);
  for (const std::string& path : paths.readOnly) add("--ro", path);
  for (const std::string& path : paths.writable) add("--rw", path);
  if (!workDir.empty()) add("--chdir", workDir);
  add("--tmp-size", std::to_string(tmpBytes));
  if (processes > 0) add("--nproc", std::to_string(processes));
  // Ends the launcher's options; the caller appends the program and its arguments.
  line.push_back("--");
  return line;
}

std::vector<int> boxDescriptors() {
  std::vector<int> descriptors;
  for (const int fd : {shared().user, shared().network, shared().ipc, shared().mount}) {
    if (fd >= 0) descriptors.push_back(fd);
  }
  return descriptors;
}

}  // namespace korvane_problem
