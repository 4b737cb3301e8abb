// Bound coverage: the constraints files that validators append to, one line per named read in
// BAPCtools' form `<where> <name> <min hit 0|1> <max hit 0|1> <least seen> <greatest seen> <low>
// <high>`, merged over every valid test, to say which bounds some test reaches.
#ifndef KORVANE_PROBLEM_COVERAGE_H
#define KORVANE_PROBLEM_COVERAGE_H

#include <string>
#include <vector>

#include "mutants.h"

namespace korvane_problem {

struct Bound {
  std::string validator, where, name;
  bool lowReached = false, highReached = false;
  std::string least, greatest, low, high;
};

class Coverage {
 public:
  // Merges one run's file; a line that is not of the form is skipped.
  void add(const std::string& validator, const std::string& text);
  // The table, a line a bound, and how many ends of bounds no test reaches.
  std::vector<std::string> lines() const;
  // The ranges whose ends are both integers of 64 bits, each once.
  std::vector<Range> integerRanges() const;

 private:
  std::vector<Bound> bounds_;
};

}  // namespace korvane_problem

#endif
