// The toolbox's shared steps: distinct sampling, in-place shuffles and the layout of edges.
#ifndef KORVANE_RANDOM_TOOLBOX_H_
#define KORVANE_RANDOM_TOOLBOX_H_

#include <korvane>

#include <cstdint>
#include <vector>

#include "random/steps.h"

namespace korvane::detail {

using Offsets = std::vector<std::uint64_t>;

// k distinct offsets of 0 .. size - 1 (size 0 standing for 2^64) outside the distinct offsets
// excluded, as distinctLongs describes its two ways: the table when size <= 2k + excluded, the
// draws until k new ones otherwise. The caller ensures k <= size - excluded.
Offsets sampleDistinct(std::uint64_t k, std::uint64_t size, const Offsets& excluded,
                       random_t& random);

// For i = 1 .. n - 1, items[i] swapped with items[next(i + 1)].
template <typename Item>
void shuffleItems(std::vector<Item>& items, random_t& random) {
  Steps steps(random);
  for (std::size_t i = 1; i < items.size(); ++i) {
    using std::swap;
    swap(items[i], items[static_cast<std::size_t>(steps.below(static_cast<int>(i + 1)))]);
  }
}

// The layout's draws and renaming, applied to edges on the vertices 0 .. n - 1.
void layOut(std::vector<edge_t>& edges, int n, const layout_t& layout, bool directed,
            random_t& random);

// randomTree's code and decoding, before the layout: edges (parent, leaf) rooted at n - 1.
std::vector<edge_t> decodedRandomTree(int n, random_t& random);

// Fails with "<function>: n must be positive, with labels within 32 bits" unless n >= 1 and
// first + n - 1 fits an int.
void checkVertexCount(const char* function, long long n, int first);

}  // namespace korvane::detail

#endif  // KORVANE_RANDOM_TOOLBOX_H_
