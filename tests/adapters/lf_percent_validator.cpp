// The percent validator under the LF convention, as a validator of the ICPC / Kattis format's
// own tests would be written: one line of four integers from 0 to 100, single spaces, LF, the
// end of the file, and a sum of 100.
#include <korvane>

int main(int argc, char* argv[]) {
  registerValidation(argc, argv, _lf);
  const std::vector<int> shares = inputFile.readInts(4, 0, 100, "share");
  inputFile.readEoln();
  inputFile.readEof();
  int sum = 0;
  for (const int share : shares) sum += share;
  if (sum != 100) quitf(_fail, "a sum of numbers in test is not equal to 100");
}
