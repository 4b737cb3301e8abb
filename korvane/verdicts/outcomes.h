// What each outcome shows: its console word and colour and its name in the report file.
#ifndef KORVANE_VERDICTS_OUTCOMES_H_
#define KORVANE_VERDICTS_OUTCOMES_H_

#include <korvane>

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "platform/console.h"

namespace korvane::detail {

struct OutcomeRow {
  Outcome outcome;
  const char* word;  // for _pc(n), with n in place of "{}"
  std::uint16_t attribute;
  const char* reportName;
};

// One row for each outcome value from 0 to 4, then the row of every _pc(n). The report never
// names _extra, which the ending turns into _pe first.
inline constexpr OutcomeRow kOutcomes[] = {
    {_ok, "ok ", kGreenAttribute, "accepted"},
    {_wa, "wrong answer ", kRedAttribute, "wrong-answer"},
    {_pe, "wrong output format ", kRedAttribute, "presentation-error"},
    {_fail, "FAIL ", kRedAttribute, "fail"},
    {_extra, "wrong output format ", kCyanAttribute, "fail"},
    {_pc(0), "partially correct ({}) ", kYellowAttribute, "partially-correct"},
};

constexpr bool rowsFollowTheOutcomes() {
  for (std::size_t i = 0; i < std::size(kOutcomes); ++i) {
    if (static_cast<std::size_t>(kOutcomes[i].outcome) != i) return false;
  }
  return std::size(kOutcomes) == std::size(outcomeNames);
}
static_assert(rowsFollowTheOutcomes(), "the outcome table must hold the outcomes 0 to 5 in order");

// The row of an outcome of 0 or more.
constexpr const OutcomeRow& rowOf(Outcome result) {
  return kOutcomes[result >= _pc(0) ? static_cast<std::size_t>(_pc(0))
                                    : static_cast<std::size_t>(result)];
}

}  // namespace korvane::detail

#endif  // KORVANE_VERDICTS_OUTCOMES_H_
