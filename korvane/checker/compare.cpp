// Tolerance comparison of reals. Only ordinary comparisons are used, so every test involving a
// NaN is false, and NaN is told apart as the value that equals nothing, itself included.
#include <korvane>

#include <utility>

namespace korvane::detail {

// The nearest doubles to 1e100 and 1e-9.
constexpr double kLimit = 1e100;
constexpr double kRelativeThreshold = 1e-9;

constexpr bool isNan(double value) { return !(value == value); }
constexpr bool beyondLimit(double value) { return value > kLimit || value < -kLimit; }
constexpr double nonNegative(double value) { return value > 0 ? value : -value; }

}  // namespace korvane::detail

bool doubleCompare(double expected, double result, double maxError) {
  if (korvane::detail::isNan(expected)) return korvane::detail::isNan(result);
  if (korvane::detail::beyondLimit(expected))
    return expected > 0 ? result > korvane::detail::kLimit : result < -korvane::detail::kLimit;
  if (korvane::detail::isNan(result) || korvane::detail::beyondLimit(result)) return false;

  if (maxError > korvane::detail::nonNegative(result - expected)) return true;

  // A negative expected value turns the two bounds around.
  double low = expected * (1 - maxError);
  double high = expected * (1 + maxError);
  if (low > high) std::swap(low, high);
  return low < result && result < high;
}

double doubleDelta(double expected, double result) {
  const double absolute = korvane::detail::nonNegative(result - expected);
  if (korvane::detail::nonNegative(expected) > korvane::detail::kRelativeThreshold) {
    const double relative = korvane::detail::nonNegative(absolute / expected);
    // A NaN relative error fails the comparison and is returned.
    return relative > absolute ? absolute : relative;
  }
  return absolute;
}
