// The texts of the stream readers' failures, one table; "{}" stands for a value.
#ifndef KORVANE_STREAMS_MESSAGES_H_
#define KORVANE_STREAMS_MESSAGES_H_

#include "kernel/message_table.h"

namespace korvane::detail {

enum class StreamMessage {
  kTokenAtEnd,
  kTokenAtBlank,
  kExpectedLine,
  kExpectedEoln,
  kExpectedEof,
  kInt32AtEnd,
  kInt64AtEnd,
  kDoubleAtEnd,
  kExpectedInteger,
  kExpectedInt64,
  kExpectedInt32,
  kExpectedDouble,
  kOutOfRange,
  kNamedOutOfRange,
  kUnexpectedCharacter,
  kUnexpectedLineEnd,
  kResetStandardHandle,
  kFileNotFound,
  kNegativeCount,
  kExpectedFixed,
  kPosition,
  kCount
};

inline constexpr MessageRow<StreamMessage> kStreamMessages[] = {
    {StreamMessage::kTokenAtEnd, "Unexpected end of file - token expected"},
    {StreamMessage::kTokenAtBlank, "Unexpected white-space - token expected"},
    {StreamMessage::kExpectedLine, "Expected line"},
    {StreamMessage::kExpectedEoln, "Expected EOLN"},
    {StreamMessage::kExpectedEof, "Expected EOF"},
    {StreamMessage::kInt32AtEnd, "Unexpected end of file - int32 expected"},
    {StreamMessage::kInt64AtEnd, "Unexpected end of file - int64 expected"},
    {StreamMessage::kDoubleAtEnd, "Unexpected end of file - double expected"},
    // The token as read.
    {StreamMessage::kExpectedInteger, "Expected integer, but \"{}\" found"},
    {StreamMessage::kExpectedInt64, "Expected int64, but \"{}\" found"},
    {StreamMessage::kExpectedInt32, "Expected int32, but \"{}\" found"},
    {StreamMessage::kExpectedDouble, "Expected double, but \"{}\" found"},
    // "Integer" or "Double", the value, the bounds; the named form with the name second.
    {StreamMessage::kOutOfRange, "{} {} violates the range [{}, {}]"},
    {StreamMessage::kNamedOutOfRange,
     "{} parameter [name={}] equals to {}, violates the range [{}, {}]"},
    // The character found, or the code of a line feed or carriage return; the one expected.
    {StreamMessage::kUnexpectedCharacter, "Unexpected character '{}', but '{}' expected"},
    {StreamMessage::kUnexpectedLineEnd, "Unexpected character #{}, but '{}' expected"},
    {StreamMessage::kResetStandardHandle, "Can't reset standard handle"},
    {StreamMessage::kFileNotFound, "File not found: \"{}\""},
    // The vector read, as "readInts".
    {StreamMessage::kNegativeCount, "{}(n, ...): n is negative"},
    // The least and the most decimals, the token as read.
    {StreamMessage::kExpectedFixed,
     "Expected fixed-point real with {} to {} decimals, but \"{}\" found"},
    // The stream's name, line, column and offset, the escaped excerpts before and after.
    {StreamMessage::kPosition, "{}:{}:{}: offset {}: \"{}\" here \"{}\""},
};
constexpr const auto& messageRows(StreamMessage) { return kStreamMessages; }

}  // namespace korvane::detail

#endif  // KORVANE_STREAMS_MESSAGES_H_
