// A solution that does what its arguments say, for the runner's rules:
//   exit <code>         reads nothing, exits with the code
//   signal              raises SIGTERM (the sanitizers catch SIGSEGV and exit instead)
//   hang                sleeps for ever
//   write <token>       writes the token, then exits with 0
//   close-then <code>   reads a line, closes its output, waits a moment, exits with the code
//   close-then-hang     reads a line, closes its output, sleeps for ever
//   flood               writes for ever, whatever the writes return
//   leave-child         starts a child that keeps the output open and sleeps, then exits with 0
//   escape              starts a child that keeps the output open and sleeps in a session of its
//                       own, out of the group; exits with 0 once the child is out
//   drain <code>        reads its input to the end, then exits with the code
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

[[noreturn]] void sleepForever() {
  for (;;) pause();
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 2) return 100;
  const char* action = argv[1];
  if (std::strcmp(action, "exit") == 0 && argc == 3) return std::atoi(argv[2]);
  if (std::strcmp(action, "signal") == 0) std::raise(SIGTERM);
  if (std::strcmp(action, "hang") == 0) sleepForever();
  if (std::strcmp(action, "write") == 0 && argc == 3) {
    std::printf("%s\n", argv[2]);
    return 0;
  }
  if (std::strncmp(action, "close-then", 10) == 0) {
    char line[64];
    if (std::fgets(line, sizeof line, stdin) == nullptr) return 101;
    std::fclose(stdout);
    if (std::strcmp(action, "close-then-hang") == 0) sleepForever();
    usleep(200000);
    return argc == 3 ? std::atoi(argv[2]) : 102;
  }
  if (std::strcmp(action, "flood") == 0) {
    for (;;) {
      std::fputs("flood\n", stdout);
      std::fflush(stdout);
    }
  }
  if (std::strcmp(action, "leave-child") == 0) {
    if (fork() == 0) sleepForever();
    return 0;
  }
  if (std::strcmp(action, "escape") == 0) {
    int out[2];
    if (pipe(out) != 0) return 104;
    if (fork() == 0) {
      setsid();
      if (write(out[1], "x", 1) != 1) return 105;
      sleepForever();
    }
    char done;
    return read(out[0], &done, 1) == 1 ? 0 : 106;
  }
  if (std::strcmp(action, "drain") == 0 && argc == 3) {
    while (std::getchar() != EOF) {
    }
    return std::atoi(argv[2]);
  }
  return 103;
}
