// The word scans of the buffer, both ways (64-bit words, and 16-byte vectors where the build
// targets SSE2), against the plain byte-by-byte rule: from every offset of random buffers whose
// bytes are drawn near each scan's edges, and every stop byte at every place in a word.
#include <gtest/gtest.h>

#include <korvane>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "../support/draws.h"
#include "kernel/scan.h"

namespace {

using korvane::testing::Draws;

bool isBlank(unsigned char b) { return b == ' ' || b == '\t' || b == '\n' || b == '\r'; }
bool endsTokenRun(unsigned char b) { return b < 0x21 || b == 0xFF; }
bool endsLineRun(unsigned char b) {
  return b == 0 || b == '\n' || b == '\r' || b == 26 || b == 0xFF;
}

// Bytes near every scan's edges: the blanks, the stop bytes, their neighbours, letters, high bytes.
unsigned char edgyByte(Draws& draws) {
  static const unsigned char kBytes[] = {' ', '\t', '\n', '\r', 0,    26,   0xFF, 0x21, 0x20 - 1,
                                         11,  12,   14,   0x7F, 0x80, 0xFE, 0x81, 'a',  'z'};
  if (draws.below(3) == 0) return static_cast<unsigned char>(draws.below(256));
  return kBytes[draws.below(sizeof kBytes)];
}

// A buffer of size bytes drawn from a few favourites of the trial, then the 0 the stream keeps
// at end_ and 16 bytes of slack.
std::string randomBuffer(Draws& draws, std::size_t size) {
  unsigned char usual[3];
  for (unsigned char& byte : usual) byte = edgyByte(draws);
  std::string buffer;
  for (std::size_t i = 0; i < size; ++i) {
    buffer += static_cast<char>(draws.below(4) == 0 ? edgyByte(draws) : usual[draws.below(3)]);
  }
  buffer += '\0';
  for (int i = 0; i < 16; ++i) buffer += static_cast<char>(draws.below(256));
  return buffer;
}

template <typename Stops>
std::size_t expectedRun(const char* p, Stops stops) {
  std::size_t run = 0;
  while (!stops(static_cast<unsigned char>(p[run]))) ++run;
  return run;
}

struct Scan {
  const char* name;
  std::size_t (*run)(const char*);
  bool (*stops)(unsigned char);
};

std::vector<Scan> scans() {
  namespace detail = korvane::detail;
  std::vector<Scan> all = {
      {"word blanks", detail::wordScan::blankRun, [](unsigned char b) { return !isBlank(b); }},
      {"word token", detail::wordScan::tokenRun, endsTokenRun},
      {"word line", detail::wordScan::lineRun, endsLineRun}};
#if defined(__SSE2__) && (defined(__GNUC__) || defined(__clang__))
  all.push_back(
      {"vector blanks", detail::vectorScan::blankRun, [](unsigned char b) { return !isBlank(b); }});
  all.push_back({"vector token", detail::vectorScan::tokenRun, endsTokenRun});
  all.push_back({"vector line", detail::vectorScan::lineRun, endsLineRun});
#endif
  return all;
}

TEST(Scan, EveryOffsetOfRandomBuffers) {
  Draws draws{20261231};
  for (int trial = 0; trial < 3000; ++trial) {
    const std::string buffer = randomBuffer(draws, draws.below(80));
    const std::size_t size = buffer.size() - 17;
    for (const Scan& scan : scans()) {
      for (std::size_t start = 0; start <= size; ++start) {
        ASSERT_EQ(scan.run(buffer.data() + start), expectedRun(buffer.data() + start, scan.stops))
            << scan.name << ", trial " << trial << ", start " << start << ", buffer "
            << ::testing::PrintToString(buffer.substr(0, size));
      }
    }
  }
}

// Each stop byte alone after a run of the bytes that never stop the scan, at every place in two
// words: the mark must be the stop byte's, not a borrow's or a carry's.
TEST(Scan, EveryStopByteAtEveryPlace) {
  for (const Scan& scan : scans()) {
    const char filler = scan.stops('a') ? ' ' : 'a';
    for (int byte = 0; byte < 256; ++byte) {
      const auto stop = static_cast<unsigned char>(byte);
      if (!scan.stops(stop)) continue;
      for (std::size_t place = 0; place < 40; ++place) {
        std::string buffer(place, filler);
        buffer += static_cast<char>(stop);
        buffer += std::string(40, filler);
        buffer += '\0';
        buffer += std::string(16, '\0');
        ASSERT_EQ(scan.run(buffer.data()), place) << scan.name << ", byte " << byte;
      }
    }
  }
}

// One class of bytes as ranges, checked by each way against its table.
TEST(ByteRanges, EveryWayAgreesWithTheTable) {
  Draws draws{7};
  for (int trial = 0; trial < 3000; ++trial) {
    std::uint8_t outsiders[256];
    for (std::uint8_t& outside : outsiders) outside = 1;
    const unsigned ranges = 1 + draws.below(6);  // up to 6: more than kept falls to the table
    for (unsigned i = 0; i < ranges; ++i) {
      const unsigned low = draws.below(2) == 0 ? draws.below(256) : "a0A\x80\xf0 "[draws.below(6)];
      const unsigned high = std::min(255u, low + draws.below(40));
      for (unsigned b = low; b <= high; ++b) outsiders[b] = 0;
    }
    const korvane::detail::ByteRanges classOfBytes(outsiders);
    std::string text;
    const unsigned length = draws.below(70);
    for (unsigned i = 0; i < length; ++i) {
      unsigned char b;
      do {
        b = static_cast<unsigned char>(draws.below(256));
      } while (outsiders[b] != 0 && draws.below(60) != 0);
      text += static_cast<char>(b);
    }
    bool expected = true;
    for (const char c : text) expected = expected && outsiders[static_cast<unsigned char>(c)] == 0;
    const auto shown = ::testing::PrintToString(text);
    EXPECT_EQ(classOfBytes.wordHolds(text.data(), text.size(), outsiders), expected) << shown;
#if defined(__SSE2__) && (defined(__GNUC__) || defined(__clang__))
    EXPECT_EQ(classOfBytes.vectorHolds(text.data(), text.size(), outsiders), expected) << shown;
#endif
    EXPECT_EQ(classOfBytes.holdsAll(text.data(), text.size(), outsiders), expected) << shown;
  }
}

}  // namespace
