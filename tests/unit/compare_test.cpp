// doubleCompare and doubleDelta, rule by rule.
#include <gtest/gtest.h>

#include <korvane>

#include <cmath>
#include <limits>

namespace {

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// One call of doubleCompare and its verdict. The initialisers are positional, so the order of the
// fields matters: expected is the first argument of the call, while the verdict the test wants is
// same.
struct CompareRow {
  double expected;
  double result;
  double maxError;
  bool same;
  const char* why;
};

// Takes a pointer pair so that tables of different lengths share one loop; std::begin and std::end
// of an array give exactly these pointers. EXPECT_EQ lets the remaining rows run after a mismatch,
// and the message repeats the arguments because every row fails at the same source line.
void expectRows(const CompareRow* begin, const CompareRow* end) {
  for (const CompareRow* row = begin; row != end; ++row) {
    EXPECT_EQ(doubleCompare(row->expected, row->result, row->maxError), row->same)
        << "doubleCompare(" << row->expected << ", " << row->result << ", " << row->maxError
        << "): " << row->why;
  }
}

TEST(DoubleCompare, NotANumber) {
  // NaN matches only NaN, whatever the tolerance. In the last row the values are equal, yet each
  // ordered comparison with a NaN tolerance is false, so the pair is rejected.
  const CompareRow rows[] = {
      {kNan, kNan, 0.5, true, "NaN matches NaN"},
      {kNan, kNan, 0, true, "whatever the tolerance"},
      {kNan, 1, 0.5, false, "NaN expected, a number found"},
      {kNan, kInf, kInf, false, "NaN expected, infinity found"},
      {1, kNan, 0.5, false, "a number expected, NaN found"},
      {1, kNan, kInf, false, "even with an infinite tolerance"},
      {2e100, kNan, 0.5, false, "beyond the limit, NaN found"},
      {-kInf, kNan, 0.5, false, "minus infinity, NaN found"},
      {1, 1, kNan, false, "a NaN tolerance passes neither test"},
  };
  expectRows(std::begin(rows), std::end(rows));
}

TEST(DoubleCompare, BeyondTheLimitOnlyTheSideCounts) {
  // Once expected lies beyond 1e100 in magnitude, the tolerance plays no part: 2e100 against
  // 1.5e100 passes with tolerance 0, while -2e100 against 5 fails even with 1e300.
  const CompareRow rows[] = {
      {kInf, kInf, 1e-6, true, "plus infinity"},
      {-kInf, -kInf, 1e-6, true, "minus infinity"},
      {kInf, -kInf, 1e-6, false, "opposite infinities"},
      {-kInf, kInf, 1e-6, false, "opposite infinities the other way"},
      {2e100, 1.5e100, 0, true, "both above the limit, tolerance 0"},
      {kInf, 1.5e100, 0, true, "infinity and a large finite value"},
      {-2e100, -kInf, 0, true, "both below the limit"},
      {2e100, 1e100, 0.5, false, "1e100 itself is within the limit"},
      {-2e100, -1e100, 0.5, false, "-1e100 itself is within the limit"},
      {2e100, -2e100, 10, false, "opposite sides"},
      {-2e100, 5, 1e300, false, "a result within the limit, huge tolerance"},
  };
  expectRows(std::begin(rows), std::end(rows));
}

TEST(DoubleCompare, ResultBeyondTheLimitWithExpectedWithin) {
  // The fourth row isolates the limit: 1.0000001e100 is well inside the relative band (0, 2e100)
  // that tolerance 1 gives, so only being beyond 1e100 rejects it.
  const CompareRow rows[] = {
      {5, 1.5e100, 1e10, false, "rejected whatever the tolerance"},
      {5, kInf, kInf, false, "infinity rejected even with infinite tolerance"},
      {-5, -1.5e100, 1e10, false, "the same below"},
      {1e100, 1.0000001e100, 1, false, "expected at the limit, result beyond it"},
      {5, 1e100, 1e200, true, "exactly 1e100 is within the limit"},
      {-5, -1e100, 1e200, true, "exactly -1e100 is within the limit"},
  };
  expectRows(std::begin(rows), std::end(rows));
}

TEST(DoubleCompare, BoundsAreStrict) {
  // A pair passes if the absolute difference is below the tolerance or the result is strictly
  // between expected * (1 - maxError) and expected * (1 + maxError). For 2 and 2.5 with 0.5 the
  // difference equals the tolerance, so only the band (1, 3) accepts it. Halves and quarters are
  // exact in binary, so rounding cannot move a bound row.
  const CompareRow rows[] = {
      {1, 1, 0, false, "tolerance 0 accepts nothing, equal values neither"},
      {0, 0, 0, false, "zero and tolerance 0"},
      {1e100, 1e100, 0, false, "at the limit with tolerance 0"},
      {1e100, 1e100, 1e-9, true, "at the limit with a tolerance"},
      {0, 0, 1e-9, true, "zero with a tolerance"},
      {1, 1.5, 0.5, false, "difference equals tolerance, result on the upper band bound"},
      {2, 2.5, 0.5, true, "within the relative band (1, 3)"},
      {2, 3, 0.5, false, "on the upper relative bound"},
      {2, 1, 0.5, false, "on the lower relative bound"},
      {2, 1.25, 0.5, true, "inside the band below"},
      {10, 10.5, 1, true, "absolute test"},
      {10, 11, 1, true, "relative band (0, 20)"},
  };
  expectRows(std::begin(rows), std::end(rows));
}

TEST(DoubleCompare, NegativeExpectedUsesTheOrderedBand) {
  // For expected -2 and tolerance 0.5 the products are -1 and -3, the larger first. Without
  // ordering them the band would be empty and -2.5, whose difference is exactly 0.5, would fail.
  const CompareRow rows[] = {
      {-2, -2.5, 0.5, true, "inside (-3, -1)"},
      {-2, -3, 0.5, false, "on the lower bound"},
      {-2, -1, 0.5, false, "on the upper bound"},
      {-2, -1.25, 0.5, true, "inside near the upper bound"},
      {-2, 2, 0.5, false, "the other sign"},
  };
  expectRows(std::begin(rows), std::end(rows));
}

TEST(DoubleCompare, NearZeroOnlyTheAbsoluteTestHelps) {
  // Both products are 0 when expected is 0, so no result fits strictly between them.
  const CompareRow rows[] = {
      {0, 1e-7, 1e-6, true, "small difference"},
      {0, -0.5, 0.5, false, "difference equals tolerance, empty band"},
      {0, -0.25, 0.5, true, "difference below tolerance"},
      {0, 0.5, 0.5, false, "the same above zero"},
      {0, -0.0, 0, false, "signed zeros with tolerance 0"},
  };
  expectRows(std::begin(rows), std::end(rows));
}

TEST(DoubleCompare, NegativeTolerance) {
  // Tolerance -0.5 swaps the two products, 3 and 1, and ordering them restores the band (1, 3). No
  // absolute difference is below a negative number, so the band alone decides.
  const CompareRow rows[] = {
      {2, 2.5, -0.5, true, "band from the ordered products (1, 3)"},
      {2, 2, -0.5, true, "inside the band"},
      {2, 3, -0.5, false, "on the band's bound"},
      {0, 0, -0.5, false, "absolute test never passes, empty band"},
      {-2, -2.5, -0.5, true, "negative expected, negative tolerance"},
  };
  expectRows(std::begin(rows), std::end(rows));
}

// Here delta is the value doubleDelta must return, not a tolerance.
struct DeltaRow {
  double expected;
  double result;
  double delta;
  const char* why;
};

TEST(DoubleDelta, TheSmallerOfAbsoluteAndRelative) {
  // The relative error divides by the magnitude of expected: -10 against -12 gives 2 / 10 = 0.2,
  // which is below the absolute 2.
  const DeltaRow rows[] = {
      {0, 1, 1, "expected 0: absolute"},
      {1e-9, 1, 0.999999999, "1e-9 is not above the threshold: absolute"},
      {-1e-9, 1, 1.000000001, "nor is -1e-9"},
      {2, 3, 0.5, "relative 0.5, absolute 1"},
      {4, 0, 1, "relative"},
      {-10, -12, 0.2, "relative of a negative expected value"},
      {10, 10, 0, "equal"},
      {0.5, 0.75, 0.25, "absolute is the smaller"},
      {1e-8, 2e-8, 1e-8, "just above the threshold: absolute is smaller"},
      {1000, 1001, 0.001, "relative"},
  };
  for (const DeltaRow& row : rows) {
    // Quotients such as 0.2 and 0.001 have no exact binary form, so the comparison allows a few
    // units in the last place.
    EXPECT_DOUBLE_EQ(doubleDelta(row.expected, row.result), row.delta)
        << "doubleDelta(" << row.expected << ", " << row.result << "): " << row.why;
  }
}

TEST(DoubleDelta, NotANumberAndInfinity) {
  // NaN is unequal even to itself, so an equality check could not confirm these results.
  EXPECT_TRUE(std::isnan(doubleDelta(kNan, 1)));
  EXPECT_TRUE(std::isnan(doubleDelta(1, kNan)));
  EXPECT_TRUE(std::isnan(doubleDelta(kNan, kNan)));
  // Equal infinities give no zero delta, although doubleCompare accepts the same pair.
  EXPECT_TRUE(std::isnan(doubleDelta(kInf, kInf))) << "infinity minus infinity";
  EXPECT_EQ(doubleDelta(5, kInf), kInf);
  // The result is a magnitude, so minus infinity comes back as plus infinity.
  EXPECT_EQ(doubleDelta(0, -kInf), kInf);
}

}  // namespace
