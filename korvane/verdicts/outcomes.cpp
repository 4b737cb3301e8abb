// The outcomes' report names and exit codes.
#include "verdicts/outcomes.h"

#include <korvane>

// The report indexes this array by outcome value, with every _pc(n) sharing entry 5.
const std::string outcomeNames[6] = {
    korvane::detail::kOutcomes[0].reportName, korvane::detail::kOutcomes[1].reportName,
    korvane::detail::kOutcomes[2].reportName, korvane::detail::kOutcomes[3].reportName,
    korvane::detail::kOutcomes[4].reportName, korvane::detail::kOutcomes[5].reportName,
};

// A partial score exits with its own number: 35 gives 30, as _pc(0) is 5.
int outcomeExitCode(Outcome result) {
  if (result < 0) return _fail;
  if (result >= _pc(0)) return result - _pc(0);
  return result;
}
