// Matching a text against a pattern tree, in a loop with its own stack of untried alternatives,
// never by recursion: a sequence is a chain as deep as it is long.
#include <korvane>

#include <algorithm>
#include <cstddef>

#include "patterns/pattern_grammar.h"

namespace korvane::detail {

// Whether the sorted list holds c. A class of consecutive characters, the usual kind, holds c at
// the distance of c from its first character, which is tried before the binary search.
static bool charSetHolds(const std::vector<char>& charSet, char c) {
  if (charSet.empty()) return false;
  const int offset = static_cast<signed char>(c) - static_cast<signed char>(charSet.front());
  if (offset >= 0 && static_cast<std::size_t>(offset) < charSet.size() &&
      charSet[static_cast<std::size_t>(offset)] == c) {
    return true;
  }
  return std::binary_search(charSet.begin(), charSet.end(), c, [](char a, char b) {
    return static_cast<signed char>(a) < static_cast<signed char>(b);
  });
}

// A node whose alternatives are not all tried yet, and the position to try them at.
struct MatchChoice {
  const pattern* node;
  const char* pos;
  std::size_t next;  // the alternative to try next
};

// The untried alternatives of one match: the first few on the stack, so that a pattern with few
// alternatives at a time allocates nothing.
class MatchChoices {
 public:
  bool empty() const { return size_ == 0; }
  void push(const MatchChoice& choice) {
    if (size_ < kNear) {
      near_[size_] = choice;
    } else {
      far_.push_back(choice);
    }
    ++size_;
  }
  MatchChoice& back() { return size_ <= kNear ? near_[size_ - 1] : far_.back(); }
  void pop() {
    if (size_ > kNear) far_.pop_back();
    --size_;
  }

 private:
  static constexpr std::size_t kNear = 8;
  MatchChoice near_[kNear];
  std::vector<MatchChoice> far_;
  std::size_t size_ = 0;
};

}  // namespace korvane::detail

bool pattern::matches(const std::string& s) const { return matches(s, 0); }

// A node with one child passes on to it directly; only a node with alternatives left to try is
// remembered, with the position to try them at. A match ends where s ends, and a node never moves
// back, so a start past the end matches nothing.
bool pattern::matches(const std::string& s, std::size_t start) const {
  if (start > s.size()) return false;
  korvane::detail::MatchChoices choices;
  const char* const end = s.data() + s.size();
  const char* pos = s.data() + start;
  const pattern* node = this;
  for (;;) {
    const bool fits =
        node->maxCount <= 0 ||
        korvane::detail::takeRun(
            pos, end, korvane::detail::runBounds(node->minCount, node->maxCount),
            [node](char c) { return korvane::detail::charSetHolds(node->charSet, c); });
    if (fits) {
      if (node->children.empty()) {
        if (pos == end) return true;
      } else {
        if (node->children.size() > 1) choices.push({node, pos, 1});
        node = &node->children[0];
        continue;
      }
    }
    // This way failed: the next untried alternative, or false when none is left.
    for (;;) {
      if (choices.empty()) return false;
      korvane::detail::MatchChoice& choice = choices.back();
      if (choice.next < choice.node->children.size()) {
        node = &choice.node->children[choice.next++];
        pos = choice.pos;
        break;
      }
      choices.pop();
    }
  }
}
