// The element grammar of the pattern language, shared by the tree parser and the compiled
// sequence form.
#ifndef KORVANE_PATTERNS_PATTERN_GRAMMAR_H_
#define KORVANE_PATTERNS_PATTERN_GRAMMAR_H_

namespace korvane::detail {

// The maxCount of "*", "+" and of an explicit upper count of the largest int: no bound.
constexpr int kUnboundedCount = 2147483647;

}  // namespace korvane::detail

#endif  // KORVANE_PATTERNS_PATTERN_GRAMMAR_H_
