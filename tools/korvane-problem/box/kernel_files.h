// The kernel's small control files (a cgroup's limits, a user namespace's maps), written whole in
// one write: only system calls, so that a child between fork and exec may write them too.
#ifndef KORVANE_PROBLEM_BOX_KERNEL_FILES_H
#define KORVANE_PROBLEM_BOX_KERNEL_FILES_H

#include <fcntl.h>
#include <unistd.h>

#include <string>

namespace korvane_problem {

inline bool writeKernelFile(const char* path, const std::string& text) {
  const int fd = open(path, O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  close(fd);
  return written;
}

// A user namespace's map of one id to itself.
inline std::string selfMap(unsigned id) {
  const std::string text = std::to_string(id);
  return text + " " + text + " 1";
}

}  // namespace korvane_problem

#endif
