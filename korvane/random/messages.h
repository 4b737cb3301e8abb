// The texts of the random room's failures: the generator's table and the guards'.
#ifndef KORVANE_RANDOM_MESSAGES_H_
#define KORVANE_RANDOM_MESSAGES_H_

#include "kernel/message_table.h"

namespace korvane::detail {

enum class RandomMessage { kBoundNotPositive, kShuffleTooLong, kCount };

inline constexpr MessageRow<RandomMessage> kRandomMessages[] = {
    {RandomMessage::kBoundNotPositive, "random_t::next(int n): n must be positive"},
    {RandomMessage::kShuffleTooLong, "shuffle(begin, end): range too long"},
};
constexpr const auto& messageRows(RandomMessage) { return kRandomMessages; }

// The rand() and srand() guards' texts, a table apart: a program that holds the generator's
// table holds none of them, unless it calls rand() or srand().
enum class GuardMessage { kRandCalled, kSrandCalled, kCount };

inline constexpr MessageRow<GuardMessage> kGuardMessages[] = {
    {GuardMessage::kRandCalled, "Don't use rand(), use rnd.next()"},
    {GuardMessage::kSrandCalled,
     "Don't use srand(), you should use 'registerGen(argc, argv);' to initialize generator seed"},
};
constexpr const auto& messageRows(GuardMessage) { return kGuardMessages; }

}  // namespace korvane::detail

#endif  // KORVANE_RANDOM_MESSAGES_H_
