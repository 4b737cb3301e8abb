// In-process endings for tests: programs linked with ending.cpp see every ending of the library
// as a thrown Ended instead of a process exit.
#ifndef KORVANE_TESTS_SUPPORT_ENDING_H_
#define KORVANE_TESTS_SUPPORT_ENDING_H_

namespace korvane::testing {

struct Ended {
  int exitCode;
};

}  // namespace korvane::testing

#endif  // KORVANE_TESTS_SUPPORT_ENDING_H_
