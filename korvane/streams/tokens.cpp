// Tokens, lines and exact characters.
#include <korvane>

#include "arguments/parameters.h"
#include "streams/chars.h"
#include "streams/messages.h"

void InStream::readTokenInto(std::string& token) {
  token.clear();
  if (!strict) skipBlanks();
  int c = take();
  // A refused byte stands at the position; the end of file (a byte 0xFF read as it included)
  // has nothing to stand at.
  if (c == korvane::detail::kEndOfFile) failAt(cur_, korvane::detail::messages::kTokenAtEnd);
  if (c == korvane::detail::kDosEnd && !lineFeeds_)
    failAt(cur_ - 1, korvane::detail::messages::kTokenAtEnd);
  if (korvane::detail::endsToken(c)) failAt(cur_ - 1, korvane::detail::messages::kTokenAtBlank);
  do {
    token.push_back(static_cast<char>(c));
    c = take();
  } while (!korvane::detail::endsToken(c));
  unget(c);
}

std::string InStream::readToken() {
  std::string token;
  readTokenInto(token);
  return token;
}

std::string InStream::readWord() { return readToken(); }

std::string InStream::readLine() {
  if (file == nullptr) failAt(cur_, korvane::detail::messages::kExpectedLine);
  std::string line;
  int c = take();
  // Under the LF convention byte 26 is an ordinary byte of the line.
  while (!korvane::detail::endsLine(c) || (c == korvane::detail::kDosEnd && lineFeeds_)) {
    line.push_back(static_cast<char>(c));
    c = take();
  }
  unget(c);
  if (strict) {
    if (!eoln()) failExpectedEoln();
  } else if (!eoln() && curChar() == '\r') {
    // A carriage return that eoln() gave back with nothing after it, or with a second one after
    // it, would end every later line at once: the reader would return empty lines forever
    // without moving. It is taken as this line's end.
    skipChar();
  }
  return line;
}

std::string InStream::readString() { return readLine(); }

void InStream::nextLine() { readLine(); }

void InStream::failUnexpected(int got, char expected) {
  std::string message = "Unexpected character ";
  if (got == '\n' || got == '\r') {
    message += "#" + std::to_string(got);
  } else {
    message += '\'';
    message += static_cast<char>(got);
    message += '\'';
  }
  message += ", but '";
  message += expected;
  message += "' expected";
  // The character read stands at the position; the end of file has nothing to stand at.
  failAt(got == korvane::detail::kEndOfFile ? cur_ : cur_ - 1, message);
}

char InStream::readCharGeneral(char c) {
  const int got = take();
  // A byte 0xFF is the end of file's -1, except under the LF convention, where it is 255.
  const int expected = lineFeeds_ ? static_cast<unsigned char>(c) : static_cast<signed char>(c);
  if (got != expected) failUnexpected(got, c);
  return c;
}

void InStream::failExpectedEoln() { failAt(cur_, korvane::detail::messages::kExpectedEoln); }

void InStream::readEof() {
  if (!eof()) failAt(cur_, korvane::detail::messages::kExpectedEof);
  // A validator's input ends after its parameters are read: one given but never read is most
  // likely misspelt, and would be ignored.
  if (korvane::detail::parametersToCheck && this == &inputFile) {
    korvane::detail::checkParametersRead();
  }
}
