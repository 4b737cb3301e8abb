#include "folder_guard.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "diagnostics.h"
#include "process.h"

namespace korvane_problem {
namespace {

bool same(const timespec& a, const timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

}  // namespace

FolderGuard::FolderGuard(const fs::path& root, bool writesTests)
    : data_(fs::absolute(root / "data").lexically_normal()) {
  // The lock is on the folder itself, which needs no write permission; not inherited by runs.
  lock_ = open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const int mode = writesTests ? LOCK_EX : LOCK_SH;
  if (lock_ >= 0 && flock(lock_, mode | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    warn("waiting for another korvane-problem command on " + root.string() + " to end");
    // Another failure than an interrupt leaves the folder unheld, as where it cannot be locked.
    while (flock(lock_, mode) != 0 && errno == EINTR) {
      if (interruptRequested()) {
        close(lock_);
        throw Failure("interrupted while waiting for " + root.string(), 130);
      }
    }
  }
  before_ = stamps();
}

FolderGuard::~FolderGuard() {
  if (lock_ >= 0) close(lock_);
}

void FolderGuard::placed(const fs::path& path) {
  const std::string name = relativeName(fs::absolute(path).lexically_normal(), data_);
  if (name != "." && name != ".." && name.rfind("../", 0) != 0) placed_.insert(name);
}

// A path is placed when the command placed it or something below it.
bool FolderGuard::isPlaced(const std::string& name) const {
  if (placed_.count(name)) return true;
  const auto below = placed_.lower_bound(name + "/");
  return below != placed_.end() && below->rfind(name + "/", 0) == 0;
}

std::vector<std::string> FolderGuard::undoForeignChanges() {
  const Stamps after = stamps();
  std::vector<std::string> lines;
  std::vector<std::string> removedFolders;  // their entries went with them
  for (const auto& [name, stamp] : after) {
    if (before_.count(name) || isPlaced(name)) continue;
    const bool inRemoved =
        std::any_of(removedFolders.begin(), removedFolders.end(),
                    [&](const std::string& folder) { return name.rfind(folder + "/", 0) == 0; });
    if (inRemoved) continue;
    std::error_code error;
    fs::remove_all(data_ / name, error);
    lines.push_back("data/" + printable(name) + (stamp.folder ? "/" : "") +
                    " appeared: " + (error ? "cannot remove it: " + error.message() : "removed"));
    if (stamp.folder) removedFolders.push_back(name);
  }
  for (const auto& [name, old] : before_) {
    if (isPlaced(name)) continue;
    const auto now = after.find(name);
    if (now == after.end()) {
      lines.push_back("data/" + printable(name) + " went: its bytes are lost");
      continue;
    }
    const Stamp& stamp = now->second;
    const bool kept =
        stamp.folder == old.folder && stamp.device == old.device && stamp.inode == old.inode &&
        (old.folder || (stamp.size == old.size && same(stamp.modified, old.modified) &&
                        same(stamp.changed, old.changed)));
    if (!kept) lines.push_back("data/" + printable(name) + " changed: its old bytes are lost");
  }
  // What was undone is as the command found it; what could not be stays reported once.
  before_ = stamps();
  placed_.clear();
  return lines;
}

FolderGuard::Stamps FolderGuard::stamps() const {
  Stamps stamps;
  std::set<std::pair<dev_t, ino_t>> seen;
  struct stat own {};
  if (stat(data_.c_str(), &own) == 0) seen.insert({own.st_dev, own.st_ino});
  stampFolder(data_, "", stamps, seen);
  return stamps;
}

// Follows links, as the tests are read, and enters each folder once, so that a link to a folder
// above cannot loop.
void FolderGuard::stampFolder(const fs::path& folder, const std::string& prefix, Stamps& into,
                              std::set<std::pair<dev_t, ino_t>>& seen) const {
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name[0] == '.') continue;
    struct stat found {};
    if (stat(it->path().c_str(), &found) != 0 && lstat(it->path().c_str(), &found) != 0) continue;
    const bool isFolder = S_ISDIR(found.st_mode);
    into[prefix + name] = {isFolder,      found.st_dev,  found.st_ino,
                           found.st_size, found.st_mtim, found.st_ctim};
    if (isFolder && seen.insert({found.st_dev, found.st_ino}).second) {
      stampFolder(it->path(), prefix + name + "/", into, seen);
    }
  }
}

}  // namespace korvane_problem
