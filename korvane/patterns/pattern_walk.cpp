// Copying, destroying, matching and generating over a pattern tree. A sequence is a chain as
// deep as it is long, so each of these walks the tree in a loop with its own heap stack, never
// by recursion.
#include <korvane>

#include <algorithm>
#include <cstddef>
#include <utility>

#include "patterns/pattern_messages.h"

namespace korvane::detail {

constexpr int kUnbounded = 2147483647;

static bool contains(const std::vector<char>& charSet, char c) {
  if (charSet.size() == 1) return charSet[0] == c;
  return std::binary_search(charSet.begin(), charSet.end(), c, [](char a, char b) {
    return static_cast<signed char>(a) < static_cast<signed char>(b);
  });
}

}  // namespace korvane::detail

pattern::pattern(const pattern& other)
    : charSet(other.charSet), minCount(other.minCount), maxCount(other.maxCount) {
  std::vector<std::pair<const pattern*, pattern*>> pending{{&other, this}};
  while (!pending.empty()) {
    const auto [from, to] = pending.back();
    pending.pop_back();
    to->children.reserve(from->children.size());
    for (const pattern& child : from->children) {
      pattern node;
      node.charSet = child.charSet;
      node.minCount = child.minCount;
      node.maxCount = child.maxCount;
      to->children.push_back(std::move(node));
    }
    for (std::size_t i = 0; i < from->children.size(); ++i) {
      pending.emplace_back(&from->children[i], &to->children[i]);
    }
  }
}

pattern& pattern::operator=(const pattern& other) {
  if (this != &other) *this = pattern(other);
  return *this;
}

// The node is taken out first, as it may live in the tree that the assignment replaces.
pattern& pattern::operator=(pattern&& other) noexcept {
  pattern taken(std::move(other));
  children.swap(taken.children);
  charSet.swap(taken.charSet);
  minCount = taken.minCount;
  maxCount = taken.maxCount;
  return *this;
}

// Each node taken from the list hands its children to the list before it goes, so the nodes
// destroyed on the way have no children left and the destructor never recurses.
pattern::~pattern() {
  if (children.empty()) return;
  std::vector<pattern> pending = std::move(children);
  children.clear();
  while (!pending.empty()) {
    pattern node = std::move(pending.back());
    pending.pop_back();
    for (pattern& child : node.children) pending.push_back(std::move(child));
    node.children.clear();
  }
}

bool pattern::matches(const std::string& s) const { return matches(s, 0); }

// A node with one child passes on to it directly; only a node with alternatives left to try is
// remembered, with the position to try them at.
bool pattern::matches(const std::string& s, std::size_t pos) const {
  struct Choice {
    const pattern* node;
    std::size_t pos;
    std::size_t next;
  };
  std::vector<Choice> choices;
  const pattern* node = this;
  for (;;) {
    bool fits = true;
    if (node->maxCount > 0) {
      // Counting beyond the larger count changes neither the test nor the advance.
      const auto limit = static_cast<std::size_t>(std::max(node->minCount, node->maxCount));
      std::size_t count = 0;
      while (count < limit && pos + count < s.size() &&
             korvane::detail::contains(node->charSet, s[pos + count])) {
        ++count;
      }
      if (count < static_cast<std::size_t>(std::max(node->minCount, 0))) {
        fits = false;
      } else {
        pos += std::min(count, static_cast<std::size_t>(node->maxCount));
      }
    }
    if (fits) {
      if (node->children.empty()) {
        if (pos == s.size()) return true;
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

std::string pattern::next(random_t& random) const {
  std::string result;
  for (const pattern* node = this;;) {
    if (node->maxCount == korvane::detail::kUnbounded)
      failWith(korvane::detail::messages::kUnboundedGeneration);
    if (node->maxCount > 0) {
      // More counts than a positive int holds fail as next(0) does.
      const long long span = static_cast<long long>(node->maxCount) - node->minCount + 1;
      const int count =
          node->minCount +
          random.next(span > korvane::detail::kUnbounded ? 0 : static_cast<int>(span));
      const int size = static_cast<int>(node->charSet.size());
      for (int i = 0; i < count; ++i)
        result += node->charSet[static_cast<std::size_t>(random.next(size))];
    }
    if (node->children.empty()) return result;
    const int choice = random.next(static_cast<int>(node->children.size()));
    node = &node->children[static_cast<std::size_t>(choice)];
  }
}
