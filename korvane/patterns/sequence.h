// The fast form of the pattern-checked reads: a pattern that is one plain sequence of elements is
// compiled into a few bitmaps on the stack instead of a tree, and matched from there.
#ifndef KORVANE_PATTERNS_SEQUENCE_H_
#define KORVANE_PATTERNS_SEQUENCE_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace korvane::detail {

// One element: the bytes it may take, and its counts.
struct SequenceElement {
  std::uint64_t bytes[4];
  int minCount;
  int maxCount;
};

class Sequence {
 public:
  static constexpr std::size_t kMaxElements = 16;
  static constexpr std::size_t kMaxText = 128;

  // Compiles the text when it is a sequence that the pattern parser accepts: no unescaped "(",
  // ")" or "|", at most kMaxElements elements in at most kMaxText characters. False in every
  // other case, legal or not: the parser then builds the tree and reports any error itself.
  bool compile(std::string_view text);

  // What pattern(text).matches(s) answers, for a text compile() accepted.
  bool matches(const std::string& s) const;

 private:
  SequenceElement elements_[kMaxElements];
  std::size_t count_ = 0;
};

}  // namespace korvane::detail

#endif  // KORVANE_PATTERNS_SEQUENCE_H_
