// writer_t's bytes across its buffer's edges: numbers of every length, texts longer than the
// buffer, and both line ends, read back from the file against the standard library's digits.
#include <gtest/gtest.h>

#include <korvane>

#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace {

std::string readBack(std::FILE* file) {
  std::rewind(file);
  std::string text;
  char block[4096];
  for (std::size_t got; (got = std::fread(block, 1, sizeof block, file)) != 0;)
    text.append(block, got);
  return text;
}

TEST(Writer, NumbersTextsAndLineEndsAcrossTheBuffer) {
  for (const LineEnd lineEnd : {LineEnd::crlf, LineEnd::lf}) {
    const std::string end = lineEnd == LineEnd::crlf ? "\r\n" : "\n";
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

}  // namespace
