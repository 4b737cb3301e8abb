// Values built from pattern texts, kept by their text, so that a loop naming one pattern on every
// call builds it once.
#ifndef KORVANE_PATTERNS_TEXT_CACHE_H_
#define KORVANE_PATTERNS_TEXT_CACHE_H_

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace korvane::detail {

// Whether two texts are equal. The short ones, which patterns mostly are, compare a word at a
// time with no call.
inline bool sameText(std::string_view a, std::string_view b) {
  const std::size_t n = a.size();
  if (n != b.size()) return false;
  if (n > 16) return std::memcmp(a.data(), b.data(), n) == 0;
  if (n >= 8) {
    std::uint64_t words[4];
    std::memcpy(&words[0], a.data(), 8);
    std::memcpy(&words[1], a.data() + n - 8, 8);
    std::memcpy(&words[2], b.data(), 8);
    std::memcpy(&words[3], b.data() + n - 8, 8);
    return words[0] == words[2] && words[1] == words[3];
  }
  for (std::size_t i = 0; i < n; ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

// The values of the last kSlots texts built. Bounded: a new text takes the slot of the oldest.
template <typename Value>
class TextCache {
 public:
  static constexpr std::size_t kSlots = 16;

  // The value of the text: the one kept, or make(text) kept from now on. A make that ends the
  // process (an illegal text) keeps nothing, so the next call with that text ends the same way.
  template <typename Make>
  const Value& get(std::string_view text, Make make) {
    if (last_->value && sameText(last_->text, text)) return *last_->value;
    return find(text, make);
  }

 private:
  struct Slot {
    std::string text;
    std::optional<Value> value;
  };

  template <typename Make>
  const Value& find(std::string_view text, Make make) {
    for (std::size_t i = 0; i < kSlots; ++i) {
      if (slots_[i].value && sameText(slots_[i].text, text)) {
        last_ = &slots_[i];
        return *slots_[i].value;
      }
    }
    Value value = make(text);
    Slot& slot = slots_[oldest_];
    slot.value.reset();
    slot.text.assign(text.data(), text.size());
    slot.value.emplace(std::move(value));
    last_ = &slot;
    oldest_ = (oldest_ + 1) % kSlots;
    return *slot.value;
  }

  Slot slots_[kSlots];
  Slot* last_ = slots_;     // the slot found last
  std::size_t oldest_ = 0;  // the slot the next new text takes
};

}  // namespace korvane::detail

#endif  // KORVANE_PATTERNS_TEXT_CACHE_H_
