// Compiling the programs of a problem, in parallel, into a cache keyed by a hash of the sources,
// the compiler's command line and the korvane header: a program is compiled once per content.
#ifndef KORVANE_PROBLEM_BUILD_H
#define KORVANE_PROBLEM_BUILD_H

#include <map>
#include <string>
#include <vector>

#include "problem.h"

namespace korvane_problem {

struct BuildSettings {
  fs::path cache;          // the compiled programs, one file per key
  fs::path korvaneHeader;  // the folder holding the single-file header "korvane"
  int jobs = 1;
};

// The command line that runs a built program, by program name.
using Commands = std::map<std::string, std::vector<std::string>>;

// Builds every program given; a compile error fails, naming each program and showing the
// compiler's messages.
Commands buildPrograms(const std::vector<const Program*>& programs, const BuildSettings& settings);

// Every program of the problem.
std::vector<const Program*> allPrograms(const Problem& problem);

}  // namespace korvane_problem

#endif
