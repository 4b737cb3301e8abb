/*
 * Judges a finished table of runs, submissions by tests, and words the outcome as notes, warnings
 * and faults. The main pass takes one submission at a time, gathers its verdicts and times over
 * all tests, and compares them with what is expected of it. One record of the slowest accepted run
 * is carried through all submissions and is judged against the time limit only after the last of
 * them. Helpers turn times and names into text, and one works out a time limit from the slowest
 * accepted time.
 */
#include "results.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <tuple>

#include "expectations.h"

namespace korvane_problem {
namespace {

std::string secondsText(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f s", seconds);
  return text;
}

// A submission's result as problemtools gives it: the verdict of its first test not accepted,
// in the tests' order, else AC.
Verdict resultOf(const std::vector<Verdict>& verdicts) {
  // The first failure decides, not the gravest: AC, TLE, WA gives TLE. No tests at all give AC.
  for (Verdict v : verdicts) {
    if (v != Verdict::AC) return v;
  }
  return Verdict::AC;
}

// The slowest run of the accepted submissions, and whether it timed out.
struct SlowestAccepted {
  // Null until a run is noted, and not owned: the cell must outlive this record.
  const Cell* cell = nullptr;
  std::string where;
};

void noteAccepted(SlowestAccepted& slowest, const Cell& cell, const std::string& where) {
  // Other verdicts say nothing about how much time an accepted solution needs.
  if (cell.verdict != Verdict::AC && cell.verdict != Verdict::TLE) return;
  // A timeout outweighs any accepted run, a wall-time one any on CPU time.
  const auto weight = [](const Cell& c) {
    // Tuples compare from the left, so CPU time decides only between runs alike in the first two:
    // an accepted run of 1.9 s loses to a timeout at 1.0 s.
    return std::make_tuple(c.verdict == Verdict::TLE, c.wallTimeout, c.cpuSeconds);
  };
  // The strict comparison keeps the earlier run on a tie.
  if (!slowest.cell || weight(*slowest.cell) < weight(cell)) slowest = {&cell, where};
}

std::string slowestAcceptedLine(const SlowestAccepted& slowest, const Results& results,
                                bool& kept) {
  // The caller must have checked that a cell was noted. Every path sets kept.
  const Cell& cell = *slowest.cell;
  if (cell.verdict == Verdict::TLE) {
    kept = false;
    const std::string time = cell.wallTimeout ? secondsText(cell.wallSeconds) + " of wall time"
                                              : secondsText(cell.cpuSeconds) + " of CPU time";
    return "slowest accepted: " + slowest.where + " timed out (" + time +
           "), NOT within the time limit " + secondsText(results.timeLimit);
  }
  // snprintf cuts a line with a very long submission name short instead of running past the
  // buffer.
  char line[320];
  // A run of 0.8 s with a factor of 2 needs 1.6 s, which is within a limit of 2 s; needing exactly
  // the limit still counts as within.
  const double needed = cell.cpuSeconds * results.limits.acToTimeLimit;
  kept = needed <= results.timeLimit;
  std::snprintf(line, sizeof line,
                "slowest accepted: %s (%s); times ac_to_time_limit %g is %s, %s the time limit %s",
                secondsText(cell.cpuSeconds).c_str(), slowest.where.c_str(),
                results.limits.acToTimeLimit, secondsText(needed).c_str(),
                kept ? "within" : "NOT within", secondsText(results.timeLimit).c_str());
  return line;
}

}  // namespace

// Both forms fill five characters for times below about 100 s, so that columns line up; the w
// marks wall time.
std::string cellTime(const Cell& cell) {
  char text[32];
  if (cell.wallTimeout) {
    std::snprintf(text, sizeof text, "%4.1fw", cell.wallSeconds);
  } else {
    std::snprintf(text, sizeof text, "%5.2f", cell.cpuSeconds);
  }
  return text;
}

double inferredTimeLimit(double slowestAccepted, const ProblemLimits& limits) {
  // Rounds up to whole steps, and to one at least, so a time of 0 still gives a usable limit. With
  // 0.34 s, a factor of 2 and a resolution of 0.5 s, 1.36 steps become 2 and the limit 1 s. The
  // resolution must not be zero.
  const double steps = std::ceil(slowestAccepted * limits.acToTimeLimit / limits.timeResolution);
  return std::max(1.0, steps) * limits.timeResolution;
}

std::string shortName(const Submission& submission) {
  const std::string& name = submission.program.name;
  // Searching backwards from position 0 tests the start of the name alone; 12 is the length of the
  // prefix.
  return name.rfind("submissions/", 0) == 0 ? name.substr(12) : name;
}

Diagnostics assess(const Results& results) {
  Diagnostics a;
  std::vector<std::string> testNames;
  for (const Test& test : results.tests) testNames.push_back(test.name);
  SlowestAccepted slowestAccepted;
  const double marginLimit = results.timeLimit * results.limits.timeLimitToTle;
  for (std::size_t s = 0; s < results.submissions.size(); ++s) {
    const Submission& submission = *results.submissions[s];
    std::vector<Verdict> verdicts, highVerdicts;
    std::map<Verdict, int> counts;
    double slowest = 0, slowestWall = 0;
    int wallTimeouts = 0;
    std::string judgeError;
    for (std::size_t t = 0; t < results.tests.size(); ++t) {
      const Cell& cell = results.cell(s, t);
      verdicts.push_back(cell.verdict);
      // The verdict under the higher limit, marginLimit, kept beside the ordinary one for the
      // comparison further down.
      highVerdicts.push_back(cell.highVerdict);
      ++counts[cell.verdict];
      slowest = std::max(slowest, cell.cpuSeconds);
      if (cell.wallTimeout) {
        ++wallTimeouts;
        slowestWall = std::max(slowestWall, cell.wallSeconds);
      }
      // Only the first judge error is kept for the message.
      if (cell.verdict == Verdict::JE && judgeError.empty()) {
        judgeError = results.tests[t].name + ": " + cell.message;
      }
      if (submission.expectation == "accepted")
        noteAccepted(slowestAccepted, cell, shortName(submission) + " on " + results.tests[t].name);
    }
    std::string line = shortName(submission) + ":";
    for (const auto& [verdict, count] : counts) {
      line += std::string(" ") + verdictName(verdict) + " " + std::to_string(count);
    }
    line += "; slowest " + secondsText(slowest);
    if (wallTimeouts) {
      line += " of CPU time, " + std::to_string(wallTimeouts) + " timed out on wall time (" +
              secondsText(slowestWall) + ")";
    }
    const std::string unmet = unmetExpectation(submission, verdicts, testNames);
    // A judge error goes first, because the verdicts then say nothing reliable about the
    // expectation.
    if (!judgeError.empty()) {
      a.fault(line + "; NOT judged: judge error on " + judgeError);
    } else if (!unmet.empty()) {
      a.fault(line + "; NOT as expected: " + unmet);
    } else {
      a.note(line + (knownExpectation(submission) ? "; as expected" : "; no expectation"));
    }
    // Compares the first failures under the two limits: a submission that is TLE at the limit and
    // AC at the higher one gets the warning.
    const Verdict result = resultOf(verdicts), high = resultOf(highVerdicts);
    if (judgeError.empty() && result != high) {
      a.warning(shortName(submission) + " is sensitive to the time limit: " + verdictName(result) +
                " at " + secondsText(results.timeLimit) + ", " + verdictName(high) + " at " +
                secondsText(marginLimit) + " (times time_limit_to_tle)");
    }
    // A wall-time kill took longer than any limit of CPU time.
    if (submission.expectation == "time_limit_exceeded" && counts[Verdict::TLE] && !wallTimeouts &&
        slowest < marginLimit) {
      // With a limit of 2 s and a factor of 1.5, a submission whose slowest run took 2.4 s of CPU
      // time is warned of, being below 3 s.
      a.warning(shortName(submission) + " takes at most " + secondsText(slowest) +
                ", less than the limit times time_limit_to_tle (" + secondsText(marginLimit) + ")");
    }
  }
  if (results.timeLimitInferred) {
    char line[256];
    std::snprintf(line, sizeof line,
                  "time limit %s: the slowest accepted time times ac_to_time_limit %g, up to a "
                  "multiple of time_resolution %g s (problem.yaml gives no time_limit)",
                  secondsText(results.timeLimit).c_str(), results.limits.acToTimeLimit,
                  results.limits.timeResolution);
    a.note(line);
  }
  // Stays null when no accepted submission had a run that ended in AC or TLE, and then there is
  // nothing to compare.
  if (slowestAccepted.cell) {
    bool kept = true;
    const std::string line = slowestAcceptedLine(slowestAccepted, results, kept);
    if (kept) {
      a.note(line);
    } else {
      a.fault(line);
    }
  }
  return a;
}

}  // namespace korvane_problem
