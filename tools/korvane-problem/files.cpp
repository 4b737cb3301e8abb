/*
 * Reads, writes, hashes and lists files for the rest of the tool, and turns most errors of the
 * file system into a Failure that names the path. Writing takes two steps: writeBeside puts the
 * bytes into a hidden temporary in the target's folder, and renameOver moves it over the target,
 * so a reader of the path meets the old content or the new, not a part. Hasher keeps one running
 * state through its calls, so the order of the add and addFile calls is part of the result.
 */
#include "files.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace korvane_problem {

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Failure("cannot read " + path.string());
  std::ostringstream bytes;
  bytes << in.rdbuf();
  // Checked after the copy because a read can fail once the file is open. An empty file sets the
  // fail bit of bytes, not the bad bit of in, and so gives an empty text.
  if (in.bad()) throw Failure("cannot read " + path.string());
  return bytes.str();
}

std::string lfLineEnds(const std::string& text) {
  std::string lf;
  lf.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Only a CR directly before an LF is dropped: "a\r\r\n" becomes "a\r\n". At the last character
    // compare sees one character, so a CR that ends the text stays.
    if (text.compare(i, 2, "\r\n") != 0) lf += text[i];
  }
  return lf;
}

namespace {

// The sibling temporary of the path, holding the bytes; nothing is left when it cannot be written.
fs::path writeBeside(const fs::path& path, const std::string& bytes) {
  // The same folder keeps the rename within one file system in the usual case. The process id
  // keeps two processes from sharing a temporary, and the leading dot hides it from listFolder.
  const fs::path temporary =
      path.parent_path() / ("." + path.filename().string() + ".tmp" + std::to_string(getpid()));
  std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so an error such as a full disk may show only now; the stream has
  // to be tested after this.
  out.close();
  if (!out) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    throw Failure("cannot write " + path.string());
  }
  return temporary;
}

void renameOver(const fs::path& temporary, const fs::path& path) {
  std::error_code error;
  fs::rename(temporary, path, error);
  if (error) {
    fs::remove(temporary, error);
    throw Failure("cannot write " + path.string());
  }
}

}  // namespace

void writeFileAtomically(const fs::path& path, const std::string& bytes) {
  renameOver(writeBeside(path, bytes), path);
}

void writeFilesTogether(const std::vector<std::pair<fs::path, std::string>>& files) {
  std::vector<fs::path> temporaries;
  auto removeTemporaries = [&](std::size_t from) {
    std::error_code ignored;
    for (std::size_t i = from; i < temporaries.size(); ++i) fs::remove(temporaries[i], ignored);
  };
  try {
    // temporaries[i] belongs to files[i]. A failing writeBeside has removed its own file, so the
    // list holds finished ones only.
    for (const auto& [path, bytes] : files) temporaries.push_back(writeBeside(path, bytes));
  } catch (const Failure&) {
    removeTemporaries(0);
    throw;
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    try {
      renameOver(temporaries[i], files[i].first);
    } catch (const Failure&) {
      // renameOver has already removed temporary i, so the cleanup starts with the next.
      removeTemporaries(i + 1);
      throw;
    }
  }
}

void Hasher::mix(const char* bytes, std::size_t size) {
  std::size_t at = 0;
  // Words are cut from the start of each call: 20 bytes are two words and four single bytes. The
  // same bytes split over several calls hash alike only if each part but the last is a multiple of
  // 8 long. memcpy allows any alignment.
  for (; at + sizeof(std::uint64_t) <= size; at += sizeof(std::uint64_t)) {
    std::uint64_t word;
    std::memcpy(&word, bytes + at, sizeof word);
    state ^= word;
    state *= prime;
  }
  for (; at < size; ++at) {
    state ^= static_cast<unsigned char>(bytes[at]);
    state *= prime;
  }
}

void Hasher::separate() {
  // So that ("ab", "c") and ("a", "bc") differ.
  state ^= 0xff;
  state *= prime;
}

void Hasher::add(const std::string& bytes) {
  mix(bytes.data(), bytes.size());
  separate();
}

std::uintmax_t Hasher::addFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Failure("cannot read " + path.string());
  // Whole blocks of whole words, so that the hash is add's of the whole file.
  char block[1 << 16];
  std::uintmax_t size = 0;
  // The block's 65536 bytes are 8192 whole words, and only the last read can be short: 70000 bytes
  // come as 65536 and 4464. When the size is an exact multiple of the block, the last read brings
  // 0 bytes and mix does nothing.
  do {
    in.read(block, sizeof block);
    mix(block, static_cast<std::size_t>(in.gcount()));
    size += static_cast<std::uintmax_t>(in.gcount());
  } while (in);
  if (in.bad()) throw Failure("cannot read " + path.string());
  separate();
  return size;
}

std::string Hasher::hex() const {
  // 16 digits, padded with zeros, and the closing NUL. madeUuid cuts the text at fixed places and
  // relies on this width.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(state));
  return text;
}

std::vector<fs::path> listFolder(const fs::path& folder) {
  std::vector<fs::path> entries;
  std::error_code error;
  if (!fs::exists(folder, error)) return entries;
  fs::directory_iterator it(folder, error);
  if (error) throw Failure("cannot read the folder " + folder.string() + ": " + error.message(), 2);
  for (const fs::directory_entry& entry : it) {
    if (entry.path().filename().string()[0] != '.') entries.push_back(entry.path());
  }
  // A directory is read in no particular order; sorting makes the result the same at each run.
  std::sort(entries.begin(), entries.end());
  return entries;
}

std::vector<fs::path> filesBelow(const fs::path& folder, const std::string& extension) {
  std::vector<fs::path> files;
  for (const fs::path& entry : listFolder(folder)) {
    // Folders are entered whatever their extension and are not listed themselves.
    if (fs::is_directory(entry)) {
      for (const fs::path& inner : filesBelow(entry, extension)) files.push_back(inner);
    } else if (extension.empty() || entry.extension() == extension) {
      files.push_back(entry);
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::string relativeName(const fs::path& path, const fs::path& base) {
  // Works on the text of the paths alone, without asking the disk or resolving links. The base
  // itself gives "." and a path outside it starts with "..", which FolderGuard::placed tests for.
  return path.lexically_relative(base).generic_string();
}

std::string printable(const std::string& name) {
  std::string shown;
  for (const char c : name) {
    // Where char is signed, a UTF-8 byte would be negative and count as below 0x20, so the
    // comparison needs the unsigned value.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7f) {
      shown += c;
      continue;
    }
    // Room for the backslash, the x, two digits and the NUL: a line end, byte 10, becomes \x0a.
    char escape[5];
    std::snprintf(escape, sizeof escape, "\\x%02x", byte);
    shown += escape;
  }
  return shown;
}

}  // namespace korvane_problem
