// Character reading, blanks and line ends.
#include <korvane>

#include "streams/chars.h"

char InStream::curChar() {
  const int c = get();
  unget(c);
  return static_cast<char>(c);
}

char InStream::nextChar() { return static_cast<char>(get()); }

char InStream::readChar() { return static_cast<char>(get()); }

void InStream::skipChar() { get(); }

void InStream::unreadChar(char c) {
  if (file != nullptr) unget(static_cast<signed char>(c));
}

void InStream::skipBlanksGeneral() {
  int c;
  do {
    c = get();
  } while (korvane::detail::isBlank(c));
  unget(c);
}

bool InStream::eofGeneral() {
  const int c = get();
  if (c == korvane::detail::kEndOfFile || c == korvane::detail::kDosEnd) return true;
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
  const int c = get();
  if (!strict && (c == korvane::detail::kEndOfFile || c == korvane::detail::kDosEnd || c == '\n'))
    return true;
  if (c == '\r') {
    const int d = get();
    if (d == '\n') return true;
    // The carriage return goes back first, so d is read before it.
    unget('\r');
    unget(d);
    return false;
  }
  unget(c);
  return false;
}

bool InStream::seekEoln() {
  if (file == nullptr) return true;
  int c;
  do {
    c = get();
  } while (c == ' ' || c == '\t');
  unget(c);
  return eoln();
}
