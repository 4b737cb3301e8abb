// Generating a random text from a pattern tree: one pass down the chosen path; and from a
// pattern text, through the tree kept for it.
#include <korvane>

#include <cstddef>
#include <limits>

#include "patterns/messages.h"
#include "patterns/pattern_grammar.h"
#include "patterns/text_cache.h"

std::string pattern::next(random_t& random) const {
  std::string result;
  for (const pattern* node = this;;) {
    if (node->maxCount == korvane::detail::kUnboundedCount)
      failWith(textOf(korvane::detail::PatternMessage::kUnboundedGeneration));
    if (node->maxCount > 0) {
      // More counts than a positive int holds fail as next(0) does.
      const long long span = static_cast<long long>(node->maxCount) - node->minCount + 1;
      const int count =
          node->minCount +
          random.next(span > std::numeric_limits<int>::max() ? 0 : static_cast<int>(span));
      const int size = static_cast<int>(node->charSet.size());
      for (int i = 0; i < count; ++i)
        result += node->charSet[static_cast<std::size_t>(random.next(size))];
    }
    if (node->children.empty()) return result;
    const int choice = random.next(static_cast<int>(node->children.size()));
    node = &node->children[static_cast<std::size_t>(choice)];
  }
}

std::string pattern::next(std::string_view ptrn, random_t& random) {
  static korvane::detail::TextCache<pattern> trees;
  return trees.get(ptrn, [](std::string_view text) { return pattern(std::string(text)); })
      .next(random);
}
