// The least a runner must do per test: start the submission on the input, wait, start the
// checker on its output, wait. No limits, no process group, no verdict.
// problem-tool-scaling.sh times korvane-problem against it to find the tool's own cost per run.
//   spawn_baseline <submission> <checker> <scratch-folder> < pairs   (lines "<input> <answer>")
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

extern char** environ;

namespace {

int spawnAndWait(std::vector<std::string> argv, const std::string& in, const std::string& out) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<char*> args;
  for (std::string& a : argv) args.push_back(a.data());
  args.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) != 0) return -1;
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: spawn_baseline <submission> <checker> <scratch> < pairs\n");
    return 2;
  }
  const std::string output = std::string(argv[3]) + "/output";
  std::string input, answer;
  long runs = 0;
  const auto start = std::chrono::steady_clock::now();
  while (std::cin >> input >> answer) {
    if (spawnAndWait({argv[1]}, input, output) != 0) return 1;
    if (spawnAndWait({argv[2], input, output, answer}, "/dev/null", "/dev/null") != 0) return 1;
    ++runs;
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%ld %.6f\n", runs, seconds);
}
