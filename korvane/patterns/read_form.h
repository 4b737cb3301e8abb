// The compiled pattern of the pattern-checked reads, kept by its text.
#ifndef KORVANE_PATTERNS_READ_FORM_H_
#define KORVANE_PATTERNS_READ_FORM_H_

#include <korvane>

#include <optional>

#include "patterns/sequence.h"
#include "patterns/text_cache.h"

namespace korvane::detail {

// The compiled pattern of the reads: a plain sequence as its table of members, any other pattern
// as its tree (whose parser reports an illegal text).
class ReadForm {
 public:
  explicit ReadForm(std::string_view ptrn) {
    if (!sequence_.compile(ptrn)) tree_.emplace(std::string(ptrn));
  }
  bool matches(const std::string& s) const {
    return tree_ ? tree_->matches(s) : sequence_.matches(s);
  }

 private:
  Sequence sequence_;
  std::optional<pattern> tree_;
};

// The form of a read's pattern, compiled the first time the text is seen and kept by it, before
// anything is read.
inline const ReadForm& readFormOf(std::string_view ptrn) {
  static TextCache<ReadForm> forms;
  return forms.get(ptrn, [](std::string_view text) { return ReadForm(text); });
}

}  // namespace korvane::detail

#endif  // KORVANE_PATTERNS_READ_FORM_H_
