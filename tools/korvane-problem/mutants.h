// One-defect variants of a valid test, each of which a strict validator must reject: a changed
// line end, a blank too many or of the wrong kind, a leading zero, a sign, -0, a cut mid-token, a
// byte 0, 26 or 255, a number one beyond the range of its read.
#ifndef KORVANE_PROBLEM_MUTANTS_H
#define KORVANE_PROBLEM_MUTANTS_H

#include <string>
#include <vector>

namespace korvane_problem {

struct Mutant {
  std::string defect;  // what was changed, in words
  std::string bytes;
  // Bytes after the test's end that a korvane validator takes for the end of the file (26 and
  // 255 are its end-of-file bytes), so that it accepts the test as specified.
  bool afterKorvaneEnd = false;
};

// An integer range that a validator checks, from its constraints file.
struct Range {
  long long low, high;
};

// Distinct from the test and from each other. For each range, the first token equal to either
// end becomes a number one beyond it.
std::vector<Mutant> mutantsOf(const std::string& test, const std::vector<Range>& ranges = {});

}  // namespace korvane_problem

#endif
