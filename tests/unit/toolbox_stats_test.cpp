// The toolbox's distributions and structures, from fixed seeds: bias in a range, a permutation,
// a tree or a graph that is not uniform, a repeated sample, a tree that is no tree, a graph with a
// loop or a repeated edge. Every figure is deterministic, so a threshold near the tail of the
// chi-square distribution never flakes and still catches a fault of a few percent.
#include <gtest/gtest.h>

#include <korvane>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

namespace {

// Pearson's statistic of the counts against equal expectations or the given ones, and whether
// it stays below the degrees of freedom plus six standard deviations.
bool looksUniform(const std::vector<long long>& counts, std::vector<double> expected = {}) {
  const long long total = std::accumulate(counts.begin(), counts.end(), 0LL);
  if (expected.empty()) expected.assign(counts.size(), 1.0 / static_cast<double>(counts.size()));
  double statistic = 0;
  for (std::size_t i = 0; i < counts.size(); ++i) {
    const double want = expected[i] * static_cast<double>(total);
    const double diff = static_cast<double>(counts[i]) - want;
    statistic += diff * diff / want;
  }
  const double freedom = static_cast<double>(counts.size() - 1);
  return statistic < freedom + 6 * std::sqrt(2 * freedom);
}

// Counts of each distinct outcome, in the order of the outcomes' keys.
template <typename Key>
std::vector<long long> countsOf(const std::map<Key, long long>& seen) {
  std::vector<long long> counts;
  for (const auto& entry : seen) counts.push_back(entry.second);
  return counts;
}

TEST(ToolboxStats, RangesAreUnbiased) {
  random_t random(1);
  // 2^64 = span + 2^62: a draw reduced modulo the span would make the lowest third twice as likely.
  const unsigned long long span = 3ull << 62;
  std::vector<long long> thirds(3);
  for (int i = 0; i < 30000; ++i)
    ++thirds[static_cast<std::size_t>(randomUnsigned(0, span - 1, random) >> 62)];
  EXPECT_TRUE(looksUniform(thirds));
  // The same with three steps a draw: the top two bits of the full range.
  std::vector<long long> quarters(4);
  for (int i = 0; i < 40000; ++i)
    ++quarters[static_cast<std::size_t>(randomUnsigned(0, ~0ull, random) >> 62)];
  EXPECT_TRUE(looksUniform(quarters));
  // Spans around the 31-bit edge, in tenths.
  for (const long long hi : {2147483646LL, 2147483647LL, 2147483648LL, 3000000000LL}) {
    std::vector<long long> tenths(10);
    for (int i = 0; i < 20000; ++i) {
      const long long value = randomLong(0, hi, random);
      ASSERT_TRUE(value >= 0 && value <= hi);
      ++tenths[static_cast<std::size_t>(value / (hi / 10 + 1))];
    }
    EXPECT_TRUE(looksUniform(tenths)) << hi;
  }
  // Every value of a small range, the ends included.
  std::vector<long long> faces(7);
  for (int i = 0; i < 70000; ++i) ++faces[static_cast<std::size_t>(randomInt(-3, 3, random) + 3)];
  EXPECT_TRUE(looksUniform(faces));
  // The extremes of the full 32-bit range are reached by its halves equally.
  long long negative = 0;
  for (int i = 0; i < 20000; ++i) negative += randomInt(-2147483647 - 1, 2147483647, random) < 0;
  EXPECT_TRUE(looksUniform({negative, 20000 - negative}));
}

TEST(ToolboxStats, RealsFillTheirInterval) {
  random_t random(2);
  std::vector<long long> buckets(20);
  for (int i = 0; i < 100000; ++i) {
    const double value = randomReal(-1, 1, random);
    ASSERT_TRUE(value >= -1 && value < 1);
    ++buckets[static_cast<std::size_t>((value + 1) * 10)];
  }
  EXPECT_TRUE(looksUniform(buckets));
  // A width of a few doubles: every draw lies in [lo, hi), never on hi.
  const double lo = 1;
  const double hi = std::nextafter(std::nextafter(lo, 2.0), 2.0);
  std::set<double> seen;
  for (int i = 0; i < 1000; ++i) {
    const double value = randomReal(lo, hi, random);
    ASSERT_TRUE(value >= lo && value < hi);
    seen.insert(value);
  }
  EXPECT_EQ(seen.size(), 2u);
  // 53 bits: the low bits of the unit draws are not stuck.
  std::set<std::uint64_t> lowBits;
  for (int i = 0; i < 100; ++i) {
    lowBits.insert(static_cast<std::uint64_t>(randomReal(0, 1, random) * 9007199254740992.0) & 7);
  }
  EXPECT_EQ(lowBits.size(), 8u);
}

TEST(ToolboxStats, CoinsAndChances) {
  random_t random(3);
  long long fair = 0, biased = 0, third = 0;
  for (int i = 0; i < 30000; ++i) {
    fair += randomCoin(random);
    biased += randomCoin(0.3, random);
    third += randomChance(1, 3, random);
  }
  EXPECT_TRUE(looksUniform({fair, 30000 - fair}));
  EXPECT_TRUE(looksUniform({biased, 30000 - biased}, {0.3, 0.7}));
  EXPECT_TRUE(looksUniform({third, 30000 - third}, {1.0 / 3, 2.0 / 3}));
  for (int i = 0; i < 100; ++i) {
    ASSERT_FALSE(randomCoin(0.0, random));
    ASSERT_TRUE(randomCoin(1.0, random));
    ASSERT_FALSE(randomChance(0, 5, random));
    ASSERT_TRUE(randomChance(5, 5, random));
  }
}

TEST(ToolboxStats, SkewedDrawsFollowTheGreatestOrLeastOfSeveral) {
  random_t random(4);
  for (const int weight : {2, -2, 0}) {
    std::vector<long long> counts(10);
    for (int i = 0; i < 50000; ++i)
      ++counts[static_cast<std::size_t>(skewedInt(0, 9, weight, random))];
    // The greatest of three uniform digits is v with probability ((v+1)^3 - v^3) / 1000.
    std::vector<double> expected(10);
    for (int v = 0; v < 10; ++v) {
      const int w = weight < 0 ? 9 - v : v;
      expected[static_cast<std::size_t>(v)] =
          weight == 0 ? 0.1 : (std::pow(w + 1, 3) - std::pow(w, 3)) / 1000;
    }
    EXPECT_TRUE(looksUniform(counts, expected)) << weight;
  }
}

TEST(ToolboxStats, WeightedChoiceFollowsTheWeights) {
  random_t random(5);
  std::vector<long long> counts(5);
  const std::vector<long long> weights = {1, 0, 2, 3, 4};
  for (int i = 0; i < 50000; ++i) ++counts[randomWeighted(weights, random)];
  EXPECT_EQ(counts[1], 0);
  counts.erase(counts.begin() + 1);
  EXPECT_TRUE(looksUniform(counts, {0.1, 0.2, 0.3, 0.4}));
  // Weights beyond 32 bits.
  long long second = 0;
  for (int i = 0; i < 20000; ++i)
    second += randomWeighted(std::vector<long long>{3000000000000LL, 1000000000000LL}, random);
  EXPECT_TRUE(looksUniform({20000 - second, second}, {0.75, 0.25}));
}

TEST(ToolboxStats, KeptWeightsDrawAsTheSingleCall) {
  // Zero weights at both ends and inside, one huge weight, and a single weight.
  const std::vector<std::vector<long long>> tables = {
      {0, 3, 0, 0, 5, 1, 0}, {7}, {1, 4611686018427387904LL, 2}, {0, 0, 1}};
  for (const auto& weights : tables) {
    const weighted_t kept(weights);
    random_t a(16), b(16);
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(kept.next(a), randomWeighted(weights, b));
    EXPECT_EQ(a.seed, b.seed);
  }
}

TEST(ToolboxStats, DistinctSamplesAreUniformSubsetsInUniformOrder) {
  random_t random(6);
  // Both ways: the draws with a set (3 of 10) and the table (6 of 10).
  for (const int k : {3, 6}) {
    std::map<std::vector<int>, long long> sequences;
    std::vector<long long> firsts(10);
    for (int i = 0; i < 60000; ++i) {
      const std::vector<int> values = distinctInts(k, 1, 10, random);
      ASSERT_EQ(values.size(), static_cast<std::size_t>(k));
      ASSERT_EQ(std::set<int>(values.begin(), values.end()).size(), values.size());
      ++firsts[static_cast<std::size_t>(values[0] - 1)];
      if (k == 3) ++sequences[values];
    }
    EXPECT_TRUE(looksUniform(firsts)) << k;
    if (k == 3) {
      EXPECT_EQ(sequences.size(), 720u);  // every ordered triple, equally often
      EXPECT_TRUE(looksUniform(countsOf(sequences)));
    }
  }
  // Large samples: no repetition, every value in range, both ways and the full range.
  for (const auto& [k, lo, hi] : std::vector<std::tuple<int, long long, long long>>{
           {200000, 1, 1000000000000000000LL},
           {100000, 1, 150000},
           {150000, 7, 150006},
           {50000, -9223372036854775807LL - 1, 9223372036854775807LL}}) {
    const std::vector<long long> values = distinctLongs(k, lo, hi, random);
    ASSERT_EQ(values.size(), static_cast<std::size_t>(k));
    std::vector<long long> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_TRUE(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end()) << k;
    EXPECT_TRUE(sorted.front() >= lo && sorted.back() <= hi) << k;
  }
}

TEST(ToolboxStats, PermutationsAndCompositionsAreUniform) {
  random_t random(7);
  std::map<std::vector<int>, long long> permutations;
  for (int i = 0; i < 48000; ++i) ++permutations[randomPermutation(4, 1, random)];
  EXPECT_EQ(permutations.size(), 24u);
  EXPECT_TRUE(looksUniform(countsOf(permutations)));

  // 6 as three parts of at least 0: the 28 compositions, equally often; then at least 1: 10.
  for (const long long minimum : {0, 1}) {
    std::map<std::vector<long long>, long long> compositions;
    for (int i = 0; i < 28000; ++i) {
      const std::vector<long long> parts = randomComposition(6, 3, minimum, random);
      ASSERT_EQ(std::accumulate(parts.begin(), parts.end(), 0LL), 6);
      ASSERT_GE(*std::min_element(parts.begin(), parts.end()), minimum);
      ++compositions[parts];
    }
    EXPECT_EQ(compositions.size(), minimum == 0 ? 28u : 10u);
    EXPECT_TRUE(looksUniform(countsOf(compositions)));
  }
  EXPECT_EQ(randomComposition(5, 1, 2, random), std::vector<long long>{5});
  EXPECT_EQ(randomComposition(6, 3, 2, random), (std::vector<long long>{2, 2, 2}));
}

TEST(ToolboxStats, StringsUseTheWholeAlphabet) {
  random_t random(8);
  const std::string text = randomString(70000, "abcdefg", random);
  std::vector<long long> counts(7);
  for (const char c : text) ++counts[static_cast<std::size_t>(c - 'a')];
  EXPECT_TRUE(looksUniform(counts));
  EXPECT_EQ(randomString(0, "", random), "");
}

// --- Structures ---

// Whether the edges form a tree on first .. first + n - 1.
bool isTree(const std::vector<edge_t>& edges, int n, int first) {
  if (edges.size() != static_cast<std::size_t>(n - 1)) return false;
  std::vector<int> parent(static_cast<std::size_t>(n));
  std::iota(parent.begin(), parent.end(), 0);
  const auto root = [&](int v) {
    while (parent[static_cast<std::size_t>(v)] != v)
      v = parent[static_cast<std::size_t>(v)] =
          parent[static_cast<std::size_t>(parent[static_cast<std::size_t>(v)])];
    return v;
  };
  for (const edge_t& edge : edges) {
    const int u = edge.u - first, v = edge.v - first;
    if (u < 0 || v < 0 || u >= n || v >= n) return false;
    const int a = root(u), b = root(v);
    if (a == b) return false;
    parent[static_cast<std::size_t>(a)] = b;
  }
  return true;
}

// The edge set with each edge's endpoints in increasing order, sorted.
std::vector<std::pair<int, int>> canonical(const std::vector<edge_t>& edges, bool directed) {
  std::vector<std::pair<int, int>> pairs;
  for (const edge_t& edge : edges) {
    pairs.emplace_back(edge.u, edge.v);
    if (!directed && edge.u > edge.v) std::swap(pairs.back().first, pairs.back().second);
  }
  std::sort(pairs.begin(), pairs.end());
  return pairs;
}

bool isSimple(const std::vector<edge_t>& edges, int n, int first, bool directed) {
  const auto pairs = canonical(edges, directed);
  for (const auto& [u, v] : pairs) {
    if (u == v || u < first || v < first || u >= first + n || v >= first + n) return false;
  }
  return std::adjacent_find(pairs.begin(), pairs.end()) == pairs.end();
}

TEST(ToolboxStats, EveryTreeShapeIsATreeInEveryLayout) {
  random_t random(9);
  const std::vector<layout_t> layouts = {
      {}, {false, false, false, 1}, {true, false, false, 0}, {false, true, true, -5}};
  for (const int n : {1, 2, 3, 10, 257}) {
    for (const layout_t& layout : layouts) {
      const std::vector<std::pair<const char*, std::vector<edge_t>>> trees = {
          {"random", randomTree(n, layout, random)},
          {"grown 1", grownTree(n, 1, layout, random)},
          {"grown 4", grownTree(n, 4, layout, random)},
          {"grown n", grownTree(n, n, layout, random)},
          {"path", pathTree(n, layout, random)},
          {"star", starTree(n, layout, random)},
          {"kary 3", karyTree(n, 3, layout, random)},
          {"kary 1", karyTree(n, 1, layout, random)},
          {"binary", binaryTree(n, layout, random)},
          {"caterpillar 1", caterpillarTree(n, 1, layout, random)},
          {"caterpillar n", caterpillarTree(n, n, layout, random)},
          {"caterpillar half", caterpillarTree(n, (n + 1) / 2, layout, random)},
      };
      for (const auto& [name, edges] : trees) {
        EXPECT_TRUE(isTree(edges, n, layout.firstLabel)) << name << " n=" << n;
      }
    }
  }
}

TEST(ToolboxStats, KeptLayoutsShowTheShapes) {
  random_t random(10);
  const layout_t kept = {false, false, false, 1};
  const long long before = random.seed;
  EXPECT_EQ(pathTree(4, kept, random), (std::vector<edge_t>{{1, 2}, {2, 3}, {3, 4}}));
  EXPECT_EQ(starTree(4, kept, random), (std::vector<edge_t>{{1, 2}, {1, 3}, {1, 4}}));
  EXPECT_EQ(binaryTree(6, kept, random),
            (std::vector<edge_t>{{1, 2}, {1, 3}, {2, 4}, {2, 5}, {3, 6}}));
  EXPECT_EQ(karyTree(6, 3, layout_t{false, false, false, 0}, random),
            (std::vector<edge_t>{{0, 1}, {0, 2}, {0, 3}, {1, 4}, {1, 5}}));
  EXPECT_EQ(random.seed, before);  // no draws of their own
  // A grown tree kept: every parent among the k labels before its child.
  const std::vector<edge_t> grown = grownTree(1000, 5, kept, random);
  for (std::size_t i = 0; i < grown.size(); ++i) {
    ASSERT_EQ(grown[i].v, static_cast<int>(i) + 2);
    ASSERT_TRUE(grown[i].u < grown[i].v && grown[i].u >= grown[i].v - 5);
  }
  EXPECT_EQ(grownTree(5, 1, kept, random), pathTree(5, kept, random));
}

TEST(ToolboxStats, RandomTreesAreUniformOverLabelledTrees) {
  random_t random(11);
  // Cayley: 5^3 = 125 labelled trees on five vertices, in every layout equally often.
  for (const layout_t& layout : {layout_t{}, layout_t{false, false, false, 1}}) {
    std::map<std::vector<std::pair<int, int>>, long long> trees;
    for (int i = 0; i < 62500; ++i) ++trees[canonical(randomTree(5, layout, random), false)];
    EXPECT_EQ(trees.size(), 125u);
    EXPECT_TRUE(looksUniform(countsOf(trees)));
  }
  // Shuffled edges and endpoints: the first edge printed is any of the pairs, either way round.
  std::map<std::pair<int, int>, long long> firsts;
  for (int i = 0; i < 20000; ++i) {
    const edge_t edge = pathTree(3, {}, random)[0];
    ++firsts[{edge.u, edge.v}];
  }
  EXPECT_EQ(firsts.size(), 6u);
  EXPECT_TRUE(looksUniform(countsOf(firsts)));
}

TEST(ToolboxStats, ParentArraysFollowTheTree) {
  random_t random(12);
  const std::vector<edge_t> tree = randomTree(500, {}, random);
  const std::vector<int> parent = parentArray(tree, 17);
  ASSERT_EQ(parent.size(), 500u);
  EXPECT_EQ(parent[16], 0);
  std::set<std::pair<int, int>> edges;
  for (const edge_t& edge : tree)
    edges.insert({std::min(edge.u, edge.v), std::max(edge.u, edge.v)});
  for (int v = 1; v <= 500; ++v) {
    if (v == 17) continue;
    const int p = parent[static_cast<std::size_t>(v - 1)];
    ASSERT_TRUE(edges.count({std::min(v, p), std::max(v, p)})) << v;
  }
  // Kept grown trees give parents before their children, the form "p_2 .. p_n, p_i < i".
  const std::vector<int> grown =
      parentArray(grownTree(6, 2, {false, false, false, 0}, random), 0, 0);
  EXPECT_EQ(grown[0], -1);
  for (int v = 1; v < 6; ++v) EXPECT_LT(grown[static_cast<std::size_t>(v)], v);
}

// Whether a directed graph on first .. first + n - 1 has no cycle (Kahn's algorithm).
bool isAcyclic(const std::vector<edge_t>& edges, int n, int first) {
  std::vector<int> indegree(static_cast<std::size_t>(n));
  std::vector<std::vector<int>> out(static_cast<std::size_t>(n));
  for (const edge_t& edge : edges) {
    out[static_cast<std::size_t>(edge.u - first)].push_back(edge.v - first);
    ++indegree[static_cast<std::size_t>(edge.v - first)];
  }
  std::vector<int> ready;
  for (int v = 0; v < n; ++v)
    if (indegree[static_cast<std::size_t>(v)] == 0) ready.push_back(v);
  int done = 0;
  while (!ready.empty()) {
    const int v = ready.back();
    ready.pop_back();
    ++done;
    for (const int w : out[static_cast<std::size_t>(v)]) {
      if (--indegree[static_cast<std::size_t>(w)] == 0) ready.push_back(w);
    }
  }
  return done == n;
}

bool isConnected(const std::vector<edge_t>& edges, int n, int first) {
  std::vector<int> parent(static_cast<std::size_t>(n));
  std::iota(parent.begin(), parent.end(), 0);
  const auto root = [&](int v) {
    while (parent[static_cast<std::size_t>(v)] != v) v = parent[static_cast<std::size_t>(v)];
    return v;
  };
  int parts = n;
  for (const edge_t& edge : edges) {
    const int a = root(edge.u - first), b = root(edge.v - first);
    if (a != b) {
      parent[static_cast<std::size_t>(a)] = b;
      --parts;
    }
  }
  return parts == 1;
}

TEST(ToolboxStats, GraphsAreSimpleAndOfTheirKind) {
  random_t random(13);
  const layout_t kept = {false, false, false, 1};
  for (const auto& [n, m] : std::vector<std::pair<int, long long>>{
           {1, 0}, {2, 1}, {5, 10}, {6, 15}, {7, 3}, {30, 200}, {31, 465}, {200, 1000}}) {
    for (const layout_t& layout : {layout_t{}, kept}) {
      const auto graph = randomGraph(n, m, layout, random);
      EXPECT_EQ(graph.size(), static_cast<std::size_t>(m));
      EXPECT_TRUE(isSimple(graph, n, 1, false)) << n << " " << m;
      const auto digraph =
          randomDigraph(n, std::min<long long>(2 * m, 1LL * n * (n - 1)), layout, random);
      EXPECT_TRUE(isSimple(digraph, n, 1, true)) << n << " " << m;
      const auto dag = randomDag(n, m, layout, random);
      EXPECT_TRUE(isSimple(dag, n, 1, false) && isAcyclic(dag, n, 1)) << n << " " << m;
      if (layout.firstLabel == 1 && !layout.shuffleLabels) {
        for (const edge_t& edge : dag) ASSERT_LT(edge.u, edge.v);
      }
      if (m >= n - 1) {
        const auto connected = connectedGraph(n, m, layout, random);
        EXPECT_EQ(connected.size(), static_cast<std::size_t>(m));
        EXPECT_TRUE(isSimple(connected, n, 1, false) && isConnected(connected, n, 1))
            << n << " " << m;
      }
    }
  }
  for (const auto& [n1, n2, m] : std::vector<std::tuple<int, int, long long>>{
           {1, 1, 1}, {3, 4, 12}, {3, 4, 5}, {50, 60, 700}}) {
    const auto graph = bipartiteGraph(n1, n2, m, kept, random);
    EXPECT_TRUE(isSimple(graph, n1 + n2, 1, false));
    for (const edge_t& edge : graph) ASSERT_TRUE(edge.u <= n1 && edge.v > n1);
  }
}

TEST(ToolboxStats, GraphsAreUniformOverEdgeSets) {
  random_t random(14);
  // C(6, 3) = 20 undirected graphs on 4 vertices with 3 edges; C(10, 4) = 210 on 5 with 4 edges
  // (odd and even n decode their pairs differently); C(6, 2) = 15 directed ones on 3 with 2 arcs.
  const auto shares = [&](int count, auto draw) {
    std::map<std::vector<std::pair<int, int>>, long long> seen;
    for (int i = 0; i < count; ++i) ++seen[draw()];
    return seen;
  };
  const auto four = shares(20000, [&] { return canonical(randomGraph(4, 3, {}, random), false); });
  EXPECT_EQ(four.size(), 20u);
  EXPECT_TRUE(looksUniform(countsOf(four)));
  const auto five = shares(63000, [&] { return canonical(randomGraph(5, 4, {}, random), false); });
  EXPECT_EQ(five.size(), 210u);
  EXPECT_TRUE(looksUniform(countsOf(five)));
  const auto arcs = shares(15000, [&] { return canonical(randomDigraph(3, 2, {}, random), true); });
  EXPECT_EQ(arcs.size(), 15u);
  EXPECT_TRUE(looksUniform(countsOf(arcs)));
  const auto halves = shares(12000, [&] {
    return canonical(bipartiteGraph(2, 2, 2, {false, false, false, 1}, random), false);
  });
  EXPECT_EQ(halves.size(), 6u);
  EXPECT_TRUE(looksUniform(countsOf(halves)));
}

TEST(ToolboxStats, WeightsLieInTheirRange) {
  random_t random(15);
  const auto weighted = withWeights(pathTree(1000, {}, random), -3, 3, random);
  std::vector<long long> counts(7);
  for (const weighted_edge_t& edge : weighted) ++counts[static_cast<std::size_t>(edge.w + 3)];
  EXPECT_TRUE(looksUniform(counts));
}

}  // namespace
