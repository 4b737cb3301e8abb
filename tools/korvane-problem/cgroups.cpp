#include "cgroups.h"

#include "box/kernel_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

namespace korvane_problem {
namespace {

// Without a namespace of its own, every run of the user shares the margin over the user's
// processes: this many times a run's limit.
constexpr long long sharedMargin = 4;

// A memory cgroup holds the box's own processes and the kernel's objects of the run (namespaces,
// mounts, page tables) beside the program: this much more than the run's limit.
constexpr long long memoryMargin = 16ll << 20;

// What an emptied memory cgroup of cgroup v1 may still be charged (the pages of files its runs
// wrote or read first, the kernel's per-CPU stock of charges) and be lent to a later run, whose
// limit and peak then count from it: at most half the margin, so that a run never gets much more
// than its limit, however much of it the kernel reclaims.
constexpr long long lendableCharge = memoryMargin / 2;

// The memory controller's files: the limit, the limit with swap (none may be swapped), the peak,
// and the counts that tell of a process killed at the limit ("oom_kill <count>").
struct MemoryFiles {
  const char* limit;
  const char* swapLimit;
  const char* peak;
  const char* events;
  const char* usage;
};
constexpr MemoryFiles memoryV2{"memory.max", "memory.swap.max", "memory.peak", "memory.events",
                               "memory.current"};
constexpr MemoryFiles memoryV1{"memory.limit_in_bytes", "memory.memsw.limit_in_bytes",
                               "memory.max_usage_in_bytes", "memory.oom_control",
                               "memory.usage_in_bytes"};

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::stringstream stream(text);
  for (std::string part; std::getline(stream, part, separator);) parts.push_back(part);
  return parts;
}

bool contains(const std::vector<std::string>& words, const std::string& word) {
  for (const std::string& w : words) {
    if (w == word) return true;
  }
  return false;
}

std::string fileText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string uniqueName() {
  static std::atomic<unsigned long> next{0};
  return "korvane-problem-" + std::to_string(getpid()) + "-" + std::to_string(next++);
}

// Whether a cgroup can be made in the folder, and is given a limit in its file of that name.
bool canMakeIn(const std::string& folder, const char* limitFile, const char* value) {
  const std::string probe = folder + "/" + uniqueName();
  if (mkdir(probe.c_str(), 0755) != 0) return false;
  const bool limited = writeKernelFile((probe + "/" + limitFile).c_str(), value);
  rmdir(probe.c_str());
  return limited;
}

struct Mount {
  std::string root, point;
};

// The mount of cgroup v2 (an empty point: none) and of the v1 hierarchies holding pids and memory.
void findMounts(Mount& v2, Mount& v1pids, Mount& v1memory) {
  std::ifstream in("/proc/self/mountinfo");
  for (std::string line; std::getline(in, line);) {
    const std::vector<std::string> fields = split(line, ' ');
    std::size_t dash = 0;
    while (dash < fields.size() && fields[dash] != "-") ++dash;
    if (fields.size() < 5 || dash + 3 >= fields.size()) continue;
    const std::string& type = fields[dash + 1];
    if (type == "cgroup2" && v2.point.empty()) v2 = {fields[3], fields[4]};
    if (type != "cgroup") continue;
    const std::vector<std::string> controllers = split(fields[dash + 3], ',');
    if (contains(controllers, "pids")) v1pids = {fields[3], fields[4]};
    if (contains(controllers, "memory")) v1memory = {fields[3], fields[4]};
  }
}

// The folder of a cgroup path in a mount whose root may be a cgroup below the hierarchy's.
std::string folderOf(const Mount& mount, const std::string& path) {
  std::string relative = path;
  if (mount.root != "/" && relative.rfind(mount.root, 0) == 0) relative.erase(0, mount.root.size());
  return mount.point + (relative == "/" ? "" : relative);
}

std::string enabledControllers(const std::string& folder) {
  const std::string enabled = fileText(folder + "/cgroup.subtree_control");
  return enabled.substr(0, enabled.find('\n'));
}

// Where the cgroups of runs are made: for the process count, and for the memory (the same folder
// in cgroup v2, where one cgroup holds both).
struct Bases {
  std::string processes, memory;
  bool memoryV2 = false;
};

Bases findBases() {
  Mount v2, v1pids, v1memory;
  findMounts(v2, v1pids, v1memory);
  std::string v2path, v1pidsPath, v1memoryPath;
  std::ifstream in("/proc/self/cgroup");
  for (std::string line; std::getline(in, line);) {
    const std::size_t first = line.find(':'), second = line.find(':', first + 1);
    if (second == std::string::npos) continue;
    const std::vector<std::string> controllers =
        split(line.substr(first + 1, second - first - 1), ',');
    const std::string path = line.substr(second + 1);
    if (line.compare(0, first, "0") == 0 && controllers.empty()) v2path = path;
    if (contains(controllers, "pids")) v1pidsPath = path;
    if (contains(controllers, "memory")) v1memoryPath = path;
  }
  Bases bases;
  if (!v2.point.empty() && !v2path.empty()) {
    for (std::string path = v2path;; path = path.substr(0, path.rfind('/'))) {
      const std::string folder = folderOf(v2, path.empty() ? "/" : path);
      const std::vector<std::string> enabled = split(enabledControllers(folder), ' ');
      if (contains(enabled, "pids") && canMakeIn(folder, "pids.max", "1")) {
        bases.processes = folder;
        if (contains(enabled, "memory") && canMakeIn(folder, memoryV2.limit, "max")) {
          bases.memory = folder;
          bases.memoryV2 = true;
        }
        break;
      }
      if (path.empty() || path == "/") break;
    }
  }
  if (bases.processes.empty() && !v1pids.point.empty() && !v1pidsPath.empty()) {
    const std::string folder = folderOf(v1pids, v1pidsPath);
    if (canMakeIn(folder, "pids.max", "1")) bases.processes = folder;
  }
  if (bases.memory.empty() && !v1memory.point.empty() && !v1memoryPath.empty()) {
    const std::string folder = folderOf(v1memory, v1memoryPath);
    if (canMakeIn(folder, memoryV1.limit, "-1")) bases.memory = folder;
  }
  return bases;
}

std::vector<pid_t> members(const std::string& folder) {
  std::vector<pid_t> pids;
  std::ifstream in(folder + "/cgroup.procs");
  for (long pid; in >> pid;) pids.push_back(static_cast<pid_t>(pid));
  return pids;
}

// Kills every process left in the cgroup until none is left (a fork may still be under way as
// the first are killed) and reaps those orphaned to this process (their parents killed too); a
// pid reaped by its parent meanwhile is not this process's child. Whether it is empty.
bool emptyOut(const std::string& folder) {
  std::set<pid_t> killed;
  bool empty = false;
  for (int round = 0; round < 10000 && !empty; ++round) {
    const std::vector<pid_t> left = members(folder);
    empty = left.empty();
    for (pid_t pid : left) {
      kill(pid, SIGKILL);
      killed.insert(pid);
    }
    if (!empty) std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  for (pid_t pid : killed) waitpid(pid, nullptr, WNOHANG);
  return empty;
}

void removeFolder(const std::string& folder) {
  emptyOut(folder);
  for (int round = 0; rmdir(folder.c_str()) != 0 && errno == EBUSY && round < 1000; ++round)
    std::this_thread::sleep_for(std::chrono::microseconds(200));
}

void destroy(RunCgroup& cgroup) {
  if (!cgroup.folder.empty()) removeFolder(cgroup.folder);
  if (!cgroup.memoryFolder.empty() && cgroup.memoryFolder != cgroup.folder)
    removeFolder(cgroup.memoryFolder);
  if (cgroup.events >= 0) close(cgroup.events);
  cgroup = RunCgroup{};
}

// Emptied cgroups kept for the next runs, and removed as the tool ends: making and removing one
// takes the kernel's cgroup lock, on which parallel runs would queue.
template <typename Cgroup>
class Idle {
 public:
  explicit Idle(void (*remove)(Cgroup&)) : remove_(remove) {}
  ~Idle() {
    for (Cgroup& cgroup : idle_) remove_(cgroup);
  }
  bool take(Cgroup& into) {
    const std::lock_guard<std::mutex> hold(mutex_);
    if (idle_.empty()) return false;
    into = idle_.back();
    idle_.pop_back();
    return true;
  }
  void keep(const Cgroup& cgroup) {
    const std::lock_guard<std::mutex> hold(mutex_);
    idle_.push_back(cgroup);
  }

 private:
  void (*remove_)(Cgroup&);
  std::mutex mutex_;
  std::vector<Cgroup> idle_;
};

// The process counts, and the memory cgroups of cgroup v1 (folders of a hierarchy of their own).
Idle<RunCgroup>& idleCgroups() {
  static Idle<RunCgroup> idle(destroy);
  return idle;
}
Idle<std::string>& idleMemoryFolders() {
  static Idle<std::string> idle([](std::string& folder) { removeFolder(folder); });
  return idle;
}

// The forks refused at the limit so far: pids.events' "max <count>". Reading it also settles the
// descriptor, so that a poll waits for the next refusal.
long long refusals(int events) {
  if (events < 0) return 0;
  char text[256];
  const ssize_t got = pread(events, text, sizeof text - 1, 0);
  if (got <= 0) return 0;
  text[got] = '\0';
  const char* max = std::strstr(text, "max ");
  return max ? std::atoll(max + 4) : 0;
}

// The cgroups of a tool that was killed before it could remove them, with whatever still runs
// in them: those named after a process that is gone.
void removeStale(const std::string& folder) {
  if (folder.empty()) return;
  const std::string prefix = "korvane-problem-";
  std::vector<std::string> stale;
  DIR* dir = opendir(folder.c_str());
  if (!dir) return;
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.rfind(prefix, 0) != 0) continue;
    const long owner = std::atol(name.c_str() + prefix.size());
    if (owner > 0 && kill(static_cast<pid_t>(owner), 0) != 0 && errno == ESRCH) {
      stale.push_back(folder + "/" + name);
    }
  }
  closedir(dir);
  for (const std::string& path : stale) removeFolder(path);
}

const Bases& bases() {
  static const Bases found = [] {
    Bases made = findBases();
    removeStale(made.processes);
    if (made.memory != made.processes) removeStale(made.memory);
    return made;
  }();
  return found;
}

// The value of "<key> <count>" in a cgroup's file of counts.
long long countIn(const std::string& path, const std::string& key) {
  std::istringstream lines(fileText(path));
  for (std::string name; lines >> name;) {
    long long value = 0;
    lines >> value;
    if (name == key) return value;
  }
  return 0;
}

const MemoryFiles& memoryFiles() { return bases().memoryV2 ? memoryV2 : memoryV1; }

long long memoryCharge(const std::string& folder) {
  return std::atoll(fileText(folder + "/" + memoryFiles().usage).c_str());
}

// The run's memory cgroup: the folder the process count uses (cgroup v2), or one of its own (v1),
// lent again where an earlier run left it. Its limit and peak count from what it is charged now.
void limitMemory(RunCgroup& cgroup, long long bytes) {
  const bool v2 = bases().memoryV2;
  if (v2) {
    cgroup.memoryFolder = cgroup.folder;
  } else if (!idleMemoryFolders().take(cgroup.memoryFolder)) {
    const std::string folder = bases().memory + "/" + uniqueName();
    if (mkdir(folder.c_str(), 0755) != 0) return;
    cgroup.memoryFolder = folder;
  }
  const std::string& folder = cgroup.memoryFolder;
  if (!v2) cgroup.memoryProcs = folder + "/cgroup.procs";
  const MemoryFiles& files = memoryFiles();
  // The peak restarts from the charge (cgroup v1; a cgroup v2 one is new).
  if (!v2) writeKernelFile((folder + "/" + files.peak).c_str(), "0");
  cgroup.memoryBefore = v2 ? 0 : memoryCharge(folder);
  cgroup.oomKillsBefore = countIn(folder + "/" + files.events, "oom_kill");
  const std::string limit = std::to_string(cgroup.memoryBefore + bytes + memoryMargin);
  // cgroup v1 keeps the limit with swap at least the limit: it is lifted while the limit moves.
  // Without swap accounting its file is missing: then nothing is swapped to it.
  const std::string swapLimit = folder + "/" + files.swapLimit;
  if (!v2) writeKernelFile(swapLimit.c_str(), "-1");
  const bool limited = writeKernelFile((folder + "/" + files.limit).c_str(), limit);
  writeKernelFile(swapLimit.c_str(), v2 ? "0" : limit);
  if (limited) return;
  if (!v2) removeFolder(folder);
  cgroup.memoryFolder.clear();
  cgroup.memoryProcs.clear();
}

// The real user's processes and threads, as RLIMIT_NPROC counts them.
long long userTasks() {
  long long tasks = 0;
  DIR* proc = opendir("/proc");
  if (!proc) return 0;
  const std::string uid = std::to_string(getuid());
  while (const dirent* entry = readdir(proc)) {
    if (entry->d_name[0] < '1' || entry->d_name[0] > '9') continue;
    std::ifstream status(std::string("/proc/") + entry->d_name + "/status");
    bool mine = false;
    for (std::string line; std::getline(status, line);) {
      std::istringstream fields(line);
      std::string key, value;
      fields >> key >> value;
      if (key == "Uid:") mine = value == uid;
      if (key == "Threads:" && mine) tasks += std::atoll(value.c_str());
    }
  }
  closedir(proc);
  return tasks;
}

// Whether this process may make a user namespace: asked of a child, since a process with
// threads may not.
bool userNamespaces() {
  const pid_t pid = vfork();
  if (pid == 0) _exit(unshare(CLONE_NEWUSER) == 0 ? 0 : 1);
  int status = 0;
  return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
}

}  // namespace

RunCgroup makeRunCgroup(int processes, long long memoryBytes) {
  RunCgroup cgroup;
  const bool memory = memoryBytes > 0 && !bases().memory.empty();
  // A cgroup that holds the memory is made for the run: pages charged in an earlier run stay.
  const bool fresh = memory && bases().memoryV2;
  if ((processes > 0 || fresh) && !bases().processes.empty()) {
    if (fresh || !idleCgroups().take(cgroup)) {
      const std::string folder = bases().processes + "/" + uniqueName();
      if (mkdir(folder.c_str(), 0755) != 0) return cgroup;
      cgroup.folder = folder;
      cgroup.procs = folder + "/cgroup.procs";
      cgroup.events = open((folder + "/pids.events").c_str(), O_RDONLY | O_CLOEXEC);
    }
    const std::string most = processes > 0 ? std::to_string(processes) : "max";
    if (!writeKernelFile((cgroup.folder + "/pids.max").c_str(), most)) {
      destroy(cgroup);
      return cgroup;
    }
    cgroup.refusedBefore = refusals(cgroup.events);
  }
  if (memory && (!bases().memoryV2 || !cgroup.folder.empty())) limitMemory(cgroup, memoryBytes);
  return cgroup;
}

long long memoryPeak(const RunCgroup& cgroup) {
  if (cgroup.memoryFolder.empty()) return 0;
  return std::atoll(fileText(cgroup.memoryFolder + "/" + memoryFiles().peak).c_str()) -
         cgroup.memoryBefore;
}

bool memoryLimitReached(const RunCgroup& cgroup) {
  return !cgroup.memoryFolder.empty() && countIn(cgroup.memoryFolder + "/" + memoryFiles().events,
                                                 "oom_kill") > cgroup.oomKillsBefore;
}

bool processLimitReached(const RunCgroup& cgroup) {
  return refusals(cgroup.events) > cgroup.refusedBefore;
}

void releaseRunCgroup(RunCgroup& cgroup) {
  // A memory cgroup of cgroup v1 is lent again while little stays charged to it.
  if (!cgroup.memoryProcs.empty()) {
    if (emptyOut(cgroup.memoryFolder) && memoryCharge(cgroup.memoryFolder) <= lendableCharge) {
      idleMemoryFolders().keep(cgroup.memoryFolder);
    } else {
      removeFolder(cgroup.memoryFolder);
    }
    cgroup.memoryFolder.clear();
    cgroup.memoryProcs.clear();
  }
  if (cgroup.folder.empty() && cgroup.memoryFolder.empty()) return;
  // A zombie not yet reaped still counts against pids.max: such a cgroup is not lent again. One
  // that holds the memory too (cgroup v2) is not lent either.
  if (cgroup.memoryFolder.empty() && emptyOut(cgroup.folder) &&
      std::atoll(fileText(cgroup.folder + "/pids.current").c_str()) == 0) {
    idleCgroups().keep(cgroup);
    cgroup = RunCgroup{};
  } else {
    destroy(cgroup);
  }
}

ProcessRlimit processRlimit(int processes) {
  if (getuid() == 0) return {};
  static const bool namespaces = userNamespaces();
  if (namespaces) return {processes, true};
  static const long long atStart = userTasks();
  return {atStart + sharedMargin * processes, false};
}

}  // namespace korvane_problem
