// Character-level rules of the stream, every byte through each of them: none of these operations
// ends the process, so they are checked in-process on a stream over a scratch file.
#include <gtest/gtest.h>

#include <korvane>

#include <cstdio>
#include <string>

#include "../support/scratch.h"

namespace {

class StreamOver : public ::testing::Test {
 protected:
  // Binds a fresh stream to a file holding the bytes, in the given rules.
  InStream& open(const std::string& bytes, bool strict) {
    std::FILE* file = std::fopen(path_.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    stream_.init(path_, _output);
    stream_.strict = strict;
    return stream_;
  }

  void TearDown() override {
    stream_.close();
    std::remove(path_.c_str());
  }

  // The rest of the stream, as codes.
  std::string rest() {
    std::string codes;
    for (int c = stream_.nextChar(); c != -1; c = stream_.nextChar()) {
      codes += std::to_string(c) + " ";
    }
    return codes;
  }

 private:
  std::string path_ = korvane::testing::scratchPath("korvane-characters");
  InStream stream_;
};

std::string byteThenX(int byte) { return std::string(1, static_cast<char>(byte)) + "x"; }

TEST_F(StreamOver, EveryByteThroughEof) {
  for (int byte = 0; byte < 256; ++byte) {
    const bool ends = byte == 26 || byte == 255;
    for (const bool strict : {false, true}) {
      InStream& s = open(byteThenX(byte), strict);
      EXPECT_EQ(s.eof(), ends) << byte;
      // A byte that ends the file is consumed; any other is still the next character.
      EXPECT_EQ(static_cast<unsigned char>(s.nextChar()), ends ? 'x' : byte) << byte;
    }
  }
}

TEST_F(StreamOver, EveryByteThroughEoln) {
  for (int byte = 0; byte < 256; ++byte) {
    const bool lenientEnd = byte == '\n' || byte == 26 || byte == 255;
    InStream& lenient = open(byteThenX(byte), false);
    EXPECT_EQ(lenient.eoln(), lenientEnd) << byte;
    if (byte != '\r') {
      EXPECT_EQ(static_cast<unsigned char>(lenient.nextChar()), lenientEnd ? 'x' : byte) << byte;
    }
    InStream& strict = open(byteThenX(byte), true);
    EXPECT_FALSE(strict.eoln()) << byte;
  }
}

TEST_F(StreamOver, EveryByteThroughBlanks) {
  for (int byte = 0; byte < 256; ++byte) {
    const bool blank = byte == ' ' || byte == '\t' || byte == '\n' || byte == '\r';
    // A byte 255 reads as the end of file, which cannot be given back: it is consumed.
    const bool consumed = blank || byte == 255;
    InStream& s = open(byteThenX(byte), true);
    s.skipBlanks();
    EXPECT_EQ(static_cast<unsigned char>(s.curChar()), consumed ? 'x' : byte) << byte;
    InStream& line = open(byteThenX(byte), false);
    EXPECT_EQ(line.seekEoln(), byte == '\n' || byte == 26) << byte;
  }
}

TEST_F(StreamOver, CarriageReturnGivesBackTwo) {
  InStream& strict = open("\rxy", true);
  EXPECT_FALSE(strict.eoln());
  EXPECT_EQ(rest(), "120 13 121 ");
  InStream& lenient = open("a\r", false);
  lenient.skipChar();
  EXPECT_FALSE(lenient.eoln());
  EXPECT_EQ(rest(), "13 ");
}

TEST_F(StreamOver, CrLfEndsTheLineInBothRules) {
  for (const bool strict : {false, true}) {
    InStream& s = open("\r\nz", strict);
    EXPECT_TRUE(s.eoln());
    EXPECT_EQ(rest(), "122 ");
  }
}

}  // namespace
