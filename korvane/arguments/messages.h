// The texts of the arguments' failures, one table; "{}" stands for a value.
#ifndef KORVANE_ARGUMENTS_MESSAGES_H_
#define KORVANE_ARGUMENTS_MESSAGES_H_

#include "kernel/message_table.h"

namespace korvane::detail {

enum class ArgumentMessage {
  kParameterGivenTwice,
  kParameterMissing,
  kParameterNeverRead,
  kParameterExpected,
  kParameterOutOfRange,
  kArgumentNeedsPath,
  kUnknownArgument,
  kConstraintsUnwritten,
  kPositionsUnwritten,
  kCount
};

inline constexpr MessageRow<ArgumentMessage> kArgumentMessages[] = {
    // The parameter's name.
    {ArgumentMessage::kParameterGivenTwice, "Parameter [name={}] is given twice"},
    {ArgumentMessage::kParameterMissing, "Parameter [name={}] is missing"},
    {ArgumentMessage::kParameterNeverRead, "Parameter [name={}] is given but never read"},
    // The name, the value as given, the type: "int32", "int64" or "double".
    {ArgumentMessage::kParameterExpected, "Parameter [name={}] equals to \"{}\", expected {}"},
    {ArgumentMessage::kParameterOutOfRange,
     "Parameter [name={}] equals to \"{}\", out of the {} range"},
    // The argument as given.
    {ArgumentMessage::kArgumentNeedsPath, "Argument {} needs a path"},
    {ArgumentMessage::kUnknownArgument, "Unknown argument \"{}\""},
    // The file's path.
    {ArgumentMessage::kConstraintsUnwritten, "Can not write to constraints file \"{}\""},
    {ArgumentMessage::kPositionsUnwritten, "Can not write to positions file \"{}\""},
};
constexpr const auto& messageRows(ArgumentMessage) { return kArgumentMessages; }

}  // namespace korvane::detail

#endif  // KORVANE_ARGUMENTS_MESSAGES_H_
