// Bound coverage: the constraints files that validators append to, one line per named read in
// BAPCtools' form `<where> <name> <min hit 0|1> <max hit 0|1> <least seen> <greatest seen> <low>
// <high>`, merged over every valid test, to say which bounds some test reaches; and the positions
// files of korvane validators, where each test's values at the ends of their reads' bounds lie.
#ifndef KORVANE_PROBLEM_COVERAGE_H
#define KORVANE_PROBLEM_COVERAGE_H

#include <string>
#include <vector>

#include "mutants.h"

namespace korvane_problem {

// A named read of one validator over the tests. Its bounds are each test's own (a bound that
// depends on an earlier value differs between tests): the least and greatest low bound, and the
// least and greatest high bound.
struct Bound {
  std::string validator, where, name;
  bool lowReached = false, highReached = false;
  std::string least, greatest;
  std::string leastLow, greatestLow, leastHigh, greatestHigh;
};

class Coverage {
 public:
  // Merges one run's file; a line that is not of the form is skipped.
  void add(const std::string& validator, const std::string& text);
  // The table, a line a bound, and how many ends of bounds no test reaches.
  std::vector<std::string> lines() const;

 private:
  std::vector<Bound> bounds_;
};

// The integer values at the ends of their reads' bounds, from one run's positions file (lines
// `<where> <name> <low end> <low> <high end> <high>`, "- -" for an end no value hit); a line not of
// the form, or of a read of reals, is skipped.
std::vector<BoundHit> boundHits(const std::string& positions);

}  // namespace korvane_problem

#endif
