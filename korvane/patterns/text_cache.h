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

// Whether the n bytes at a and at b are equal. The short texts, which patterns mostly are,
// compare a word at a time with no call.
inline bool sameBytes(const char* a, const char* b, std::size_t n) {
  if (n > 16) return std::memcmp(a, b, n) == 0;
  if (n >= 8) {
    std::uint64_t words[4];
    std::memcpy(&words[0], a, 8);
    std::memcpy(&words[1], a + n - 8, 8);
    std::memcpy(&words[2], b, 8);
    std::memcpy(&words[3], b + n - 8, 8);
    return words[0] == words[2] && words[1] == words[3];
  }
  for (std::size_t i = 0; i < n; ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

// Whether two texts are equal.
inline bool sameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && sameBytes(a.data(), b.data(), a.size());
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
    if (text.size() == lastSize_ && sameBytes(last_->text.data(), text.data(), text.size()))
      return *last_->value;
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
        lastSize_ = text.size();
        return *slots_[i].value;
      }
    }
    Value value = make(text);
    Slot& slot = slots_[oldest_];
    // Until the slot holds its new value, no text is found as the last one.
    lastSize_ = kNoText;
    slot.value.reset();
    slot.text.assign(text.data(), text.size());
    slot.value.emplace(std::move(value));
    last_ = &slot;
    lastSize_ = text.size();
    oldest_ = (oldest_ + 1) % kSlots;
    return *slot.value;
  }

  // No text is this long: the size of last_'s text while it holds none.
  static constexpr std::size_t kNoText = ~std::size_t{0};

  Slot slots_[kSlots];
  Slot* last_ = slots_;             // the slot found last
  std::size_t lastSize_ = kNoText;  // the size of its text, kNoText while it holds no value
  std::size_t oldest_ = 0;          // the slot the next new text takes
};

}  // namespace korvane::detail

#endif  // KORVANE_PATTERNS_TEXT_CACHE_H_
