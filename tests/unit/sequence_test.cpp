// The stack-compiled form of plain sequence patterns against the pattern tree: on random texts
// made of the language's special characters, whatever the compiled form accepts the parser
// accepts too, and both match the same strings.
#include <gtest/gtest.h>

#include <korvane>

#include <cstdint>
#include <string>

#include "../support/draws.h"
#include "../support/ending.h"
#include "patterns/sequence.h"

namespace {

using korvane::testing::Draws;

std::string randomText(Draws& draws, const char* alphabet, unsigned maxLength) {
  const std::string letters(alphabet);
  std::string text;
  const unsigned length = draws.below(maxLength + 1);
  for (unsigned i = 0; i < length; ++i)
    text += letters[draws.below(static_cast<unsigned>(letters.size()))];
  return text;
}

// The texts hold no parenthesis and no bar, so each is a plain sequence: the compiled form takes
// exactly the texts that the parser takes, and matches as the tree does.
TEST(Sequence, AgreesWithTheTree) {
  Draws draws{7};
  int legal = 0;
  for (int trial = 0; trial < 60000; ++trial) {
    const std::string text = randomText(draws, "ab-^[]{},\\ ?*+0123x\xff", 12);
    korvane::detail::Sequence sequence;
    const bool compiled = sequence.compile(text);
    try {
      const pattern tree(text);
      ++legal;
      ASSERT_TRUE(compiled) << "the sequence declines \"" << text << "\", which the parser takes";
      for (int i = 0; i < 20; ++i) {
        const std::string s = randomText(draws, "ab-^]x0\\\xff", 8);
        ASSERT_EQ(sequence.matches(s), tree.matches(s))
            << "pattern \"" << text << "\" on \"" << s << "\"";
      }
    } catch (const korvane::testing::Ended&) {
      ASSERT_FALSE(compiled) << "the parser rejects \"" << text
                             << "\", which the sequence compiled";
    }
  }
  // Enough of the texts are legal for the comparison to mean something.
  EXPECT_GT(legal, 6000);
}

TEST(Sequence, DeclinesWhatIsNoPlainSequence) {
  for (const char* text : {"", "a|b", "(a)", "a)", "[abc", "a{1,2,3}", "a{3,2}", "a\\", "[z-a]",
                           "a{,5}", "a{}", "x(a|b)", "a{1,2}\\"}) {
    korvane::detail::Sequence sequence;
    EXPECT_FALSE(sequence.compile(text)) << text;
  }
}

}  // namespace
