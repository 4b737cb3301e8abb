// Copying and destroying a pattern tree. A sequence is a chain as deep as it is long, so both walk
// the tree in a loop with their own heap stack, never by recursion.
#include <korvane>

#include <cstddef>
#include <utility>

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
