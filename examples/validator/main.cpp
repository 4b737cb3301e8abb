// A validator for the tests of the example generator: the problem "weights", whose answer is the
// total weight of the words (one integer, judged by the example checker).
//
//   n                       1 <= n <= 100000
//   word weight             n lines: a word of 1 to 20 letters, a weight from 1 to 1000
//   p_1 p_2 ... p_n         the order: a permutation of 1..n
//
// Every line ends with CR LF; a test ends after its last line.
#include <korvane>

#include <vector>

int main() {
  registerValidation();
  const int n = inputFile.readInt(1, 100000, "n");
  inputFile.readEoln();
  for (int i = 0; i < n; ++i) {
    inputFile.readToken("[a-zA-Z]{1,20}", "word");
    inputFile.readSpace();
    inputFile.readInt(1, 1000, "weight");
    inputFile.readEoln();
  }
  std::vector<bool> seen(static_cast<std::size_t>(n) + 1);
  for (int i = 0; i < n; ++i) {
    const int p = inputFile.readInt(1, n, "p_i");
    ensuref(!seen[static_cast<std::size_t>(p)], "the order names %d twice", p);
    seen[static_cast<std::size_t>(p)] = true;
    if (i + 1 < n) inputFile.readSpace();
  }
  inputFile.readEoln();
  inputFile.readEof();
}
