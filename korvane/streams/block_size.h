// How much a stream reads from its handle at a time.
#ifndef KORVANE_STREAMS_BLOCK_SIZE_H_
#define KORVANE_STREAMS_BLOCK_SIZE_H_

#include <cstddef>

namespace korvane::detail {

// The block of a stream opened from now on: large enough that refills are rare, small enough that
// memory does not depend on the input. Tests shrink it to a few bytes, so that every token and
// line end crosses the edge of a block; the delivered programs never change it.
extern std::size_t streamBlockSize;

}  // namespace korvane::detail

#endif  // KORVANE_STREAMS_BLOCK_SIZE_H_
