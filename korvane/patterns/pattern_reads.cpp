// Lines and tokens read against a pattern.
#include <korvane>

#include <optional>

#include "patterns/sequence.h"

namespace korvane::detail {

// kind: "Line" or "Token"; namedKind: what stands before "[name=" when a name is given.
[[noreturn]] static void failMismatch(InStream& in, const char* kind, const char* namedKind,
                                      const std::string& value, std::string_view ptrn,
                                      std::string_view name) {
  std::string message;
  if (name.empty()) {
    message = std::string(kind) + " \"" + shortenForMessage(value) + "\" doesn't";
  } else {
    message = namedKind;
    message += " [name=";
    message += name;
    message += "] equals to \"" + shortenForMessage(value) + "\", doesn't";
  }
  message += " correspond to pattern \"";
  message += ptrn;
  message += '"';
  in.quit(_pe, message);
}

// The pattern of one read, parsed before anything is read: a plain sequence on the stack, any
// other pattern as its tree (whose parser reports an illegal text).
class Form {
 public:
  explicit Form(std::string_view ptrn) {
    if (!sequence_.compile(ptrn)) tree_.emplace(std::string(ptrn));
  }
  bool matches(const std::string& s) const {
    return tree_ ? tree_->matches(s) : sequence_.matches(s);
  }

 private:
  korvane::detail::Sequence sequence_;
  std::optional<pattern> tree_;
};

}  // namespace korvane::detail

std::string shortenForMessage(const std::string& s) {
  if (s.size() <= 64) return s;
  return s.substr(0, 30) + "..." + s.substr(s.size() - 31);
}

std::string InStream::readLine(std::string_view ptrn, std::string_view valueName) {
  const korvane::detail::Form form(ptrn);
  std::string line = readLine();
  if (!form.matches(line))
    korvane::detail::failMismatch(*this, "Line", "Line", line, ptrn, valueName);
  return line;
}

std::string InStream::readString(std::string_view ptrn, std::string_view valueName) {
  return readLine(ptrn, valueName);
}

std::string InStream::readToken(std::string_view ptrn, std::string_view valueName) {
  const korvane::detail::Form form(ptrn);
  std::string token = readToken();
  if (!form.matches(token)) {
    korvane::detail::failMismatch(*this, "Token", "Token parameter", token, ptrn, valueName);
  }
  return token;
}

std::string InStream::readWord(std::string_view ptrn, std::string_view valueName) {
  return readToken(ptrn, valueName);
}
