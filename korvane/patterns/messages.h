// The texts of the pattern failures, one table; "{}" stands for a value.
#ifndef KORVANE_PATTERNS_MESSAGES_H_
#define KORVANE_PATTERNS_MESSAGES_H_

#include "kernel/message_table.h"

namespace korvane::detail {

enum class PatternMessage {
  kIllegalPattern,
  kUnboundedGeneration,
  kMismatch,
  kNamedMismatch,
  kCount
};

inline constexpr MessageRow<PatternMessage> kPatternMessages[] = {
    // The illegal part.
    {PatternMessage::kIllegalPattern, "pattern: Illegal pattern (or part) \"{}\""},
    {PatternMessage::kUnboundedGeneration,
     "pattern::next(random_t& rnd): can't process character '*' for generation"},
    // "Line" or "Token", the value read (shortened), the pattern.
    {PatternMessage::kMismatch, "{} \"{}\" doesn't correspond to pattern \"{}\""},
    // "Line" or "Token parameter", the name, the value read (shortened), the pattern.
    {PatternMessage::kNamedMismatch,
     "{} [name={}] equals to \"{}\", doesn't correspond to pattern \"{}\""},
};
constexpr const auto& messageRows(PatternMessage) { return kPatternMessages; }

}  // namespace korvane::detail

#endif  // KORVANE_PATTERNS_MESSAGES_H_
