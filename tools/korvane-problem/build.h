// Building the programs of a problem, in parallel, into a cache keyed by a hash of the sources,
// the compiler's command lines and the korvane header: a program is built once per content.
#ifndef KORVANE_PROBLEM_BUILD_H
#define KORVANE_PROBLEM_BUILD_H

#include <map>
#include <string>
#include <vector>

#include "problem.h"

namespace korvane_problem {

struct BuildSettings {
  fs::path cache;          // the built programs, one file (or folder) per key
  fs::path korvaneHeader;  // the folder holding the single-file header "korvane"
  // Where each built program is reachable by its name (bin/submissions/accepted/ac): a link to
  // its binary, or a launcher script of its command line.
  fs::path bin;
  int jobs = 1;
  // Where every program lies ready-made, by its name (or its name and .exe), instead of being
  // built; empty: each is built.
  fs::path given;
  // The words that lead every program's command line; none: each starts as it is.
  std::vector<std::string> launcher;
};

// How a built program runs.
struct Launch {
  // A JVM's -Xmx and -Xss are placeholders here, which commandLine fills in.
  std::vector<std::string> line;
  // What a boxed run shows besides the paths on its command line: a Python folder, a built
  // folder of build and run scripts.
  std::vector<std::string> readOnly;
  // The JVM: its memory limit is its heap's, never the address space's.
  bool ownHeapLimit = false;
  // A program that is a folder: the folder of its own files (the built one of build and run
  // scripts), which the package format puts in an input validator's working folder.
  std::string files;
  // A Windows program (a given .exe): its standard output, in text mode, ends each line in CR LF.
  bool crlfOutput = false;
};

// The line of a run under the memory limit (0: none).
std::vector<std::string> commandLine(const Launch& launch, long long memoryBytes);

// How each built program runs, by program name.
using Commands = std::map<std::string, Launch>;

// Builds every program given: compiles the sources of compiled languages (the languages table),
// runs a folder's build script in a copy of it, and finds checktestdata (on the PATH, or else
// built from the kit beside the project into the cache). A failure fails, naming each program
// and showing the compiler's messages. With settings.given, each program is taken from there
// instead, and one missing there fails (exit code 2) naming it.
Commands buildPrograms(const std::vector<const Program*>& programs, const BuildSettings& settings);

// Every program of the problem.
std::vector<const Program*> allPrograms(const Problem& problem);

}  // namespace korvane_problem

#endif
