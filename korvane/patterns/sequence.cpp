// A plain sequence pattern, compiled and matched without a tree. The elements are read by the
// parser's own grammar and matched by the tree's own run (pattern_grammar.h): where the parser
// would report an error, compile() declines instead, so the parser runs and reports it. In a
// sequence every element's part is the rest of the text, so all parts end where the text ends,
// and the parity of a backslash run is the same in a part as in the whole text.
#include "patterns/sequence.h"

#include "patterns/pattern_grammar.h"

namespace korvane::detail {

// A text without blanks, backslashes, parentheses and bars, the usual kind: used where it stands,
// and no character in it is escaped.
class PlainSequenceText {
 public:
  explicit PlainSequenceText(std::string_view text) : text_(text) {}
  std::size_t end() const { return text_.size(); }
  char at(std::size_t i) const { return text_[i]; }
  bool unescaped(std::size_t i, char c) const { return i < text_.size() && text_[i] == c; }

 private:
  std::string_view text_;
};

// Any other text: a copy with its unescaped blanks removed, and for each position whether an odd
// backslash run precedes it.
class EscapedSequenceText {
 public:
  // False for a text with an unescaped "(", ")" or "|": no plain sequence.
  bool load(std::string_view text) {
    return forEachCharacter(text, true, [this](char c, bool escaped) {
      if (!escaped && (c == '(' || c == ')' || c == '|')) return false;
      escaped_[size_] = escaped;
      chars_[size_++] = c;
      return true;
    });
  }
  std::size_t end() const { return size_; }
  char at(std::size_t i) const { return chars_[i]; }
  bool unescaped(std::size_t i, char c) const {
    return i < size_ && chars_[i] == c && !escaped_[i];
  }

 private:
  char chars_[Sequence::kMaxText];
  bool escaped_[Sequence::kMaxText];
  std::size_t size_ = 0;
};

// The characters of one element: its bit in the table of members.
class ElementBytes {
 public:
  ElementBytes(std::uint16_t (&members)[256], std::size_t element)
      : members_(members), bit_(static_cast<std::uint16_t>(1u << element)) {}
  void add(char c) { members_[static_cast<unsigned char>(c)] |= bit_; }
  void addRange(int low, int high) {
    for (int c = low; c <= high; ++c) add(static_cast<char>(c));
  }
  std::uint16_t bit() const { return bit_; }
  void finish(bool negated) {
    if (!negated) return;
    for (std::uint16_t& byte : members_) byte ^= bit_;
    members_[255] &= static_cast<std::uint16_t>(~bit_);  // byte 255 is never in a negated class
  }

 private:
  std::uint16_t (&members_)[256];
  std::uint16_t bit_;
};

// The elements of a text, which holds at least one: each is read where the one before it ends.
template <typename Text>
bool Sequence::compileText(const Text& text) {
  runCount_ = 0;
  oneRun_ = false;
  for (std::uint16_t& byte : members_) byte = 0;
  std::size_t pos = 0;
  std::size_t elements = 0;
  do {
    if (elements == kMaxElements) return false;
    ElementBytes bytes(members_, elements);
    int minCount;
    int maxCount;
    if (!readCharSet(text, pos, bytes) || !readRepetition(text, pos, minCount, maxCount)) {
      return false;
    }
    if (maxCount > 0) {
      runs_[runCount_++] = {runBounds(minCount, maxCount), bytes.bit()};
    }
    ++elements;
  } while (pos < text.end());
  oneRun_ = runCount_ == 1;
  if (oneRun_) {
    for (std::size_t byte = 0; byte < 256; ++byte)
      oneRunOutsiders_[byte] = (members_[byte] & runs_[0].bit) == 0;
    oneRunRanges_ = ByteRanges(oneRunOutsiders_);
    oneRunLeast_ = runs_[0].bounds.least;
    oneRunSpan_ = runs_[0].bounds.most - runs_[0].bounds.least;
  }
  return true;
}

bool Sequence::compile(std::string_view source) {
  if (source.size() > kMaxText) return false;
  unsigned char classes = 0;
  for (const char c : source) classes |= classOf(c);
  if ((classes & kPatternSpecialByte) == 0) return compileText(PlainSequenceText(source));
  EscapedSequenceText text;
  return text.load(source) && compileText(text);
}

}  // namespace korvane::detail
