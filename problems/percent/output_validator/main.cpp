// The checker of the problem "percent": the contestant's output must be the one integer of the
// jury's answer, the least number of people.
//
//   checker <input-file> <output-file> <answer-file> [<report-file> [-appes]]
#include <korvane>

int main(int argc, char* argv[]) {
  setName("percent: the least number of people");
  registerCheckerCmd(argc, argv);

  const int expected = answerFile.readInt();
  // Anything but one integer is a presentation error; what follows it is caught by the _ok rule.
  const int found = outputFile.readInt();
  if (found != expected) quitf(_wa, "expected %d, found %d", expected, found);
  quitf(_ok, "the answer is %d", found);
}
