// The message tables of the subsystems. A subsystem names its messages by an enum ending in
// kCount and keeps their texts in one table, a row for each id in the order of the ids; beside
// the table, `constexpr const auto& messageRows(Id) { return table; }` hands it to textOf. In a
// text, each "{}" stands for a value filled in by fill().
#ifndef KORVANE_KERNEL_MESSAGE_TABLE_H_
#define KORVANE_KERNEL_MESSAGE_TABLE_H_

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace korvane::detail {

// A row of a message table: the message and its text.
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

// The text of a message, from the table that messageRows gives for its enum, which is checked
// against the enum wherever a text of it is taken.
template <typename Id>
constexpr const char* textOf(Id id) {
  static_assert(indexedById(messageRows(Id::kCount)), "one row for each id, in the ids' order");
  return messageRows(id)[static_cast<std::size_t>(id)].text;
}

// The text with each "{}" replaced by the next value, taken as bytes (a zero byte included).
std::string fill(std::string_view text, std::initializer_list<std::string_view> values);

}  // namespace korvane::detail

#endif  // KORVANE_KERNEL_MESSAGE_TABLE_H_
