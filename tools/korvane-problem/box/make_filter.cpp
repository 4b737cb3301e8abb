// Writes the box's seccomp filter as the instructions of a C array, which the launcher compiles
// in: made by libseccomp once, as the launcher is built, not as each box starts.
//   make_filter <out-file>
//
// What the namespaces leave open, refused with EPERM: a terminal's input (TIOCSTI, TIOCLINUX),
// tracing and reading other processes, kernel keys, new namespaces, mounts, the kernel's own
// facilities, memfd_create (memory that the address-space limit does not see), and System V IPC
// and POSIX message queues (objects that would outlast the run in the IPC namespace every box
// shares); clone3,
// whose flags a filter cannot see, as not there, so that the C library falls back to clone. A
// call of another architecture's (a 32-bit int 0x80) kills the program.
#include <linux/filter.h>
#include <sched.h>
#include <seccomp.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

namespace {

bool addRules(scmp_filter_ctx filter) {
  const int refused[] = {SCMP_SYS(ptrace),
                         SCMP_SYS(process_vm_readv),
                         SCMP_SYS(process_vm_writev),
                         SCMP_SYS(keyctl),
                         SCMP_SYS(add_key),
                         SCMP_SYS(request_key),
                         SCMP_SYS(bpf),
                         SCMP_SYS(perf_event_open),
                         SCMP_SYS(userfaultfd),
                         SCMP_SYS(unshare),
                         SCMP_SYS(setns),
                         SCMP_SYS(mount),
                         SCMP_SYS(umount2),
                         SCMP_SYS(pivot_root),
                         SCMP_SYS(chroot),
                         SCMP_SYS(open_tree),
                         SCMP_SYS(move_mount),
                         SCMP_SYS(fsopen),
                         SCMP_SYS(fsconfig),
                         SCMP_SYS(fsmount),
                         SCMP_SYS(fspick),
                         SCMP_SYS(mount_setattr),
                         SCMP_SYS(kexec_load),
                         SCMP_SYS(kexec_file_load),
                         SCMP_SYS(init_module),
                         SCMP_SYS(finit_module),
                         SCMP_SYS(delete_module),
                         SCMP_SYS(acct),
                         SCMP_SYS(swapon),
                         SCMP_SYS(swapoff),
                         SCMP_SYS(reboot),
                         SCMP_SYS(name_to_handle_at),
                         SCMP_SYS(open_by_handle_at),
                         SCMP_SYS(quotactl),
                         SCMP_SYS(ioperm),
                         SCMP_SYS(iopl),
                         SCMP_SYS(lookup_dcookie),
                         SCMP_SYS(memfd_create),
                         SCMP_SYS(shmget),
                         SCMP_SYS(shmat),
                         SCMP_SYS(shmctl),
                         SCMP_SYS(semget),
                         SCMP_SYS(semop),
                         SCMP_SYS(semtimedop),
                         SCMP_SYS(semctl),
                         SCMP_SYS(msgget),
                         SCMP_SYS(msgsnd),
                         SCMP_SYS(msgrcv),
                         SCMP_SYS(msgctl),
                         SCMP_SYS(mq_open),
                         SCMP_SYS(mq_unlink),
                         SCMP_SYS(mq_timedsend),
                         SCMP_SYS(mq_timedreceive),
                         SCMP_SYS(mq_notify),
                         SCMP_SYS(mq_getsetattr)};
  bool made = true;
  for (const int call : refused)
    made &= call < 0 || seccomp_rule_add(filter, SCMP_ACT_ERRNO(EPERM), call, 0) == 0;
  for (const unsigned long request : {TIOCSTI, TIOCLINUX}) {
    made &= seccomp_rule_add(filter, SCMP_ACT_ERRNO(EPERM), SCMP_SYS(ioctl), 1,
                             SCMP_A1(SCMP_CMP_MASKED_EQ, 0xFFFFFFFFu, request)) == 0;
  }
  for (const unsigned long flag : {CLONE_NEWNS, CLONE_NEWUTS, CLONE_NEWIPC, CLONE_NEWUSER,
                                   CLONE_NEWPID, CLONE_NEWNET, CLONE_NEWCGROUP}) {
    made &= seccomp_rule_add(filter, SCMP_ACT_ERRNO(EPERM), SCMP_SYS(clone), 1,
                             SCMP_A0(SCMP_CMP_MASKED_EQ, flag, flag)) == 0;
  }
  made &= seccomp_rule_add(filter, SCMP_ACT_ERRNO(ENOSYS), SCMP_SYS(clone3), 0) == 0;
  return made;
}

// The filter's instructions, as libseccomp exports them.
std::vector<sock_filter> instructions() {
  std::vector<sock_filter> program;
  scmp_filter_ctx filter = seccomp_init(SCMP_ACT_ALLOW);
  int exported[2];
  // A binary tree of the calls: the kernel runs the filter on every call number as it loads it.
  if (filter == nullptr || seccomp_attr_set(filter, SCMP_FLTATR_CTL_OPTIMIZE, 2) != 0 ||
      !addRules(filter) || pipe(exported) != 0) {
    return program;
  }
  // The pipe holds the whole program: a few hundred instructions of 8 bytes.
  const bool written = seccomp_export_bpf(filter, exported[1]) == 0;
  close(exported[1]);
  sock_filter instruction;
  while (written && read(exported[0], &instruction, sizeof instruction) == sizeof instruction)
    program.push_back(instruction);
  close(exported[0]);
  seccomp_release(filter);
  return program;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<sock_filter> program = instructions();
  std::FILE* out = argc == 2 ? std::fopen(argv[1], "w") : nullptr;
  if (program.empty() || out == nullptr) {
    std::fprintf(stderr, "make_filter: cannot make the box's seccomp filter\n");
    return 1;
  }
  for (const sock_filter& i : program)
    std::fprintf(out, "{0x%04x, %u, %u, 0x%08x},\n", i.code, i.jt, i.jf, i.k);
  return std::fclose(out) == 0 ? 0 : 1;
}
