// Pattern trees, matching and generation, in-process.
#include <gtest/gtest.h>

#include <korvane>

#include <string>
#include <vector>

namespace {

// Printable ASCII bytes stand for themselves and the rest become \x with two hex digits. The
// backslash is escaped too, as \x5c, so a backslash in the result can only begin an escape.
std::string showChar(char c) {
  // Where char is signed, a byte such as 0xE9 is negative; the unsigned value keeps the range test
  // right and makes byte >> 4 a valid index into digits, here 14 for 'e'.
  const auto byte = static_cast<unsigned char>(c);
  if (byte >= 0x20 && byte < 0x7F && c != '\\') return std::string(1, c);
  static const char digits[] = "0123456789abcdef";
  return std::string("\\x") + digits[byte >> 4] + digits[byte & 15];
}

// One node as 'charSet'min..max, its children in parentheses, separated by " | ".
std::string tree(const pattern& node) {
  // Recursion follows the children, so a plain sequence nests one level for each further element:
  // "ab" gives 'a'1..1('b'1..1). A leaf returns early and gets no parentheses.
  std::string text = "'";
  for (const char c : node.charSet) text += showChar(c);
  text += "'" + std::to_string(node.minCount) + "..";
  // The largest int is the mark of no upper bound, so a bound written out as 2147483647 shows as
  // inf too, as the row for "a{2147483647}" expects.
  text += node.maxCount == 2147483647 ? "inf" : std::to_string(node.maxCount);
  if (node.children.empty()) return text;
  text += "(";
  for (std::size_t i = 0; i < node.children.size(); ++i) {
    if (i > 0) text += " | ";
    text += tree(node.children[i]);
  }
  return text + ")";
}

// The text is a std::string because one row holds a zero byte, which would cut a plain C string
// short.
struct TreeRow {
  std::string text;
  std::string tree;
};

// A sequence is a chain of single children, while a group or a choice adds an empty ''0..0 node.
// In "x(a|b)" the x has one child for the parentheses, that has one for the choice, and the choice
// has the two letters as its children. Blanks vanish unless a backslash precedes them.
TEST(PatternParse, Trees) {
  // Members of a class come out sorted as signed chars with duplicates kept: "[a-cb]" gives abbc,
  // and \xE9 comes before Z. For the same reason "[\xFE-\x01]" is a legal range, running from -2
  // to 1 over four bytes.
  const TreeRow rows[] = {
      {"a", "'a'1..1"},
      {"a b", "'a'1..1('b'1..1)"},
      {" ab  ", "'a'1..1('b'1..1)"},
      {"a\\ b", "'a'1..1(' '1..1('b'1..1))"},
      {"a\\\\ b", "'a'1..1('\\x5c'1..1('b'1..1))"},
      {"a\\\\\\ b", "'a'1..1('\\x5c'1..1(' '1..1('b'1..1)))"},
      {"a\tb", "'a'1..1('\\x09'1..1('b'1..1))"},
      {"[a-c]{2,3}", "'abc'2..3"},
      {"x(a|b)", "'x'1..1(''0..0(''0..0('a'1..1 | 'b'1..1)))"},
      {"(a)|(b)", "''0..0(''0..0('a'1..1) | ''0..0('b'1..1))"},
      {"(a)", "''0..0('a'1..1)"},
      {"((a))", "''0..0(''0..0('a'1..1))"},
      {"(ab)", "''0..0('a'1..1('b'1..1))"},
      {"a|b|c", "''0..0('a'1..1 | 'b'1..1 | 'c'1..1)"},
      {"a(b|c)|d", "''0..0('a'1..1(''0..0(''0..0('b'1..1 | 'c'1..1))) | 'd'1..1)"},
      {"[a\\|b]", "'ab|'1..1"},
      {"[a\\(\\)]", "'()a'1..1"},
      {"[()]", "'()'1..1"},
      {"[()]x", "'()'1..1('x'1..1)"},
      {"\\(ab\\)", "'('1..1('a'1..1('b'1..1(')'1..1)))"},
      {"\\|", "'|'1..1"},
      {"[a-]", "'-a'1..1"},
      {"[-a]", "'-a'1..1"},
      {"[a-c-]", "'-abc'1..1"},
      {"[a-c-e]", "'-abce'1..1"},
      {"[]", "''1..1"},
      {"[]]", "''1..1(']'1..1)"},
      {"[\\]]", "']'1..1"},
      {"[\\-a]", "'-a'1..1"},
      {"[b^]", "'^b'1..1"},
      {"[aab]", "'aab'1..1"},
      {"[a-cb]", "'abbc'1..1"},
      {"[za]", "'az'1..1"},
      {"[a\xE9Z]", "'\\xe9Za'1..1"},
      {"[\xFE-\x01]", "'\\xfe\\xff\\x00\\x01'1..1"},
      {"[}-\x7F]", "'}~\\x7f'1..1"},
      {"[\x7E-\x7F]{2}", "'~\\x7f'2..2"},
      {"[a\\-z]", "'-az'1..1"},
      {"[\\]-a]", "']^_`a'1..1"},
      {"[a\\\\]", "'\\x5ca'1..1"},
      {"a{5,}", "'a'5..5"},
      {"a{5}", "'a'5..5"},
      {"a{0}", "'a'0..0"},
      {"a{3x}", "'a'3..3"},
      {"a{+4}", "'a'4..4"},
      {"a{-1}", "'a'-1..-1"},
      {"a{-3,2}", "'a'-3..2"},
      {"a{ 2 , 3 }", "'a'2..3"},
      {"a{\\ 2}", "'a'2..2"},
      {"a{1\\,2}", "'a'1..1"},
      {"a{2147483647}", "'a'2147483647..inf"},
      {"a{-2147483648,0}", "'a'-2147483648..0"},
      {"a{2}{3}", "'a'2..2('{'1..1('3'1..1('}'1..1)))"},
      {"{5}", "'{'1..1('5'1..1('}'1..1))"},
      {"*", "'*'1..1"},
      {"a*?", "'a'0..inf('?'1..1)"},
      {"a+", "'a'1..inf"},
      {"a?b", "'a'0..1('b'1..1)"},
      {"\\*", "'*'1..1"},
      {"a\\{2}", "'a'1..1('{'1..1('2'1..1('}'1..1)))"},
      {"]", "']'1..1"},
      {"a,b", "'a'1..1(','1..1('b'1..1))"},
      {"\\[a]", "'['1..1('a'1..1(']'1..1))"},
      {std::string("a\0b", 3), "'a'1..1('\\x00'1..1('b'1..1))"},
      {"[\\\\a]+", "'\\x5ca'1..inf"},
  };
  for (const TreeRow& row : rows) EXPECT_EQ(tree(pattern(row.text)), row.tree) << row.text;
}

// The expected bytes start at 128 because those are the negative chars, which sort before 0. Byte
// 255 belongs to no negated class here.
TEST(PatternParse, NegatedClassIsEveryOtherByteBelow255InSignedOrder) {
  const pattern negated("[^a]");
  std::vector<char> expected;
  for (int byte = 128; byte < 255; ++byte) expected.push_back(static_cast<char>(byte));
  for (int byte = 0; byte < 128; ++byte) {
    // The caret that negates the class is left out along with the members that follow it.
    if (byte != 'a' && byte != '^') expected.push_back(static_cast<char>(byte));
  }
  // 127 bytes from 128 to 254, and 128 low ones less 'a' and '^', make 253.
  EXPECT_EQ(negated.charSet.size(), 253u);
  EXPECT_EQ(negated.charSet, expected);
  EXPECT_EQ(pattern("[^]").charSet.size(), 254u);
  // The caret takes part in a range like any other first character: ^ to a.
  EXPECT_EQ(pattern("[^-a]").charSet.size(), 255u - 4u);
}

// These helpers work on the whole text and a position, so each can be checked from the middle of a
// pattern without building a tree.
TEST(PatternParse, StepFunctionsOnAWholeText) {
  using korvane::detail::isUnescapedChar;
  EXPECT_TRUE(isUnescapedChar("a|b", 1, '|'));
  EXPECT_FALSE(isUnescapedChar("a\\|b", 2, '|'));
  // Two backslashes are an escaped backslash, which leaves the bar after them unescaped; with one,
  // as in the line before, the bar is escaped.
  EXPECT_TRUE(isUnescapedChar("a\\\\|b", 3, '|'));
  EXPECT_FALSE(isUnescapedChar("a|b", 0, '|'));
  // Position 3 is the end of the text. Indexing a std::string there yields a zero byte, so asking
  // for '\0' must still be answered with false.
  EXPECT_FALSE(isUnescapedChar("a|b", 3, '\0'));
  EXPECT_TRUE(isUnescapedChar("|", 0, '|'));

  // pos is where parsing starts and end is where it must leave the position, just past what was
  // consumed.
  struct CharSetRow {
    std::string text;
    std::size_t pos;
    std::vector<char> charSet;
    std::size_t end;
  };
  // The last two rows share the text \\[x]. From 1 the second backslash escapes the bracket,
  // giving '[' and end 3; from 2 the bracket opens a class, giving x and end 5.
  const CharSetRow charSets[] = {
      {"[c-a]", 3, {'a'}, 4},  // a single character where the class text has a letter
      {"[a-c]x", 0, {'a', 'b', 'c'}, 5},
      {"\\]x", 0, {']'}, 2},
      {"x*", 1, {'*'}, 2},
      {"\\\\[x]", 1, {'['}, 3},
      {"\\\\[x]", 2, {'x'}, 5},
  };
  for (const CharSetRow& row : charSets) {
    // The parser moves the position through its reference argument, so it gets a copy of the row's
    // value.
    std::size_t pos = row.pos;
    EXPECT_EQ(korvane::detail::parseCharSet(row.text, pos), row.charSet) << row.text;
    EXPECT_EQ(pos, row.end) << row.text;
  }

  struct RepetitionRow {
    std::string text;
    std::size_t pos;
    int minCount;
    int maxCount;
    std::size_t end;
  };
  // Without a repetition at the position the counts are 1 and 1 and the position stays put, also
  // at the end of the text and before a backslash. In "a{2,3}b" the braces fill positions 1 to 5,
  // so the end is 6.
  const RepetitionRow repetitions[] = {
      {"a{2,3}b", 1, 2, 3, 6}, {"ab", 1, 1, 1, 1},          {"a", 1, 1, 1, 1},
      {"a?", 1, 0, 1, 2},      {"a*", 1, 0, 2147483647, 2}, {"a+", 1, 1, 2147483647, 2},
      {"a\\+", 1, 1, 1, 1},    {"a{7,}", 1, 7, 7, 5},
  };
  for (const RepetitionRow& row : repetitions) {
    std::size_t pos = row.pos;
    // No row expects -100, so a count the parser leaves unset shows up as a failure.
    int minCount = -100;
    int maxCount = -100;
    korvane::detail::parseRepetition(row.text, pos, minCount, maxCount);
    EXPECT_EQ(minCount, row.minCount) << row.text;
    EXPECT_EQ(maxCount, row.maxCount) << row.text;
    EXPECT_EQ(pos, row.end) << row.text;
  }
}

struct MatchRow {
  std::string pattern;
  std::vector<std::string> matched;
  std::vector<std::string> unmatched;
};

// A node takes as many bytes as its set and upper bound allow and gives none back. "a{1,2}a"
// therefore takes aaa but not aa, where the first node has eaten both letters. Alternatives are
// still tried in turn: "a|ab" matches ab.
TEST(PatternMatch, GreedyWithoutBacktracking) {
  // An empty class matches no byte, so "[]" fails on everything while "[]{0}" takes the empty
  // text. A negative upper bound takes no bytes. The split literal in the \xe9 row keeps the
  // letter a from being read as another hex digit.
  const MatchRow rows[] = {
      {"a*", {"", "a", "aaaa"}, {"b", "ab"}},
      {"[0-9]?", {"", "5"}, {"55", "a"}},
      {"a|b*", {"", "a", "b", "bbb"}, {"ab", "ba"}},
      {"a", {"a"}, {"", "aa", "b"}},
      {"[0-9]", {"0", "9"}, {"", "a", "00"}},
      {"[a-z]+", {"abc", "z"}, {"abC", "", "ab1"}},
      {"x(a|b)", {"xa", "xb"}, {"x", "xab", "a", "xc"}},
      {"a|ab", {"a", "ab"}, {"b", "abb"}},
      {"ab|a", {"ab", "a"}, {"b"}},
      {"[a-z]*a", {}, {"a", "ba", "aa", ""}},
      {"a{1,2}a", {"aaa"}, {"aa", "a"}},
      {"[0-9]+[0-9]", {}, {"12", "1", "123"}},
      {"a{2}", {"aa"}, {"aaa", "a"}},
      {"a{2}a", {"aaa"}, {"aa", "aaaa"}},
      {"a{2}b", {"aab"}, {"ab", "aaab"}},
      {"[a\\\\]+", {"a\\a", "\\"}, {"a/a"}},
      {"[]", {}, {"", "a"}},
      {"[]?", {""}, {"a"}},
      {"[]{0}", {""}, {"a"}},
      {"[]{0}b", {"b"}, {"", "ab"}},
      {"a{0}", {""}, {"a"}},
      {"a{-2}b", {"b"}, {"ab"}},
      {"a{-3,2}", {"", "a", "aa"}, {"aaa"}},
      {"[\xe9\xff]+",
       {"\xe9\xff\xe9"},
       {"\xe9"
        "a"}},
      {"[^a]", {"b", std::string(1, '\0'), "\x80", "\xfe"}, {"a", "^", "\xff", ""}},
      {"(a)|(b)", {"a", "b"}, {"ab", ""}},
      {"(a|b)", {"a", "b"}, {"c"}},
      {"x(y(a|b)|c)", {"xya", "xyb", "xc"}, {"xy", "xca"}},
      {"a|b|c|d", {"a", "d"}, {"e", ""}},
      {"[a-c]{2,3}", {"ab", "abc", "ccc"}, {"a", "abca"}},
      {"*", {"*"}, {"", "a"}},
      {"a*?", {"?", "aa?"}, {"aa"}},
      {"{5}", {"{5}"}, {"aaaaa"}},
  };
  for (const MatchRow& row : rows) {
    // One compiled pattern serves all texts of its row, so a match must not depend on the ones
    // before it.
    const pattern compiled(row.pattern);
    for (const std::string& text : row.matched) {
      EXPECT_TRUE(compiled.matches(text)) << row.pattern << " on " << text;
    }
    for (const std::string& text : row.unmatched) {
      EXPECT_FALSE(compiled.matches(text)) << row.pattern << " on " << text;
    }
  }
}

// A match from a position must reach the end of the text. Starting exactly at the end leaves an
// empty rest, which "a*" takes and "[0-9]+" refuses; starting past the end fails even for "a*".
TEST(PatternMatch, FromAPosition) {
  const pattern digits("[0-9]+");
  EXPECT_TRUE(digits.matches("ab123", 2));
  EXPECT_FALSE(digits.matches("ab123", 1));
  EXPECT_FALSE(digits.matches("ab123", 5));
  EXPECT_TRUE(pattern("a*").matches("ab", 2));
  EXPECT_FALSE(pattern("a*").matches("ab", 3));
}

struct GenerationRow {
  std::string pattern;
  std::vector<std::string> texts;  // successive calls from the initial state
  int draws;                       // steps taken by all of them
};

// Comparing seeds with this one checks how many steps were taken, which the generated text alone
// would not show.
long long stateAfterSteps(int steps) {
  random_t random;
  for (int i = 0; i < steps; ++i) random.nextBits();
  return random.seed;
}

TEST(PatternNext, PinnedFromTheInitialState) {
  // A node with a positive upper bound costs one draw for its length, even a fixed one, and one
  // for each letter; a node with children costs one more for the choice, even of a single child.
  // So "ab" takes 2 + 1 + 2 = 5, and the four texts of the first row take 4 + 9 = 13. An upper
  // bound of zero or less draws nothing.
  const GenerationRow rows[] = {
      {"[a-c]{2,3}", {"ac", "bab", "ca", "ac"}, 13},
      {"x(a|b)", {"xa"}, 7},
      {"[a-z]{5}", {"mzbmw"}, 6},
      {"[a-z]{0,3}a", {"ma"}, 5},
      {"ab", {"ab"}, 5},
      {"a{0}", {"", ""}, 0},
      {"a{-2}", {""}, 0},
      {"[]{0}", {""}, 0},
      {"a{-3,2}", {"", "", "aa"}, 5},
      {"[aab]", {"a"}, 2},
  };
  for (const GenerationRow& row : rows) {
    const pattern compiled(row.pattern);
    random_t random;
    for (std::size_t i = 0; i < row.texts.size(); ++i) {
      EXPECT_EQ(compiled.next(random), row.texts[i]) << row.pattern << " call " << i;
    }
    EXPECT_EQ(random.seed, stateAfterSteps(row.draws)) << row.pattern;
  }
}

// Generating from an unbounded repetition fails, but the failure belongs to the node being
// generated, so building the pattern and taking the other branch must both succeed.
TEST(PatternNext, UnchosenUnboundedAlternativeIsNoFailure) {
  const pattern compiled("a|b*");
  random_t random;
  // The first draw from the initial state picks the first of two alternatives.
  EXPECT_EQ(compiled.next(random), "a");
}

TEST(PatternCopy, CopiesAreWholeAndIndependent) {
  const pattern original("x(a|b[0-9]{2})|y");
  pattern copy(original);
  EXPECT_EQ(tree(copy), tree(original));
  copy.children[0].charSet = {'z'};
  // If the copy shared its nodes with the original, both trees would have changed and would still
  // be equal.
  EXPECT_NE(tree(copy), tree(original));
  pattern assigned("q");
  assigned = original;
  EXPECT_EQ(tree(assigned), tree(original));
  // The source is a part of the tree being replaced, so the assignment must not destroy the old
  // children before it has copied from them.
  assigned = assigned.children[0];
  EXPECT_EQ(tree(assigned), tree(original.children[0]));
  pattern moved(std::move(assigned));
  EXPECT_EQ(tree(moved), tree(original.children[0]));
  // A node of the tree moved over its own root.
  moved = std::move(moved.children[0]);
  EXPECT_EQ(tree(moved), tree(original.children[0].children[0]));
}

}  // namespace
