// The texts of the pattern failures.
#ifndef KORVANE_PATTERNS_PATTERN_MESSAGES_H_
#define KORVANE_PATTERNS_PATTERN_MESSAGES_H_

namespace korvane::detail::messages {

// Followed by the part in double quotes.
constexpr char kIllegalPattern[] = "pattern: Illegal pattern (or part) ";
constexpr char kUnboundedGeneration[] =
    "pattern::next(random_t& rnd): can't process character '*' for generation";

}  // namespace korvane::detail::messages

#endif  // KORVANE_PATTERNS_PATTERN_MESSAGES_H_
