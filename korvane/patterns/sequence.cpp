// A plain sequence pattern, compiled and matched without a tree. Each step follows the parser
// and the matcher exactly (see pattern_parse.cpp and pattern_walk.cpp): where the parser would
// report an error, compile() declines instead, so the parser runs and reports it. In a sequence
// every element's part is the rest of the text, so all parts end where the text ends, and the
// parity of a backslash run is the same in a part as in the whole text.
#include "patterns/sequence.h"

#include <algorithm>

#include "streams/chars.h"

namespace korvane::detail {

constexpr int kNoPending = 0;  // the character 0 also counts as none, as in the parser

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
  std::size_t size() const { return text_.size(); }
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
    bool odd = false;
    for (const char c : text) {
      if (!odd && (c == ' ' || c == '(' || c == ')' || c == '|')) {
        if (c != ' ') return false;
        continue;
      }
      escaped_[size_] = odd;
      chars_[size_++] = c;
      odd = c == '\\' && !odd;
    }
    return true;
  }
  std::size_t size() const { return size_; }
  char at(std::size_t i) const { return chars_[i]; }
  bool unescaped(std::size_t i, char c) const {
    return i < size_ && chars_[i] == c && !escaped_[i];
  }

 private:
  char chars_[Sequence::kMaxText];
  bool escaped_[Sequence::kMaxText];
  std::size_t size_ = 0;
};

static void add(SequenceElement& element, int c) {
  const auto byte = static_cast<unsigned char>(c);
  element.bytes[byte >> 6] |= std::uint64_t{1} << (byte & 63);
}

// Adds the bytes low..high, a word at a time.
static void addBytes(SequenceElement& element, unsigned low, unsigned high) {
  for (unsigned word = low >> 6; word <= high >> 6; ++word) {
    const unsigned first = word == low >> 6 ? low & 63 : 0;
    const unsigned last = word == high >> 6 ? high & 63 : 63;
    const std::uint64_t upTo = last == 63 ? ~std::uint64_t{0} : (std::uint64_t{2} << last) - 1;
    element.bytes[word] |= upTo & ~((std::uint64_t{1} << first) - 1);
  }
}

// Adds the characters from low to high in signed order: the bytes 128..255 come before 0..127.
static void addRange(SequenceElement& element, int low, int high) {
  if (low < 0 && high >= 0) {
    addBytes(element, static_cast<unsigned>(low + 256), 255);
    addBytes(element, 0, static_cast<unsigned>(high));
  } else {
    addBytes(element, static_cast<unsigned>(low & 255), static_cast<unsigned>(high & 255));
  }
}

static bool has(const SequenceElement& element, char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (element.bytes[byte >> 6] >> (byte & 63)) & 1;
}

// One character, a backslash escaping the next; false for a backslash that ends the text.
template <typename Text>
static bool readCharacter(const Text& text, std::size_t& pos, char& c) {
  if (pos >= text.size()) return false;
  if (text.at(pos) != '\\') {
    c = text.at(pos++);
    return true;
  }
  if (pos + 1 >= text.size()) return false;
  c = text.at(pos + 1);
  pos += 2;
  return true;
}

template <typename Text>
static bool readClass(const Text& text, std::size_t& pos, SequenceElement& element) {
  const bool negated = text.unescaped(pos, '^');
  int pending = kNoPending;
  while (pos < text.size() && !text.unescaped(pos, ']')) {
    char c;
    if (pending != kNoPending && text.unescaped(pos, '-')) {
      if (pos + 2 == text.size()) {
        add(element, pending);
        pending = '-';
        ++pos;
        continue;
      }
      ++pos;
      if (!readCharacter(text, pos, c)) return false;
      const int upper = static_cast<signed char>(c);
      if (pending > upper) return false;
      addRange(element, pending, upper);
      pending = kNoPending;
    } else {
      if (pending != kNoPending) add(element, pending);
      if (!readCharacter(text, pos, c)) return false;
      pending = static_cast<signed char>(c);
    }
  }
  if (pending != kNoPending) add(element, pending);
  if (!text.unescaped(pos, ']')) return false;
  ++pos;
  if (negated) {
    for (std::uint64_t& word : element.bytes) word = ~word;
    element.bytes[3] &= ~(std::uint64_t{1} << 63);  // byte 255 is never in a negated class
  }
  return true;
}

// What "%d" reads from a piece, fed one character at a time: white space, a sign, digits, and
// the rest ignored. A value outside 32 bits is declined.
class Count {
 public:
  void feed(char c) {
    ++length_;
    switch (state_) {
      case State::kSpace:
        if (c == ' ' || (c >= '\t' && c <= '\r')) return;
        if (c == '+' || c == '-') {
          negative_ = c == '-';
          state_ = State::kSign;
          return;
        }
        [[fallthrough]];
      case State::kSign:
      case State::kDigits:
        if (!isDigit(c)) {
          state_ = state_ == State::kDigits ? State::kRest : State::kInvalid;
          return;
        }
        magnitude_ = std::min(magnitude_ * 10 + (c - '0'), 2147483649LL);
        state_ = State::kDigits;
        return;
      case State::kRest:
      case State::kInvalid:
        return;
    }
  }
  bool empty() const { return length_ == 0; }
  // The value, when the piece is one a count can be read from.
  bool value(int& out) const {
    if (state_ != State::kDigits && state_ != State::kRest) return false;
    const long long result = negative_ ? -magnitude_ : magnitude_;
    if (result < -2147483648LL || result > 2147483647LL) return false;
    out = static_cast<int>(result);
    return true;
  }

 private:
  enum class State { kSpace, kSign, kDigits, kRest, kInvalid };
  State state_ = State::kSpace;
  bool negative_ = false;
  long long magnitude_ = 0;
  std::size_t length_ = 0;
};

// A brace group from just past its "{": pieces split at unescaped commas.
template <typename Text>
static bool readBraces(const Text& text, std::size_t& pos, SequenceElement& element) {
  Count pieces[3];
  std::size_t count = 0;  // pieces closed by a comma
  while (pos < text.size() && !text.unescaped(pos, '}')) {
    char c = text.at(pos++);
    if (c == '\\') {
      // A backslash puts the next character into the piece as it is.
      if (pos >= text.size()) return false;
      c = text.at(pos++);
    } else if (c == ',') {
      if (++count > 2) return false;
      continue;
    }
    pieces[count].feed(c);
  }
  if (!text.unescaped(pos, '}')) return false;
  ++pos;
  // The last piece counts only when it is not empty: {5,} is {5}.
  const std::size_t total = count + (pieces[count].empty() ? 0 : 1);
  if (total < 1 || total > 2) return false;
  int counts[2];
  for (std::size_t i = 0; i < total; ++i) {
    if (pieces[i].empty() || !pieces[i].value(counts[i])) return false;
  }
  element.minCount = counts[0];
  element.maxCount = total == 2 ? counts[1] : counts[0];
  return element.minCount <= element.maxCount;
}

template <typename Text>
static bool readRepetition(const Text& text, std::size_t& pos, SequenceElement& element) {
  element.minCount = element.maxCount = 1;
  if (pos >= text.size() || !text.unescaped(pos, text.at(pos))) return true;
  switch (text.at(pos)) {
    case '?':
      element.minCount = 0;
      break;
    case '*':
      element.minCount = 0;
      element.maxCount = 2147483647;
      break;
    case '+':
      element.maxCount = 2147483647;
      break;
    case '{':
      return readBraces(text, ++pos, element);
    default:
      return true;
  }
  ++pos;
  return true;
}

template <typename Text>
static bool compileText(const Text& text, SequenceElement* elements, std::size_t& count) {
  if (text.size() == 0) return false;
  count = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    if (count == Sequence::kMaxElements) return false;
    SequenceElement& element = elements[count++];
    element = SequenceElement{{0, 0, 0, 0}, 1, 1};
    if (text.unescaped(pos, '[')) {
      ++pos;
      if (!readClass(text, pos, element)) return false;
    } else {
      char c;
      if (!readCharacter(text, pos, c)) return false;
      add(element, c);
    }
    if (!readRepetition(text, pos, element)) return false;
  }
  return true;
}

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
    if (element.maxCount <= 0) continue;
    // Counting beyond the larger count changes neither the test nor the advance.
    const auto limit = static_cast<std::size_t>(std::max(element.minCount, element.maxCount));
    std::size_t count = 0;
    while (count < limit && pos + count < s.size() && has(element, s[pos + count])) ++count;
    if (count < static_cast<std::size_t>(std::max(element.minCount, 0))) return false;
    pos += std::min(count, static_cast<std::size_t>(element.maxCount));
  }
  return pos == s.size();
}

}  // namespace korvane::detail
