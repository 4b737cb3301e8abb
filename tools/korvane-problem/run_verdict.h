// The verdict of a run by how it ended under its limits, before any check of its output.
#ifndef KORVANE_PROBLEM_RUN_VERDICT_H
#define KORVANE_PROBLEM_RUN_VERDICT_H

#include <optional>
#include <string>

#include "process.h"
#include "verdict.h"

namespace korvane_problem {

// The verdict of a run that ended otherwise than with exit code 0 within its limits; nothing
// when its output goes on to be checked. A run that fails after holding half its memory limit
// or more is taken to have run out of memory: the address space is capped at the limit, so an
// allocation beyond it fails inside the program.
std::optional<Verdict> runVerdict(const RunResult& run, double timeLimit, long long memoryBytes);
// Whether a failed run held half its memory limit or more (none: no limit).
bool outOfMemory(const RunResult& run, long long memoryBytes);
// The limit at which a run of a jury program stopped, with its value ("timed out at its limit of
// 60 s of CPU time"); empty when it stopped at none.
std::string juryLimitHit(const RunResult& run, const Limits& limits);

}  // namespace korvane_problem

#endif
