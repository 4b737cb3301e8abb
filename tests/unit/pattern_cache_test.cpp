// Patterns kept by their text: pattern::next(text, rnd) and the pattern-checked reads must answer
// exactly as a pattern built afresh from the text, however many texts come and go, however alike
// they are, and an illegal text must fail on every call.
#include <gtest/gtest.h>

#include <korvane>

#include <cstdio>
#include <string>
#include <vector>

#include "../support/draws.h"
#include "../support/ending.h"
#include "../support/scratch.h"

namespace {

using korvane::testing::Draws;
using korvane::testing::Ended;

// The exit code of the ending that run() comes to, or -1 when it returns.
template <typename Run>
int endingCode(Run run) {
  try {
    run();
  } catch (const Ended& ended) {
    return ended.exitCode;
  }
  return -1;
}

// Whether a token read gives the text back whole: printable bytes, no blank.
bool isPlainToken(const std::string& text) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (c <= ' ' || c > '~') return false;
  }
  return true;
}

// More texts than are kept, sequences and trees, with one draw count or another.
std::vector<std::string> manyTexts() {
  std::vector<std::string> texts = {"[a-c]{2,3}",       "x(a|b)",    "[a-z]{0,3}a", "a{-3,2}",
                                    "x(a|bc|[0-9]{2})", "[^a-y]{4}", "a b\\ c"};
  for (int i = 0; i < 30; ++i) texts.push_back("[a-z]{" + std::to_string(i) + "}");
  return texts;
}

TEST(PatternNextByText, DrawsAsATreeBuiltOnEveryCall) {
  const std::vector<std::string> texts = manyTexts();
  random_t kept;
  random_t built;
  Draws draws{11};
  for (int call = 0; call < 3000; ++call) {
    // In order for a while, so that every text is pushed out, then in a random order.
    const std::string& text =
        texts[call < 200 ? call % texts.size() : draws.below(static_cast<unsigned>(texts.size()))];
    ASSERT_EQ(pattern::next(text, kept), pattern(text).next(built)) << text << " call " << call;
    ASSERT_EQ(kept.seed, built.seed) << text << " call " << call;
  }
}

// Texts of every length up to past the longest compared a word at a time, the same but for one
// byte: each must give its own text.
TEST(PatternNextByText, TextsOneByteApartAreKeptApart) {
  random_t random;
  for (std::size_t length = 1; length <= 24; ++length) {
    const std::string plain(length, 'a');
    for (std::size_t at = 0; at < length; ++at) {
      std::string other = plain;
      other[at] = 'b';
      ASSERT_EQ(pattern::next(plain, random), plain);
      ASSERT_EQ(pattern::next(other, random), other) << "length " << length << " at " << at;
      ASSERT_EQ(pattern::next(plain.substr(0, length - 1) + "c", random),
                plain.substr(0, length - 1) + "c");
    }
  }
}

TEST(PatternNextByText, IllegalTextFailsOnEveryCall) {
  random_t random;
  for (int call = 0; call < 3; ++call) {
    EXPECT_EQ(endingCode([&] { pattern::next("a{,5}", random); }), 3);
    EXPECT_EQ(pattern::next("ab", random), "ab");
    EXPECT_EQ(endingCode([&] { pattern::next("", random); }), 3);
  }
  // The failure of generation comes on every call too, the tree being kept.
  EXPECT_EQ(endingCode([&] { pattern::next("a+", random); }), 3);
  EXPECT_EQ(endingCode([&] { pattern::next("a+", random); }), 3);
}

// Tokens read with patterns that come and go: each token matches its own pattern only.
TEST(PatternReadsByText, ManyPatternsEachAsBuilt) {
  const std::vector<std::string> texts = manyTexts();
  Draws draws{5};
  std::string input;
  std::vector<std::pair<std::string, std::string>> reads;  // pattern, token
  random_t random;
  for (int i = 0; i < 400; ++i) {
    const std::string& text = texts[draws.below(static_cast<unsigned>(texts.size()))];
    const std::string token = pattern(text).next(random);
    if (!isPlainToken(token) || !pattern(text).matches(token)) continue;
    reads.emplace_back(text, token);
    input += token + "\n";
  }
  ASSERT_GT(reads.size(), 200u);
  const std::string path = korvane::testing::scratchPath("pattern-cache");
  std::FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  std::fwrite(input.data(), 1, input.size(), file);
  std::fclose(file);

  InStream stream;
  stream.init(path, _output);
  for (const auto& [text, token] : reads) {
    ASSERT_EQ(stream.readToken(text), token) << text;
  }
  // A token that one pattern takes and the next one, kept or not, refuses.
  stream.init(path, _output);
  EXPECT_EQ(stream.readToken(reads[0].first), reads[0].second);
  EXPECT_EQ(endingCode([&] { stream.readToken("[0-9]+"); }), 2);
  stream.init(path, _output);
  EXPECT_EQ(endingCode([&] { stream.readLine("[0-9]+"); }), 2);
  // An illegal pattern fails before the read on every call.
  stream.init(path, _output);
  for (int call = 0; call < 2; ++call) {
    EXPECT_EQ(endingCode([&] { stream.readToken("a{,5}"); }), 3);
  }
  EXPECT_EQ(stream.readToken(reads[0].first), reads[0].second);
  std::remove(path.c_str());
}

// The reads with a pattern of one run check each byte as they read it and the length after:
// every token, of every length around the bounds and with a stray byte anywhere, is accepted
// exactly when the tree matches it.
TEST(PatternReadsByText, OneRunReadsDecideAsTheTree) {
  const std::string path = korvane::testing::scratchPath("pattern-one-run");
  Draws draws{17};
  int refused = 0;
  int trials = 0;
  // Each pattern with the bytes its tokens are drawn from, members mostly.
  const std::pair<std::string, std::string> cases[] = {
      {"[a-c]{2,3}", "abcabcx"},  {"[^a-y]{4}", "z09\\z09a"}, {"[a-z]{0,3}", "abcxyz0"},
      {"x{1,}", "xxxxxa"},        {"[0-9]+", "0123459a"},     {"a*", "aaaaab"},
      {"[ab\\\\]{1,2}", "ab\\c"}, {"\\\\{2}", "\\\\\\a"}};
  for (const auto& [text, bytes] : cases) {
    for (int trial = 0; trial < 60; ++trial, ++trials) {
      std::string token;
      const unsigned length = 1 + draws.below(6);
      for (unsigned i = 0; i < length; ++i)
        token += bytes[draws.below(static_cast<unsigned>(bytes.size()))];
      std::FILE* file = std::fopen(path.c_str(), "wb");
      ASSERT_NE(file, nullptr);
      std::fputs((token + "\n").c_str(), file);
      std::fclose(file);
      InStream stream;
      stream.init(path, _output);
      const bool matches = pattern(text).matches(token);
      refused += !matches;
      ASSERT_EQ(endingCode([&] { stream.readToken(text); }), matches ? -1 : 2)
          << "pattern \"" << text << "\" on \"" << token << "\"";
    }
  }
  // Both answers come often enough to mean something.
  EXPECT_GT(refused, trials / 5);
  EXPECT_LT(refused, trials * 4 / 5);
  std::remove(path.c_str());
}

}  // namespace
