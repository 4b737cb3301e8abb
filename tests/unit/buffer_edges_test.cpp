// Every reader at every edge of the buffer: the same random operations on the same random bytes
// must give the same results, and end at the same operation with the same message, whatever the
// size of the blocks the stream reads, from one byte up. The usual block is the reference.
#include <gtest/gtest.h>

#include <korvane>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "../support/draws.h"
#include "../support/ending.h"
#include "../support/scratch.h"
#include "streams/block_size.h"
#include "streams/position.h"

namespace {

using korvane::testing::Draws;

// The position line of the last failing reader.
std::string positionLine;
void keepPositionLine(const std::string& line) { positionLine = line; }

// Bytes that stress the readers: numbers near the fast path's limits (three digits, four, eight
// in one word, the 32-bit and 64-bit ends), reals, blanks, line ends, byte 26 and 0xFF, a zero
// byte, letters.
std::string randomInput(Draws& draws) {
  static const std::string pieces[] = {
      "0", "7", "-5", "12", "100", "1234", "-999", "12345678", "-123456789", "007", "-0", "+3",
      "2147483647", "-2147483648", "2147483648", "123456789012345678", "1234567890123456789",
      "9223372036854775807", "99999999999999999999", "-9223372036854775808", "1.5", "-0.25", "1e5",
      "abc", " ", "  ", "\t", "\n", "\r\n", "\r", "\x1a", "\xff", std::string(1, '\0'), "x",
      // Runs longer than a word of the scans, 8 and 16 bytes.
      "abcdefghijklmnopqrstuvwxyz0123456789", "                    ",
      " \t\r\n \t\r\n \t\r\n \t\r\n \t\r\n", "lettersandmore\x01\x02words"};
  std::string input;
  const unsigned count = draws.below(40);
  for (unsigned i = 0; i < count; ++i) {
    input += pieces[draws.below(sizeof pieces / sizeof pieces[0])];
  }
  return input;
}

// The whole of a file; one that cannot be read is a failure of the test.
std::string contents(const std::string& path) {
  std::string text;
  std::FILE* const file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    ADD_FAILURE() << "no report file " << path;
    return text;
  }
  char block[256];
  for (std::size_t got; (got = std::fread(block, 1, sizeof block, file)) > 0;) {
    text.append(block, got);
  }
  std::fclose(file);
  return text;
}

// Runs the operations drawn from a copy of draws and writes down what each gave, and how the
// run ended: the exit code, the message, which an ending writes to the report file, and the
// position line of a failing reader.
std::string run(const std::string& path, bool strict, Draws draws) {
  InStream s;
  s.init(path, _output);
  s.strict = strict;
  positionLine = "none";
  std::string log;
  try {
    for (int step = 0; step < 30; ++step) {
      switch (draws.below(18)) {
        case 0:
          log += "c" + std::to_string(s.curChar());
          break;
        case 1:
          log += "n" + std::to_string(s.nextChar());
          break;
        case 2:
          s.unreadChar(static_cast<char>("ab \r\n"[draws.below(5)]));
          break;
        case 3:
          s.skipBlanks();
          log += "b";
          break;
        case 4:
          log += "e" + std::to_string(s.eof());
          break;
        case 5:
          log += "E" + std::to_string(s.seekEof());
          break;
        case 6:
          log += "l" + std::to_string(s.eoln());
          break;
        case 7:
          log += "L" + std::to_string(s.seekEoln());
          break;
        case 8:
          log += "t" + s.readToken();
          break;
        case 9:
          log += "r" + s.readLine();
          break;
        case 10:
          log += "i" + std::to_string(s.readInt());
          break;
        case 11:
          log += "I" + std::to_string(s.readLong());
          break;
        case 12:
          log += "R" + std::to_string(s.readInt(-100, 100, "v"));
          break;
        case 13:
          s.readSpace();
          log += "s";
          break;
        case 14:
          s.readEoln();
          log += "o";
          break;
        case 15:
          log += "P" + std::to_string(s.readInt(0, 100, "p"));
          break;
        case 16:
          log += "d" + toString(s.readDouble());
          break;
        default:
          s.readEof();
          log += "f";
          break;
      }
      log += ';';
    }
  } catch (const korvane::testing::Ended& ended) {
    log += "ended with " + std::to_string(ended.exitCode) + ": " + contents(resultFileName) +
           "\nat " + positionLine;
  }
  s.close();
  return log;
}

// Every trial writes and opens a file seven times: fewer of them where files are slow to open.
#if defined(_WIN32)
constexpr int kTrials = 1000;
#else
constexpr int kTrials = 4000;
#endif

TEST(BufferEdges, EveryBlockSizeReadsAlike) {
  const std::string path = korvane::testing::scratchPath("korvane-buffer-edges");
  resultFileName = korvane::testing::scratchPath("korvane-buffer-edges-report");
  const std::size_t usual = korvane::detail::streamBlockSize;
  const auto sink = korvane::detail::positionLineSink;
  korvane::detail::positionLineSink = keepPositionLine;
  Draws draws{20261222};
  for (int trial = 0; trial < kTrials; ++trial) {
    const std::string input = randomInput(draws);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::fwrite(input.data(), 1, input.size(), file);
    std::fclose(file);
    const bool strict = draws.below(2) == 0;
    const Draws operations{draws.state};
    draws.below(2);

    korvane::detail::streamBlockSize = usual;
    const std::string expected = run(path, strict, operations);
    for (const std::size_t block : {1, 2, 3, 5, 8, 19}) {
      korvane::detail::streamBlockSize = block;
      ASSERT_EQ(run(path, strict, operations), expected)
          << "block " << block << ", trial " << trial << ", strict " << strict << ", input "
          << ::testing::PrintToString(input);
    }
  }
  korvane::detail::streamBlockSize = usual;
  korvane::detail::positionLineSink = sink;
  std::remove(path.c_str());
  std::remove(resultFileName.c_str());
  resultFileName.clear();
}

}  // namespace
