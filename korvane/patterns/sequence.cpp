// A plain sequence pattern, compiled and matched without a tree. The elements are read by the
// parser's own grammar and matched by the tree's own run (pattern_grammar.h): where the parser
// would report an error, compile() declines instead, so the parser runs and reports it. In a
// sequence every element's part is the rest of the text, so all parts end where the text ends,
// and the parity of a backslash run is the same in a part as in the whole text.
#include "patterns/sequence.h"

#include "patterns/pattern_grammar.h"

namespace korvane::detail {
namespace {

// The bytes that need more than a copy of the text: blanks, backslashes, parentheses and bars.
struct SpecialBytes {
  unsigned char of[256];
  constexpr SpecialBytes() : of() {
    for (const char c : {' ', '\\', '(', ')', '|'}) of[static_cast<unsigned char>(c)] = 1;
  }
};
constexpr SpecialBytes kSpecial;

// A text without blanks, backslashes, parentheses and bars, the usual kind: used where it stands,
// and no character in it is escaped.
class PlainText {
 public:
  explicit PlainText(std::string_view text) : text_(text) {}
  std::size_t end() const { return text_.size(); }
  char at(std::size_t i) const { return text_[i]; }
  bool unescaped(std::size_t i, char c) const { return i < text_.size() && text_[i] == c; }

 private:
  std::string_view text_;
};

// Any other text: a copy with its unescaped blanks removed, and for each position whether an odd
// backslash run precedes it.
class EscapedText {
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

// The characters of an element as a bitmap of bytes.
class ByteSet {
 public:
  explicit ByteSet(std::uint64_t (&words)[4]) : words_(words) {}
  void add(char c) {
    const auto byte = static_cast<unsigned char>(c);
    words_[byte >> 6] |= std::uint64_t{1} << (byte & 63);
  }
  // In signed order the bytes 128..255 come before 0..127.
  void addRange(int low, int high) {
    if (low < 0 && high >= 0) {
      addBytes(static_cast<unsigned>(low + 256), 255);
      addBytes(0, static_cast<unsigned>(high));
    } else {
      addBytes(static_cast<unsigned>(low & 255), static_cast<unsigned>(high & 255));
    }
  }
  void finish(bool negated) {
    if (!negated) return;
    for (std::uint64_t& word : words_) word = ~word;
    words_[3] &= ~(std::uint64_t{1} << 63);  // byte 255 is never in a negated class
  }

 private:
  // The bytes low..high, a word at a time.
  void addBytes(unsigned low, unsigned high) {
    for (unsigned word = low >> 6; word <= high >> 6; ++word) {
      const unsigned first = word == low >> 6 ? low & 63 : 0;
      const unsigned last = word == high >> 6 ? high & 63 : 63;
      const std::uint64_t upTo = last == 63 ? ~std::uint64_t{0} : (std::uint64_t{2} << last) - 1;
      words_[word] |= upTo & ~((std::uint64_t{1} << first) - 1);
    }
  }

  std::uint64_t (&words_)[4];
};

bool has(const SequenceElement& element, char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (element.bytes[byte >> 6] >> (byte & 63)) & 1;
}

// The elements of a text, which holds at least one: each is read where the one before it ends.
template <typename Text>
bool compileText(const Text& text, SequenceElement* elements, std::size_t& count) {
  count = 0;
  std::size_t pos = 0;
  do {
    if (count == Sequence::kMaxElements) return false;
    SequenceElement& element = elements[count++];
    element = SequenceElement{{0, 0, 0, 0}, 1, 1};
    ByteSet bytes(element.bytes);
    if (!readCharSet(text, pos, bytes) ||
        !readRepetition(text, pos, element.minCount, element.maxCount)) {
      return false;
    }
  } while (pos < text.end());
  return true;
}

}  // namespace

bool Sequence::compile(std::string_view source) {
  if (source.size() > kMaxText) return false;
  unsigned char special = 0;
  for (const char c : source) special |= kSpecial.of[static_cast<unsigned char>(c)];
  if (special == 0) return compileText(PlainText(source), elements_, count_);
  EscapedText text;
  return text.load(source) && compileText(text, elements_, count_);
}

bool Sequence::matches(const std::string& s) const {
  std::size_t pos = 0;
  for (std::size_t i = 0; i < count_; ++i) {
    const SequenceElement& element = elements_[i];
    if (!takeRun(s, pos, element.minCount, element.maxCount,
                 [&element](char c) { return has(element, c); })) {
      return false;
    }
  }
  return pos == s.size();
}

}  // namespace korvane::detail
