// The texts of the ending, one table; "{}" stands for a value.
#ifndef KORVANE_VERDICTS_MESSAGES_H_
#define KORVANE_VERDICTS_MESSAGES_H_

#include "kernel/message_table.h"

namespace korvane::detail {

enum class VerdictMessage {
  kNamedStream,
  kExtraOutput,
  kUnknownCode,
  kReportNotWritten,
  kSeeReport,
  kCutMark,
  kCount
};

inline constexpr MessageRow<VerdictMessage> kVerdictMessages[] = {
    // The message and the name of the stream it was found in.
    {VerdictMessage::kNamedStream, "{} ({})"},
    {VerdictMessage::kExtraOutput, "Extra information in the output file"},
    {VerdictMessage::kUnknownCode, "What is the code ??? "},
    {VerdictMessage::kReportNotWritten, "Can not write to Result file"},
    {VerdictMessage::kSeeReport, "See file to check exit message\n"},
    // The number of bytes left out of a message too long to show.
    {VerdictMessage::kCutMark, "... [{} bytes cut]"},
};
constexpr const auto& messageRows(VerdictMessage) { return kVerdictMessages; }

}  // namespace korvane::detail

#endif  // KORVANE_VERDICTS_MESSAGES_H_
