// The library's fast draws against the documented ones: the fixed-bound and wide draws of its
// loops give exactly random_t::next's and randomUnsigned's values and steps, and the strings,
// pattern texts, trees and graphs built on them are exactly what the documented order of draws
// gives, at sizes that reach every unrolled and buffered path.
#include <gtest/gtest.h>

#include <korvane>

#include <cstdint>
#include <string>
#include <vector>

#include "random/steps.h"

namespace {

using korvane::detail::FixedBound;
using korvane::detail::SpanBound;
using korvane::detail::Steps;

constexpr long long kSeeds[] = {0x363296344BF00A53LL, 12345LL, 0xFFFFFFFFFFFFLL};

TEST(FastDraws, FixedBoundsDrawAsNext) {
  std::vector<int> bounds = {2147483647, 2147483646, 1073741825,        1073741824,
                             1431655765, 1000000007, 1 << 30 | 1 << 29, 65537};
  for (int n = 1; n <= 3000; ++n) bounds.push_back(n);
  for (const long long seed : kSeeds) {
    for (const int n : bounds) {
      random_t fast(seed);
      random_t plain(seed);
      const FixedBound bound(n);
      {
        Steps steps(fast);
        for (int i = 0; i < 40; ++i) ASSERT_EQ(bound.draw(steps), plain.next(n)) << n << " " << i;
      }
      ASSERT_EQ(fast.seed, plain.seed) << n;
    }
  }
}

// The state whose next step gives the 31 bits: the step undone by the multiplier's inverse.
long long stateBefore(std::uint32_t bits) {
  constexpr std::uint64_t kMask = 0xFFFFFFFFFFFFu;
  std::uint64_t inverse = 0x5DEECE66Du;  // right to 3 bits; each round doubles them
  for (int round = 0; round < 5; ++round) inverse *= 2 - 0x5DEECE66Du * inverse;
  const std::uint64_t state = std::uint64_t{bits} << 17;
  return static_cast<long long>(((state - 0xBu) * inverse) & kMask);
}

TEST(FastDraws, FixedBoundsRejectFromTheLastBlockOn) {
  for (const int n : {3, 26, 1000000007, 1073741825, 2147483647}) {
    const std::uint32_t lastBlock = (1u << 31) - (1u << 31) % static_cast<std::uint32_t>(n);
    for (const std::uint32_t bits : {lastBlock - 1, lastBlock, 0x7FFFFFFFu}) {
      random_t fast(stateBefore(bits));
      random_t plain(fast.seed);
      ASSERT_EQ(random_t(fast.seed).nextBits(), static_cast<int>(bits));
      const FixedBound bound(n);
      {
        Steps steps(fast);
        ASSERT_EQ(bound.draw(steps), plain.next(n)) << n << " " << bits;
      }
      ASSERT_EQ(fast.seed, plain.seed) << n << " " << bits;
    }
  }
}

TEST(FastDraws, SpanBoundsDrawAsRandomUnsigned) {
  const std::uint64_t spans[] = {1,
                                 2,
                                 2147483647,
                                 2147483648u,
                                 2147483649u,
                                 5000000000,
                                 4611686018427387905u,
                                 18446744073709551615u,
                                 0};
  for (const long long seed : kSeeds) {
    for (const std::uint64_t span : spans) {
      random_t fast(seed);
      random_t plain(seed);
      const SpanBound bound(span);
      {
        Steps steps(fast);
        for (int i = 0; i < 200; ++i)
          ASSERT_EQ(bound.draw(steps), randomUnsigned(0, span - 1, plain)) << span << " " << i;
      }
      ASSERT_EQ(fast.seed, plain.seed) << span;
    }
  }
}

TEST(FastDraws, NoStepKeepsTheSeedUnmasked) {
  random_t random;
  { Steps steps(random); }
  EXPECT_EQ(random.seed, 0x363296344BF00A53LL);
  EXPECT_EQ(randomTree(1, {}, random).size(), 0u);
  EXPECT_EQ(random.seed, 0x363296344BF00A53LL);
}

TEST(FastDraws, StringsDrawACharacterByNext) {
  std::string wide;
  for (int i = 0; i < (1 << 20) + 3; ++i) wide += static_cast<char>('a' + i % 26);
  const std::vector<std::string> alphabets = {
      "x", "ab", "abc", "abcdefghijklmnopqrstuvwxyz", std::string(64, 'q') + "z", wide};
  random_t fast;
  random_t plain;
  // Lengths on both sides of the short texts and of the four-character steps, alphabets changing
  // from text to text.
  for (int length = 0; length < 40; ++length) {
    for (const std::string& alphabet : alphabets) {
      std::string expected;
      for (int i = 0; i < length; ++i)
        expected +=
            alphabet[static_cast<std::size_t>(plain.next(static_cast<int>(alphabet.size())))];
      ASSERT_EQ(randomString(length, alphabet, fast), expected) << length << " " << alphabet.size();
      ASSERT_EQ(fast.seed, plain.seed);
    }
  }
}

// A pattern's text by the documented order at each node: the count, the characters, the child.
std::string documentedNext(const pattern& root, random_t& random) {
  std::string text;
  for (const pattern* node = &root;;) {
    if (node->maxCount > 0) {
      const int count = node->minCount + random.next(node->maxCount - node->minCount + 1);
      for (int i = 0; i < count; ++i)
        text += node->charSet[static_cast<std::size_t>(
            random.next(static_cast<int>(node->charSet.size())))];
    }
    if (node->children.empty()) return text;
    node = &node->children[static_cast<std::size_t>(
        random.next(static_cast<int>(node->children.size())))];
  }
}

TEST(FastDraws, PatternTextsDrawInTheDocumentedOrder) {
  // One element alone, drawn at once, and paths of several whose texts end on both sides of the
  // short ones (15 and 16 characters) and far beyond.
  for (const char* text : {"[a-z]{10}", "[a-h]{0,300}", "[a-z]{7,8}[0-9]{8}",
                           "[ab]{3,9}[0-9]{1,150}(x|[A-Z]{2,70}|y?)", "a{-3,4}[^a]{60,70}",
                           "[a-c]{64}[d-f]{65}|[g-z]{128}"}) {
    const pattern tree(text);
    random_t fast;
    random_t plain;
    for (int i = 0; i < 200; ++i) {
      ASSERT_EQ(tree.next(fast), documentedNext(tree, plain)) << text << " " << i;
      ASSERT_EQ(fast.seed, plain.seed) << text;
    }
  }
}

// The documented layout of edges drawn on 0 .. n - 1 and kept: the labels, the order, the
// endpoints, then the first label.
std::vector<edge_t> documentedLayout(std::vector<edge_t> edges, int n, const layout_t& layout,
                                     bool directed, random_t& random) {
  if (layout.shuffleLabels) {
    const std::vector<int> label = randomPermutation(n, 0, random);
    for (edge_t& edge : edges)
      edge = {label[static_cast<std::size_t>(edge.u)], label[static_cast<std::size_t>(edge.v)]};
  }
  if (layout.shuffleEdges) {
    for (std::size_t i = 1; i < edges.size(); ++i)
      std::swap(edges[i], edges[static_cast<std::size_t>(random.next(static_cast<int>(i + 1)))]);
  }
  for (edge_t& edge : edges) {
    if (layout.shuffleEndpoints && !directed && random.next(2) == 1) std::swap(edge.u, edge.v);
    edge = {edge.u + layout.firstLabel, edge.v + layout.firstLabel};
  }
  return edges;
}

TEST(FastDraws, LayoutsDrawInTheDocumentedOrder) {
  const layout_t kept = {false, false, false, 0};
  const layout_t layouts[] = {{},
                              {true, true, true, 0},
                              {false, true, true, -5},
                              {true, false, true, 1},
                              {true, true, false, 7}};
  constexpr int n = 3000;
  for (const layout_t& layout : layouts) {
    random_t fast;
    random_t plain;
    const std::vector<edge_t> tree = randomTree(n, layout, fast);
    const std::vector<edge_t> keptTree = randomTree(n, kept, plain);
    EXPECT_EQ(tree, documentedLayout(keptTree, n, layout, false, plain));
    const std::vector<edge_t> graph = randomGraph(n, 20000, layout, fast);
    const std::vector<edge_t> keptGraph = randomGraph(n, 20000, kept, plain);
    EXPECT_EQ(graph, documentedLayout(keptGraph, n, layout, false, plain));
    const std::vector<edge_t> arcs = randomDigraph(n, 20000, layout, fast);
    const std::vector<edge_t> keptArcs = randomDigraph(n, 20000, kept, plain);
    EXPECT_EQ(arcs, documentedLayout(keptArcs, n, layout, true, plain));
    EXPECT_EQ(fast.seed, plain.seed);
  }
}

TEST(FastDraws, TreeCodesDrawByNext) {
  // A tree of three vertices has one code entry, next(3): its centre.
  for (const long long seed : kSeeds) {
    random_t fast(seed);
    random_t plain(seed);
    const std::vector<edge_t> tree = randomTree(3, {false, false, false, 0}, fast);
    const int centre = plain.next(3);
    ASSERT_EQ(tree.size(), 2u);
    EXPECT_EQ(tree[0].u, centre);
    EXPECT_EQ(fast.seed, plain.seed);
  }
}

}  // namespace
