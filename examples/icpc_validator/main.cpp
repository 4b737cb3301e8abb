// The percent validator for data in the ICPC, Kattis and DOMjudge formats, whose line ends are
// LF: one line of four integers from 0 to 100 separated by single spaces, LF, the end of the
// file, and a sum of 100. Run it through adapters/icpc-input-validator.sh --lf, which hands it
// the test unchanged.
//
// Under the LF convention a CR before the LF is a defect, and the position line shows it:
//   FAIL Expected EOLN (stdin)
//   stdin:1:12: offset 11: "25 25 25 25" here "\r\n"
#include <korvane>

#include <vector>

int main(int argc, char* argv[]) {
  registerValidation(argc, argv, _lf);
  const std::vector<int> shares = inputFile.readInts(4, 0, 100, "share");
  inputFile.readEoln();
  inputFile.readEof();
  int sum = 0;
  for (const int share : shares) sum += share;
  if (sum != 100) quitf(_fail, "a sum of numbers in test is not equal to 100");
}
