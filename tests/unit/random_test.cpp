// The generator's sequences, its seeding and shuffle, pinned so that no change can move them.
#include <gtest/gtest.h>

#include <korvane>

#include <cstdint>
#include <string>
#include <vector>

#ifndef _WIN32
#include <cstdlib>
#endif

namespace {

// Wider than 48 bits on purpose of the checks below: construction keeps the upper bits, and the
// first step drops them.
constexpr long long kInitialSeed = 0x363296344BF00A53LL;

TEST(RandomT, InitialStateOfRndAndDefaultGenerator) {
  EXPECT_EQ(random_t().seed, kInitialSeed);
  EXPECT_EQ(random_t::multiplier, 0x5DEECE66DLL);
  EXPECT_EQ(random_t::addend, 0xBLL);
  EXPECT_EQ(random_t::mask, 0xFFFFFFFFFFFFLL);
}

TEST(RandomT, NextBitsFromTheInitialState) {
  random_t random;
  EXPECT_EQ(random.nextBits(), 657276543);
  EXPECT_EQ(random.nextBits(), 1772661396);
  EXPECT_EQ(random.nextBits(), 705084821);
  // After a step the state lies within the 48-bit mask, whatever the seed held above it.
  EXPECT_EQ(random.seed & ~random_t::mask, 0);
}

// The two generators differ only in bits above the mask, so their sequences must be the same.
TEST(RandomT, NextBitsUsesOnlyTheLow48Bits) {
  random_t wide(kInitialSeed);
  random_t narrow(kInitialSeed & random_t::mask);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(wide.nextBits(), narrow.nextBits()) << i;
  random_t zero(0);
  // From 0 the first step gives the state 11, the addend alone. The output is the state shifted
  // right by 17, hence 0; the next state, 277363943098, gives 2116118.
  EXPECT_EQ(zero.nextBits(), 0);
  EXPECT_EQ(zero.nextBits(), 2116118);
  EXPECT_EQ(zero.nextBits(), 89401895);
}

struct BoundedRow {
  int n;
  std::vector<int> values;
};

// The first draw is 657276543. For 10 its remainder gives 3; for 16, a power of two, its top four
// bits give 4, where a remainder would give 15.
TEST(RandomT, BoundedSequencesFromTheInitialState) {
  const BoundedRow rows[] = {
      {10, {3, 6, 1, 9, 0}},
      {16, {4, 13, 5, 14, 3}},
      {1, {0, 0, 0}},
      // Half of all draws fall into the incomplete last block and are drawn again.
      {1073741825,
       {657276543, 705084821, 414333100, 495622138, 483090980, 535518275, 397812690, 214168202}},
  };
  for (const BoundedRow& row : rows) {
    random_t random;
    for (std::size_t i = 0; i < row.values.size(); ++i) {
      EXPECT_EQ(random.next(row.n), row.values[i]) << "n=" << row.n << " draw " << i;
    }
  }
}

// The number of steps taken is part of the sequence: a replica stepped by nextBits must reach
// the same state.
long long stateAfterSteps(int steps) {
  random_t random;
  for (int i = 0; i < steps; ++i) random.nextBits();
  return random.seed;
}

TEST(RandomT, StepsTakenByBoundedDraws) {
  random_t random;
  random.next(1);
  EXPECT_EQ(random.seed, stateAfterSteps(1));
  random_t rejecting;
  for (int i = 0; i < 8; ++i) rejecting.next(1073741825);
  // Eight results out of 17 steps mean nine draws were rejected and repeated.
  EXPECT_EQ(rejecting.seed, stateAfterSteps(17));

  random_t mixed;
  std::vector<int> values;
  // The bounds mix powers of two with other values, and none of these eight draws is rejected, so
  // the state is eight steps on.
  for (const int n : {1, 2, 3, 1000000007, 2147483647, 7, 1 << 30, 100}) {
    values.push_back(mixed.next(n));
  }
  EXPECT_EQ(values, (std::vector<int>{0, 1, 2, 888450272, 414333100, 1, 998636654, 38}));
  EXPECT_EQ(mixed.seed, stateAfterSteps(8));
}

TEST(RandomT, BoundedDrawsAreUniform) {
  random_t random;
  for (const int n : {3, 10, 16, 1000}) {
    std::vector<int> counts(static_cast<std::size_t>(n));
    const int perValue = 400;
    for (int i = 0; i < n * perValue; ++i) {
      const int value = random.next(n);
      ASSERT_GE(value, 0);
      ASSERT_LT(value, n);
      ++counts[static_cast<std::size_t>(value)];
    }
    for (int value = 0; value < n; ++value) {
      // Far beyond six standard deviations of a binomial count around 400.
      EXPECT_GT(counts[static_cast<std::size_t>(value)], perValue / 2) << n << ":" << value;
      EXPECT_LT(counts[static_cast<std::size_t>(value)], perValue * 2) << n << ":" << value;
    }
  }
  // Above 2^30 a value below n / 2 and one above it are equally likely.
  int low = 0;
  // About 5000 hits are expected with a standard deviation of 50, so the limits lie eight
  // deviations away.
  for (int i = 0; i < 10000; ++i) low += random.next(2000000011) < 1000000005;
  EXPECT_GT(low, 4600);
  EXPECT_LT(low, 5400);
}

#ifndef _WIN32
// The C library's nrand48 runs the same recurrence on a 48-bit state of three 16-bit words.
TEST(RandomT, NextBitsAgreesWithNrand48) {
  const std::uint64_t states[] = {
      0, 1, 0x96344BF00A53u, 0xFFFFFFFFFFFFu, 0x123456789ABCu, 0x800000000000u};
  for (const std::uint64_t state : states) {
    // nrand48 takes its state with the lowest 16 bits in the first word.
    unsigned short words[3] = {static_cast<unsigned short>(state & 0xFFFF),
                               static_cast<unsigned short>((state >> 16) & 0xFFFF),
                               static_cast<unsigned short>((state >> 32) & 0xFFFF)};
    random_t random(static_cast<long long>(state));
    for (int i = 0; i < 10000; ++i) {
      ASSERT_EQ(random.nextBits(), static_cast<int>(nrand48(words))) << state << " step " << i;
    }
    // An output shows just the upper 31 bits of the state, so the full 48 bits are put together
    // again and compared as well.
    const std::uint64_t libraryState =
        words[0] | (std::uint64_t{words[1]} << 16) | (std::uint64_t{words[2]} << 32);
    EXPECT_EQ(static_cast<std::uint64_t>(random.seed), libraryState);
  }
}
#endif

struct SeedRow {
  std::vector<std::string> args;  // argv[0] first
  long long seed;
};

// The program name has no effect on the seed, while an empty argument does. Without arguments the
// seed is the low 48 bits of the initial state.
TEST(RegisterGen, SeedsFromTheArguments) {
  const SeedRow rows[] = {
      {{"prog"}, 0x96344BF00A53LL},
      {{"prog", "1"}, 0xFF52756E83EALL},
      {{"another/name", "1"}, 0xFF52756E83EALL},
      {{"prog", ""}, 0x9634D491368BLL},
      {{"g", "abc", "xyz"}, 0x305B598939E7LL},
      {{"", "abc", "xyz"}, 0x305B598939E7LL},
      {{"g", "\xE9\x74\xE9"}, 0xDDB767EBC152LL},
  };
  for (const SeedRow& row : rows) {
    // argv needs writable characters and points into these strings, so the copies must stay alive
    // and unchanged until the call is done.
    std::vector<std::string> texts = row.args;
    std::vector<char*> argv;
    for (std::string& text : texts) argv.push_back(text.data());
    argv.push_back(nullptr);
    // A leftover value that no row expects: the seed must come from the arguments and not from the
    // earlier state.
    rnd.seed = 12345;
    registerGen(static_cast<int>(texts.size()), argv.data());
    EXPECT_EQ(rnd.seed, row.seed) << row.args.size() << " arguments";
  }
}

// The third call follows one with another order, so its agreement with the first also shows that
// nothing carries over between calls.
TEST(RegisterGen, OrderMattersAndRepeatsAgree) {
  char program[] = "g";
  char first[] = "abc";
  char second[] = "xyz";
  char* forward[] = {program, first, second, nullptr};
  char* backward[] = {program, second, first, nullptr};
  registerGen(3, forward);
  const long long seed = rnd.seed;
  registerGen(3, backward);
  EXPECT_NE(rnd.seed, seed);
  registerGen(3, forward);
  EXPECT_EQ(rnd.seed, seed);
}

// The draws are compared instead of the seeds, because the two seeds differ above bit 47 and still
// give one sequence.
TEST(RegisterGen, NoArgumentsDrawsTheInitialSequence) {
  char program[] = "gen";
  char* argv[] = {program, nullptr};
  registerGen(1, argv);
  random_t initial;
  for (int i = 0; i < 20; ++i) ASSERT_EQ(rnd.next(1000), initial.next(1000)) << i;
}

TEST(Shuffle, PinnedOrderAndDraws) {
  rnd.seed = kInitialSeed;
  std::vector<int> values{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  shuffle(values.begin(), values.end());
  EXPECT_EQ(values, (std::vector<int>{2, 6, 9, 0, 8, 4, 3, 7, 5, 1}));
  // One draw for each element after the first.
  EXPECT_EQ(rnd.seed, stateAfterSteps(9));

  rnd.seed = kInitialSeed;
  // The same seed and length move the same positions, whatever the element type: 2, 6, 9 above
  // become c, g, j here.
  std::string text = "abcdefghij";
  shuffle(text.begin(), text.end());
  EXPECT_EQ(text, "cgjaiedhfb");
}

TEST(Shuffle, ShortRangesDrawNothing) {
  rnd.seed = kInitialSeed;
  std::vector<int> none;
  shuffle(none.begin(), none.end());
  int one[] = {7};
  shuffle(one, one + 1);
  EXPECT_EQ(one[0], 7);
  // Even the bits above the mask are unchanged, which a single step would have cleared.
  EXPECT_EQ(rnd.seed, kInitialSeed);
}

TEST(Shuffle, EveryOrderOfThreeIsReached) {
  rnd.seed = 99;
  std::vector<int> seen(6);
  for (int i = 0; i < 6000; ++i) {
    int values[] = {0, 1, 2};
    shuffle(values, values + 3);
    // Numbers the six orders from 0 to 5: the first value picks a pair and the order of the other
    // two picks within it, so 1, 2, 0 becomes 2 + 1 = 3. Each is expected about 1000 times.
    ++seen[static_cast<std::size_t>(values[0] * 2 + (values[1] > values[2] ? 1 : 0))];
  }
  for (const int count : seen) {
    EXPECT_GT(count, 800);
    EXPECT_LT(count, 1200);
  }
}

}  // namespace
