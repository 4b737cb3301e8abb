// The verdicts of the tool, and everything it says of each in one table: the name it prints, the
// korvane report's outcome that gives it, its class in the package format, and its colour on a
// terminal and in the HTML report.
#ifndef KORVANE_PROBLEM_VERDICT_H
#define KORVANE_PROBLEM_VERDICT_H

#include <cstddef>
#include <string>

namespace korvane_problem {

enum class Verdict { AC, WA, PE, TLE, RTE, MLE, OLE, JE };
constexpr std::size_t verdictCount = 8;

// "AC", "WA", "PE", "TLE", "RTE", "MLE", "OLE", "JE": the matrix's, the assessment's and the
// report's name of it.
const char* verdictName(Verdict verdict);
// The package format's class: 'A' (AC), 'W' (WA, PE), 'T' (TLE), 'R' (RTE, MLE, OLE), 'J' (JE).
char formatClass(Verdict verdict);
// The verdict that a korvane checker's report outcome gives: AC for accepted, PE for
// presentation-error, JE for fail, WA for any other (wrong-answer, partially-correct).
Verdict outcomeVerdict(const std::string& outcome);
// The escape sequence that colours it on a terminal, one a class: green, red, yellow, magenta,
// white on red.
const char* verdictColour(Verdict verdict);
// The HTML report's style rules for the cells of class v-<name>, one line a class.
std::string verdictStyles();

}  // namespace korvane_problem

#endif
