// The project's own programs that the tool runs and the header it compiles against: installed
// beside it (<prefix>/bin/korvane-problem finds <prefix>/libexec/korvane and
// <prefix>/share/korvane-problem), or else those of the build tree it was built in.
#ifndef KORVANE_PROBLEM_COMPANIONS_H
#define KORVANE_PROBLEM_COMPANIONS_H

#include "files.h"

namespace korvane_problem {

// The folder holding the single-file header korvane.
fs::path korvaneHeaderFolder();
// interact: one test of an interactive problem, a submission talking with the interactor.
fs::path interactiveRunner();
// korvane-box: the launcher of the box that every untrusted program runs in.
fs::path boxLauncher();
// The package format's default output validation, for a problem without an output validator.
fs::path defaultOutputValidator();
// The checktestdata kit's build script beside the project tree the tool was built from (its
// shared/tools/checktestdata/build.sh), which builds checktestdata where none is on the PATH;
// empty for an installed tool.
fs::path checktestdataKit();
// The adapters folder: icpc/icpc_bridge.cpp and icpc-interactor.sh, which exported packages ship.
fs::path adaptersFolder();

}  // namespace korvane_problem

#endif
