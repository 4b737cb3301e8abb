// The texts of the checker's command-line failures, one table.
#ifndef KORVANE_CHECKER_MESSAGES_H_
#define KORVANE_CHECKER_MESSAGES_H_

#include "kernel/message_table.h"

namespace korvane::detail {

enum class CheckerMessage { kUsage, kHelpHint, kInteractorUsage, kOutputNotWritable, kCount };

inline constexpr MessageRow<CheckerMessage> kCheckerMessages[] = {
    {CheckerMessage::kUsage,
     "Program must be run with the following arguments: "
     "<input-file> <output-file> <answer-file> [<report-file> [<-appes>]]"},
    // Follows the usage when the count of arguments is wrong.
    {CheckerMessage::kHelpHint, "\nUse \"--help\" to get help information"},
    {CheckerMessage::kInteractorUsage,
     "Program must be run with the following arguments: "
     "<input-file> <output-file> [<report-file> [<-appes>]]"},
    // Followed by the file's name in double quotes.
    {CheckerMessage::kOutputNotWritable, "Can not write to Output file "},
};
constexpr const auto& messageRows(CheckerMessage) { return kCheckerMessages; }

}  // namespace korvane::detail

#endif  // KORVANE_CHECKER_MESSAGES_H_
