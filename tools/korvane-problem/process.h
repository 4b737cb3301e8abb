// Running one program under limits: its own process group, CPU and wall time, address space and
// memory, output size and the number of processes (cgroups.h says how that holds), every process of
// the group (and of its cgroup) killed when the program ends, at a limit or on an interrupt.
#ifndef KORVANE_PROBLEM_PROCESS_H
#define KORVANE_PROBLEM_PROCESS_H

#include <string>
#include <vector>

#include "box.h"

namespace korvane_problem {

// Zero means no limit.
struct Limits {
  double cpuSeconds = 0;
  double wallSeconds = 0;
  long long memoryBytes = 0;  // address space, and all memory where a memory cgroup holds
  long long outputBytes = 0;  // each file written, standard output and error included
  int processes = 0;          // processes and threads at once, the program's own included
};

struct RunSpec {
  std::vector<std::string> argv;
  std::string stdinPath = "/dev/null";
  std::string stdoutPath = "/dev/null";
  std::string stderrPath = "/dev/null";
  std::string workDir;  // empty: the tool's own
  Limits limits;
  // In a box (box.h) where boxing is on: the absolute paths among argv that exist are seen
  // read-only, workDir and box.writable writable, box.readOnly read-only besides.
  bool boxed = false;
  BoxPaths box;
  // Starts boxed programs itself (interact): it is handed the box's shared descriptors.
  bool startsBoxes = false;
  // limits.memoryBytes caps the address space and the stack. Off for a JVM, which reserves far
  // more address space than it uses and cannot start under such a cap: its command line caps its
  // heap instead.
  bool capAddressSpace = true;
};

struct RunResult {
  std::string startError;  // the program could not be started: why
  bool exited = false;     // ended through exit, with exitCode; otherwise killed by termSignal
  int exitCode = 0;
  int termSignal = 0;
  bool wallLimitHit = false;     // killed by the tool at the wall time limit
  bool interrupted = false;      // killed by the tool on SIGINT or SIGTERM
  bool processLimitHit = false;  // a fork refused at the process limit, and the run then killed
  bool memoryLimitHit = false;   // a process killed at the memory cgroup's limit
  double cpuSeconds = 0;
  double wallSeconds = 0;
  long long peakMemoryBytes = 0;
  bool failed() const { return !startError.empty() || !exited || exitCode != 0; }
};

// Installs the SIGINT and SIGTERM handlers that stop every run, and makes this process the reaper
// of the orphans of the programs it starts. Call once, before any thread starts.
void prepareRunner();
bool interruptRequested();

RunResult runProcess(const RunSpec& spec);

// Everything written to a start's report pipe until its last write end closed (start_step.h).
std::string readReport(int fd);

// The command line of a boxed run: the launcher's, its setup failures reported to reportFd (-1:
// to standard error), at most processes by RLIMIT_NPROC (0: none), the box's usage reported to
// usageFd (-1: none), then the program's. The absolute paths among the program's arguments that
// exist are seen read-only, unless they lie in a writable folder.
std::vector<std::string> boxedCommand(const RunSpec& spec, int reportFd, long long processes = 0,
                                      int usageFd = -1);

}  // namespace korvane_problem

#endif
