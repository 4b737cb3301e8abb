// The toolbox's outputs for fixed states and arguments, pinned as digests of their text and of
// the state left behind: a change of any draw, of the order of draws or of their number fails a
// row. The same digests hold on every platform.
#include <gtest/gtest.h>

#include <korvane>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// The text of values, one after another.
struct Text {
  // Grows with each value written and is what gets hashed at the end. The blank after a value
  // keeps neighbours apart: without it 1, 23 and 12, 3 would give the same text.
  std::string text;
  Text& operator<<(long long value) {
    text += std::to_string(value) + ' ';
    return *this;
  }
  // Values above the largest long long need this overload to be written as they are instead of as
  // negative numbers.
  Text& operator<<(unsigned long long value) {
    text += std::to_string(value) + ' ';
    return *this;
  }
  // Strings go in byte for byte, without quotes or escapes.
  Text& operator<<(const std::string& value) {
    text += value + ' ';
    return *this;
  }
  Text& operator<<(double value) {
    // The exact bits: a real differing in its last bit differs here.
    std::uint64_t bits;
    // Copying the bytes reads the representation without breaking the aliasing rules, and it tells
    // 0.0 from -0.0. Decimal text would depend on how many digits are printed.
    std::memcpy(&bits, &value, sizeof bits);
    // On some platforms std::uint64_t is unsigned long, which matches no overload exactly and
    // would make the call ambiguous; the cast picks one.
    return *this << static_cast<unsigned long long>(bits);
  }
  // Items go through whichever overload fits their type, those declared further down included,
  // since a member body sees the whole class.
  template <typename Item>
  Text& operator<<(const std::vector<Item>& items) {
    for (const Item& item : items) *this << item;
    // Marks the end of a list, so that the same numbers divided differently between two lists give
    // different text. An empty list leaves just this mark.
    text += "; ";
    return *this;
  }
  // Both ends are widened to long long so that the text does not depend on the type edge_t stores
  // them in.
  Text& operator<<(edge_t edge) {
    return *this << static_cast<long long>(edge.u) << static_cast<long long>(edge.v);
  }
  Text& operator<<(const weighted_edge_t& edge) {
    return *this << static_cast<long long>(edge.u) << static_cast<long long>(edge.v) << edge.w;
  }
  // Without this overload an int would convert equally well to several of the others and the call
  // would not compile.
  Text& operator<<(int value) { return *this << static_cast<long long>(value); }
  Text& operator<<(bool value) { return *this << static_cast<long long>(value); }
};

// The 64-bit FNV-1a hash: each byte is mixed in by xor before the multiplication, and swapping the
// two steps would give other digests. An empty text returns the starting value.
std::uint64_t fnv1a(const std::string& text) {
  std::uint64_t hash = 14695981039346656037u;
  for (const char c : text) {
    // Where char is signed, a byte above 127 would be extended with ones into the upper bits, and
    // the digest would differ between platforms.
    hash ^= static_cast<unsigned char>(c);
    // Unsigned arithmetic wraps modulo 2^64, which the hash relies on.
    hash *= 1099511628211u;
  }
  return hash;
}

// The digest covers the output for both seeds of the test, so it cannot be compared with that of a
// single run. The draw function writes its results to the text and advances the generator it is
// given.
struct Row {
  const char* name;
  std::uint64_t digest;
  std::function<void(Text&, random_t&)> draw;
};

// The values are given by position, so a change in the order of the members of layout_t would
// change what these three ask for. Rows that pass {} use the defaults of layout_t instead.
constexpr layout_t kKept = {false, false, false, 1};
constexpr layout_t kZeroBased = {true, true, true, 0};
constexpr layout_t kLabelsOnly = {true, false, false, 1};

// Makes the body of a row from one draw: the results of count successive calls on a single
// generator, in order, so the draws of one call decide where the next begins.
template <typename Draw>
std::function<void(Text&, random_t&)> times(int count, Draw draw) {
  // Both are captured by value because the function outlives this call: it stays in the static
  // table, while the lambda passed in is a temporary.
  return [count, draw](Text& out, random_t& random) {
    // The return type of the draw picks the overload, so numbers, strings, lists and edges all
    // pass through this line.
    for (int i = 0; i < count; ++i) out << draw(random);
  };
}

// The table is built on the first call and kept, so the reference stays valid for the rest of the
// program.
const std::vector<Row>& rows() {
  // The bounds sit around the limits of a single draw. From 0 to 2147483646 there are 2^31 - 1
  // values, the largest count an int can hold; starting at -1 adds one more and gives 2^31, which
  // no longer fits. The full int range has 2^32.
  static const std::vector<Row> table = {
      {"randomInt small", 0xda97e5da790a8483u,
       times(200, [](random_t& r) { return randomInt(-3, 7, r); })},
      {"randomInt power of two", 0xd18ab695dabd99e4u,
       times(200, [](random_t& r) { return randomInt(1, 64, r); })},
      {"randomInt 2^31 - 1 values", 0xd77ca33937170a91u,
       times(200, [](random_t& r) { return randomInt(0, 2147483646, r); })},
      {"randomInt 2^31 values", 0x304471d12f856a3eu,
       times(200, [](random_t& r) { return randomInt(-1, 2147483646, r); })},
      {"randomInt full range", 0x6888a7a20a753fc6u,
       times(200, [](random_t& r) { return randomInt(-2147483647 - 1, 2147483647, r); })},
      {"randomLong 10^18", 0x6a08faf5b83abe5u,
       times(200,
             [](random_t& r) {
               // The span holds 2 * 10^18 + 1 values, far more than one draw of 31 bits can tell
               // apart.
               return randomLong(-1000000000000000000LL, 1000000000000000000LL, r);
             })},
      {"randomLong 2^62 values", 0x5c0871b034f6fe2fu,
       times(200, [](random_t& r) { return randomLong(0, 4611686018427387903LL, r); })},
      {"randomLong full range", 0xbc1fceafbddb3415u,
       times(200,
             [](random_t& r) {
               // The lowest value is written as a subtraction because 9223372036854775808 fits no
               // long long literal. The full range has 2^64 values, a count that overflows even an
               // unsigned 64-bit integer.
               return randomLong(-9223372036854775807LL - 1, 9223372036854775807LL, r);
             })},
      {"randomUnsigned full range", 0x4d46ea322cf62440u,
       times(200, [](random_t& r) { return randomUnsigned(0, 18446744073709551615ull, r); })},
      {"randomUnsigned 2^64 - 1 values", 0x705b736b4b5d4a50u,
       times(200, [](random_t& r) { return randomUnsigned(1, 18446744073709551615ull, r); })},
      {"randomReal unit", 0xc2b97ec018684338u,
       times(200, [](random_t& r) { return randomReal(0, 1, r); })},
      {"randomReal wide", 0x7358791e16465c78u,
       times(200, [](random_t& r) { return randomReal(-1e9, 1e9, r); })},
      {"randomReal narrow", 0xb48750a8e3e56ab5u,
       times(200, [](random_t& r) { return randomReal(1, 1 + 1e-9, r); })},
      {"randomReal odd bounds", 0xdd4d9170c20b95b9u,
       times(200, [](random_t& r) { return randomReal(-0.1, 0.7, r); })},
      {"randomCoin fair", 0x863b788bf364229eu,
       times(200, [](random_t& r) { return randomCoin(r); })},
      {"randomCoin biased", 0x386bdd60f1e4c8c3u,
       times(200, [](random_t& r) { return randomCoin(0.3, r); })},
      {"randomChance", 0x39d56b56fd542dc3u,
       times(200, [](random_t& r) { return randomChance(1, 3, r); })},
      {"skewedInt up", 0xa7ab33beecc76d57u,
       times(100, [](random_t& r) { return skewedInt(1, 100, 3, r); })},
      {"skewedInt down", 0xb7321553cfb2ed58u,
       times(100, [](random_t& r) { return skewedInt(1, 100, -3, r); })},
      {"skewedLong", 0xb7b22bbc7463e363u,
       times(100, [](random_t& r) { return skewedLong(0, 1000000000000000000LL, 2, r); })},
      {"randomElement", 0xf3e38e5f64871bf8u,
       times(100,
             [](random_t& r) {
               // Built once and shared by all calls. The lambda returns a value, so the chosen
               // word is copied out.
               static const std::vector<std::string> words = {"alpha", "beta", "gamma", "delta",
                                                              "eps"};
               return randomElement(words, r);
             })},
      {"randomWeighted", 0x34f87163973f8bd9u,
       times(200,
             [](random_t& r) {
               // The cast names one overload of Text, whatever integer type the call returns. The
               // weight of zero among the others pins how an entry that must not be chosen is
               // passed over.
               return static_cast<long long>(randomWeighted(std::vector<int>{1, 2, 3, 0, 4}, r));
             })},
      {"weighted_t", 0x1b210a5ed06ec63bu,
       times(200,
             [](random_t& r) {
               // One object serves all 200 draws and both seeds. It is const, and the randomness
               // comes from the generator passed to next.
               static const weighted_t kept(std::vector<int>{5, 0, 1, 10, 3});
               return static_cast<long long>(kept.next(r));
             })},
      {"distinctLongs sparse", 0x7172def0f0736309u,
       times(3, [](random_t& r) { return distinctLongs(50, 1, 1000000000000000000LL, r); })},
      {"distinctLongs dense", 0xb9fab27ccf69982du,
       times(3, [](random_t& r) { return distinctLongs(90, 1, 100, r); })},
      {"distinctLongs full range", 0x7144ce31da70658du,
       times(3,
             [](random_t& r) {
               // With 2^64 candidates the size of the range cannot be held in 64 bits, unlike in
               // the dense row above, where 90 of 100 values are wanted.
               return distinctLongs(20, -9223372036854775807LL - 1, 9223372036854775807LL, r);
             })},
      {"distinctInts", 0x315e07afd140cd3u,
       times(3, [](random_t& r) { return distinctInts(10, -5, 5, r); })},
      {"randomPermutation", 0x9fdfbf418a61e7e0u,
       times(3, [](random_t& r) { return randomPermutation(20, 1, r); })},
      {"randomComposition", 0x71490bec27a24bf5u,
       times(3, [](random_t& r) { return randomComposition(100, 7, 3, r); })},
      {"randomComposition huge", 0x1410d245026e0d81u,
       times(3, [](random_t& r) { return randomComposition(1000000000000000000LL, 5, 0, r); })},
      {"randomString", 0xbc74fd6f0df7ace4u,
       times(3, [](random_t& r) { return randomString(50, "abcxyz", r); })},
      {"randomTree", 0x14fac31aaa6f8375u,
       times(2, [](random_t& r) { return randomTree(30, {}, r); })},
      {"randomTree kept", 0x4dbd430531e4ca8u,
       times(2, [](random_t& r) { return randomTree(30, kKept, r); })},
      {"randomTree zero-based", 0x3f0d2be93d2d50c1u,
       times(2, [](random_t& r) { return randomTree(30, kZeroBased, r); })},
      {"randomTree labels only", 0xf5d5fc77290222e1u,
       times(2, [](random_t& r) { return randomTree(30, kLabelsOnly, r); })},
      {"grownTree", 0x8e95fe8179e8b213u,
       times(2, [](random_t& r) { return grownTree(30, 3, {}, r); })},
      {"grownTree kept", 0xf07762f2192e1693u,
       times(2, [](random_t& r) { return grownTree(30, 3, kKept, r); })},
      {"pathTree", 0xe20d61a864db5cc3u, times(2, [](random_t& r) { return pathTree(30, {}, r); })},
      {"starTree", 0x2fef936f0d3a81bu, times(2, [](random_t& r) { return starTree(30, {}, r); })},
      {"karyTree", 0x604de9daae592a13u,
       times(2, [](random_t& r) { return karyTree(30, 3, {}, r); })},
      {"binaryTree", 0x468856d38cb2c05du,
       times(2, [](random_t& r) { return binaryTree(30, {}, r); })},
      {"caterpillarTree", 0xa6ffd004ecfd90ffu,
       times(2, [](random_t& r) { return caterpillarTree(30, 8, {}, r); })},
      {"caterpillarTree kept", 0x209b6c9e8f0d5debu,
       times(2, [](random_t& r) { return caterpillarTree(30, 8, kKept, r); })},
      {"randomGraph sparse", 0x6af97f4b4dd4615cu,
       times(2, [](random_t& r) { return randomGraph(30, 40, {}, r); })},
      {"randomGraph dense kept", 0x13b3fbc37453e3bdu,
       times(2, [](random_t& r) { return randomGraph(12, 60, kKept, r); })},
      {"randomGraph even n", 0x6b4ea37014dd9bccu,
       times(2, [](random_t& r) { return randomGraph(10, 20, kKept, r); })},
      {"randomDigraph", 0xcbbb36eb614f228eu,
       times(2, [](random_t& r) { return randomDigraph(20, 50, {}, r); })},
      {"randomDigraph kept", 0x75c7aa30c37860c4u,
       times(2, [](random_t& r) { return randomDigraph(20, 50, kKept, r); })},
      {"randomDag", 0x347005c74554a988u,
       times(2, [](random_t& r) { return randomDag(20, 50, {}, r); })},
      {"connectedGraph sparse", 0x5196d5d2ca2acbbcu,
       times(2, [](random_t& r) { return connectedGraph(30, 35, {}, r); })},
      {"connectedGraph dense kept", 0xb3123f7f32673eafu,
       times(2, [](random_t& r) { return connectedGraph(10, 40, kKept, r); })},
      {"bipartiteGraph", 0xde1ffbcba8a6a3b2u,
       times(2, [](random_t& r) { return bipartiteGraph(8, 12, 30, {}, r); })},
      {"bipartiteGraph kept", 0x2e6b7ccbb9991bf3u,
       times(2, [](random_t& r) { return bipartiteGraph(8, 12, 30, kKept, r); })},
      {"withWeights", 0x86f559e859795afau,
       times(2,
             [](random_t& r) {
               // The argument is evaluated before the function body runs, so the draws for the
               // tree come first and those for the weights continue the same sequence. The upper
               // bound lies beyond 32 bits.
               return withWeights(pathTree(20, kKept, r), -5, 1000000000000LL, r);
             })},
  };
  return table;
}

TEST(ToolboxGolden, EveryFunctionKeepsItsOutputAndDraws) {
  for (const Row& row : rows()) {
    // One text collects the runs of both seeds, so their order is part of the digest.
    Text out;
    for (const long long seed : {0x363296344BF00A53LL, 12345LL}) {
      // A fresh generator for each seed keeps a row independent of the rows before it, and rows
      // can be added or moved without changing other digests.
      random_t random(seed);
      row.draw(out, random);
      // The state left behind goes into the text as well, so an additional draw fails the row even
      // when the visible results stay the same.
      out << static_cast<long long>(random.seed);
    }
    const std::uint64_t digest = fnv1a(out.text);
    // On a mismatch the message gives the digest found, in the hex form the table uses, and the
    // first 200 characters of the text, enough to see which values came out.
    EXPECT_EQ(digest, row.digest) << row.name << ": 0x" << std::hex << digest << " from "
                                  << out.text.substr(0, 200);
  }
}

}  // namespace
