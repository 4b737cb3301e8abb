// The texts of the writer's failures.
#ifndef KORVANE_OUTPUT_MESSAGES_H_
#define KORVANE_OUTPUT_MESSAGES_H_

#include "kernel/message_table.h"

namespace korvane::detail {

// Pairs each failure of the writer with its text in a constant table; messageRows is chosen by the
// enum's type alone, ignores the value passed and returns the whole table.
enum class OutputMessage { kWriteFailed, kBadDecimals, kCount };

inline constexpr MessageRow<OutputMessage> kOutputMessages[] = {
    {OutputMessage::kWriteFailed, "writer_t: the output could not be written"},
    {OutputMessage::kBadDecimals, "fixedReal(value, decimals): decimals must lie in 0 .. 60"},
};
constexpr const auto& messageRows(OutputMessage) { return kOutputMessages; }

}  // namespace korvane::detail

#endif  // KORVANE_OUTPUT_MESSAGES_H_
