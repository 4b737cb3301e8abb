#include "box.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "box/kernel_files.h"
#include "companions.h"

namespace korvane_problem {
namespace {

// The ids a box made as root runs its program as.
constexpr int boxUser = 65534;

bool boxingOn = true;

struct Shared {
  int user = -1;     // the tool's user namespace (not as root)
  int network = -1;  // the empty network namespace
  int ipc = -1;      // the empty IPC namespace
  std::vector<std::string> hidden;
};

Shared& shared() {
  static Shared namespaces;
  return namespaces;
}

// In a child that holds the namespaces until the tool has opened them: makes them, says so with
// 0 or its errno on ready, and waits for hold to close. Only system calls: the tool may have
// threads.
[[noreturn]] void holdNamespaces(int ready, int hold, const std::string& uidMap,
                                 const std::string& gidMap) {
  int error = 0;
  if (getuid() == 0) {
    if (unshare(CLONE_NEWNET | CLONE_NEWIPC) != 0) error = errno;
  } else if (unshare(CLONE_NEWUSER | CLONE_NEWNET | CLONE_NEWIPC) != 0) {
    error = errno;
  } else if (!writeKernelFile("/proc/self/setgroups", "deny") ||
             !writeKernelFile("/proc/self/uid_map", uidMap) ||
             !writeKernelFile("/proc/self/gid_map", gidMap)) {
    error = errno ? errno : EPERM;
  }
  [[maybe_unused]] const ssize_t w = write(ready, &error, sizeof error);
  char byte;
  [[maybe_unused]] const ssize_t r = read(hold, &byte, 1);
  _exit(0);
}

std::string makeNamespaces() {
  const std::string uidMap = selfMap(getuid()), gidMap = selfMap(getgid());
  int ready[2], hold[2];
  if (pipe2(ready, O_CLOEXEC) != 0) return std::strerror(errno);
  if (pipe2(hold, O_CLOEXEC) != 0) {
    close(ready[0]);
    close(ready[1]);
    return std::strerror(errno);
  }
  const pid_t holder = fork();
  if (holder == 0) {
    close(ready[0]);
    close(hold[1]);
    holdNamespaces(ready[1], hold[0], uidMap, gidMap);
  }
  close(ready[1]);
  close(hold[0]);
  int error = holder < 0 ? errno : 0;
  if (holder > 0 && read(ready[0], &error, sizeof error) != sizeof error) error = ECHILD;
  std::string why;
  if (error != 0) {
    why = std::string(getuid() == 0
                          ? "cannot make network and IPC namespaces: "
                          : "cannot make a user namespace with network and IPC namespaces: ") +
          std::strerror(error);
  } else {
    const std::string folder = "/proc/" + std::to_string(holder) + "/ns/";
    shared().network = open((folder + "net").c_str(), O_RDONLY | O_CLOEXEC);
    shared().ipc = open((folder + "ipc").c_str(), O_RDONLY | O_CLOEXEC);
    if (getuid() != 0) shared().user = open((folder + "user").c_str(), O_RDONLY | O_CLOEXEC);
    if (shared().network < 0 || shared().ipc < 0 || (getuid() != 0 && shared().user < 0))
      why = "cannot open the namespaces made: " + std::string(std::strerror(errno));
  }
  close(ready[0]);
  close(hold[1]);
  if (holder > 0) waitpid(holder, nullptr, 0);
  return why;
}

}  // namespace

void setBoxing(bool on) { boxingOn = on; }
bool boxing() { return boxingOn; }

std::string prepareBox() {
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
  if (shared().user >= 0) add("--userns-fd", std::to_string(shared().user));
  add("--netns-fd", std::to_string(shared().network));
  add("--ipcns-fd", std::to_string(shared().ipc));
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
  line.push_back("--");
  return line;
}

std::vector<int> boxDescriptors() {
  std::vector<int> descriptors;
  for (const int fd : {shared().user, shared().network, shared().ipc}) {
    if (fd >= 0) descriptors.push_back(fd);
  }
  return descriptors;
}

}  // namespace korvane_problem
