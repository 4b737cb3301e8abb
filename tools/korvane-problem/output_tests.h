// The checks of a problem's answers and outputs, as BAPCtools keeps them: every answer validator
// (answer_validators/, run as `validator <input> [answer_validator_args] < answer`) accepts each
// test's answer; an answer of data/invalid_answer is rejected by
// one answer validator at least or, in a pass-fail problem, by the output validator judging it as
// an output, strictly (case_sensitive space_change_sensitive before the group's arguments); an
// output of data/invalid_output is rejected by the output validator (or the default output
// validation) and one of data/valid_output accepted. The inputs of these three folders pass every
// input validator, and their answers, but invalid_answer's, every answer validator.
#ifndef KORVANE_PROBLEM_OUTPUT_TESTS_H
#define KORVANE_PROBLEM_OUTPUT_TESTS_H

#include <string>
#include <vector>

#include "diagnostics.h"
#include "session.h"

namespace korvane_problem {

// The faults (one a test) and warnings of those checks into findings, and a note of what was
// checked when there was anything.
void checkOutputTests(const Session& session, Diagnostics& findings);

}  // namespace korvane_problem

#endif
