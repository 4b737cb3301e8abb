// Where a stream's reader stands: kept once a block, described when a reader fails.
#ifndef KORVANE_STREAMS_POSITION_H_
#define KORVANE_STREAMS_POSITION_H_

#include <korvane>

#include <string>

namespace korvane::detail {

// Where the position line of a failing reader goes: standard error, unless a test or a fuzz
// target takes the lines in-process.
extern void (*positionLineSink)(const std::string& line);

class Position {
 public:
  // Moves the position of the buffer's first byte to `to`, past the bytes before it: counts
  // their line feeds and keeps their last ones for the excerpt. Called before each refill.
  static void passBlock(InStream& in, const char* to);
  // Moves the position of the buffer's first byte back by `count` bytes, taken from the history
  // into the buffer's first `count` bytes. Called when the reserve grows.
  static void moveBack(InStream& in, std::size_t count);
  // Notes that the read position holds the byte that followed a carriage return, the carriage
  // return right after it: what eoln() gives back after a lone one.
  static void noteMovedReturn(InStream& in);
  // The position line of the byte at `at` in the stream's buffer, without its line feed. May
  // read ahead in the file to finish the excerpt: the stream is failing and reads no more.
  static std::string describe(InStream& in, const char* at);
};

// Line feeds in [begin, end), 64 bytes at a time; the last of them goes to *last (null when
// there is none) unless last is null.
long long countLineFeeds(const char* begin, const char* end, const char** last);

}  // namespace korvane::detail

#endif  // KORVANE_STREAMS_POSITION_H_
