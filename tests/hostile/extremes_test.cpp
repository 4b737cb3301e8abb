// Extreme values through the message helpers and the number readers: nothing overflows, nothing
// is undefined (the sanitize preset runs these under AddressSanitizer and UBSan).
#include <gtest/gtest.h>

#include <korvane>

#include <cmath>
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

// What read(in) gives on a contestant output that holds the text, or that it ended the program.
template <typename ReadValue>
Read readOf(const std::string& text, ReadValue read) {
  const std::string path = korvane::testing::scratchPath("extremes");
  std::FILE* const file = std::fopen(path.c_str(), "wb");
  std::fwrite(text.data(), 1, text.size(), file);
  std::fclose(file);
  InStream in;
  in.init(path, _output);
  Read result{false, 0};
  try {
    result.value = read(in);
  } catch (const korvane::testing::Ended&) {
    result.ended = true;
  }
  in.close();
  std::remove(path.c_str());
  return result;
}

Read readDoubleOf(const std::string& text) {
  return readOf(text, [](InStream& in) { return in.readDouble(); });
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

// Tokens longer than a message shows (2,097,151 bytes) are judged as they stream past: a real by
// a short text folded from it, which must read as the whole token does.
constexpr std::size_t kLong = std::size_t{3} << 20;

std::string run(char c, std::size_t count = kLong) { return std::string(count, c); }

// Sends the verdicts, each a message of 2 MiB, to a report file rather than the console.
class ReportedVerdicts : public ::testing::Test {
 protected:
  void SetUp() override { resultFileName = korvane::testing::scratchPath("verdict"); }
  void TearDown() override {
    std::remove(resultFileName.c_str());
    resultFileName.clear();
  }
};

TEST_F(ReportedVerdicts, ReadDoubleOfATokenTooLongToKeep) {
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    std::string text;
    double value;
  } rows[] = {
      {"1" + run('9'), inf},
      {"-" + run('9'), -inf},
      {"0." + run('9'), 1.0},
      {"1" + run('0') + "e-3145728", 1.0},
      {"0." + run('0') + "1", 0.0},
      {"0." + run('0') + "25e3145729", 2.5},
      {"1e" + run('0') + "5", 1e5},
      {"1e-" + run('9'), 0.0},
      {"+" + run('0') + "7", 7.0},
      {"." + run('0'), 0.0},
      // 2^53 + 1 lies halfway between two doubles: it rounds to even, and up when a nonzero digit
      // follows, however far, past the digits kept.
      {"9007199254740993." + run('0'), 9007199254740992.0},
      {"9007199254740993." + run('0') + "1", 9007199254740994.0},
      {"9007199254740993" + run('0') + "1e-3145729", 9007199254740994.0},
      {run('\v') + "-2.5" + run('\f'), -2.5},
      {"inf" + run('\v'), inf},
      // A byte 0xFF ends the token, as the end of file does; the number after it is read.
      {"1" + run('0') + "\xff" + "5", inf},
      // The token exactly as long as the kept part, and one byte longer.
      {"0." + run('0', 2097151 - 3) + "1", 0.0},
      {"0." + run('0', 2097152 - 3) + "1", 0.0},
      {"1" + run('0', 2097151 - 1), inf},
      {"1" + run('0', 2097152 - 1), inf},
  };
  for (const auto& row : rows) {
    const Read read = readOf(row.text + " 5", [](InStream& in) {
      const double value = in.readDouble();
      return in.readInt() == 5 ? value : -1.0;
    });
    ASSERT_FALSE(read.ended) << row.text.substr(0, 20) << "... of " << row.text.size();
    EXPECT_EQ(read.value, row.value) << row.text.substr(0, 20) << "... of " << row.text.size();
  }
  EXPECT_TRUE(std::isnan(readDoubleOf("nan(" + run('a') + ")").value));
  for (const std::string& wrong :
       {run('9') + "x", "1" + run('0') + ".5.", "1e" + run('5') + "e", "nan(" + run('a') + "-)",
        "nan(" + run('a'), run('\v') + "5\v5", "inf" + run('i'), "-" + run('\v') + "5",
        "." + run('\v'), "5" + run('\v') + "x", run('9') + "\x1a", run('9', 2097151) + "x",
        run('9', 2097152) + "x"}) {
    EXPECT_TRUE(readDoubleOf(wrong).ended) << wrong.substr(0, 20) << "... of " << wrong.size();
  }
}

TEST_F(ReportedVerdicts, ReadFixedOfATokenTooLongToKeep) {
  const double inf = std::numeric_limits<double>::infinity();
  const int most = 4 << 20;
  EXPECT_EQ(
      readOf("1." + run('5'), [&](InStream& in) { return in.readFixed(1, most, 0, 2); }).value,
      1.5555555555555556);
  EXPECT_EQ(readOf("1" + run('0'), [&](InStream& in) { return in.readFixed(0, 0, 0, inf); }).value,
            inf);
  const struct {
    std::string text;
    int least;
    int most;
  } wrong[] = {
      {"1." + run('5'), 1, static_cast<int>(kLong) - 1},     // too many decimals
      {"1." + run('5'), static_cast<int>(kLong) + 1, most},  // too few
      {"-0." + run('0'), 0, most},                           // a negative zero
      {run('0') + "1", 0, 0},                                // a leading zero
      {"\v1." + run('5'), 0, most},
      {"1." + run('5') + "e5", 0, most},
      {"+1." + run('5'), 0, most},
      {"1." + run('5') + ".", 0, most},
  };
  for (const auto& row : wrong) {
    EXPECT_TRUE(
        readOf(row.text, [&](InStream& in) { return in.readFixed(row.least, row.most, 0, 2); })
            .ended)
        << row.text.substr(0, 20) << "... of " << row.text.size();
  }
}

TEST_F(ReportedVerdicts, ReadIntegerOfATokenTooLongToKeep) {
  for (const std::string& text :
       {"1" + run('0', 2097151 - 1), "1" + run('0', 2097152 - 1), "-" + run('0')}) {
    EXPECT_TRUE(readOf(text, [](InStream& in) { return in.readInt(); }).ended) << text.size();
    EXPECT_TRUE(
        readOf(text, [](InStream& in) { return static_cast<double>(in.readLong(0, 9, "n")); })
            .ended)
        << text.size();
  }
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
