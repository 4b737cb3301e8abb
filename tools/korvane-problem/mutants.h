// One-defect variants of a valid test, each of which a strict validator must reject: a changed
// line end, a blank too many or of the wrong kind, a leading zero, a sign, -0, a cut mid-token, a
// byte 0, 26 or 255, the value of a named read one beyond the bound of that read.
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
  // A value pushed beyond the bound its read declared: wrong whatever spelling a validator
  // allows.
  bool beyondBound = false;
};

// An integer value of a named read that equals its read's low or high bound, from a korvane
// validator's positions file.
struct BoundHit {
  std::string name;
  std::size_t end;  // the offset just past the value's text in the test
  long long bound;
  bool low;
};

// Distinct from the test and from each other. For each hit, the token that ends at its offset,
// when it is the bound's text, becomes the number one beyond the bound.
std::vector<Mutant> mutantsOf(const std::string& test, const std::vector<BoundHit>& hits = {});

}  // namespace korvane_problem

#endif
