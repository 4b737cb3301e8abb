// The validator of the problem "percent": one line of four integers from 0 to 100, single
// spaces, CR LF, the end of the file, and a sum of 100.
#include <korvane>

int main() {
  registerValidation();
  int sum = 0;
  for (int i = 0; i < 4; ++i) {
    sum += inputFile.readInt(0, 100, "");
    if (i < 3) inputFile.readSpace();
  }
  inputFile.readEoln();
  inputFile.readEof();
  if (sum != 100) quitf(_fail, "a sum of numbers in test is not equal to 100");
  return 0;
}
