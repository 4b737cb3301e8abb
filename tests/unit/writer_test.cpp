// writer_t's bytes across its buffer's edges: numbers of every length, short texts of every
// length, texts longer than the buffer, and both line ends, read back from the file against the
// standard library's digits.
#include <gtest/gtest.h>

#include <korvane>

#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace {

// Rewinding comes first because the position stands at the end after writing, and C wants a
// repositioning between output and input on one stream. An empty file gives the empty text.
std::string readBack(std::FILE* file) {
  std::rewind(file);
  std::string text;
  char block[4096];
  // The last block is usually short, so got bytes are appended, not the whole array; fread's 0
  // ends the loop.
  for (std::size_t got; (got = std::fread(block, 1, sizeof block, file)) != 0;)
    text.append(block, got);
  return text;
}

TEST(Writer, NumbersTextsAndLineEndsAcrossTheBuffer) {
  for (const LineEnd lineEnd : {_crlf, _lf}) {
    const std::string end = lineEnd == _crlf ? "\r\n" : "\n";
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    std::string expected;
    {
      writer_t out(lineEnd, file);
      // Every power of ten and its neighbours, signed and unsigned, many times over the buffer.
      for (int round = 0; round < 300; ++round) {
        unsigned long long power = 1;
        for (int digits = 1; digits <= 20; ++digits) {
          for (const unsigned long long value : {power - 1, power, power + 1}) {
            out.write(value);
            out.space();
            expected += std::to_string(value) + ' ';
          }
          const auto negative = -static_cast<long long>(power % 4611686018427387904ull);
          out.line(negative, static_cast<short>(-round), static_cast<unsigned char>(round));
          expected += std::to_string(negative) + ' ' + std::to_string(-round) + ' ' +
                      std::to_string(static_cast<unsigned char>(round)) + end;
          if (digits < 20) power *= 10;
        }
      }
      // Every power of two and its neighbours: where the length of a number in bits changes.
      for (int bits = 0; bits < 64; ++bits) {
        const unsigned long long power = 1ull << bits;
        for (const unsigned long long value : {power - 1, power, power + 1}) {
          out.write(value);
          out.space();
          expected += std::to_string(value) + ' ';
        }
      }
      // Texts of every short length, at every offset of the buffer's end.
      const std::string letters = "abcdefghijklmnopqrstu";
      for (int round = 0; round < 7000; ++round) {
        const std::string text = letters.substr(0, static_cast<std::size_t>(round % 21));
        out.write(text);
        expected += text;
      }
      out.line(std::numeric_limits<long long>::min(), std::numeric_limits<int>::min());
      expected += "-9223372036854775808 -2147483648" + end;
      const std::string longText(200000, 'y');
      out.write('<');
      out.write(longText);
      out.line(">");
      expected += '<' + longText + '>' + end;
    }  // the destructor flushes
    EXPECT_EQ(readBack(file), expected);
    std::fclose(file);
  }
}

struct RealRow {
  double value;
  int decimals;
  const char* text;
};

TEST(Writer, RealsWithFixedDecimals) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double infinity = std::numeric_limits<double>::infinity();
  // 0.5, 2.5, 0.125 and 0.375 are exact in binary, so they are true ties and go to the even digit:
  // 0.12 but 0.38.
  const RealRow rows[] = {
      {0.5, 0, "0"},
      {1.5, 0, "2"},
      {2.5, 0, "2"},
      {0.125, 2, "0.12"},
      {0.375, 2, "0.38"},
      {1.0 / 3, 6, "0.333333"},
      {-0.0, 1, "-0.0"},
      {-2.75, 1, "-2.8"},
      {123456789.0, 3, "123456789.000"},
      {1e21, 0, "1000000000000000000000"},
      {0.1, 20, "0.10000000000000000555"},
      {5e-324, 3, "0.000"},
      {nan, 2, "nan"},
      {-nan, 2, "-nan"},
      {infinity, 0, "inf"},
      {-infinity, 4, "-inf"},
  };
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  std::string expected;
  {
    writer_t out(_lf, file);
    for (const RealRow& row : rows) {
      out.line(fixedReal(row.value, row.decimals));
      expected += std::string(row.text) + '\n';
    }
    // The longest text of all fits the buffer at any point.
    for (int i = 0; i < 300; ++i) out.write(fixedReal(-std::numeric_limits<double>::max(), 60));
  }
  const std::string text = readBack(file);
  EXPECT_EQ(text.substr(0, expected.size()), expected);
  // Each of the 300 texts has a sign, 309 digits, a point and 60 decimals, 371 bytes in all, with
  // nothing between them.
  EXPECT_EQ(text.size(), expected.size() + 300 * (1 + 309 + 1 + 60));
  std::fclose(file);
}

}  // namespace
