// Byte classes of the readers. The library's own tests, never <cctype>: the locale must not
// change what a validator accepts.
#ifndef KORVANE_STREAMS_CHARS_H_
#define KORVANE_STREAMS_CHARS_H_

namespace korvane::detail {

constexpr int kEndOfFile = -1;
constexpr int kDosEnd = 26;  // the DOS end-of-file mark

// Space, tab, line feed and carriage return: what skipBlanks() and seekEof() skip.
constexpr bool isBlank(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// What ends a token: a blank or the end of file (a byte 255 included).
constexpr bool endsToken(int c) { return isBlank(c) || c == kEndOfFile; }

// What ends a line: line feed, carriage return, byte 26 or the end of file.
constexpr bool endsLine(int c) { return c == '\n' || c == '\r' || c == kDosEnd || c == kEndOfFile; }

constexpr bool isDigit(int c) { return c >= '0' && c <= '9'; }

}  // namespace korvane::detail

#endif  // KORVANE_STREAMS_CHARS_H_
