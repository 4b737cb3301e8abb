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

// A text built in a local buffer, spilt into the string only when the buffer fills: most texts
// drawn from a pattern are short, and then the string is made once, from the buffer.
class DrawnText {
 public:
  // Room for count more characters, at most kChunk of them.
  char* room(std::size_t& count) {
    if (used_ == kChunk) spill();
    if (count > kChunk - used_) count = kChunk - used_;
    return chunk_ + used_;
  }
  void added(std::size_t count) { used_ += count; }
  std::string take() {
    if (text_.empty()) return used_ < 16 ? shortString(chunk_, used_) : std::string(chunk_, used_);
    spill();
    return std::move(text_);
  }

 private:
  static constexpr std::size_t kChunk = 64;
  void spill() {
    text_.append(chunk_, used_);
    used_ = 0;
  }

  char chunk_[kChunk] = {};
  std::size_t used_ = 0;
  std::string text_;
};

// count characters of the node's set, drawn one after another.
KORVANE_DRAW_INLINE static void drawRun(const pattern& node, int count, Steps& steps,
                                        DrawnText& text) {
  if (node.charSet.empty()) failBoundNotPositive();
  const FixedBound bound = lastBound(static_cast<int>(node.charSet.size()));
  for (auto left = static_cast<std::size_t>(count); left != 0;) {
    std::size_t part = left;
    char* const out = text.room(part);
    drawCharacters(out, part, node.charSet.data(), bound, steps);
    text.added(part);
    left -= part;
  }
}

}  // namespace korvane::detail

std::string pattern::next(random_t& random) const {
  korvane::detail::DrawnText text;
  korvane::detail::Steps steps(random);
  for (const pattern* node = this;;) {
    if (node->maxCount == korvane::detail::kUnboundedCount)
      failWith(textOf(korvane::detail::PatternMessage::kUnboundedGeneration));
    if (node->maxCount > 0) {
      // No count, or more than a positive int holds, fails as next(0) does.
      const long long span = static_cast<long long>(node->maxCount) - node->minCount + 1;
      if (span < 1 || span > std::numeric_limits<int>::max())
        korvane::detail::failBoundNotPositive();
      const int count = node->minCount + steps.below(static_cast<int>(span));
      if (count > 0) korvane::detail::drawRun(*node, count, steps, text);
    }
    if (node->children.empty()) return text.take();
    const int choice = steps.below(static_cast<int>(node->children.size()));
    node = &node->children[static_cast<std::size_t>(choice)];
  }
}

std::string pattern::next(std::string_view ptrn, random_t& random) {
  static korvane::detail::TextCache<pattern> trees;
  return trees.get(ptrn, [](std::string_view text) { return pattern(std::string(text)); })
      .next(random);
}
