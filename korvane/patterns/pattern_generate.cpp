// Generating a random text from a pattern tree: one pass down the chosen path; and from a
// pattern text, through the tree kept for it.
#include <korvane>

#include <cstddef>
#include <limits>

#include "patterns/messages.h"
#include "patterns/pattern_grammar.h"
#include "patterns/text_cache.h"
#include "random/steps.h"

namespace korvane::detail {

// A text drawn into a local buffer while it is short, as most texts drawn from a pattern are, and
// made a string once at the end; a longer one moves to the string and grows there.
class DrawnText {
 public:
  // Room for count more characters, count at least 1, which the caller then fills.
  char* room(std::size_t count) {
    if (text_.empty() && count < kShort - used_) {
      char* const at = short_ + used_;
      used_ += count;
      return at;
    }
    return roomInText(count);
  }
  std::string take() {
    if (text_.empty()) return shortString(short_, used_);
    return std::move(text_);
  }

 private:
  // The buffer of shortString; a text in it is always shorter.
  static constexpr std::size_t kShort = 16;
  KORVANE_DRAW_RARE char* roomInText(std::size_t count) {
    if (text_.empty()) text_.assign(short_, used_);
    const std::size_t at = text_.size();
    text_.resize(at + count);
    return &text_[at];
  }

  char short_[kShort] = {};
  std::size_t used_ = 0;
  std::string text_;  // the text once it is too long for short_, never empty then
};

// The count of a node with a positive bounded maxCount. No count, or more than a positive int
// holds, fails as next(0) does.
KORVANE_DRAW_INLINE int drawCount(const pattern& node, Steps& steps) {
  // One count, the commonest case, is still one draw, whose value below 1 is always 0.
  if (node.minCount == node.maxCount) {
    static_cast<void>(steps.bits());
    return node.minCount;
  }
  const long long span = static_cast<long long>(node.maxCount) - node.minCount + 1;
  if (span < 1 || span > std::numeric_limits<int>::max()) failBoundNotPositive();
  return node.minCount + steps.below(static_cast<int>(span));
}

// The bound of a node's characters, which a positive count draws from.
KORVANE_DRAW_INLINE FixedBound charactersBound(const pattern& node) {
  if (node.charSet.empty()) failBoundNotPositive();
  return lastBound(static_cast<int>(node.charSet.size()));
}

// One pass down the chosen path of the tree.
static std::string drawPath(const pattern& root, random_t& random) {
  DrawnText text;
  Steps steps(random);
  for (const pattern* node = &root;;) {
    if (node->maxCount == kUnboundedCount) failWith(textOf(PatternMessage::kUnboundedGeneration));
    if (node->maxCount > 0) {
      const int count = drawCount(*node, steps);
      if (count > 0) {
        // The bound first: an empty set fails before any room is made for its characters.
        const FixedBound bound = charactersBound(*node);
        const auto size = static_cast<std::size_t>(count);
        drawCharacters(text.room(size), size, node->charSet.data(), bound, steps);
      }
    }
    if (node->children.empty()) return text.take();
    const int choice = steps.below(static_cast<int>(node->children.size()));
    node = &node->children[static_cast<std::size_t>(choice)];
  }
}

// The text of both forms of next. One element alone, the commonest pattern, is its count and
// then its characters, drawn as randomString draws them; any other tree takes the path.
KORVANE_DRAW_INLINE std::string drawText(const pattern& root, random_t& random) {
  if (!root.children.empty() || root.maxCount <= 0 || root.maxCount == kUnboundedCount)
    return drawPath(root, random);
  // The bound is set up before the count is drawn, so that it is ready in registers when the
  // characters are; an empty set still fails only once a positive count needs it.
  const bool noCharacters = root.charSet.empty();
  const FixedBound bound = noCharacters ? FixedBound(1) : charactersBound(root);
  Steps steps(random);
  const int count = drawCount(root, steps);
  if (count <= 0) return {};
  if (noCharacters) failBoundNotPositive();
  return drawString(static_cast<std::size_t>(count), root.charSet.data(), bound, steps);
}

}  // namespace korvane::detail

std::string pattern::next(random_t& random) const {
  return korvane::detail::drawText(*this, random);
}

std::string pattern::next(std::string_view ptrn, random_t& random) {
  static korvane::detail::TextCache<pattern> trees;
  return korvane::detail::drawText(
      trees.get(ptrn, [](std::string_view text) { return pattern(std::string(text)); }), random);
}
