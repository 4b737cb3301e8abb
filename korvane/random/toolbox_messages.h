// The texts of the generator toolbox's failures, one table: the draws, the trees and the graphs.
// The ids are declared in the public header, whose inline draws fail by them too.
#ifndef KORVANE_RANDOM_TOOLBOX_MESSAGES_H_
#define KORVANE_RANDOM_TOOLBOX_MESSAGES_H_

#include "kernel/message_table.h"

namespace korvane::detail {

// Pairs each failure id of the random toolbox with the text shown when a precondition is broken.
// Most rows are complete as they stand, naming the call and the rule its arguments must keep, and
// the two rows with "{}" are completed by whoever raises the failure. The values go in by
// position, so a caller must pass them in the order and number the text has them. A rule can be
// read as a range: distinctInts(k, 3, 7) has 7 - 3 + 1 = 5 values to choose from, so k may be 0 to
// 5 and 6 fails.
inline constexpr MessageRow<ToolboxMessage> kToolboxMessages[] = {
    {ToolboxMessage::kIntBounds, "randomInt(lo, hi): lo must not exceed hi"},
    {ToolboxMessage::kLongBounds, "randomLong(lo, hi): lo must not exceed hi"},
    {ToolboxMessage::kUnsignedBounds, "randomUnsigned(lo, hi): lo must not exceed hi"},
    {ToolboxMessage::kEmptyContainer, "randomElement(container): the container is empty"},
    {ToolboxMessage::kBadWeights,
     "randomWeighted(weights): weights must be non-negative with a sum from 1 to 2^63 - 1"},
    {ToolboxMessage::kBadReal, "randomReal(lo, hi): needs finite lo < hi with a finite hi - lo"},
    {ToolboxMessage::kBadProbability, "randomCoin(probability): probability must lie in [0, 1]"},
    {ToolboxMessage::kBadChance,
     "randomChance(numerator, denominator): needs 0 <= numerator <= denominator, denominator >= "
     "1"},
    {ToolboxMessage::kSkewedIntBounds, "skewedInt(lo, hi, weight): lo must not exceed hi"},
    {ToolboxMessage::kSkewedLongBounds, "skewedLong(lo, hi, weight): lo must not exceed hi"},
    {ToolboxMessage::kBadDistinctLongs, "distinctLongs(k, lo, hi): k must lie in 0 .. hi - lo + 1"},
    {ToolboxMessage::kBadDistinctInts, "distinctInts(k, lo, hi): k must lie in 0 .. hi - lo + 1"},
    {ToolboxMessage::kBadPermutation,
     "randomPermutation(n, first): needs n >= 0 and first + n - 1 within 32 bits"},
    {ToolboxMessage::kBadComposition,
     "randomComposition(n, k, minimum): needs k >= 1, minimum >= 0, k * minimum <= n and n - k * "
     "minimum + k within 64 bits"},
    {ToolboxMessage::kBadString,
     "randomString(length, alphabet): needs length >= 0 and, for length > 0, an alphabet of 1 to "
     "2147483647 characters"},
    // The function, as "randomTree(n)".
    {ToolboxMessage::kBadVertexCount, "{}: n must be positive, with labels within 32 bits"},
    {ToolboxMessage::kBadGrownK, "grownTree(n, k): k must be positive"},
    {ToolboxMessage::kBadKaryK, "karyTree(n, k): k must be positive"},
    {ToolboxMessage::kBadSpine, "caterpillarTree(n, spine): spine must lie in 1 .. n"},
    {ToolboxMessage::kNotATree,
     "parentArray(tree, root, first): the edges are not a tree holding the root"},
    {ToolboxMessage::kBadParentFirst,
     "parentArray(tree, root, first): first must exceed -2147483648, the root's entry being first "
     "- 1"},
    // The function, the edges asked for, the vertices, the least and the most edges possible.
    {ToolboxMessage::kBadEdgeCount, "{}: {} edges are impossible with {} vertices ({} to {} are)"},
    {ToolboxMessage::kBadBipartiteSides,
     "bipartiteGraph(n1, n2, m): n1 and n2 must be positive, with labels within 32 bits"},
    {ToolboxMessage::kWeightBounds, "withWeights(edges, lo, hi): lo must not exceed hi"},
};
// The parameter has no name because its value is never used: only its type matters, so that
// overload resolution picks this table for a ToolboxMessage, while another enum can have a
// messageRows of its own. The table is returned by reference, which keeps the array's length in
// the type; returned by value it would decay to a pointer and lose it.
constexpr const auto& messageRows(ToolboxMessage) { return kToolboxMessages; }

}  // namespace korvane::detail

#endif  // KORVANE_RANDOM_TOOLBOX_MESSAGES_H_
