/*
 * Writes one program into its package folder, either as it stands or, for a korvane program in
 * C++, as sources with everything needed to build and run them there. In the second case the
 * sources and the header are joined by the bridge for validators or the shell adapter for an
 * interactor, then by the build and run scripts. Both scripts take their names from the same
 * RoleText, so what build makes is what run starts. A failed copy ends the export with a Failure.
 */
#include "export_programs.h"

namespace korvane_problem {
namespace {

// What the build makes, what its comments call the program, and the run script's command.
struct RoleText {
  const char* binary;
  const char* what;
  const char* bridgeMode;  // nullptr: the interactor adapter
};

RoleText textOf(PackageRole role) {
  switch (role) {
    case PackageRole::inputValidator:
      return {"validator", "input validator", "input"};
    case PackageRole::outputValidator:
      return {"checker", "checker", "output"};
    case PackageRole::interactor:
      break;
  }
  return {"interactor", "interactor", nullptr};
}

// Sets mode 755, as the export's check starts run by its path, without naming a shell.
void writeScript(const fs::path& file, const std::string& text) {
  writeFileAtomically(file, text);
  fs::permissions(file, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                            fs::perms::others_read | fs::perms::others_exec);
}

// Needs at least one source, since substr(1) drops the space before the first name. For a.cpp and
// b.cpp the validator's compile line ends in "-o validator a.cpp b.cpp". The script changes to its
// own folder so that these relative names and -I. resolve, and set -e makes a failed compilation
// fail the build.
std::string buildScript(const RoleText& role, const std::vector<std::string>& sources) {
  std::string files;
  for (const std::string& source : sources) files += " " + source;
  const bool bridge = role.bridgeMode != nullptr;
  return std::string("#!/bin/sh\n# Compiles the korvane ") + role.what + " (" + files.substr(1) +
         " with the single-file header korvane)" +
         (bridge ? " and the bridge that speaks\n# the ICPC protocol for it," : ",\n#") +
         " with $CXX or the first of c++, g++ and clang++.\n"
         "set -e\n"
         "cd \"$(dirname \"$0\")\"\n"
         "compiler=${CXX:-}\n"
         "if [ -z \"$compiler\" ]; then\n"
         "  for candidate in c++ g++ clang++; do\n"
         "    if command -v \"$candidate\" >/dev/null 2>&1; then\n"
         "      compiler=$candidate\n"
         "      break\n"
         "    fi\n"
         "  done\n"
         "fi\n"
         "if [ -z \"$compiler\" ]; then\n"
         "  echo \"build: no C++ compiler (set CXX)\" >&2\n"
         "  exit 1\n"
         "fi\n"
         "\"$compiler\" -std=c++17 -O2 -I. -o " +
         role.binary + files + "\n" +
         (bridge ? "\"$compiler\" -std=c++17 -O2 -o icpc_bridge icpc_bridge.cpp\n" : "");
}

std::string runScript(const RoleText& role, bool lf) {
  if (role.bridgeMode == nullptr) {
    return std::string(
               "#!/bin/sh\n"
               "# Started by the judging system with <input> <answer> <feedback-dir> [<flag>...], "
               "the dialogue\n# on standard input and output; the adapter runs the korvane "
               "interactor.\n"
               "here=$(dirname \"$0\")\n"
               "exec \"$here/icpc-interactor.sh\" \"$here/") +
           role.binary + "\" \"$@\"\n";
  }
  // An input validator with lf set gets the arguments: input --lf "$here/validator" "$@". The
  // bridge's own arguments stand before the program, and those of the judging system after it.
  // exec hands the bridge's exit code straight to the caller.
  return std::string("#!/bin/sh\n# Started by the judging system; the bridge runs the korvane ") +
         role.what + "\n# and speaks the ICPC protocol.\n" +
         "here=$(dirname \"$0\")\n"
         "exec \"$here/icpc_bridge\" " +
         role.bridgeMode + (lf ? " --lf" : "") + " \"$here/" + role.binary + "\" \"$@\"\n";
}

// The bridge as one file, the header it includes in place of its #include.
std::string bridgeSource(const PackageKit& kit) {
  // The match includes the line's end, so the #include must stand in the bridge in exactly this
  // form. The build gets no path to the adapters' lib folder, hence the header's text goes into
  // the source.
  const std::string include = "#include \"korvane_judge.h\"\n";
  std::string source = readFile(kit.adapters / "icpc" / "icpc_bridge.cpp");
  const std::size_t at = source.find(include);
  if (at == std::string::npos) throw Failure("icpc_bridge.cpp does not include korvane_judge.h");
  return source.replace(at, include.size(), readFile(kit.adapters / "lib" / "korvane_judge.h"));
}

}  // namespace

// The export's check also relies on this test: a program that passes it must have the build and
// run scripts written below.
bool shipsAsSource(const Program& program) {
  return program.usesKorvane && program.language == Language::cpp;
}

// A single file replaces an existing target, but within a folder a file that already exists at the
// target is an error. A folder copied onto an existing one puts its contents directly into it.
void copyTree(const fs::path& from, const fs::path& to) {
  fs::create_directories(to.parent_path());
  std::error_code error;
  if (fs::is_directory(from)) {
    fs::copy(from, to, fs::copy_options::recursive, error);
  } else {
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
  }
  if (error) throw Failure("cannot copy " + from.string() + ": " + error.message());
}

void writePackageProgram(const Program& program, PackageRole role, bool lf, const fs::path& folder,
                         const PackageKit& kit) {
  fs::create_directories(folder);
  if (!shipsAsSource(program)) {
    copyTree(program.source,
             fs::is_directory(program.source) ? folder : folder / program.source.filename());
    return;
  }
  std::vector<std::string> sources;
  for (const fs::path& file : program.files) {
    // A lone check.cpp ships as main.cpp, while several sources keep their file names. The build
    // script must list the names as shipped, not as in the problem folder.
    const std::string name = program.files.size() == 1 ? "main.cpp" : file.filename().string();
    copyTree(file, folder / name);
    sources.push_back(name);
  }
  copyTree(kit.header / "korvane", folder / "korvane");
  const RoleText text = textOf(role);
  // The same test of bridgeMode chooses the commands in both scripts, so the files written here
  // must match that choice.
  if (text.bridgeMode != nullptr) {
    writeFileAtomically(folder / "icpc_bridge.cpp", bridgeSource(kit));
  } else {
    writeScript(folder / "icpc-interactor.sh", readFile(kit.adapters / "icpc-interactor.sh"));
  }
  writeScript(folder / "build", buildScript(text, sources));
  writeScript(folder / "run", runScript(text, lf));
}

}  // namespace korvane_problem
