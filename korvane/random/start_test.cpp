// A generator's tests, one file each.
#include <korvane>

#include <cstdio>

void startTest(int test) {
  // Whatever reopening gives, the program goes on: a failure shows as missing output.
  std::FILE* const reopened = std::freopen(format("%d", test).c_str(), "w", stdout);
  static_cast<void>(reopened);
}
