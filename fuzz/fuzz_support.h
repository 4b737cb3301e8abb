// What the fuzz targets share: a reader of the fuzzer's bytes, streams over bytes in memory, and
// endings caught in-process with their exit code and message.
#ifndef KORVANE_FUZZ_FUZZ_SUPPORT_H_
#define KORVANE_FUZZ_FUZZ_SUPPORT_H_

#include <korvane>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <utility>

#include "../tests/support/ending.h"

namespace korvane::fuzzing {

// The fuzzer's bytes, taken from the front; an exhausted input gives zeros.
class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  std::uint8_t take() {
    if (size_ == 0) return 0;
    --size_;
    return *data_++;
  }
  unsigned below(unsigned n) { return take() % n; }
  // Two bytes, little end first.
  unsigned takeWord() {
    const unsigned low = take();
    return low | unsigned{take()} << 8;
  }
  std::string rest() {
    std::string text(reinterpret_cast<const char*>(data_), size_);
    size_ = 0;
    return text;
  }
  std::size_t size() const { return size_; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
};

// A broken property: the input that shows it is kept by the fuzzer (or named by the replay).
[[noreturn]] inline void violated(const char* what, const std::string& detail) {
  std::fprintf(stderr, "fuzz: %s\n", what);
  std::fwrite(detail.data(), 1, detail.size(), stderr);
  std::fputs("\n", stderr);
  std::abort();
}

// The whole of a file in binary.
inline std::string readAll(std::FILE* file) {
  std::string text;
  char block[4096];
  for (std::size_t got; (got = std::fread(block, 1, sizeof block, file)) > 0;)
    text.append(block, got);
  return text;
}

#ifdef _WIN32
// A scratch file for update in binary, deleted once closed ("D"). It lies in the temporary
// folder: the C library's tmpfile() places its files in the root of the current drive, which
// need not be writable.
inline std::FILE* scratchFile() {
  const std::string path =
      (std::filesystem::temp_directory_path() /
       ("korvane-fuzz-scratch-" + std::to_string(std::random_device{}()) + ".bin"))
          .string();
  std::FILE* const file = std::fopen(path.c_str(), "w+bD");
  if (file == nullptr) violated("no scratch file", path);
  return file;
}
#endif

// A handle that reads the bytes, positioned at their start; the bytes must outlive it. POSIX
// reads them in place, Windows through a scratch file.
inline std::FILE* openBytes(const std::string& bytes) {
#ifdef _WIN32
  std::FILE* const file = scratchFile();
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::rewind(file);
  return file;
#else
  std::FILE* const file = fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "rb");
  if (file == nullptr) violated("fmemopen failed", "");
  return file;
#endif
}

// What the writer writes to a handle. POSIX keeps it in memory, Windows in a scratch file.
template <typename Writer>
std::string writtenBy(Writer&& writer) {
#ifdef _WIN32
  std::FILE* const file = scratchFile();
  std::forward<Writer>(writer)(file);
  std::rewind(file);
  std::string text = readAll(file);
  std::fclose(file);
  return text;
#else
  char* buffer = nullptr;
  std::size_t size = 0;
  std::FILE* const file = open_memstream(&buffer, &size);
  if (file == nullptr) violated("open_memstream failed", "");
  std::forward<Writer>(writer)(file);
  std::fclose(file);
  std::string text(buffer, size);
  std::free(buffer);
  return text;
#endif
}

// An ending of the library: its exit code and the message the report file received.
struct Ending {
  int exitCode;
  std::string message;
};

// A report file of this process's own, plain (not XML) unless a target asks otherwise, so that
// the message is seen exactly as it was given to quit. It lies in the temporary folder (TMPDIR;
// tools/fuzz.sh points it at memory).
inline const std::string& reportPath() {
  static const std::string path =
      (std::filesystem::temp_directory_path() /
       ("korvane-fuzz-" + std::to_string(std::random_device{}()) + ".txt"))
          .string();
  return path;
}

// The report file's text. A text-mode file on Windows holds CR LF for each LF written.
inline std::string readReport() {
  std::FILE* const file = std::fopen(reportPath().c_str(), "rb");
  if (file == nullptr) violated("no report file", reportPath());
  std::string text = readAll(file);
  std::fclose(file);
#ifdef _WIN32
  std::string lines;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) lines += text[i];
  }
  text.swap(lines);
#endif
  return text;
}

// The message of a verdict line: the line without its verdict word and line end.
inline std::string verdictMessage(int exitCode, const std::string& line) {
  static const char* const words[] = {"ok ", "wrong answer ", "wrong output format ", "FAIL "};
  const std::string word = exitCode >= 0 && exitCode <= 3
                               ? std::string(words[exitCode])
                               : "partially correct (" + std::to_string(exitCode) + ") ";
  if (line.compare(0, word.size(), word) != 0 || line.empty() || line.back() != '\n') {
    violated("not a verdict line", line);
  }
  return line.substr(word.size(), line.size() - word.size() - 1);
}

// Runs the action with its endings' report written to the report file: an ending comes back as
// its exit code and the report file's text, and nothing when the action returns.
template <typename Action>
std::optional<Ending> runToReport(Action&& action) {
  resultFileName = reportPath();
  try {
    std::forward<Action>(action)();
  } catch (const korvane::testing::Ended& ended) {
    return Ending{ended.exitCode, readReport()};
  }
  return std::nullopt;
}

// Runs the action; an ending comes back as its exit code and message, and nothing when the
// action returns. glibc lets standard output be any handle, so the verdict line goes to memory
// there; elsewhere the message goes through the report file.
template <typename Action>
std::optional<Ending> runToEnding(Action&& action) {
#ifdef __GLIBC__
  resultFileName.clear();
  char* buffer = nullptr;
  std::size_t size = 0;
  std::FILE* const console = stdout;
  stdout = open_memstream(&buffer, &size);
  if (stdout == nullptr) violated("open_memstream failed", "");
  std::optional<Ending> ending;
  try {
    std::forward<Action>(action)();
  } catch (const korvane::testing::Ended& ended) {
    ending = Ending{ended.exitCode, ""};
  }
  std::fclose(stdout);
  stdout = console;
  const std::string line(buffer, size);
  std::free(buffer);
  if (ending) ending->message = verdictMessage(ending->exitCode, line);
  return ending;
#else
  return runToReport(std::forward<Action>(action));
#endif
}

}  // namespace korvane::fuzzing

#endif  // KORVANE_FUZZ_FUZZ_SUPPORT_H_
