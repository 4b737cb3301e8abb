// The texts of the pattern and random-number failures.
#ifndef KORVANE_PATTERNS_PATTERN_MESSAGES_H_
#define KORVANE_PATTERNS_PATTERN_MESSAGES_H_

namespace korvane::detail::messages {

constexpr char kBoundNotPositive[] = "random_t::next(int n): n must be positive";
// Followed by the part in double quotes.
constexpr char kIllegalPattern[] = "pattern: Illegal pattern (or part) ";
constexpr char kUnboundedGeneration[] =
    "pattern::next(random_t& rnd): can't process character '*' for generation";

}  // namespace korvane::detail::messages

#endif  // KORVANE_PATTERNS_PATTERN_MESSAGES_H_
