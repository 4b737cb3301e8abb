// An interactor's dialogue over arbitrary replies. The input chooses n, the secret and the size
// of the pieces in which the replies arrive; the rest is the solution's side of the dialogue. The
// guess problem's own interactor (problems/guess/output_validator) plays, its main run as from a
// command line, reading its standard input as the pieces arrive (glibc builds, where standard
// input and output can be swapped in-process; elsewhere only the second run). Every run must end as
// a verdict on the solution (accepted, wrong answer or wrong output format, never a fail), write n
// and then only "<", ">" or "=" lines, no more than the limit and "=" last, and end exactly as the
// same game does when the replies are read from a file in one block.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz_support.h"
#include "platform/platform.h"

#ifdef __GLIBC__
#include <sys/socket.h>
#include <unistd.h>
#endif

// The interactor itself: its game, play() and lineLimit(), and its main under another name.
#define main guessInteractorMain
#include "../problems/guess/output_validator/interactor.cpp"
#undef main

namespace {

using korvane::fuzzing::Bytes;
using korvane::fuzzing::violated;

constexpr int kSizes[] = {1, 2, 3, 10, 1000, 536870912, 536870913, 1000000000};

struct Result {
  int exitCode;
  std::string message;
  std::string written;     // to the solution
  std::string transcript;  // to the output file
};

// The game with the replies in a file read in blocks, standard output captured.
Result playFromFile(int n, int secret, const std::string& replies) {
  Result result{};
  result.written = korvane::fuzzing::writtenBy([&](std::FILE* console) {
    result.transcript = korvane::fuzzing::writtenBy([&](std::FILE* transcript) {
      outputFile.init(korvane::fuzzing::openBytes(replies), _output);
      // As in an interactor, the notice of the report file goes to standard error.
      korvane::detail::verdictsToStandardError = true;
#ifdef __GLIBC__
      std::FILE* const savedOutput = stdout;
      std::FILE* const savedError = stderr;
      stdout = console;
      char* notice = nullptr;
      std::size_t noticeSize = 0;
      stderr = open_memstream(&notice, &noticeSize);
      if (stderr == nullptr) violated("open_memstream failed", "");
#else
      (void)console;
#endif
      const auto ending = korvane::fuzzing::runToReport([&] { play(n, secret, transcript); });
      korvane::detail::verdictsToStandardError = false;
#ifdef __GLIBC__
      std::fflush(stdout);
      std::fclose(stderr);
      std::free(notice);
      stdout = savedOutput;
      stderr = savedError;
#endif
      if (!ending) violated("the game returned", replies);
      result.exitCode = ending->exitCode;
      result.message = ending->message;
    });
  });
#ifndef __GLIBC__
  result.written.clear();  // the replies went to the real standard output
#endif
  return result;
}

#ifdef __GLIBC__
std::string scratchPath(const char* what) { return korvane::fuzzing::reportPath() + "." + what; }

std::string readFile(const std::string& path) {
  std::FILE* const file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) violated("cannot read back", path);
  std::string text = korvane::fuzzing::readAll(file);
  std::fclose(file);
  return text;
}

// The game as the interactor plays it, its main run with a command line, the replies arriving on
// standard input over a socket in pieces of the given size, one read a piece.
Result playInteractively(int n, int secret, const std::string& replies, std::size_t piece) {
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends) != 0) violated("socketpair failed", "");
  // Few enough pieces that all of them fit the socket's buffer before anything is read.
  if (piece < replies.size() / 64 + 1) piece = replies.size() / 64 + 1;
  for (std::size_t at = 0; at < replies.size(); at += piece) {
    const std::size_t size = std::min(piece, replies.size() - at);
    if (write(ends[1], replies.data() + at, size) != static_cast<ssize_t>(size)) {
      violated("cannot write a piece", replies);
    }
  }
  close(ends[1]);

  const std::string input = scratchPath("in"), output = scratchPath("out");
  std::FILE* const test = std::fopen(input.c_str(), "wb");
  if (test == nullptr) violated("cannot write the test", input);
  std::fprintf(test, "%d %d\n", n, secret);
  std::fclose(test);

  std::FILE* const savedInput = stdin;
  std::FILE* const savedOutput = stdout;
  std::FILE* const savedError = stderr;
  stdin = fdopen(ends[0], "rb");
  char* written = nullptr;
  std::size_t writtenSize = 0;
  stdout = open_memstream(&written, &writtenSize);
  char* console = nullptr;
  std::size_t consoleSize = 0;
  stderr = open_memstream(&console, &consoleSize);
  if (stdin == nullptr || stdout == nullptr || stderr == nullptr) violated("no streams", "");

  std::string argument[] = {"interactor", input, output, korvane::fuzzing::reportPath()};
  char* argv[] = {argument[0].data(), argument[1].data(), argument[2].data(), argument[3].data(),
                  nullptr};
  const auto ending = korvane::fuzzing::runToReport([&] { guessInteractorMain(4, argv); });
  // The ending closed standard input, the socket with it.
  std::fclose(transcriptFile);
  transcriptFile = nullptr;
  std::fclose(stdout);
  std::fclose(stderr);
  stdin = savedInput;
  stdout = savedOutput;
  stderr = savedError;
  korvane::detail::verdictsToStandardError = false;
  if (!ending) violated("the game returned", replies);

  Result result{ending->exitCode, ending->message, std::string(written, writtenSize),
                readFile(output)};
  std::free(written);
  std::free(console);
  std::remove(input.c_str());
  std::remove(output.c_str());
  return result;
}
#endif

std::string shown(const Result& result) {
  return "exit " + std::to_string(result.exitCode) + " \"" + result.message + "\"\nwritten:\n" +
         result.written + "transcript:\n" + result.transcript;
}

#ifdef __GLIBC__
// n, then one reply a line, at most the limit of them, "=" only last.
void checkWritten(const Result& result, int n, const std::string& replies) {
  const std::string head = std::to_string(n) + "\n";
  if (result.written.compare(0, head.size(), head) != 0) violated("n was not written", replies);
  const std::string rest = result.written.substr(head.size());
  if (rest.size() % 2 != 0 || static_cast<int>(rest.size() / 2) > lineLimit(n)) {
    violated("too many or broken replies", replies + "\n" + shown(result));
  }
  for (std::size_t at = 0; at < rest.size(); at += 2) {
    const char reply = rest[at];
    const bool last = at + 2 == rest.size();
    if (rest[at + 1] != '\n' || !(reply == '<' || reply == '>' || (reply == '=' && last))) {
      violated("a reply out of form", replies + "\n" + shown(result));
    }
  }
}
#endif

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Bytes input(data, size);
  const int n = kSizes[input.below(sizeof kSizes / sizeof kSizes[0])];
  const unsigned drawn = input.takeWord() | unsigned{input.takeWord()} << 16;
  const int secret = 1 + static_cast<int>(drawn % static_cast<unsigned>(n));
  const std::size_t piece = 1 + input.below(16);
  const std::string replies = input.rest();

  const Result fromFile = playFromFile(n, secret, replies);
  if (fromFile.exitCode < 0 || fromFile.exitCode > 2) {
    violated("the solution's replies ended as no verdict on it", replies + "\n" + shown(fromFile));
  }
#ifdef __GLIBC__
  checkWritten(fromFile, n, replies);
  const Result interactive = playInteractively(n, secret, replies, piece);
  if (interactive.exitCode != fromFile.exitCode || interactive.message != fromFile.message ||
      interactive.written != fromFile.written || interactive.transcript != fromFile.transcript) {
    violated("the dialogue read in pieces ended otherwise",
             replies + "\nin pieces: " + shown(interactive) + "\nfrom a file: " + shown(fromFile));
  }
#else
  (void)piece;
#endif
  return 0;
}
