// The command line of a benchmark program: its first argument names the mode to run, and the
// mode's checksum goes to standard error, so that nothing can be optimised away.
#ifndef KORVANE_BENCHMARKS_MODES_H_
#define KORVANE_BENCHMARKS_MODES_H_

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

struct Mode {
  const char* name;
  long long (*run)();
};

inline int runMode(int argc, char* argv[], const char* program, std::initializer_list<Mode> modes) {
  std::string names;
  for (const Mode& mode : modes) {
    if (argc > 1 && std::strcmp(argv[1], mode.name) == 0) {
      std::fprintf(stderr, "%lld\n", mode.run());
      return 0;
    }
    names += names.empty() ? mode.name : std::string("|") + mode.name;
  }
  std::fprintf(stderr, "usage: %s %s\n", program, names.c_str());
  return 2;
}

#endif  // KORVANE_BENCHMARKS_MODES_H_
