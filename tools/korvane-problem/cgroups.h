// The count of a run's processes, and its memory: a cgroup of its own where the tool may make one,
// else RLIMIT_NPROC where it holds (not for root) and the address-space limit alone.
//   - cgroup v2: under the tool's own cgroup, or the nearest ancestor, whose cgroup.subtree_control
//     enables pids and where the tool may make a folder (delegated to its user, or root's); with
//     memory enabled there too, the same cgroup holds the run's memory;
//   - cgroup v1: under the tool's own cgroup of a mounted pids hierarchy, where it may make one,
//     and of the memory hierarchy for the memory;
//   - otherwise, for a user other than root, RLIMIT_NPROC in a user namespace of the run's own
//     (so that only its processes count), or, where none can be made, over every process of the
//     user: their number when the tool first needs it, plus a margin that all runs share.
// A cgroup also finds every process of the run at its end, those that left its process group
// too, and tells when a fork was refused at the limit. A memory cgroup counts every page the
// run is charged, beyond the address space: tmpfs files (its box's /tmp and /dev/shm, its output),
// page cache and the kernel's own. The files a run leaves stay charged to its cgroup: in cgroup v2
// one is made for each run and removed after it; in v1, where the peak can be restarted, an
// emptied one is lent again while little stays charged, the next run's limit and peak counted
// from that charge.
#ifndef KORVANE_PROBLEM_CGROUPS_H
#define KORVANE_PROBLEM_CGROUPS_H

#include <string>

namespace korvane_problem {

struct RunCgroup {
  std::string folder;           // empty: none made
  std::string procs;            // the program enters it by writing 0 here before exec
  int events = -1;              // pids.events, which polls with POLLPRI when a fork is refused
  long long refusedBefore = 0;  // the forks refused in earlier runs of the same cgroup
  // The run's memory cgroup: the folder above in cgroup v2, one of the memory hierarchy in v1;
  // empty: none made.
  std::string memoryFolder;
  std::string memoryProcs;     // to enter as well, in v1; otherwise empty
  long long memoryBefore = 0;  // the charge an earlier run left, which the peak leaves out
  long long oomKillsBefore = 0;
};

// A cgroup for a run of at most `processes` processes and threads at once (0: no count), and of
// at most memoryBytes of memory (0: none); either part empty where the tool can make none.
RunCgroup makeRunCgroup(int processes, long long memoryBytes);

// The memory cgroup's peak use so far, and whether its limit killed a process (0 and false
// without one).
long long memoryPeak(const RunCgroup& cgroup);
bool memoryLimitReached(const RunCgroup& cgroup);

// Whether a fork of the run was refused at the limit.
bool processLimitReached(const RunCgroup& cgroup);

// Kills every process left in the cgroup and reaps those orphaned to this process; the emptied
// cgroup serves a later run, and is removed as the tool ends (a cgroup v2 memory cgroup at once).
void releaseRunCgroup(RunCgroup& cgroup);

// RLIMIT_NPROC for a run without a cgroup: in a user namespace of the run's own where one can be
// made (then only the run's processes count), else over every process of the user. Zero where it
// does not hold: for root.
struct ProcessRlimit {
  long long value = 0;
  bool ownNamespace = false;
};
ProcessRlimit processRlimit(int processes);

}  // namespace korvane_problem

#endif
