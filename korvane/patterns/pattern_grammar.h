// The grammar of one pattern element, shared by the tree parser (pattern_parse.cpp) and the
// compiled sequence form (sequence.cpp), and the greedy run that matching makes of an element.
//
// The readers work on a Text, one node's part, with positions up to text.end():
//   text.end()            one past the part's last position;
//   text.at(i)            the character at i, for i < end();
//   text.unescaped(i, c)  whether i < end(), the character at i is c and an even run of
//                         backslashes stands right before it.
// A class's characters go to a Sink:
//   sink.add(c)                   one character;
//   sink.addRange(low, high)      the characters low..high in increasing signed 8-bit order,
//                                 low <= high as signed values;
//   sink.finish(negated)          the element is complete; negated for a "[^" class.
// Every reader returns false where the text is illegal, leaving the message to the caller.
#ifndef KORVANE_PATTERNS_PATTERN_GRAMMAR_H_
#define KORVANE_PATTERNS_PATTERN_GRAMMAR_H_

#include <algorithm>
#include <cstddef>
#include <limits>
#include <string_view>

#include "kernel/chars.h"

namespace korvane::detail {

// The maxCount of "*", "+" and of an explicit upper count of the largest int: no bound.
constexpr int kUnboundedCount = std::numeric_limits<int>::max();

// Calls keep(c, escaped) for each character of the text in order, escaped telling whether an odd
// run of backslashes stands right before it. With dropBlanks, a space after an even run is
// skipped: it joins two runs of which the first is even, so the parity of every other position is
// that of the text without it. Stops with false as soon as keep returns false.
template <typename Keep>
bool forEachCharacter(std::string_view text, bool dropBlanks, Keep keep) {
  bool odd = false;
  for (const char c : text) {
    if (dropBlanks && c == ' ' && !odd) continue;
    if (!keep(c, odd)) return false;
    odd = c == '\\' && !odd;
  }
  return true;
}

// One character at pos, a backslash escaping the next; false for a backslash with nothing after
// it in the part.
template <typename Text>
bool readCharacter(const Text& text, std::size_t& pos, char& c) {
  if (pos >= text.end()) return false;
  if (text.at(pos) != '\\') {
    c = text.at(pos++);
    return true;
  }
  if (pos + 1 >= text.end()) return false;
  c = text.at(pos + 1);
  pos += 2;
  return true;
}

// The list of a class, from just past its "[" to past its "]".
template <typename Text, typename Sink>
bool readClass(const Text& text, std::size_t& pos, Sink& sink) {
  const bool negated = text.unescaped(pos, '^');
  int pending = 0;  // the character waiting to be added or to start a range; 0 is none
  while (pos < text.end() && !text.unescaped(pos, ']')) {
    char c;
    if (pending != 0 && text.unescaped(pos, '-')) {
      if (pos + 2 == text.end()) {
        // The second-to-last character of the whole part is a literal hyphen.
        sink.add(static_cast<char>(pending));
        pending = '-';
        ++pos;
        continue;
      }
      ++pos;
      if (!readCharacter(text, pos, c)) return false;
      const int upper = static_cast<signed char>(c);
      if (pending > upper) return false;
      sink.addRange(pending, upper);
      pending = 0;
    } else {
      if (pending != 0) sink.add(static_cast<char>(pending));
      if (!readCharacter(text, pos, c)) return false;
      pending = static_cast<signed char>(c);
    }
  }
  if (pending != 0) sink.add(static_cast<char>(pending));
  if (!text.unescaped(pos, ']')) return false;
  ++pos;
  sink.finish(negated);
  return true;
}

// The characters of the element at pos, a single one or a class; moves pos past it.
template <typename Text, typename Sink>
bool readCharSet(const Text& text, std::size_t& pos, Sink& sink) {
  if (pos >= text.end()) return false;
  if (text.unescaped(pos, '[')) return readClass(text, ++pos, sink);
  char c;
  if (!readCharacter(text, pos, c)) return false;
  sink.add(c);
  sink.finish(false);
  return true;
}

// What the "%d" conversion reads from a piece of a brace group, fed one character at a time:
// white space, an optional sign and at least one digit, whatever follows them ignored. A value
// outside 32 bits is refused.
class CountPiece {
 public:
  void feed(char c) {
    ++length_;
    switch (state_) {
      case State::kSpace:
        if (isScanSpace(c)) return;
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
        // Capped past the 32-bit range, so that a long run of digits cannot overflow.
        magnitude_ = std::min(magnitude_ * 10 + (c - '0'), kBeyondInt);
        state_ = State::kDigits;
        return;
      case State::kRest:
      case State::kInvalid:
        return;
    }
  }
  bool empty() const { return length_ == 0; }
  // The value, when the piece is one that a count can be read from.
  bool value(int& out) const {
    if (state_ != State::kDigits && state_ != State::kRest) return false;
    const long long result = negative_ ? -magnitude_ : magnitude_;
    if (result < std::numeric_limits<int>::min() || result > std::numeric_limits<int>::max()) {
      return false;
    }
    out = static_cast<int>(result);
    return true;
  }

 private:
  // A magnitude beyond either end of int.
  static constexpr long long kBeyondInt =
      -static_cast<long long>(std::numeric_limits<int>::min()) + 1;
  enum class State { kSpace, kSign, kDigits, kRest, kInvalid };
  State state_ = State::kSpace;
  bool negative_ = false;
  long long magnitude_ = 0;
  std::size_t length_ = 0;
};

// A brace group from just past its "{": one or two counts, the pieces split at unescaped commas.
template <typename Text>
bool readBraces(const Text& text, std::size_t& pos, int& minCount, int& maxCount) {
  CountPiece pieces[3];
  std::size_t closed = 0;  // the pieces ended by a comma
  while (pos < text.end() && !text.unescaped(pos, '}')) {
    char c = text.at(pos++);
    if (c == '\\') {
      // A backslash puts the next character into the piece as it is.
      if (pos >= text.end()) return false;
      c = text.at(pos++);
    } else if (c == ',') {
      if (++closed > 2) return false;
      continue;
    }
    pieces[closed].feed(c);
  }
  if (!text.unescaped(pos, '}')) return false;
  ++pos;
  // The last piece counts only when it is not empty: {5,} is {5}.
  const std::size_t total = closed + (pieces[closed].empty() ? 0 : 1);
  if (total < 1 || total > 2) return false;
  int counts[2];
  for (std::size_t i = 0; i < total; ++i) {
    if (pieces[i].empty() || !pieces[i].value(counts[i])) return false;
  }
  minCount = counts[0];
  maxCount = counts[total - 1];
  return minCount <= maxCount;
}

// The optional repetition at pos: both counts 1 without one.
template <typename Text>
bool readRepetition(const Text& text, std::size_t& pos, int& minCount, int& maxCount) {
  minCount = maxCount = 1;
  if (pos >= text.end() || !text.unescaped(pos, text.at(pos))) return true;
  switch (text.at(pos)) {
    case '?':
      minCount = 0;
      break;
    case '*':
      minCount = 0;
      maxCount = kUnboundedCount;
      break;
    case '+':
      maxCount = kUnboundedCount;
      break;
    case '{':
      return readBraces(text, ++pos, minCount, maxCount);
    default:
      return true;
  }
  ++pos;
  return true;
}

// How the counts of an element with a positive maxCount bound its greedy run in matching.
struct RunBounds {
  std::size_t least;  // a shorter run is no match
  std::size_t limit;  // counting beyond changes neither the test nor the advance
  std::size_t most;   // the advance, at the most
};

constexpr RunBounds runBounds(int minCount, int maxCount) {
  return {static_cast<std::size_t>(std::max(minCount, 0)),
          static_cast<std::size_t>(std::max(minCount, maxCount)),
          static_cast<std::size_t>(maxCount)};
}

// The greedy run of one element from pos, in a text that ends at end: the characters that
// holds(c) accepts, stopping at the first other one; shorter than bounds.least is no match, else
// pos advances by at most bounds.most. (An element whose maxCount is 0 or less takes nothing and
// checks nothing, so it has no run.)
template <typename Holds>
bool takeRun(const char*& pos, const char* end, const RunBounds& bounds, Holds holds) {
  const char* const stop =
      static_cast<std::size_t>(end - pos) > bounds.limit ? pos + bounds.limit : end;
  const char* run = pos;
  // Four at a time first: the runs of the pattern-checked reads are whole tokens.
  while (stop - run >= 4 && holds(run[0]) && holds(run[1]) && holds(run[2]) && holds(run[3])) {
    run += 4;
  }
  while (run != stop && holds(*run)) ++run;
  const auto count = static_cast<std::size_t>(run - pos);
  if (count < bounds.least) return false;
  pos += std::min(count, bounds.most);
  return true;
}

}  // namespace korvane::detail

#endif  // KORVANE_PATTERNS_PATTERN_GRAMMAR_H_
