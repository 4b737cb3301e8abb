// Tokens, lines and exact characters.
#include <korvane>

#include "arguments/parameters.h"
#include "kernel/chars.h"
#include "kernel/scan.h"
#include "streams/messages.h"
#include "streams/number_fold.h"
#include "verdicts/format.h"

inline int InStream::takeTokenStart() {
  if (!strict) skipBlanks();
  const int c = take();
  // A refused byte stands at the position; the end of file (a byte 0xFF read as it included)
  // has nothing to stand at.
  if (c == korvane::detail::kEndOfFile)
    failAt(cur_, textOf(korvane::detail::StreamMessage::kTokenAtEnd));
  if (c == korvane::detail::kDosEnd && !lineFeeds_)
    failAt(cur_ - 1, textOf(korvane::detail::StreamMessage::kTokenAtEnd));
  if (korvane::detail::isBlank(c))
    failAt(cur_ - 1, textOf(korvane::detail::StreamMessage::kTokenAtBlank));
  return c;
}

void InStream::readTokenInto(std::string& token) {
  token.clear();
  int c = takeTokenStart();
  // Not the byte classes' "ends a token": under the LF convention take() gives a byte 0xFF as
  // 255, an ordinary byte, and only the end of file as -1.
  while (!korvane::detail::isBlank(c) && c != korvane::detail::kEndOfFile) {
    token.push_back(static_cast<char>(c));
    // The run of bytes that are token bytes by any convention (none below 0x21, no 0xFF) is taken
    // whole; take() decides at the byte after it, the 0 at end_ included.
    const std::size_t run = korvane::detail::scan::tokenRun(cur_);
    token.append(cur_, run);
    cur_ += run;
    c = take();
  }
  unget(c);
}

unsigned long long InStream::readNumberToken(std::string& token,
                                             korvane::detail::NumberFold* fold) {
  const auto ends = [](int c) {
    return korvane::detail::isBlank(c) || c == korvane::detail::kEndOfFile;
  };
  token.clear();
  int c = takeTokenStart();
  do {
    token.push_back(static_cast<char>(c));
    c = take();
  } while (!ends(c) && token.size() < korvane::detail::kMessageLimit);
  unsigned long long length = token.size();
  if (fold != nullptr && !ends(c)) fold->add(token);
  // Past what a message can show, the token is counted (and folded) a run of the buffer at a
  // time: c, which take() has just read from cur_[-1], and the bytes after it up to one below
  // 0x21 or 0xFF (the 0 at end_ among them), where take() decides again.
  while (!ends(c)) {
    char* const end = cur_ + korvane::detail::scan::tokenRun(cur_);
    const std::string_view run(cur_ - 1, static_cast<std::size_t>(end - cur_) + 1);
    length += run.size();
    if (fold != nullptr) fold->add(run);
    cur_ = end;
    c = take();
  }
  unget(c);
  return length;
}

std::string InStream::readToken() {
  std::string token;
  readTokenInto(token);
  return token;
}

std::string InStream::readWord() { return readToken(); }

std::string InStream::readLine() {
  if (file == nullptr) failAt(cur_, textOf(korvane::detail::StreamMessage::kExpectedLine));
  std::string line;
  // The run of bytes that no convention ends a line at is taken whole; take() decides at the
  // byte after it. Under the LF convention byte 26 and a byte 0xFF (taken as 255) are ordinary
  // bytes of the line.
  int c;
  for (;;) {
    const std::size_t run = korvane::detail::scan::lineRun(cur_);
    line.append(cur_, run);
    cur_ += run;
    c = take();
    if (c == '\n' || c == '\r' || c == korvane::detail::kEndOfFile ||
        (c == korvane::detail::kDosEnd && !lineFeeds_))
      break;
    line.push_back(static_cast<char>(c));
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
    failAt(cur_ - 1, korvane::detail::fill(textOf(StreamMessage::kUnexpectedLineEnd),
                                           {std::to_string(got), expectedText}));
  }
  // The character read stands at the position; the end of file has nothing to stand at.
  const char found = static_cast<char>(got);
  failAt(got == korvane::detail::kEndOfFile ? cur_ : cur_ - 1,
         korvane::detail::fill(textOf(StreamMessage::kUnexpectedCharacter),
                               {std::string_view(&found, 1), expectedText}));
}

char InStream::readCharGeneral(char c) {
  const int got = take();
  // A byte 0xFF is the end of file's -1, except under the LF convention, where it is 255.
  const int expected = lineFeeds_ ? static_cast<unsigned char>(c) : static_cast<signed char>(c);
  if (got != expected) failUnexpected(got, c);
  return c;
}

void InStream::failExpectedEoln() {
  failAt(cur_, textOf(korvane::detail::StreamMessage::kExpectedEoln));
}

void InStream::readEof() {
  if (!eof()) failAt(cur_, textOf(korvane::detail::StreamMessage::kExpectedEof));
  // A validator's input ends after its parameters are read: one given but never read is most
  // likely misspelt, and would be ignored.
  if (korvane::detail::parametersToCheck && this == &inputFile) {
    korvane::detail::checkParametersRead();
  }
}
