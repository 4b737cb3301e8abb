// Matching a text against a pattern tree, in a loop with its own stack of untried alternatives,
// never by recursion: a sequence is a chain as deep as it is long.
#include <korvane>

#include <algorithm>
#include <cstddef>

#include "patterns/pattern_grammar.h"

namespace korvane::detail {

bool charSetHolds(const std::vector<char>& charSet, char c) {
  if (charSet.size() == 1) return charSet[0] == c;
  return std::binary_search(charSet.begin(), charSet.end(), c, [](char a, char b) {
    return static_cast<signed char>(a) < static_cast<signed char>(b);
  });
}

}  // namespace korvane::detail

bool pattern::matches(const std::string& s) const { return matches(s, 0); }

// A node with one child passes on to it directly; only a node with alternatives left to try is
// remembered, with the position to try them at. A match ends where s ends, and a node never moves
// back, so a start past the end matches nothing.
bool pattern::matches(const std::string& s, std::size_t start) const {
  if (start > s.size()) return false;
  struct Choice {
    const pattern* node;
    const char* pos;
    std::size_t next;
  };
  std::vector<Choice> choices;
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
        if (node->children.size() > 1) choices.push_back({node, pos, 1});
        node = &node->children[0];
        continue;
      }
    }
    // This way failed: the next untried alternative, or false when none is left.
    for (;;) {
      if (choices.empty()) return false;
      Choice& choice = choices.back();
      if (choice.next < choice.node->children.size()) {
        node = &choice.node->children[choice.next++];
        pos = choice.pos;
        break;
      }
      choices.pop_back();
    }
  }
}
