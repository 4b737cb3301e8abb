// The generator's step and its bounded draws, inline for the library's loops. A loop draws
// through Steps, which keeps the state in a local rather than in the random_t: every store
// through a char or int pointer could alias the random_t's member, so a loop drawing from it
// directly would load and store the state on every step.
#ifndef KORVANE_RANDOM_STEPS_H_
#define KORVANE_RANDOM_STEPS_H_

#include <korvane>

#include <cstddef>
#include <cstdint>
#include <string>

// The draws of a character loop are inlined whatever the optimisation level: a program built
// with -O2 from the single header would otherwise call them, and a call that takes the Steps by
// reference keeps the state in memory, stored on every step.
#if defined(__GNUC__) || defined(__clang__)
#define KORVANE_DRAW_INLINE inline __attribute__((always_inline))
#else
#define KORVANE_DRAW_INLINE inline
#endif
// The rare paths of a draw loop are kept out of it, so that its registers stay free for the draws.
#if defined(__GNUC__) || defined(__clang__)
#define KORVANE_DRAW_RARE __attribute__((noinline, cold))
#else
#define KORVANE_DRAW_RARE
#endif
// A test whose branch is rarely taken, so that its code goes after the straight path.
#if defined(__GNUC__) || defined(__clang__)
#define KORVANE_DRAW_UNLIKELY(test) __builtin_expect(static_cast<bool>(test), 0)
#else
#define KORVANE_DRAW_UNLIKELY(test) (test)
#endif

namespace korvane::detail {

// Ends with random_t::next's failure for a bound below 1.
[[noreturn]] void failBoundNotPositive();

using Word = std::uint64_t;

constexpr Word kMultiplier = static_cast<Word>(random_t::multiplier);
constexpr Word kAddend = static_cast<Word>(random_t::addend);
constexpr Word kMask = static_cast<Word>(random_t::mask);
// The largest value of a step's bits: 2^31 - 1.
constexpr int kMaxBits = 0x7FFFFFFF;

constexpr bool isPowerOfTwo(int n) { return (n & -n) == n; }

// A draw of bits b with b % n == value is kept unless it lies in the incomplete last block of n
// values: b - value + (n - 1) must fit 31 bits.
constexpr bool inWholeBlock(int bits, int value, int n) {
  return bits - value <= kMaxBits - (n - 1);
}

// The multiplier as a value read once per Steps, which the compiler cannot know: held in a
// register, rather than its 64-bit constant written again after every widening product that
// takes the register (the remainder's).
inline const volatile Word kMultiplierCell = kMultiplier;

// The draws of one random_t, its state held here and given back at the end of the scope. The
// state is kept shifted to the top 48 bits of the word: a step is then (shifted * multiplier +
// (addend << 16)) mod 2^64, the bits above 48 falling off by themselves, and its 31 bits are the
// top ones, with no mask at all. A random_t that took no step keeps its seed as it was, unmasked.
class Steps {
 public:
  explicit Steps(random_t& random)
      : random_(random),
        start_(static_cast<Word>(random.seed) << 16),
        shifted_(start_),
        multiplier_(kMultiplierCell) {}
  ~Steps() {
    // The recurrence has full period: no run of fewer than 2^48 steps comes back to the start.
    if (shifted_ != start_) random_.seed = static_cast<long long>(shifted_ >> 16);
  }
  Steps(const Steps&) = delete;
  Steps& operator=(const Steps&) = delete;

  // random_t::nextBits().
  KORVANE_DRAW_INLINE int bits() {
    shifted_ = shifted_ * multiplier_ + (kAddend << 16);
    return static_cast<int>(shifted_ >> 33);
  }
  // random_t::next(n) for n >= 1.
  int below(int n) {
    if (isPowerOfTwo(n))
      return static_cast<int>((static_cast<Word>(n) * static_cast<Word>(bits())) >> 31);
    for (;;) {
      const int drawn = bits();
      const int value = drawn % n;
      if (inWholeBlock(drawn, value, n)) return value;
    }
  }
  // random_t::next(2) == 1: the top one of the 31 bits.
  bool coin() { return (bits() >> 30) != 0; }

 private:
  random_t& random_;
  Word start_;
  Word shifted_;
  Word multiplier_;
};

// Many draws below one n >= 1, each exactly random_t::next(n). A draw b is kept when it lies
// below limit, the multiple of n at the end of the last whole block (the same test as
// inWholeBlock). Where the compiler has 128-bit products, the remainder is Lemire's: with
// factor = ceil(2^64 / n), b % n is the high word of (factor * b mod 2^64) * n, exact for every
// 32-bit b and n, with no division.
class FixedBound {
 public:
  constexpr explicit FixedBound(int n) : n_(static_cast<std::uint32_t>(n)), limit_() {
#ifdef __SIZEOF_INT128__
    factor_ = ~Word{0} / n_ + 1;
#endif
    limit_ = kWholeRange - remainder(kWholeRange);
  }
  int n() const { return static_cast<int>(n_); }

  int draw(Steps& steps) const {
    return static_cast<int>(powerOfTwo() ? drawPowerOfTwo(steps) : drawOther(steps));
  }
  // A power of two, and only one, divides the whole range: every draw is kept.
  bool powerOfTwo() const { return limit_ == kWholeRange; }
  // The draws of a power of two n, and of any other.
  KORVANE_DRAW_INLINE std::uint32_t drawPowerOfTwo(Steps& steps) const {
    return static_cast<std::uint32_t>((Word{n_} * static_cast<Word>(steps.bits())) >> 31);
  }
  // A draw is refused less than once in two: the draws again are kept off the straight path.
  KORVANE_DRAW_INLINE std::uint32_t drawOther(Steps& steps) const {
    auto drawn = static_cast<std::uint32_t>(steps.bits());
    if (KORVANE_DRAW_UNLIKELY(drawn >= limit_)) {
      do {
        drawn = static_cast<std::uint32_t>(steps.bits());
      } while (drawn >= limit_);
    }
    return remainder(drawn);
  }

 private:
  static constexpr std::uint32_t kWholeRange = std::uint32_t{1} << 31;

  KORVANE_DRAW_INLINE constexpr std::uint32_t remainder(std::uint32_t drawn) const {
#ifdef __SIZEOF_INT128__
    __extension__ using Wide = unsigned __int128;
    return static_cast<std::uint32_t>((static_cast<Wide>(factor_ * drawn) * n_) >> 64);
#else
    return drawn % n_;
#endif
  }

  // No more than these, so that a bound is passed and returned in registers.
  std::uint32_t n_;
  std::uint32_t limit_;
#ifdef __SIZEOF_INT128__
  Word factor_ = 0;
#endif
};

template <bool powerOfTwo>
KORVANE_DRAW_INLINE std::uint32_t drawIndex(const FixedBound& bound, Steps& steps) {
  return powerOfTwo ? bound.drawPowerOfTwo(steps) : bound.drawOther(steps);
}

// Fewer than 16 characters, the most a short string holds, by a jump into a run of 15 draws from
// end - 15 to end - 1: no test at all between two characters of a short text.
template <bool powerOfTwo>
KORVANE_DRAW_INLINE void drawFewCharactersOf(char* end, std::size_t count, const char* set,
                                             FixedBound bound, Steps& steps) {
#define KORVANE_DRAW_AT(k)                                \
  case k:                                                 \
    end[-(k)] = set[drawIndex<powerOfTwo>(bound, steps)]; \
    [[fallthrough]];
  switch (count) {
    KORVANE_DRAW_AT(15)
    KORVANE_DRAW_AT(14)
    KORVANE_DRAW_AT(13)
    KORVANE_DRAW_AT(12)
    KORVANE_DRAW_AT(11)
    KORVANE_DRAW_AT(10)
    KORVANE_DRAW_AT(9)
    KORVANE_DRAW_AT(8)
    KORVANE_DRAW_AT(7)
    KORVANE_DRAW_AT(6)
    KORVANE_DRAW_AT(5)
    KORVANE_DRAW_AT(4)
    KORVANE_DRAW_AT(3)
    KORVANE_DRAW_AT(2)
    KORVANE_DRAW_AT(1)
    default:
      break;
  }
#undef KORVANE_DRAW_AT
}

template <bool powerOfTwo>
KORVANE_DRAW_INLINE char* drawCharactersOf(char* out, std::size_t count, const char* set,
                                           FixedBound bound, Steps& steps) {
  char* const end = out + count;
  if (count < 16) {
    drawFewCharactersOf<powerOfTwo>(end, count, set, bound, steps);
    return end;
  }
  // Four at a time, then the rest: the loop's own test is a fifth of a character's work.
  for (char* const fours = out + (count & ~std::size_t{3}); out != fours; out += 4) {
    out[0] = set[drawIndex<powerOfTwo>(bound, steps)];
    out[1] = set[drawIndex<powerOfTwo>(bound, steps)];
    out[2] = set[drawIndex<powerOfTwo>(bound, steps)];
    out[3] = set[drawIndex<powerOfTwo>(bound, steps)];
  }
  for (; out != end; ++out) *out = set[drawIndex<powerOfTwo>(bound, steps)];
  return out;
}

// count characters of the set, each set[bound.draw(steps)], from out on; returns their end. The
// kind of bound is tested once, not for every character.
KORVANE_DRAW_INLINE char* drawCharacters(char* out, std::size_t count, const char* set,
                                         FixedBound bound, Steps& steps) {
  if (bound.powerOfTwo()) return drawCharactersOf<true>(out, count, set, bound, steps);
  return drawCharactersOf<false>(out, count, set, bound, steps);
}

// The string of the first size bytes of a zeroed local buffer of 16 or more, size below 16: made
// whole with the constant length 15, which a short string's constructor copies with no call, then
// cut to size.
inline std::string shortString(const char* buffer, std::size_t size) {
  std::string text(buffer, 15);
  text.erase(size);
  return text;
}

// The bound of the n asked for last: texts drawn one after another over one alphabet set it up
// once (the factor's division costs more than a text of ten characters).
inline FixedBound lastBoundKept(1);
inline FixedBound lastBound(int n) {
  if (lastBoundKept.n() != n) lastBoundKept = FixedBound(n);
  return lastBoundKept;
}

// A text of size characters, each set[bound.draw(steps)]. A short one is drawn in place and
// copied once, rather than filled with zeros first.
KORVANE_DRAW_INLINE std::string drawString(std::size_t size, const char* set, FixedBound bound,
                                           Steps& steps) {
  if (size < 16) {
    char text[16] = {};
    drawCharacters(text, size, set, bound, steps);
    return shortString(text, size);
  }
  std::string text(size, '\0');
  drawCharacters(&text[0], size, set, bound, steps);
  return text;
}

// Draws below a span of up to 2^64 (0 standing for 2^64), each exactly drawBelow(span): through
// FixedBound for the spans of random_t::next, else by the bit length of span - 1 in steps.
class SpanBound {
 public:
  explicit SpanBound(std::uint64_t span)
      : span_(span),
        narrow_(span - 1 < std::uint64_t{kMaxBits}),
        fixed_(narrow_ ? static_cast<int>(span) : 1),
        length_(bitLength(span - 1)) {}

  std::uint64_t draw(Steps& steps) const {
    if (narrow_) return static_cast<std::uint64_t>(fixed_.draw(steps));
    for (;;) {
      std::uint64_t value;
      if (length_ <= 62) {
        value = static_cast<std::uint64_t>(steps.bits());
        if (length_ > 31) value = value << 31 | static_cast<std::uint64_t>(steps.bits());
        value >>= (length_ > 31 ? 62 : 31) - length_;
      } else {
        // The top 64 of three steps' 93 bits, then the top length of those.
        const auto a = static_cast<std::uint64_t>(steps.bits());
        const auto b = static_cast<std::uint64_t>(steps.bits());
        const auto c = static_cast<std::uint64_t>(steps.bits());
        value = (a << 33 | b << 2 | c >> 29) >> (64 - length_);
      }
      if (span_ == 0 || value < span_) return value;
    }
  }

 private:
  static int bitLength(std::uint64_t value) {
    int length = 0;
    for (; value != 0; value >>= 1) ++length;
    return length;
  }

  std::uint64_t span_;
  bool narrow_;
  FixedBound fixed_;
  int length_;
};

// One draw below a span that changes from draw to draw, as drawBelow(span).
inline std::uint64_t belowSpan(Steps& steps, std::uint64_t span) {
  if (span - 1 < std::uint64_t{kMaxBits})
    return static_cast<std::uint64_t>(steps.below(static_cast<int>(span)));
  return SpanBound(span).draw(steps);
}

}  // namespace korvane::detail

#endif  // KORVANE_RANDOM_STEPS_H_
