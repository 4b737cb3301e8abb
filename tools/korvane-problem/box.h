// The box every untrusted program runs in (box/launcher.cpp makes it): what the tool shares with
// every box, made once, and the launcher's command line for a run.
//   - no network: every box enters one empty network namespace, made as the tool starts boxing
//     (a new one a run costs several milliseconds); for a user other than root it is owned by a
//     user namespace of the tool's, which every box enters first;
//   - no IPC: every box enters one empty IPC namespace made with it, where its filter refuses
//     every System V and POSIX message queue call (a namespace a run costs a mount and its
//     teardown), so that nothing is left there for another run;
//   - another user: as root, nobody (65534); otherwise the tool's user without capabilities, in a
//     user namespace of the box's own;
//   - nothing of the tool's but what the run needs: the program, the absolute paths among its
//     arguments (the test, the answer, the output) read-only, its working folder writable, in a
//     root bound anew from a skeleton (the system's trees, /dev) made once in a mount namespace
//     held beside the others.
#ifndef KORVANE_PROBLEM_BOX_H
#define KORVANE_PROBLEM_BOX_H

#include <string>
#include <vector>

namespace korvane_problem {

// Whether runs are boxed: off with --unboxed. On, and the box cannot be made here, it fails with
// a message that says why (no user namespaces, say).
void setBoxing(bool on);
bool boxing();
// Makes what every box shares; the message of why it cannot be made, or the empty text.
std::string prepareBox();

// What a boxed run sees besides the system's trees.
struct BoxPaths {
  std::vector<std::string> readOnly;
  std::vector<std::string> writable;
};

// The launcher's command line before the program's own, its setup failures reported to reportFd
// (-1: none, then to standard error) and the usage of the box's processes to usageFd (-1: none);
// /tmp and /dev/shm hold tmpBytes each; RLIMIT_NPROC is processes in the box's own user
// namespace (0: none).
std::vector<std::string> boxCommand(const BoxPaths& paths, const std::string& workDir, int reportFd,
                                    int usageFd, long long tmpBytes, long long processes);
// The descriptors the launcher is handed (the shared namespaces), which a run's child keeps open
// across exec for it.
std::vector<int> boxDescriptors();

// Paths of the tool's that no box may see, even below a system tree (the problem folder, the
// build cache, the scratch folder).
void hideFromBoxes(const std::string& path);

}  // namespace korvane_problem

#endif
