// A checker for a problem whose answer is one integer.
//
//   example_checker <input-file> <output-file> <answer-file> [<report-file> [-appes]]
//
// The jury's answer and the contestant's output are read leniently: blanks around the number do
// not matter. Anything that is not an integer in the output is a presentation error, anything
// after it is "Extra information in the output file", and a different number is a wrong answer.
#include <korvane>

int main(int argc, char* argv[]) {
  setName("one integer, compared exactly (korvane %s)", KORVANE_VERSION);
  registerCheckerCmd(argc, argv);

  const long long expected = answerFile.readLong();
  const long long found = outputFile.readLong();
  if (found != expected) quitf(_wa, "expected %lld, found %lld", expected, found);
  quitf(_ok, "the answer is %lld", found);
}
