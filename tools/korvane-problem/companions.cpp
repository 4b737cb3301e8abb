/*
 * Locates the companions, preferring a copy under the running program's prefix to the path
 * compiled in from the build. installedOr makes that choice from installPrefix, and the public
 * functions differ in what they ask it for.
 */
#include "companions.h"

#include <limits.h>
#include <unistd.h>

namespace korvane_problem {
namespace {

// The prefix the running program is installed in: the parent of its own folder.
fs::path installPrefix() {
  // readlink writes no terminating null, so one byte is kept free for it. A failure gives an empty
  // path, which installedOr takes as not installed.
  char self[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
  if (length <= 0) return {};
  self[length] = '\0';
  return fs::path(self).parent_path().parent_path();
}

fs::path installedOr(const fs::path& relative, const char* built) {
  const fs::path prefix = installPrefix();
  std::error_code error;
  // With the error code, a path that cannot be examined counts as absent instead of throwing.
  if (!prefix.empty() && fs::exists(prefix / relative, error)) return prefix / relative;
  return built;
}

}  // namespace

fs::path korvaneHeaderFolder() {
  const fs::path installed = installedOr("share/korvane-problem/include/korvane", "");
  // The empty fallback marks a tool that is not installed. Otherwise the header's own name is cut
  // off, leaving its folder.
  return installed.empty() ? fs::path(KORVANE_PROBLEM_BUILD_HEADER) : installed.parent_path();
}

// Asked once a judged run: found once.
fs::path interactiveRunner() {
  static const fs::path path =
      installedOr("libexec/korvane/interact", KORVANE_PROBLEM_BUILD_INTERACT);
  return path;
}

fs::path boxLauncher() {
  static const fs::path path =
      installedOr("libexec/korvane/korvane-box", KORVANE_PROBLEM_BUILD_BOX);
  return path;
}

fs::path defaultOutputValidator() {
  static const fs::path path = installedOr("libexec/korvane/checkers/default-output-validator",
                                           KORVANE_PROBLEM_BUILD_DEFAULT_OUTPUT_VALIDATOR);
  return path;
}

fs::path checktestdataKit() {
  if (!installPrefix().empty() && fs::exists(installPrefix() / "share/korvane-problem")) return {};
  return fs::path(KORVANE_PROBLEM_BUILD_CHECKTESTDATA_KIT).lexically_normal();
}

fs::path adaptersFolder() {
  return installedOr("share/korvane/adapters", KORVANE_PROBLEM_BUILD_ADAPTERS);
}

}  // namespace korvane_problem
