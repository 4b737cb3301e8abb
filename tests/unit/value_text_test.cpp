// The value text of messages and the accepted number texts, in-process.
#include <gtest/gtest.h>

#include <korvane>

#include <cmath>
#include <limits>

namespace {

// Checks both directions between numbers and text, with toString writing values and the stringTo
// calls reading them under the inputFile argument. Double output is compared through a table of
// value and text pairs, the integer cases sit at the limits of their types, and a final sweep
// feeds std::to_string output back through the parser. No test shares state with another.
struct DoubleText {
  double value;
  const char* text;
};

TEST(ToString, DoublesFollowTheGRule) {
  // Six significant digits, with an exponent once the decimal one is below -4 or at least 6:
  // 0.0001 stays fixed while 1e-5 does not, and 999999.5 rounds up to 1e+06.
  const DoubleText rows[] = {
      {0.5, "0.5"},
      {100.0, "100"},
      {1234567.0, "1.23457e+06"},
      {1e-5, "1e-05"},
      {1.0000001, "1"},
      {-0.5, "-0.5"},
      {123456.0, "123456"},
      {0.0001, "0.0001"},
      {1e100, "1e+100"},
      {0.0, "0"},
      {-2.5e-300, "-2.5e-300"},
      {999999.5, "1e+06"},
      {std::numeric_limits<double>::infinity(), "inf"},
  };
  for (const DoubleText& row : rows) EXPECT_EQ(toString(row.value), row.text) << row.text;
}

TEST(ToString, IntegersAtTheLimits) {
  // Written as a subtraction because 2147483648 does not fit an int, so negating that literal
  // would pass a wider type.
  EXPECT_EQ(toString(-2147483647 - 1), "-2147483648");
  EXPECT_EQ(toString(2147483647), "2147483647");
  EXPECT_EQ(toString(std::numeric_limits<long long>::min()), "-9223372036854775808");
  EXPECT_EQ(toString(std::numeric_limits<long long>::max()), "9223372036854775807");
  EXPECT_EQ(toString(0L), "0");
}

TEST(Conversions, AcceptedTextsGiveTheirValues) {
  EXPECT_EQ(stringToLongLong(inputFile, ""), 0);
  EXPECT_EQ(stringToLongLong(inputFile, "0"), 0);
  EXPECT_EQ(stringToLongLong(inputFile, "-9223372036854775808"),
            std::numeric_limits<long long>::min());
  EXPECT_EQ(stringToLongLong(inputFile, "9223372036854775807"),
            std::numeric_limits<long long>::max());
  EXPECT_EQ(stringToLongLong(inputFile, "-1000000000000000000"), -1000000000000000000LL);
  EXPECT_EQ(stringToInt(inputFile, "-2147483648"), -2147483647 - 1);
  EXPECT_EQ(stringToDouble(inputFile, "+1"), 1.0);
  // A subnormal must keep its value, while 2e-324 is under half the least subnormal, about
  // 4.94e-324, and rounds to zero.
  EXPECT_EQ(stringToDouble(inputFile, "1e-320"), 1e-320);
  EXPECT_EQ(stringToDouble(inputFile, "2e-324"), 0.0);
  // Just past the midpoint above the largest finite double, so it rounds to infinity.
  EXPECT_EQ(stringToDouble(inputFile, "-1.7976931348623159e308"),
            -std::numeric_limits<double>::infinity());
  // A zero mantissa stays zero whatever the exponent.
  EXPECT_EQ(stringToDouble(inputFile, "0.000e999"), 0.0);
  // NaN never equals itself, so EXPECT_EQ could not pass here.
  EXPECT_TRUE(std::isnan(stringToDouble(inputFile, "NaN")));
  EXPECT_EQ(stringToDouble(inputFile, "-Infinity"), -std::numeric_limits<double>::infinity());
}

// Every value from -1000 to 1000, the percent validator's range and far around it: its canonical
// text converts back to it. (The texts it rejects are the conversion rows of the stream cases.)
TEST(Conversions, CanonicalTextsRoundTrip) {
  for (long long value = -1000; value <= 1000; ++value) {
    EXPECT_EQ(stringToLongLong(inputFile, std::to_string(value)), value);
  }
}

}  // namespace
