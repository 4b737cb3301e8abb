// Lines and tokens read against a pattern.
#include <korvane>

#include "patterns/messages.h"
#include "patterns/read_form.h"

namespace korvane::detail {

// kind: "Line" or "Token"; namedKind: what stands before "[name=" when a name is given.
[[noreturn]] static void failMismatch(InStream& in, const char* kind, const char* namedKind,
                                      const std::string& value, std::string_view ptrn,
                                      std::string_view name) {
  const std::string shown = shortenForMessage(value);
  // An empty name selects the message without a name. failHere must not return, or the named
  // message would follow.
  if (name.empty()) in.failHere(fill(textOf(PatternMessage::kMismatch), {kind, shown, ptrn}));
  in.failHere(fill(textOf(PatternMessage::kNamedMismatch), {namedKind, name, shown, ptrn}));
}

}  // namespace korvane::detail

std::string shortenForMessage(const std::string& s) {
  if (s.size() <= 64) return s;
  // The first 30 and last 31 bytes around three dots make 64 again: of 100 bytes, 0..29 and 69..99
  // stay.
  return s.substr(0, 30) + "..." + s.substr(s.size() - 31);
}

std::string InStream::readLine(std::string_view ptrn, std::string_view valueName) {
  // Looked up before the read, so an illegal pattern is reported with no input consumed. The
  // reference points into a cache slot that later new patterns can reuse, so don't keep it beyond
  // the call.
  const korvane::detail::ReadForm& form = korvane::detail::readFormOf(ptrn);
  std::string line = readLine();
  if (!form.matches(line))
    korvane::detail::failMismatch(*this, "Line", "Line", line, ptrn, valueName);
  return line;
}

// Takes a whole line, not a token, so a mismatch is reported as "Line".
std::string InStream::readString(std::string_view ptrn, std::string_view valueName) {
  return readLine(ptrn, valueName);
}

std::string InStream::readToken(std::string_view ptrn, std::string_view valueName) {
  const korvane::detail::ReadForm& form = korvane::detail::readFormOf(ptrn);
  std::string token;
  readTokenInto(token);
  // The whole token must fit; a matching prefix is not enough.
  if (!form.matches(token)) {
    korvane::detail::failMismatch(*this, "Token", "Token parameter", token, ptrn, valueName);
  }
  return token;
}

std::string InStream::readWord(std::string_view ptrn, std::string_view valueName) {
  return readToken(ptrn, valueName);
}
