// A validator for the tests of the example generator: the problem "weights", whose answer is the
// total weight of the words (one integer, judged by the example checker).
//
//   n                       1 <= n <= n_max (100000 unless a test group says less)
//   word weight             n lines: a word of 1 to 20 letters, a weight from 1 to weight_max
//   p_1 p_2 ... p_n         the order: a permutation of 1..n
//
// Every line ends with CR LF; a test ends after its last line. A test group passes its limits as
// parameters, and a constraints file says which bounds the tests reach:
//
//   example_validator n_max=10 --constraints_file constraints.txt < test.in
//
// A defect prints the verdict line on standard output, and where the reader stood on standard
// error:
//   FAIL Integer parameter [name=weight] equals to 0, violates the range [1, 1000] (stdin)
//   stdin:2:5: offset 7: "ab 0" here "\r\n"
#include <korvane>

#include <vector>

int main(int argc, char* argv[]) {
  registerValidation(argc, argv);
  const int maxN = intParameter("n_max", 100000);
  const int maxWeight = intParameter("weight_max", 1000);
  const int n = inputFile.readInt(1, maxN, "n");
  inputFile.readEoln();
  for (int i = 0; i < n; ++i) {
    inputFile.readToken("[a-zA-Z]{1,20}", "word");
    inputFile.readSpace();
    inputFile.readInt(1, maxWeight, "weight");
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
