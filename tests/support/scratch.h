// Scratch files for in-process tests, unique to each run: builds testing at the same time must not
// share one.
#ifndef KORVANE_TESTS_SUPPORT_SCRATCH_H_
#define KORVANE_TESTS_SUPPORT_SCRATCH_H_

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace korvane::testing {

inline std::string scratchPath(const std::string& stem) {
  return ::testing::TempDir() + stem + "-" + std::to_string(std::random_device{}()) + ".bin";
}

}  // namespace korvane::testing

#endif  // KORVANE_TESTS_SUPPORT_SCRATCH_H_
