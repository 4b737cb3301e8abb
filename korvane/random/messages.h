// The texts of the random room's failures: the generator's table and the guards'.
#ifndef KORVANE_RANDOM_MESSAGES_H_
#define KORVANE_RANDOM_MESSAGES_H_

#include "verdicts/format.h"

namespace korvane::detail {

enum class RandomMessage { kBoundNotPositive, kShuffleTooLong, kCount };

inline constexpr MessageRow<RandomMessage> kRandomMessages[] = {
    {RandomMessage::kBoundNotPositive, "random_t::next(int n): n must be positive"},
    {RandomMessage::kShuffleTooLong, "shuffle(begin, end): range too long"},
};
static_assert(indexedById(kRandomMessages));

constexpr const char* textOf(RandomMessage id) {
  return kRandomMessages[static_cast<std::size_t>(id)].text;
}

// The rand() and srand() guards' texts, a table apart: a program that holds the generator's
// table holds none of them, unless it calls rand() or srand().
enum class GuardMessage { kRandCalled, kSrandCalled, kCount };

inline constexpr MessageRow<GuardMessage> kGuardMessages[] = {
    {GuardMessage::kRandCalled, "Don't use rand(), use rnd.next()"},
    {GuardMessage::kSrandCalled,
     "Don't use srand(), you should use 'registerGen(argc, argv);' to initialize generator seed"},
};
static_assert(indexedById(kGuardMessages));

constexpr const char* textOf(GuardMessage id) {
  return kGuardMessages[static_cast<std::size_t>(id)].text;
}

}  // namespace korvane::detail

#endif  // KORVANE_RANDOM_MESSAGES_H_
