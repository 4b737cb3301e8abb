// Extreme values through the message helpers and the number readers: nothing overflows, nothing
// is undefined (the sanitize preset runs these under AddressSanitizer and UBSan).
#include <gtest/gtest.h>

#include <korvane>

#include <cstdio>
#include <limits>
#include <string>

#include "../support/ending.h"
#include "../support/scratch.h"

namespace {

constexpr std::size_t kFormatLimit = 2097151;  // the scratch buffer less its terminating zero

TEST(Extremes, FormatCutsTextsLongerThanTheScratchBuffer) {
  for (const std::size_t length :
       {kFormatLimit - 1, kFormatLimit, kFormatLimit + 1, std::size_t{3} << 20}) {
    const std::string text(length, 'x');
    const std::string formatted = format("%s%s", text.c_str(), "tail");
    // The four characters of "tail" take even the shortest text, 2097150, to 2097154, so each row
    // expects exactly kFormatLimit; the first still keeps one letter of the tail.
    ASSERT_EQ(formatted.size(), std::min(length + 4, kFormatLimit)) << length;
    EXPECT_EQ(formatted.substr(0, 16), std::string(16, 'x'));
  }
#ifndef _WIN32
  // A width larger than the buffer: cut, not overflowed. (MinGW-w64's C99 printf runs out of
  // stack on such a width before the library sees the text.)
  EXPECT_EQ(format("%5000000d", 7).size(), kFormatLimit);
#endif
}

// value counts only while ended is false; a rejected read leaves it at 0.
struct Read {
  bool ended;
  double value;
};

// Passes the text through a real file and an InStream in _output mode. A rejected number arrives
// as the exception Ended, which the catch turns into a flag, so the caller can check accepted and
// rejected texts alike.
Read readDoubleOf(const std::string& text) {
  const std::string path = korvane::testing::scratchPath("extremes");
  std::FILE* const file = std::fopen(path.c_str(), "wb");
  std::fwrite(text.data(), 1, text.size(), file);
  std::fclose(file);
  InStream in;
  in.init(path, _output);
  Read read{false, 0};
  try {
    read.value = in.readDouble();
  } catch (const korvane::testing::Ended&) {
    read.ended = true;
  }
  in.close();
  std::remove(path.c_str());
  return read;
}

TEST(Extremes, ReadDoubleOfAMillionDigits) {
  const std::string digits(1000000, '9');
  // Digits and exponent have to be weighed together: 1 with 999999 zeros is far beyond a double,
  // yet e-999999 brings it back to exactly 1. In the last two rows the exponent itself has a
  // million digits, more than any built-in integer holds.
  const struct {
    std::string text;
    double value;
  } rows[] = {
      {digits, std::numeric_limits<double>::infinity()},
      {"-" + digits, -std::numeric_limits<double>::infinity()},
      {"0." + digits, 1.0},
      {"1" + std::string(999999, '0') + "e-999999", 1.0},
      {"0." + std::string(999999, '0') + "1", 0.0},
      {"1e" + digits, std::numeric_limits<double>::infinity()},
      {"1e-" + digits, 0.0},
  };
  for (const auto& row : rows) {
    const Read read = readDoubleOf(row.text + "\n");
    ASSERT_FALSE(read.ended) << row.text.substr(0, 20);
    EXPECT_EQ(read.value, row.value) << row.text.substr(0, 20);
  }
  // A valid prefix of a million digits does not save a token that ends in a letter.
  EXPECT_TRUE(readDoubleOf(digits + "x").ended);
}

TEST(Extremes, ToStringOfExtremeValues) {
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double value;
    const char* text;
  } doubles[] = {
      {inf, "inf"},
      {-inf, "-inf"},
      {std::numeric_limits<double>::denorm_min(), "4.94066e-324"},
      {-std::numeric_limits<double>::denorm_min(), "-4.94066e-324"},
      {std::numeric_limits<double>::min(), "2.22507e-308"},
      {std::numeric_limits<double>::max(), "1.79769e+308"},
      {-std::numeric_limits<double>::max(), "-1.79769e+308"},
      {-0.0, "-0"},
  };
  // Compared as text, since -0.0 == 0.0 would hide a lost sign.
  for (const auto& row : doubles) EXPECT_EQ(toString(row.value), row.text);
  // The sign printed for a NaN varies between platforms, so both spellings pass.
  const std::string nan = toString(std::numeric_limits<double>::quiet_NaN());
  EXPECT_TRUE(nan == "nan" || nan == "-nan") << nan;
  EXPECT_EQ(toString(std::numeric_limits<long long>::min()), "-9223372036854775808");
  EXPECT_EQ(toString(std::numeric_limits<long long>::max()), "9223372036854775807");
  EXPECT_EQ(toString(std::numeric_limits<int>::min()), "-2147483648");
  // long has 32 bits on Windows and 64 on 64-bit Linux, so the expected text is computed.
  EXPECT_EQ(toString(std::numeric_limits<long>::min()),
            std::to_string(std::numeric_limits<long>::min()));
}

}  // namespace
