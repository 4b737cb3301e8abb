// A validator written by a user of the installed library: one integer from 1 to 10.
#include <korvane>

int main() {
  registerValidation();
  inputFile.readInt(1, 10, "n");
  inputFile.readEoln();
  inputFile.readEof();
}
