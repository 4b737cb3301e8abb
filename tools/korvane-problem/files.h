// Files as the tool handles them: whole reads, writes that appear complete or not at all, content
// hashes, sorted listings, and the error that ends a command with a message.
#ifndef KORVANE_PROBLEM_FILES_H
#define KORVANE_PROBLEM_FILES_H

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace korvane_problem {

namespace fs = std::filesystem;

// A command that cannot go on: main prints the message and exits with the code.
struct Failure : std::runtime_error {
  Failure(const std::string& message, int code = 1) : std::runtime_error(message), exitCode(code) {}
  int exitCode;
};

std::string readFile(const fs::path& path);
// Writes a sibling temporary file, then renames it over the path.
void writeFileAtomically(const fs::path& path, const std::string& bytes);

// FNV-1a, 64 bits: a cache key and a test's identity, not a defence against anyone.
struct Hasher {
  std::uint64_t state = 14695981039346656037ull;
  void add(const std::string& bytes);
  std::string hex() const;
};

// The entries of a folder, sorted by name; a missing folder has none, an unreadable one fails.
std::vector<fs::path> listFolder(const fs::path& folder);
// The files below a folder with the extension (any, for an empty one), sorted by path.
std::vector<fs::path> filesBelow(const fs::path& folder, const std::string& extension);

// path relative to base, with forward slashes.
std::string relativeName(const fs::path& path, const fs::path& base);

}  // namespace korvane_problem

#endif
