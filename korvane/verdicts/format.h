// printf-style formatting into the scratch buffer, and the message tables of the subsystems.
#ifndef KORVANE_VERDICTS_FORMAT_H_
#define KORVANE_VERDICTS_FORMAT_H_

#include <korvane>

#include <cstdarg>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace korvane::detail {

// The scratch buffer's size, the terminating zero byte included.
constexpr std::size_t kFormatBufferSize = std::size_t{2} << 20;
// The longest message shown whole: what the scratch buffer holds before its terminating zero.
constexpr std::size_t kMessageLimit = kFormatBufferSize - 1;

// The arguments formatted by the format, cut as cutMessage cuts. Marked as a vprintf form, so
// that clang checks its callers' formats rather than flag the one it passes on.
std::string formatList(const char* format, std::va_list arguments) KORVANE_PRINTF(1, 0);

// A message as it is shown. Up to kMessageLimit bytes it is the text unchanged; a longer one is
// cut to exactly kMessageLimit bytes: its beginning, then the mark "... [N bytes cut]", N being
// the number of bytes left out. `missing` counts bytes of the message that are not in the text
// (a token too long to keep); the text must hold every byte before the cut.
std::string cutMessage(std::string_view text, unsigned long long missing = 0);

// A row of a subsystem's message table: the message and its text, in which each "{}" stands for
// a value filled in by fill().
template <typename Id>
struct MessageRow {
  Id id;
  const char* text;
};

// Whether the table holds one row for each message up to Id::kCount, in the order of the ids, so
// that a message's text is the row at its index.
template <typename Id, std::size_t kRows>
constexpr bool indexedById(const MessageRow<Id> (&rows)[kRows]) {
  if (kRows != static_cast<std::size_t>(Id::kCount)) return false;
  for (std::size_t i = 0; i < kRows; ++i) {
    if (static_cast<std::size_t>(rows[i].id) != i) return false;
  }
  return true;
}

// The text with each "{}" replaced by the next value, taken as bytes (a zero byte included).
std::string fill(std::string_view text, std::initializer_list<std::string_view> values);

}  // namespace korvane::detail

#endif  // KORVANE_VERDICTS_FORMAT_H_
