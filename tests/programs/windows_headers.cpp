// <windows.h> first, in full and without NOMINMAX, as a judging program that also calls Windows
// itself may include it: the library's header must still compile and behave the same after it.
//
//   windows_headers < test      a test of one even n from 1 to MAX_PATH, then CR LF; prints n / 2
#include <windows.h>

#include <korvane>

#include <cstdio>

int main() {
  registerValidation();
  const int n = inputFile.readInt(1, MAX_PATH, "n");
  inputFile.readEoln();
  inputFile.readEof();
  if (n % 2 != 0) quitf(_fail, "n = %d is odd", n);
  // A call into Windows beside the library: standard output is the test's file, not a console.
  const DWORD type = GetFileType(GetStdHandle(STD_OUTPUT_HANDLE));
  std::printf("%d %s\n", n / 2, type == FILE_TYPE_DISK ? "disk" : "other");
}
