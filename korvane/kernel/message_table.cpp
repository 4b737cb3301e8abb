// The values put into the message tables' texts.
#include "kernel/message_table.h"

namespace korvane::detail {

std::string fill(std::string_view text, std::initializer_list<std::string_view> values) {
  std::string result;
  auto value = values.begin();
  for (std::size_t slot; value != values.end() && (slot = text.find("{}")) != text.npos; ++value) {
    result.append(text, 0, slot).append(*value);
    text.remove_prefix(slot + 2);
  }
  return result.append(text);
}

}  // namespace korvane::detail
