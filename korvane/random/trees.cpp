// Trees of many shapes, and the layout shared with the graphs.
#include <korvane>

#include <algorithm>
#include <limits>
#include <string>

#include "kernel/message_table.h"
#include "random/toolbox.h"
#include "random/toolbox_messages.h"

namespace korvane::detail {

// Builds trees over the vertices 0 to n - 1, mostly by giving each vertex after 0 an earlier
// parent, and then turns them into the edge list the caller asked for. The public generators check
// their arguments before the first draw, build the plain edges, and leave labels, edge order and
// endpoint order to layOut. The random tree is decoded from a drawn code instead. parentArray goes
// the other way, from a labelled edge list back to a parent for each vertex.
void checkVertexCount(const char* function, long long n, int first) {
  // The largest label is first + n - 1, and the limit is compared by subtraction in long long so
  // that the sum cannot overflow. With first = 1, n may reach 2147483647; with first = 2 it may
  // not.
  if (n < 1 || first > std::numeric_limits<int>::max() - (n - 1))
    failWith(fill(textOf(ToolboxMessage::kBadVertexCount), {function}));
}

// Expects edges over 0 to n - 1 and rewrites them in place. All the draws share one generator, so
// changing their order changes the result for a given seed.
void layOut(std::vector<edge_t>& edges, int n, const layout_t& layout, bool directed,
            random_t& random) {
  // Renaming a vertex commutes with reordering the edges: the labels are drawn first, then the
  // order, and both the renaming and the endpoint draws are made in one last pass.
  std::vector<int> label;
  // The permutation already starts at firstLabel, so the offset is added below only when label is
  // empty.
  if (layout.shuffleLabels) label = randomPermutation(n, layout.firstLabel, random);
  if (layout.shuffleEdges) shuffleItems(edges, random);
  const bool swapEndpoints = layout.shuffleEndpoints && !directed;
  const int first = layout.firstLabel;
  Steps steps(random);
  for (edge_t& edge : edges) {
    int u = label.empty() ? edge.u + first : label[static_cast<std::size_t>(edge.u)];
    int v = label.empty() ? edge.v + first : label[static_cast<std::size_t>(edge.v)];
    // The mask is 0 or -1, so flip is either 0 or u ^ v. For u = 5 and v = 3, flip = 6 turns them
    // into 3 and 5.
    if (swapEndpoints) {
      // Without a branch: the coin is unpredictable.
      const int flip = (u ^ v) & -static_cast<int>(steps.coin());
      u ^= flip;
      v ^= flip;
    }
    edge = {u, v};
  }
}

// The tree whose vertex v >= 1 has the parent parentOf(v), laid out.
template <typename ParentOf>
static std::vector<edge_t> treeOfParents(int n, const layout_t& layout, random_t& random,
                                         ParentOf parentOf) {
  std::vector<edge_t> edges;
  edges.reserve(static_cast<std::size_t>(n - 1));
  // Each v joins a vertex already in the tree, so parentOf must return 0 to v - 1; that rules out
  // cycles. It is called in increasing v, which fixes the order of its draws.
  for (int v = 1; v < n; ++v) edges.push_back({parentOf(v), v});
  layOut(edges, n, layout, false, random);
  return edges;
}

// Draws a Prüfer code of n - 2 entries, each standing for one labelled tree, and decodes it in
// linear time. The edges are still numbered from 0.
std::vector<edge_t> decodedRandomTree(int n, random_t& random) {
  std::vector<edge_t> edges;
  edges.reserve(static_cast<std::size_t>(n - 1));
  // Must precede the code's allocation, where n - 2 would be negative for n = 1.
  if (n < 2) return edges;
  std::vector<int> code(static_cast<std::size_t>(n - 2));
  {
    const FixedBound bound(n);
    Steps steps(random);
    for (int& entry : code) entry = bound.draw(steps);
  }
  // The linear decoding: leaf is the smallest current leaf; a vertex whose degree drops to one
  // below the scan position is the next leaf at once.
  std::vector<int> degree(static_cast<std::size_t>(n), 1);
  // A vertex appears in the code once less than its degree.
  for (const int entry : code) ++degree[static_cast<std::size_t>(entry)];
  int scan = 0;
  while (degree[static_cast<std::size_t>(scan)] != 1) ++scan;
  int leaf = scan;
  // For n = 4 and code 0, 0 the leaves are 1, 2 and then 0 itself, giving the edges 0-1, 0-2 and
  // 3-0.
  for (const int parent : code) {
    edges.push_back({parent, leaf});
    // The scan never turns back, so a new leaf behind it must be used now; one ahead will be met
    // later.
    if (--degree[static_cast<std::size_t>(parent)] == 1 && parent < scan) {
      leaf = parent;
    } else {
      do ++scan;
      while (degree[static_cast<std::size_t>(scan)] != 1);
      leaf = scan;
    }
  }
  // Vertex n - 1 is never removed as a leaf, so it is one end of the last edge.
  edges.push_back({n - 1, leaf});
  return edges;
}

}  // namespace korvane::detail

std::vector<edge_t> randomTree(int n, layout_t layout, random_t& random) {
  korvane::detail::checkVertexCount("randomTree(n)", n, layout.firstLabel);
  std::vector<edge_t> edges = korvane::detail::decodedRandomTree(n, random);
  korvane::detail::layOut(edges, n, layout, false, random);
  return edges;
}

std::vector<edge_t> grownTree(int n, int k, layout_t layout, random_t& random) {
  korvane::detail::checkVertexCount("grownTree(n, k)", n, layout.firstLabel);
  if (k < 1) korvane::detail::failToolbox(korvane::detail::ToolboxMessage::kBadGrownK);
  // The parent is one of the min(k, v) vertices just before v: for v = 5 and k = 3 it is 4, 3 or
  // 2. k = 1 gives a path.
  return korvane::detail::treeOfParents(n, layout, random,
                                        [&](int v) { return v - 1 - random.next(std::min(k, v)); });
}

std::vector<edge_t> pathTree(int n, layout_t layout, random_t& random) {
  korvane::detail::checkVertexCount("pathTree(n)", n, layout.firstLabel);
  return korvane::detail::treeOfParents(n, layout, random, [](int v) { return v - 1; });
}

std::vector<edge_t> starTree(int n, layout_t layout, random_t& random) {
  korvane::detail::checkVertexCount("starTree(n)", n, layout.firstLabel);
  return korvane::detail::treeOfParents(n, layout, random, [](int) { return 0; });
}

std::vector<edge_t> karyTree(int n, int k, layout_t layout, random_t& random) {
  korvane::detail::checkVertexCount("karyTree(n, k)", n, layout.firstLabel);
  if (k < 1) korvane::detail::failToolbox(korvane::detail::ToolboxMessage::kBadKaryK);
  // The children of p are k * p + 1 to k * p + k, so with k = 3 vertices 1 to 3 hang from 0 and 4
  // to 6 from 1.
  return korvane::detail::treeOfParents(n, layout, random, [k](int v) { return (v - 1) / k; });
}

std::vector<edge_t> binaryTree(int n, layout_t layout, random_t& random) {
  korvane::detail::checkVertexCount("binaryTree(n)", n, layout.firstLabel);
  return korvane::detail::treeOfParents(n, layout, random, [](int v) { return (v - 1) / 2; });
}

std::vector<edge_t> caterpillarTree(int n, int spine, layout_t layout, random_t& random) {
  korvane::detail::checkVertexCount("caterpillarTree(n, spine)", n, layout.firstLabel);
  if (spine < 1 || spine > n)
    korvane::detail::failToolbox(korvane::detail::ToolboxMessage::kBadSpine);
  // Vertices below spine form a path and the rest hang from it as leaves. spine = 1 gives a star,
  // spine = n a path.
  return korvane::detail::treeOfParents(
      n, layout, random, [&](int v) { return v < spine ? v - 1 : random.next(spine); });
}

// Entry i belongs to label first + i. Edges 1-2 and 3-2 with root 2 and first 1 give 2, 0, 2.
std::vector<int> parentArray(const std::vector<edge_t>& tree, int root, int first) {
  if (first == std::numeric_limits<int>::min())
    korvane::detail::failToolbox(korvane::detail::ToolboxMessage::kBadParentFirst);
  const std::size_t n = tree.size() + 1;
  // The difference is taken in long long, since two int labels can lie further apart than an int
  // holds.
  const auto inRange = [&](int label) {
    return label >= first && static_cast<std::size_t>(static_cast<long long>(label) - first) < n;
  };
  bool valid = inRange(root);
  for (const edge_t& edge : tree) valid = valid && inRange(edge.u) && inRange(edge.v);
  // Must come before the counting, which uses the labels as indexes.
  if (!valid) korvane::detail::failToolbox(korvane::detail::ToolboxMessage::kNotATree);
  // Neighbours by counting sort, then a walk from the root; every vertex reached once.
  std::vector<std::size_t> start(n + 1, 0);
  for (const edge_t& edge : tree) {
    ++start[static_cast<std::size_t>(edge.u - first) + 1];
    ++start[static_cast<std::size_t>(edge.v - first) + 1];
  }
  // Now the neighbours of v occupy start[v] up to, but not including, start[v + 1].
  for (std::size_t i = 0; i < n; ++i) start[i + 1] += start[i];
  std::vector<int> neighbours(2 * tree.size());
  // A copy serves as the write positions, because the walk still needs start unchanged.
  std::vector<std::size_t> fill(start.begin(), start.end() - 1);
  for (const edge_t& edge : tree) {
    neighbours[fill[static_cast<std::size_t>(edge.u - first)]++] = edge.v - first;
    neighbours[fill[static_cast<std::size_t>(edge.v - first)]++] = edge.u - first;
  }
  std::vector<int> parent(n, -2);  // -2: not reached yet
  std::vector<int> pending = {root - first};
  parent[static_cast<std::size_t>(root - first)] = -1;
  std::size_t reached = 1;
  while (!pending.empty()) {
    const int vertex = pending.back();
    pending.pop_back();
    for (std::size_t i = start[static_cast<std::size_t>(vertex)];
         i < start[static_cast<std::size_t>(vertex) + 1]; ++i) {
      const int next = neighbours[i];
      if (parent[static_cast<std::size_t>(next)] != -2) continue;
      parent[static_cast<std::size_t>(next)] = vertex;
      pending.push_back(next);
      ++reached;
    }
  }
  // With n - 1 edges, reaching all n vertices proves a tree; a cycle or a repeated edge leaves
  // some vertex unreached.
  if (reached != n) korvane::detail::failToolbox(korvane::detail::ToolboxMessage::kNotATree);
  for (int& entry : parent) entry += first;
  return parent;
}
