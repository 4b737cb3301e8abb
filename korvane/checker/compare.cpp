// Tolerance comparison of reals. Only ordinary comparisons are used, so every test involving a
// NaN is false, and NaN is told apart as the value that equals nothing, itself included.
#include <korvane>

#include <utility>

namespace {

// The nearest doubles to 1e100 and 1e-9.
constexpr double kLimit = 1e100;
constexpr double kRelativeThreshold = 1e-9;

constexpr bool isNan(double value) { return !(value == value); }
constexpr bool beyondLimit(double value) { return value > kLimit || value < -kLimit; }
constexpr double nonNegative(double value) { return value > 0 ? value : -value; }

}  // namespace

bool doubleCompare(double expected, double result, double maxError) {
  if (isNan(expected)) return isNan(result);
  if (beyondLimit(expected)) return expected > 0 ? result > kLimit : result < -kLimit;
  if (isNan(result) || beyondLimit(result)) return false;

  if (maxError > nonNegative(result - expected)) return true;

  // A negative expected value turns the two bounds around.
  double low = expected * (1 - maxError);
  double high = expected * (1 + maxError);
  if (low > high) std::swap(low, high);
  return low < result && result < high;
}

double doubleDelta(double expected, double result) {
  const double absolute = nonNegative(result - expected);
  if (nonNegative(expected) > kRelativeThreshold) {
    const double relative = nonNegative(absolute / expected);
    // A NaN relative error fails the comparison and is returned.
    return relative > absolute ? absolute : relative;
  }
  return absolute;
}
