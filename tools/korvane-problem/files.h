// Files as the tool handles them: whole reads, writes that appear complete or not at all, content
// hashes, sorted listings and names made safe to print; what cannot be read or written is a
// Failure.
#ifndef KORVANE_PROBLEM_FILES_H
#define KORVANE_PROBLEM_FILES_H

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "failure.h"

namespace korvane_problem {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path);
// The text with each CR LF as LF: what a Windows program writes in text mode, as a Linux one
// writes it.
std::string lfLineEnds(const std::string& text);
// Writes a sibling temporary file, then renames it over the path.
void writeFileAtomically(const fs::path& path, const std::string& bytes);
// Every file written to its sibling temporary first, and renamed over its path only when all are
// written: a failure leaves none of them changed.
void writeFilesTogether(const std::vector<std::pair<fs::path, std::string>>& files);

// FNV-1a, 64 bits, a word of 8 bytes a step (the last bytes one a step), which hashes a static
// binary of megabytes in a fraction of a millisecond: a cache key, a cached binary's digest and a
// test's identity, not a defence against anyone. Each step changes the state one to one, so a
// change of one word always changes the hash.
class Hasher {
 public:
  void add(const std::string& bytes);
  // As add(readFile(path)) without holding the file; returns its size.
  std::uintmax_t addFile(const fs::path& path);
  std::string hex() const;

 private:
  static constexpr std::uint64_t prime = 1099511628211ull;
  void mix(const char* bytes, std::size_t size);
  void separate();
  std::uint64_t state = 14695981039346656037ull;
};

// The entries of a folder, sorted by name; a missing folder has none, an unreadable one fails.
std::vector<fs::path> listFolder(const fs::path& folder);
// The files below a folder with the extension (any, for an empty one), sorted by path.
std::vector<fs::path> filesBelow(const fs::path& folder, const std::string& extension);

// path relative to base, with forward slashes.
std::string relativeName(const fs::path& path, const fs::path& base);

// A name as the tool prints it: each control byte (below 0x20, and 0x7f) as \xNN, so that a file
// named with a line end or an escape sequence can neither start a line of its own nor move the
// cursor or colour the terminal. The other bytes, UTF-8 among them, are kept.
std::string printable(const std::string& name);

}  // namespace korvane_problem

#endif
