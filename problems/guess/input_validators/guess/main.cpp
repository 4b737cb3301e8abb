// The input validator of "guess the number": one line "n x" with 1 <= x <= n <= 10^9, single
// space, CR LF, the end of the file.
#include "korvane"

int main(int argc, char* argv[]) {
  registerValidation(argc, argv);  // --constraints_file, for the bounds the tests reach
  const int n = inputFile.readInt(1, 1000000000, "n");
  inputFile.readSpace();
  inputFile.readInt(1, n, "x");
  inputFile.readEoln();
  inputFile.readEof();
  return 0;
}
