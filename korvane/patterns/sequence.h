// The fast form of the pattern-checked reads: a pattern that is one plain sequence of elements is
// compiled into one table of bytes instead of a tree, and matched from there.
#ifndef KORVANE_PATTERNS_SEQUENCE_H_
#define KORVANE_PATTERNS_SEQUENCE_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/scan.h"
#include "patterns/pattern_grammar.h"

namespace korvane::detail {

class Sequence {
 public:
  static constexpr std::size_t kMaxElements = 16;
  static constexpr std::size_t kMaxText = 128;

  // Compiles the text when it is a sequence that the pattern parser accepts: no unescaped "(",
  // ")" or "|", at most kMaxElements elements in at most kMaxText characters. False in every
  // other case, legal or not: the parser then builds the tree and reports any error itself.
  bool compile(std::string_view text);

  // What pattern(text).matches(s) answers, for a text compile() accepted. Inline, as the
  // pattern-checked reads call it on every value.
  bool matches(const std::string& s) const {
    if (isOneRun()) {
      return holdsLength(s.size()) && holdsOneRunBytes(s);
    }
    const char* pos = s.data();
    const char* const end = pos + s.size();
    for (std::size_t i = 0; i < runCount_; ++i) {
      const Run& run = runs_[i];
      const auto holds = [this, &run](char c) {
        return (members_[static_cast<unsigned char>(c)] & run.bit) != 0;
      };
      if (!takeRun(pos, end, run.bounds, holds)) return false;
    }
    return pos == end;
  }

  // A sequence of exactly one run ("[a-z]{1,10}"), the usual form of a token's pattern, matches a
  // text whose length it holds and whose every byte is a member, checked a word at a time.
  bool isOneRun() const { return oneRun_; }
  bool holdsLength(std::size_t length) const { return length - oneRunLeast_ <= oneRunSpan_; }
  bool holdsOneRunBytes(const std::string& s) const {
    return oneRunRanges_.holdsAll(s.data(), s.size(), oneRunOutsiders_);
  }

 private:
  template <typename Text>
  bool compileText(const Text& text);

  // The elements whose maxCount is positive: the others take nothing and check nothing.
  struct Run {
    RunBounds bounds;
    std::uint16_t bit;  // the element's bit in members_
  };
  Run runs_[kMaxElements];
  std::size_t runCount_ = 0;
  // Bit i of members_[byte]: the byte is one of element i's characters.
  std::uint16_t members_[256];
  // For a sequence of one run: 0 for its members, 1 for any other byte, and its bounds on the
  // length as least <= length <= least + span, in one unsigned comparison (compile() declines
  // "a{3,2}", so least <= most).
  bool oneRun_ = false;
  std::uint8_t oneRunOutsiders_[256];
  ByteRanges oneRunRanges_;
  std::size_t oneRunLeast_ = 0;
  std::size_t oneRunSpan_ = 0;
};

}  // namespace korvane::detail

#endif  // KORVANE_PATTERNS_SEQUENCE_H_
