// The messages between the tool and a box server (korvane-box --serve-fd), one a packet on a
// SOCK_SEQPACKET socket, so that the server forks each box's launcher from itself and no run pays
// for the launcher's exec and start:
//   - the tool's request: a BoxRequest, then NUL-ended texts (the procs files of the memory cgroup
//     and of the cgroup the launcher enters, empty for none, then the launcher's arguments), with
//     the box's standard input, output and error, its report pipe and its usage pipe;
//   - the server's answers: a BoxStarted with a pidfd of the launcher (none when the fork failed),
//     then, once it has reaped the launcher, a BoxEnded.
// Only system calls: the tool's side runs beside other threads.
#ifndef KORVANE_PROBLEM_BOX_SERVE_H
#define KORVANE_PROBLEM_BOX_SERVE_H

#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace korvane_problem {

// The limits the launcher takes before it makes the box, inherited by its program (0: none), as the
// tool's own child takes them before the program of an unboxed run.
struct BoxRequest {
  long long cpuSeconds;
  long long addressSpaceBytes;  // RLIMIT_AS and RLIMIT_STACK
  long long outputBytes;
};

// Takes the request's limits, and no core dumps.
inline void takeLimits(const BoxRequest& limits) {
  const auto set = [](int resource, long long value) {
    const rlimit limit{static_cast<rlim_t>(value), static_cast<rlim_t>(value)};
    setrlimit(resource, &limit);
  };
  if (limits.cpuSeconds > 0) set(RLIMIT_CPU, limits.cpuSeconds);
  if (limits.addressSpaceBytes > 0) {
    set(RLIMIT_AS, limits.addressSpaceBytes);
    set(RLIMIT_STACK, limits.addressSpaceBytes);
  }
  if (limits.outputBytes > 0) set(RLIMIT_FSIZE, limits.outputBytes);
  set(RLIMIT_CORE, 0);
}

constexpr int kBoxRequestDescriptors = 5;

struct BoxStarted {
  int pid;    // the launcher's, or -1
  int error;  // the fork's errno, or 0
};

struct BoxEnded {
  int status;  // the launcher's wait status
  rusage usage;
};

// Sends bytes with count descriptors as one packet; false on a failure.
inline bool sendPacket(int socket, const void* bytes, std::size_t size, const int* fds, int count) {
  iovec data{const_cast<void*>(bytes), size};
  msghdr message{};
  message.msg_iov = &data;
  message.msg_iovlen = 1;
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * kBoxRequestDescriptors)];
  if (count > 0) {
    message.msg_control = control;
    message.msg_controllen = CMSG_SPACE(sizeof(int) * static_cast<unsigned>(count));
    cmsghdr* header = CMSG_FIRSTHDR(&message);
    header->cmsg_level = SOL_SOCKET;
    header->cmsg_type = SCM_RIGHTS;
    header->cmsg_len = CMSG_LEN(sizeof(int) * static_cast<unsigned>(count));
    std::memcpy(CMSG_DATA(header), fds, sizeof(int) * static_cast<unsigned>(count));
  }
  return sendmsg(socket, &message, MSG_NOSIGNAL) == static_cast<ssize_t>(size);
}

// The largest request, well within a socket's default send buffer (a longer one is refused as
// execve refuses a longer argument: E2BIG).
constexpr std::size_t kBoxRequestBytes = 1 << 17;

// Receives one packet of at most size bytes, its descriptors into fds (-1 for those it lacks, of
// count); its size, 0 at the end of the stream, -1 on a failure (EMSGSIZE: a longer packet, its
// descriptors closed).
inline ssize_t receivePacket(int socket, void* bytes, std::size_t size, int* fds, int count) {
  iovec data{bytes, size};
  msghdr message{};
  message.msg_iov = &data;
  message.msg_iovlen = 1;
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * kBoxRequestDescriptors)];
  message.msg_control = control;
  message.msg_controllen = sizeof control;
  for (int i = 0; i < count; ++i) fds[i] = -1;
  ssize_t got;
  while ((got = recvmsg(socket, &message, MSG_CMSG_CLOEXEC)) < 0 && errno == EINTR) {
  }
  const bool cut = got > 0 && (message.msg_flags & MSG_TRUNC) != 0;
  for (cmsghdr* header = CMSG_FIRSTHDR(&message); got > 0 && header != nullptr;
       header = CMSG_NXTHDR(&message, header)) {
    if (header->cmsg_level != SOL_SOCKET || header->cmsg_type != SCM_RIGHTS) continue;
    const std::size_t received = (header->cmsg_len - CMSG_LEN(0)) / sizeof(int);
    for (std::size_t i = 0; i < received; ++i) {
      int fd;
      std::memcpy(&fd, CMSG_DATA(header) + i * sizeof(int), sizeof fd);
      if (static_cast<int>(i) < count && !cut) {
        fds[i] = fd;
      } else {
        close(fd);
      }
    }
  }
  if (cut) {
    errno = EMSGSIZE;
    return -1;
  }
  return got;
}

}  // namespace korvane_problem

#endif
