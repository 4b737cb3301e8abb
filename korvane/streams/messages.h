// The texts of the stream readers' failures.
#ifndef KORVANE_STREAMS_MESSAGES_H_
#define KORVANE_STREAMS_MESSAGES_H_

namespace korvane::detail::messages {

constexpr char kTokenAtEnd[] = "Unexpected end of file - token expected";
constexpr char kTokenAtBlank[] = "Unexpected white-space - token expected";
constexpr char kExpectedLine[] = "Expected line";
constexpr char kExpectedEoln[] = "Expected EOLN";
constexpr char kExpectedEof[] = "Expected EOF";
constexpr char kInt32AtEnd[] = "Unexpected end of file - int32 expected";
constexpr char kInt64AtEnd[] = "Unexpected end of file - int64 expected";
constexpr char kDoubleAtEnd[] = "Unexpected end of file - double expected";

// Prefixes of "<prefix>\"<text>\" found".
constexpr char kExpectedInteger[] = "Expected integer, but ";
constexpr char kExpectedInt64[] = "Expected int64, but ";
constexpr char kExpectedInt32[] = "Expected int32, but ";
constexpr char kExpectedDouble[] = "Expected double, but ";

}  // namespace korvane::detail::messages

#endif  // KORVANE_STREAMS_MESSAGES_H_
