// The scans of tokens and lines, and the check of a token against one class of bytes, a word at a
// time (the scans' rules are with wordScan and vectorScan in the public header).
#ifndef KORVANE_KERNEL_SCAN_H_
#define KORVANE_KERNEL_SCAN_H_

#include <korvane>

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace korvane::detail {

namespace wordScan {
// Bytes below 0x21 (the blanks, byte 0 and 26 among them) and 0xFF: a superset of where a token
// can end.
constexpr Word tokenStopMarks(Word word) {
  return belowMarks(word, 0x21) | belowMarks(word ^ ~Word{0}, 1);
}
// Byte 0, LF, CR, 26 and 0xFF: where a line can end.
constexpr Word lineStopMarks(Word word) {
  return belowMarks(word, 1) | belowMarks(word ^ (kOnes * '\n'), 1) |
         belowMarks(word ^ (kOnes * '\r'), 1) | belowMarks(word ^ (kOnes * 26), 1) |
         belowMarks(word ^ ~Word{0}, 1);
}
inline std::size_t tokenRun(const char* p) { return firstMarked(p, tokenStopMarks); }
inline std::size_t lineRun(const char* p) { return firstMarked(p, lineStopMarks); }

// 0x80 on every byte at or above c, each exact: the low seven bits compared with a borrow that
// stays in its byte, then the high bit.
constexpr Word atLeastMarks(Word word, unsigned c) {
  const Word low = ((word | kHigh) - kOnes * (c & 0x7F)) & kHigh;
  return (c & 0x80) != 0 ? word & low : (word | low) & kHigh;
}
}  // namespace wordScan

#if defined(__SSE2__) && (defined(__GNUC__) || defined(__clang__))
namespace vectorScan {
inline LaneMarks tokenStopMarks(Lanes lanes) { return (lanes < 0x21) | (lanes == 0xFF); }
inline LaneMarks lineStopMarks(Lanes lanes) {
  return (lanes == 0) | (lanes == '\n') | (lanes == '\r') | (lanes == 26) | (lanes == 0xFF);
}
inline std::size_t tokenRun(const char* p) { return firstMarked(p, tokenStopMarks); }
inline std::size_t lineRun(const char* p) { return firstMarked(p, lineStopMarks); }
}  // namespace vectorScan
#endif

// A class of bytes as up to four ranges of unsigned byte values, what one-class patterns have
// ("[a-z]", "[a-zA-Z0-9_]"), checked a word at a time; a class of more ranges is checked through
// its table.
class ByteRanges {
 public:
  static constexpr int kMaxRanges = 4;

  ByteRanges() = default;
  // The ranges of the bytes whose entry is 0; none usable when there are more than kMaxRanges.
  explicit ByteRanges(const std::uint8_t* outsiders) {
    for (int byte = 0; byte < 256; ++byte) {
      if (outsiders[byte] != 0 || (byte > 0 && outsiders[byte - 1] == 0)) continue;
      if (count_ == kMaxRanges) {
        count_ = -1;
        return;
      }
      int last = byte;
      while (last < 255 && outsiders[last + 1] == 0) ++last;
      low_[count_] = static_cast<unsigned char>(byte);
      span_[count_] = static_cast<unsigned char>(last - byte);
      ++count_;
    }
  }

  // Whether every byte of [p, p + size) is in the class, whose table (1 outside) is given.
  bool holdsAll(const char* p, std::size_t size, const std::uint8_t* outsiders) const {
#if defined(__SSE2__) && (defined(__GNUC__) || defined(__clang__))
    return vectorHolds(p, size, outsiders);
#else
    return wordHolds(p, size, outsiders);
#endif
  }

  // The two ways of holdsAll, each beside the table, for the tests: the ranges' count is made a
  // constant, so that their bounds stay in registers through the loop.
  bool wordHolds(const char* p, std::size_t size, const std::uint8_t* outsiders) const {
    return byCount([&](auto count) { return wordHoldsFor<count()>(p, size, outsiders); }, p, size,
                   outsiders);
  }
#if defined(__SSE2__) && (defined(__GNUC__) || defined(__clang__))
  bool vectorHolds(const char* p, std::size_t size, const std::uint8_t* outsiders) const {
    return byCount([&](auto count) { return vectorHoldsFor<count()>(p, size, outsiders); }, p, size,
                   outsiders);
  }
#endif
  static bool tableHolds(const char* p, std::size_t size, const std::uint8_t* outsiders) {
    std::uint8_t outside = 0;
    for (std::size_t i = 0; i < size; ++i) outside |= outsiders[static_cast<unsigned char>(p[i])];
    return outside == 0;
  }

 private:
  template <typename Holds>
  bool byCount(Holds holds, const char* p, std::size_t size, const std::uint8_t* outsiders) const {
    switch (count_) {
      case 1:
        return holds(std::integral_constant<int, 1>{});
      case 2:
        return holds(std::integral_constant<int, 2>{});
      case 3:
        return holds(std::integral_constant<int, 3>{});
      case 4:
        return holds(std::integral_constant<int, 4>{});
      default:  // no member, or more ranges than kept
        return tableHolds(p, size, outsiders);
    }
  }

  template <int kCount>
  bool wordHoldsFor(const char* p, std::size_t size, const std::uint8_t* outsiders) const {
    using wordScan::Word;
    std::size_t at = 0;
    for (; size - at >= sizeof(Word); at += sizeof(Word)) {
      const Word word = loadEight(p + at);
      Word members = 0;
      for (int i = 0; i < kCount; ++i) {
        const unsigned end = unsigned{low_[i]} + span_[i] + 1;
        const Word above = end > 255 ? 0 : wordScan::atLeastMarks(word, end);
        members |= wordScan::atLeastMarks(word, low_[i]) & ~above;
      }
      if ((members & wordScan::kHigh) != wordScan::kHigh) return false;
    }
    return tableHolds(p + at, size - at, outsiders);
  }

#if defined(__SSE2__) && (defined(__GNUC__) || defined(__clang__))
  template <int kCount>
  bool vectorHoldsFor(const char* p, std::size_t size, const std::uint8_t* outsiders) const {
    using vectorScan::Lanes;
    Lanes low[kCount];
    Lanes span[kCount];
    for (int i = 0; i < kCount; ++i) {
      low[i] = Lanes{} + low_[i];
      span[i] = Lanes{} + span_[i];
    }
    std::size_t at = 0;
    for (; size - at >= sizeof(Lanes); at += sizeof(Lanes)) {
      const Lanes lanes = vectorScan::loadLanes(p + at);
      vectorScan::LaneMarks members{};
      for (int i = 0; i < kCount; ++i) members |= static_cast<Lanes>(lanes - low[i]) <= span[i];
      if (vectorScan::bitsOf(members) != 0xFFFF) return false;
    }
    return tableHolds(p + at, size - at, outsiders);
  }
#endif

  int count_ = 0;
  unsigned char low_[kMaxRanges] = {};
  unsigned char span_[kMaxRanges] = {};
};

}  // namespace korvane::detail

#endif  // KORVANE_KERNEL_SCAN_H_
