// Simple graphs: undirected, directed, acyclic, connected and bipartite, and weights.
#include <korvane>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "kernel/message_table.h"
#include "random/toolbox.h"
#include "random/toolbox_messages.h"

namespace korvane::detail {

// The unordered pairs of n vertices as 0 .. n(n-1)/2 - 1, without square roots: h = (n - 1) / 2
// pairs (u, u + d mod n), d = 1 .. h, from every vertex u, then for an even n the n / 2 pairs
// (j, j + n / 2). Each pair once.
class PairIndex {
 public:
  // Needs n >= 1, as n_ - 1 would wrap for 0; the callers run checkVertexCount first. For n = 1 or
  // 2, half_ is 0.
  explicit PairIndex(int n) : n_(static_cast<std::uint64_t>(n)), half_((n_ - 1) / 2) {}
  // The product is taken in 64 bits: for the largest int n it stays below 2^62.
  std::uint64_t count() const { return n_ * (n_ - 1) / 2; }
  // Needs index < count(). For n = 5, half_ is 2 and index 7 gives u = 3 and v = (3 + 1 + 1) % 5 =
  // 0, returned as (0, 3). For n = 6, indices 12 to 14 are the diameters (0, 3), (1, 4) and (2,
  // 5).
  edge_t edgeAt(std::uint64_t index) const {
    std::uint64_t u;
    std::uint64_t v;
    // When half_ is 0 this test fails for every index, so the division by half_ is never reached.
    if (index < n_ * half_) {
      u = index / half_;
      v = (u + index % half_ + 1) % n_;
    } else {
      u = index - n_ * half_;
      v = u + n_ / 2;
    }
    // The smaller vertex always comes first. randomDag depends on it: edges that only go upwards
    // cannot close a cycle.
    if (u > v) std::swap(u, v);
    return {static_cast<int>(u), static_cast<int>(v)};
  }
  // The inverse of edgeAt, for two different vertices below n in either order. For n = 5, the edge
  // (0, 3) has forward = 3, above half_, but 5 - 3 = 2 is not, so the pair belongs to v: 3 * 2 + 2
  // - 1 = 7.
  std::uint64_t indexOf(edge_t edge) const {
    const auto u = static_cast<std::uint64_t>(edge.u);
    const auto v = static_cast<std::uint64_t>(edge.v);
    // Adding n_ before subtracting keeps the unsigned difference from wrapping when v < u.
    const std::uint64_t forward = (v + n_ - u) % n_;  // the offset from u to v
    if (forward <= half_) return u * half_ + forward - 1;
    if (n_ - forward <= half_) return v * half_ + (n_ - forward) - 1;
    return n_ * half_ + std::min(u, v);  // a diameter of an even n
  }

 private:
  // Must stay declared before half_, whose initialiser reads it.
  std::uint64_t n_;
  std::uint64_t half_;
};

[[noreturn]] static void failEdgeCount(const char* function, long long m, long long n,
                                       long long least, std::uint64_t most) {
  failWith(
      fill(textOf(ToolboxMessage::kBadEdgeCount), {function, std::to_string(m), std::to_string(n),
                                                   std::to_string(least), std::to_string(most)}));
}

// At most as many edges as a vector holds by an int index.
static void checkEdgeCount(const char* function, long long m, long long n, long long least,
                           std::uint64_t pairs) {
  const std::uint64_t most = std::min<std::uint64_t>(pairs, 2147483647u);
  // least is never negative here, so a negative m is refused before the cast to unsigned.
  if (m < least || static_cast<std::uint64_t>(m) > most) failEdgeCount(function, m, n, least, most);
}

// m distinct pair indices decoded by the pairs' own rule, then laid out.
template <typename Decode>
static std::vector<edge_t> sampledEdges(long long m, std::uint64_t pairs, int n,
                                        const layout_t& layout, bool directed, random_t& random,
                                        Decode decode) {
  // For one vertex pairs is 0, which sampleDistinct reads as 2^64; checkEdgeCount has then let
  // only m = 0 through, so no index is asked for. The sampling draws from random before layOut
  // does, and swapping the two would change the graph a seed gives.
  const Offsets indices = sampleDistinct(static_cast<std::uint64_t>(m), pairs, {}, random);
  std::vector<edge_t> edges;
  edges.reserve(indices.size());
  for (const std::uint64_t index : indices) edges.push_back(decode(index));
  layOut(edges, n, layout, directed, random);
  return edges;
}

}  // namespace korvane::detail

std::vector<edge_t> randomGraph(int n, long long m, layout_t layout, random_t& random) {
  korvane::detail::checkVertexCount("randomGraph(n, m)", n, layout.firstLabel);
  const korvane::detail::PairIndex pairs(n);
  korvane::detail::checkEdgeCount("randomGraph(n, m)", m, n, 0, pairs.count());
  return korvane::detail::sampledEdges(m, pairs.count(), n, layout, false, random,
                                       [&](std::uint64_t index) { return pairs.edgeAt(index); });
}

std::vector<edge_t> randomDag(int n, long long m, layout_t layout, random_t& random) {
  korvane::detail::checkVertexCount("randomDag(n, m)", n, layout.firstLabel);
  const korvane::detail::PairIndex pairs(n);
  korvane::detail::checkEdgeCount("randomDag(n, m)", m, n, 0, pairs.count());
  return korvane::detail::sampledEdges(m, pairs.count(), n, layout, true, random,
                                       [&](std::uint64_t index) { return pairs.edgeAt(index); });
}

std::vector<edge_t> randomDigraph(int n, long long m, layout_t layout, random_t& random) {
  korvane::detail::checkVertexCount("randomDigraph(n, m)", n, layout.firstLabel);
  const auto others = static_cast<std::uint64_t>(n) - 1;
  korvane::detail::checkEdgeCount("randomDigraph(n, m)", m, n, 0,
                                  static_cast<std::uint64_t>(n) * others);
  return korvane::detail::sampledEdges(m, static_cast<std::uint64_t>(n) * others, n, layout, true,
                                       random, [&](std::uint64_t index) {
                                         // Each u owns a block of n - 1 indices, one per other
                                         // vertex, and a target from u upwards moves up by one to
                                         // skip the loop. For n = 4, index 7 gives (2, 1) and
                                         // index 8 gives (2, 3).
                                         const auto u = static_cast<int>(index / others);
                                         const auto other = static_cast<int>(index % others);
                                         return edge_t{u, other < u ? other : other + 1};
                                       });
}

std::vector<edge_t> bipartiteGraph(int n1, int n2, long long m, layout_t layout, random_t& random) {
  // Added as long long, since two int sides can sum past an int.
  const long long n = static_cast<long long>(n1) + n2;
  // The last label, firstLabel + n - 1, must fit an int; the subtraction tests this without
  // forming the label itself.
  if (n1 < 1 || n2 < 1 || layout.firstLabel > std::numeric_limits<int>::max() - (n - 1)) {
    korvane::detail::failToolbox(korvane::detail::ToolboxMessage::kBadBipartiteSides);
  }
  const auto pairs = static_cast<std::uint64_t>(n1) * static_cast<std::uint64_t>(n2);
  korvane::detail::checkEdgeCount("bipartiteGraph(n1, n2, m)", m, n, 0, pairs);
  const auto right = static_cast<std::uint64_t>(n2);
  return korvane::detail::sampledEdges(
      m, pairs, static_cast<int>(n), layout, false, random, [&](std::uint64_t index) {
        // The left side is 0 .. n1 - 1 and the right side follows it. With n1 = 2 and n2 = 3,
        // index 4 gives (1, 3).
        return edge_t{static_cast<int>(index / right), n1 + static_cast<int>(index % right)};
      });
}

std::vector<edge_t> connectedGraph(int n, long long m, layout_t layout, random_t& random) {
  korvane::detail::checkVertexCount("connectedGraph(n, m)", n, layout.firstLabel);
  const korvane::detail::PairIndex pairs(n);
  // A connected graph needs at least the n - 1 edges of a spanning tree.
  korvane::detail::checkEdgeCount("connectedGraph(n, m)", m, n, n - 1, pairs.count());
  std::vector<edge_t> edges = korvane::detail::decodedRandomTree(n, random);
  korvane::detail::Offsets treePairs;
  treePairs.reserve(edges.size());
  // The tree's edges come as (parent, leaf), in no fixed numeric order, which indexOf accepts.
  // Their indices are excluded below, so no extra edge repeats a tree edge.
  for (const edge_t& edge : edges) treePairs.push_back(pairs.indexOf(edge));
  const korvane::detail::Offsets extra = korvane::detail::sampleDistinct(
      static_cast<std::uint64_t>(m - (n - 1)), pairs.count(), treePairs, random);
  edges.reserve(static_cast<std::size_t>(m));
  for (const std::uint64_t index : extra) edges.push_back(pairs.edgeAt(index));
  // Laid out only once tree and extra edges are together, so that both get the same renaming;
  // indexOf also needs the plain numbers 0 .. n - 1.
  korvane::detail::layOut(edges, n, layout, false, random);
  return edges;
}

std::vector<weighted_edge_t> withWeights(const std::vector<edge_t>& edges, long long lo,
                                         long long hi, random_t& random) {
  // Tested before the loop, so bad bounds fail even for an empty edge list.
  if (lo > hi) korvane::detail::failToolbox(korvane::detail::ToolboxMessage::kWeightBounds);
  std::vector<weighted_edge_t> weighted;
  weighted.reserve(edges.size());
  // One draw per edge, in the order of edges, so reordering the input changes which edge gets
  // which weight.
  for (const edge_t& edge : edges) weighted.push_back({edge.u, edge.v, randomLong(lo, hi, random)});
  return weighted;
}
