// Tokens, lines and exact characters.
#include <korvane>

#include "streams/chars.h"
#include "streams/messages.h"

void InStream::readTokenInto(std::string& token) {
  token.clear();
  if (!strict) skipBlanks();
  int c = get();
  if (c == korvane::detail::kEndOfFile || c == korvane::detail::kDosEnd)
    quit(_pe, textOf(korvane::detail::StreamMessage::kTokenAtEnd));
  if (korvane::detail::endsToken(c))
    quit(_pe, textOf(korvane::detail::StreamMessage::kTokenAtBlank));
  do {
    token.push_back(static_cast<char>(c));
    c = get();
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
  if (file == nullptr) quit(_pe, textOf(korvane::detail::StreamMessage::kExpectedLine));
  std::string line;
  int c = get();
  while (!korvane::detail::endsLine(c)) {
    line.push_back(static_cast<char>(c));
    c = get();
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
  using korvane::detail::StreamMessage;
  const std::string_view expectedText(&expected, 1);
  if (got == '\n' || got == '\r') {
    quit(_pe, korvane::detail::fill(textOf(StreamMessage::kUnexpectedLineEnd),
                                    {std::to_string(got), expectedText}));
  }
  const char found = static_cast<char>(got);
  quit(_pe, korvane::detail::fill(textOf(StreamMessage::kUnexpectedCharacter),
                                  {std::string_view(&found, 1), expectedText}));
}

void InStream::failExpectedEoln() {
  quit(_pe, textOf(korvane::detail::StreamMessage::kExpectedEoln));
}

void InStream::readEof() {
  if (!eof()) quit(_pe, textOf(korvane::detail::StreamMessage::kExpectedEof));
}
