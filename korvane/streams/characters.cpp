// Character reading, blanks and line ends.
#include <korvane>

#include "kernel/chars.h"
#include "streams/position.h"

char InStream::curChar() {
  const int c = take();
  unget(c);
  return static_cast<char>(c);
}

char InStream::nextChar() { return static_cast<char>(take()); }

char InStream::readChar() { return static_cast<char>(take()); }

void InStream::skipChar() { take(); }

void InStream::unreadChar(char c) {
  if (file == nullptr) return;
  // Under the LF convention a byte 0xFF is an ordinary byte, which can be given back.
  if (lineFeeds_) {
    unget(static_cast<unsigned char>(c));
  } else {
    unget(static_cast<signed char>(c));
  }
}

void InStream::skipBlanksGeneral() {
  int c;
  do {
    c = take();
  } while (korvane::detail::isBlank(c));
  unget(c);
}

bool InStream::eofGeneral() {
  const int c = take();
  if (c == korvane::detail::kEndOfFile || (c == korvane::detail::kDosEnd && !lineFeeds_))
    return true;
  unget(c);
  return false;
}

bool InStream::seekEofGeneral() {
  if (file == nullptr) return true;
  skipBlanks();
  return eof();
}

bool InStream::eoln() {
  if (file == nullptr) return true;
  const int c = take();
  if (lineFeeds_) {
    // Only a line feed ends a line; a carriage return before it stays unread, where the
    // failure's position line shows it.
    if (c == '\n') return true;
    unget(c);
    return false;
  }
  if (!strict && (c == korvane::detail::kEndOfFile || c == korvane::detail::kDosEnd || c == '\n'))
    return true;
  if (c == '\r') {
    const int d = get();
    if (d == '\n') return true;
    // The carriage return goes back first, so d is read before it.
    unget('\r');
    unget(d);
    if (d != korvane::detail::kEndOfFile) korvane::detail::Position::noteMovedReturn(*this);
    return false;
  }
  unget(c);
  return false;
}

bool InStream::seekEoln() {
  if (file == nullptr) return true;
  int c;
  do {
    c = take();
  } while (c == ' ' || c == '\t');
  unget(c);
  return eoln();
}
