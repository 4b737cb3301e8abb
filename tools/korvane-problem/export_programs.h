// The programs of an exported package: a korvane validator, checker or interactor as a folder of
// sources that a judge builds with a POSIX shell and a C++ compiler; any other program as it is.
#ifndef KORVANE_PROBLEM_EXPORT_PROGRAMS_H
#define KORVANE_PROBLEM_EXPORT_PROGRAMS_H

#include "problem.h"

namespace korvane_problem {

enum class PackageRole { inputValidator, outputValidator, interactor };

struct PackageKit {
  fs::path header;    // the folder of the single-file header korvane
  fs::path adapters;  // adapters/: icpc/icpc_bridge.cpp, lib/korvane_judge.h, icpc-interactor.sh
};

// A C++ program on korvane ships as source.
bool shipsAsSource(const Program& program);

// Writes the program into folder. As source: its sources (a single file as main.cpp), the header,
// the bridge (icpc_bridge.cpp) or for an interactor icpc-interactor.sh, and sh scripts: build,
// which compiles them with $CXX or the first of c++, g++ and clang++, and run, which the judge
// starts; an input validator gets each LF as CR LF unless lf. Otherwise the program's files as
// they are: a folder's whole tree, or the one file inside folder.
void writePackageProgram(const Program& program, PackageRole role, bool lf, const fs::path& folder,
                         const PackageKit& kit);

// Copies a file or a folder's tree, following symbolic links, creating the target's parents.
void copyTree(const fs::path& from, const fs::path& to);

}  // namespace korvane_problem

#endif
