// A stream bound again by name lets go of the file it held: a C runtime holds only so many open
// files at once (the Windows one 512 by default), and a checker or a test may rebind a stream
// any number of times.
#include <gtest/gtest.h>

#include <korvane>

#include <cstdio>
#include <string>

namespace {

TEST(StreamRebound, ClosesTheFileItHeld) {
  // In the test's working folder, its build's own: a shared temporary folder is also written by
  // the same test of other builds running at the same time.
  const std::string path = "korvane-reopen.txt";
  std::FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  std::fputs("7", file);
  std::fclose(file);

  // More bindings than a process may hold files open at once, on Windows and on the usual
  // Linux limits alike; each reads its file from the start.
  InStream stream;
  for (int i = 0; i < 30000; ++i) {
    stream.init(path, _input);
    ASSERT_EQ(stream.readInt(), 7) << "binding " << i;
  }
  stream.close();
  std::remove(path.c_str());
}

}  // namespace
