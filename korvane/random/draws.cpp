// The toolbox's draws: wide ranges, reals, coins, skewed draws, samples, permutations,
// compositions and strings.
#include <korvane>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "random/steps.h"
#include "random/toolbox.h"
#include "random/toolbox_messages.h"

namespace korvane::detail {

// The checks in this file have no else branch behind this call, so it must not return:
// distinctLongs, for one, goes on to turn a negative k into a size.
void failToolbox(ToolboxMessage id) { failWith(textOf(id)); }

unsigned long long drawBelowWide(unsigned long long span, random_t& random) {
  Steps steps(random);
  return SpanBound(span).draw(steps);
}

constexpr double kTwoTo53 = 9007199254740992.0;

// 53 random bits from two steps.
static std::uint64_t draw53(random_t& random) {
  const auto a = static_cast<std::uint64_t>(random.nextBits());
  const auto b = static_cast<std::uint64_t>(random.nextBits());
  // All 31 bits of a stand above the top 22 of b. The two draws are separate statements because
  // the order of evaluation within one expression is not fixed.
  return a << 22 | b >> 9;
}

// The open addressing set of the distinct draws: offsets as keys, the largest offset held by a
// flag of its own, since it marks the empty slots.
class OffsetSet {
 public:
  // The table never grows, so expected must bound the number of insertions. It is at least twice
  // that size: 3 expected offsets give 8 slots. An empty slot therefore always remains, and the
  // probing in insert ends.
  explicit OffsetSet(std::uint64_t expected) {
    while ((std::uint64_t{1} << bits_) < 2 * expected + 2) ++bits_;
    slots_.assign(std::size_t{1} << bits_, kEmpty);
  }
  // Whether the offset was new.
  bool insert(std::uint64_t offset) {
    if (offset == kEmpty) return !std::exchange(hasEmptyKey_, true);
    const std::size_t mask = slots_.size() - 1;
    // Fibonacci hashing: the top bits of the product spread any run of offsets.
    auto slot = static_cast<std::size_t>((offset * 0x9E3779B97F4A7C15u) >> (64 - bits_));
    // Linear probing, wrapping at the end of the table by the mask. The first empty slot proves
    // that the offset is absent, which holds because nothing is ever removed.
    while (slots_[slot] != kEmpty) {
      if (slots_[slot] == offset) return false;
      slot = (slot + 1) & mask;
    }
    slots_[slot] = offset;
    return true;
  }

 private:
  static constexpr std::uint64_t kEmpty = ~std::uint64_t{0};
  int bits_ = 1;
  std::vector<std::uint64_t> slots_;
  bool hasEmptyKey_ = false;
};

// The draws of skewedInt and skewedLong, on the offsets below span.
static std::uint64_t skewedOffset(std::uint64_t span, int weight, random_t& random) {
  std::uint64_t best = drawBelow(span, random);
  // Widened before the negation, since the smallest int has no positive counterpart in int.
  const long long extra = weight < 0 ? -static_cast<long long>(weight) : weight;
  for (long long i = 0; i < extra; ++i) {
    const std::uint64_t offset = drawBelow(span, random);
    best = weight > 0 ? std::max(best, offset) : std::min(best, offset);
  }
  return best;
}

Offsets sampleDistinct(std::uint64_t k, std::uint64_t size, const Offsets& excluded,
                       random_t& random) {
  if (size != 0 && size - excluded.size() <= 2 * k) {
    // Few values beyond those wanted: a partial shuffle of all the allowed ones.
    std::vector<bool> isExcluded(static_cast<std::size_t>(size));
    for (const std::uint64_t offset : excluded) isExcluded[static_cast<std::size_t>(offset)] = true;
    Offsets pool;
    pool.reserve(static_cast<std::size_t>(size - excluded.size()));
    for (std::uint64_t offset = 0; offset < size; ++offset) {
      if (!isExcluded[static_cast<std::size_t>(offset)]) pool.push_back(offset);
    }
    Steps steps(random);
    for (std::size_t i = 0; i < k; ++i)
      std::swap(pool[i], pool[i + static_cast<std::size_t>(belowSpan(steps, pool.size() - i))]);
    pool.resize(static_cast<std::size_t>(k));
    return pool;
  }
  OffsetSet seen(k + excluded.size());
  for (const std::uint64_t offset : excluded) seen.insert(offset);
  Offsets chosen;
  chosen.reserve(static_cast<std::size_t>(k));
  const SpanBound bound(size);
  Steps steps(random);
  while (chosen.size() < k) {
    const std::uint64_t offset = bound.draw(steps);
    if (seen.insert(offset)) chosen.push_back(offset);
  }
  return chosen;
}

// Whether k values can be drawn from [lo, hi]: 0 <= k <= hi - lo + 1, the empty range hi = lo - 1
// holding k = 0 alone (its size, wrapped, would read as 2^64).
template <typename Integer>
bool canDrawDistinct(int k, Integer lo, Integer hi, std::uint64_t size) {
  if (k < 0) return false;
  if (lo > hi) return k == 0 && lo - 1 == hi;
  return size == 0 || static_cast<std::uint64_t>(k) <= size;
}

}  // namespace korvane::detail

// On 32-bit x86 without SSE arithmetic the x87 unit would round twice (to 64 bits, then to 53):
// the reals are computed with SSE there, as on every other target.
#if defined(__i386__) && !defined(__SSE2_MATH__) && defined(__GNUC__) && !defined(__clang__)
#define KORVANE_DOUBLE_ARITHMETIC __attribute__((target("sse2,fpmath=sse")))
#else
#define KORVANE_DOUBLE_ARITHMETIC
#endif

KORVANE_DOUBLE_ARITHMETIC double randomReal(double lo, double hi, random_t& random) {
  const double width = hi - lo;
  // Written as !(lo < hi) so that a NaN bound fails too. The width needs its own test: -1e308 and
  // 1e308 are finite, but their difference overflows to infinity.
  if (!(lo < hi) || !std::isfinite(lo) || !std::isfinite(hi) || !std::isfinite(width))
    korvane::detail::failToolbox(korvane::detail::ToolboxMessage::kBadReal);
  const double unit =
      static_cast<double>(korvane::detail::draw53(random)) / korvane::detail::kTwoTo53;
  const double value = lo + width * unit;
  // The sum may round up to hi although unit is below 1. With lo = 1, hi the next double and unit
  // 0.75, it rounds to hi, and 1 is returned instead.
  return value < hi ? value : std::nextafter(hi, lo);
}
#undef KORVANE_DOUBLE_ARITHMETIC

std::size_t weighted_t::next(random_t& random) const {
  const std::uint64_t target = korvane::detail::drawBelow(running_.back(), random);
  // Finds the first running total above the target. With totals 2, 2, 5 the targets 0 and 1 give
  // index 0 and 2 .. 4 give index 2; index 1, which adds nothing to the total, is never chosen.
  return static_cast<std::size_t>(std::upper_bound(running_.begin(), running_.end(), target) -
                                  running_.begin());
}

bool randomCoin(random_t& random) { return random.next(2) == 1; }

bool randomCoin(double probability, random_t& random) {
  // The negated form also rejects NaN. Probability 0 never succeeds and 1 always does, as the draw
  // lies in 0 .. 2^53 - 1.
  if (!(probability >= 0 && probability <= 1))
    korvane::detail::failToolbox(korvane::detail::ToolboxMessage::kBadProbability);
  // Both sides are exact: the scaling is by a power of two.
  return static_cast<double>(korvane::detail::draw53(random)) <
         probability * korvane::detail::kTwoTo53;
}

bool randomChance(long long numerator, long long denominator, random_t& random) {
  if (denominator < 1 || numerator < 0 || numerator > denominator) {
    korvane::detail::failToolbox(korvane::detail::ToolboxMessage::kBadChance);
  }
  return randomLong(0, denominator - 1, random) < numerator;
}

int skewedInt(int lo, int hi, int weight, random_t& random) {
  if (lo > hi) korvane::detail::failToolbox(korvane::detail::ToolboxMessage::kSkewedIntBounds);
  // The difference is taken in long long because hi - lo may overflow an int; the full int range
  // gives 2^32.
  const auto span = static_cast<std::uint64_t>(static_cast<long long>(hi) - lo) + 1u;
  return static_cast<int>(
      lo + static_cast<long long>(korvane::detail::skewedOffset(span, weight, random)));
}

long long skewedLong(long long lo, long long hi, int weight, random_t& random) {
  if (lo > hi) korvane::detail::failToolbox(korvane::detail::ToolboxMessage::kSkewedLongBounds);
  // Unsigned arithmetic wraps where the signed difference would overflow. The full range wraps to
  // 0, which stands for 2^64.
  const std::uint64_t span = static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo) + 1u;
  return static_cast<long long>(static_cast<std::uint64_t>(lo) +
                                korvane::detail::skewedOffset(span, weight, random));
}

std::vector<long long> distinctLongs(int k, long long lo, long long hi, random_t& random) {
  const std::uint64_t size = static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo) + 1u;
  if (!korvane::detail::canDrawDistinct(k, lo, hi, size))
    korvane::detail::failToolbox(korvane::detail::ToolboxMessage::kBadDistinctLongs);
  if (k == 0) return {};
  std::vector<long long> values;
  values.reserve(static_cast<std::size_t>(k));
  for (const std::uint64_t offset :
       korvane::detail::sampleDistinct(static_cast<std::uint64_t>(k), size, {}, random)) {
    values.push_back(static_cast<long long>(static_cast<std::uint64_t>(lo) + offset));
  }
  return values;
}

std::vector<int> distinctInts(int k, int lo, int hi, random_t& random) {
  const auto size = static_cast<std::uint64_t>(static_cast<long long>(hi) - lo) + 1u;
  if (!korvane::detail::canDrawDistinct(k, lo, hi, size))
    korvane::detail::failToolbox(korvane::detail::ToolboxMessage::kBadDistinctInts);
  if (k == 0) return {};
  std::vector<int> values;
  values.reserve(static_cast<std::size_t>(k));
  for (const std::uint64_t offset :
       korvane::detail::sampleDistinct(static_cast<std::uint64_t>(k), size, {}, random)) {
    values.push_back(static_cast<int>(lo + static_cast<long long>(offset)));
  }
  return values;
}

std::vector<int> randomPermutation(int n, int first, random_t& random) {
  // The test n > 0 comes first, since for n = 0 the subtraction itself would overflow.
  if (n < 0 || (n > 0 && first > std::numeric_limits<int>::max() - (n - 1)))
    korvane::detail::failToolbox(korvane::detail::ToolboxMessage::kBadPermutation);
  std::vector<int> order(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) order[static_cast<std::size_t>(i)] = first + i;
  korvane::detail::shuffleItems(order, random);
  return order;
}

std::vector<long long> randomComposition(long long n, int k, long long minimum, random_t& random) {
  // Dividing n by minimum shows that k * minimum is at most n without forming the product. Only
  // then does the next condition compute it, to ensure that rest + k fits.
  if (k < 1 || minimum < 0 || n < 0 || (minimum > 0 && k > n / minimum) ||
      n - k * minimum > std::numeric_limits<long long>::max() - k) {
    korvane::detail::failToolbox(korvane::detail::ToolboxMessage::kBadComposition);
  }
  const long long rest = n - k * minimum;
  // With rest 0 and k = 1 the range of places below would be empty and distinctLongs would fail.
  if (k == 1) return {n};
  // Stars and bars: k - 1 bars among rest + k - 1 places.
  std::vector<long long> cuts = distinctLongs(k - 1, 0, rest + k - 2, random);
  std::sort(cuts.begin(), cuts.end());
  std::vector<long long> parts;
  parts.reserve(static_cast<std::size_t>(k));
  long long previous = -1;
  for (const long long cut : cuts) {
    // Each part is the number of places between two bars, plus the minimum. For n = 7, k = 3,
    // minimum 1, rest is 4 and the places are 0 .. 5; bars at 1 and 4 give the parts 2, 3 and 2.
    parts.push_back(cut - previous - 1 + minimum);
    previous = cut;
  }
  parts.push_back(rest + k - 2 - previous + minimum);
  return parts;
}

std::string randomString(int length, std::string_view alphabet, random_t& random) {
  if (length < 0 || (length > 0 && (alphabet.empty() || alphabet.size() > 2147483647u))) {
    korvane::detail::failToolbox(korvane::detail::ToolboxMessage::kBadString);
  }
  if (length == 0) return {};
  // A local copy: the stores of the characters could alias the one kept.
  const korvane::detail::FixedBound bound =
      korvane::detail::lastBound(static_cast<int>(alphabet.size()));
  korvane::detail::Steps steps(random);
  return korvane::detail::drawString(static_cast<std::size_t>(length), alphabet.data(), bound,
                                     steps);
}
