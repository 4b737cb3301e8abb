// The tests of a problem folder (data/, its hidden entries aside) as a command found them, so that
// they change only as the command changes them, by renaming its own files into place. What a
// program of the problem writes there behind it (a generator given the folder's path, say) is
// found when the command ends: a file or folder that appeared is removed, and one that changed or
// went is named, since its old bytes are gone.
// Meanwhile the command holds the folder: alone when it writes tests, shared with other readers
// otherwise, so that no command takes another one's tests for a program's.
#ifndef KORVANE_PROBLEM_FOLDER_GUARD_H
#define KORVANE_PROBLEM_FOLDER_GUARD_H

#include <sys/types.h>

#include <ctime>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "files.h"

namespace korvane_problem {

class FolderGuard {
 public:
  // Waits, saying so, while another command holds the folder in a way this one cannot share.
  FolderGuard(const fs::path& root, bool writesTests);
  ~FolderGuard();
  FolderGuard(const FolderGuard&) = delete;
  FolderGuard& operator=(const FolderGuard&) = delete;

  // A path below data/ that the command itself wrote or removed.
  void placed(const fs::path& path);
  // Removes what appeared below data/ that the command did not place; one line for each change
  // that no step of the command made, with what became of it.
  std::vector<std::string> undoForeignChanges();

 private:
  struct Stamp {
    bool folder;
    dev_t device;
    ino_t inode;
    off_t size;
    timespec modified, changed;
  };
  using Stamps = std::map<std::string, Stamp>;  // by path below data/, with forward slashes

  Stamps stamps() const;
  void stampFolder(const fs::path& folder, const std::string& prefix, Stamps& into,
                   std::set<std::pair<dev_t, ino_t>>& seen) const;
  bool isPlaced(const std::string& name) const;

  fs::path data_;
  int lock_ = -1;
  Stamps before_;
  std::set<std::string> placed_;
};

}  // namespace korvane_problem

#endif
