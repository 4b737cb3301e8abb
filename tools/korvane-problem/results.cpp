#include "results.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace korvane_problem {
namespace {

std::string secondsText(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f s", seconds);
  return text;
}

}  // namespace

std::string shortName(const Submission& submission) {
  const std::string& name = submission.program.name;
  return name.rfind("submissions/", 0) == 0 ? name.substr(12) : name;
}

Assessment assess(const Results& results) {
  Assessment a;
  std::vector<std::string> testNames;
  for (const Test& test : results.tests) testNames.push_back(test.name);
  double slowestAccepted = -1;
  std::string slowestWhere;
  for (std::size_t s = 0; s < results.submissions.size(); ++s) {
    const Submission& submission = *results.submissions[s];
    std::vector<Verdict> verdicts;
    std::map<Verdict, int> counts;
    double slowest = 0;
    std::string judgeError;
    for (std::size_t t = 0; t < results.tests.size(); ++t) {
      const Cell& cell = results.cell(s, t);
      verdicts.push_back(cell.verdict);
      ++counts[cell.verdict];
      slowest = std::max(slowest, cell.cpuSeconds);
      if (cell.verdict == Verdict::JE && judgeError.empty()) {
        judgeError = results.tests[t].name + ": " + cell.message;
      }
      if (submission.expectation == "accepted" && cell.verdict == Verdict::AC &&
          cell.cpuSeconds > slowestAccepted) {
        slowestAccepted = cell.cpuSeconds;
        slowestWhere = shortName(submission) + " on " + results.tests[t].name;
      }
    }
    std::string line = shortName(submission) + ":";
    for (const auto& [verdict, count] : counts) {
      line += std::string(" ") + verdictName(verdict) + " " + std::to_string(count);
    }
    line += "; slowest " + secondsText(slowest);
    const std::string unmet = unmetExpectation(submission, verdicts, testNames);
    if (!judgeError.empty()) {
      line += "; NOT judged: judge error on " + judgeError;
      a.sound = false;
    } else if (!unmet.empty()) {
      line += "; NOT as expected: " + unmet;
      a.sound = false;
    } else {
      line += knownExpectation(submission) ? "; as expected" : "; no expectation";
    }
    a.lines.push_back(line);
    if (submission.expectation == "time_limit_exceeded" && counts[Verdict::TLE] &&
        slowest < results.timeLimit * results.limits.timeLimitToTle) {
      a.lines.push_back("warning: " + shortName(submission) + " takes at most " +
                        secondsText(slowest) + ", less than the limit times time_limit_to_tle (" +
                        secondsText(results.timeLimit * results.limits.timeLimitToTle) + ")");
    }
  }
  if (slowestAccepted >= 0) {
    const double needed = slowestAccepted * results.limits.acToTimeLimit;
    const bool kept = needed <= results.timeLimit;
    char line[256];
    std::snprintf(
        line, sizeof line,
        "slowest accepted: %s (%s); times ac_to_time_limit %g is %s, %s the time limit %s",
        secondsText(slowestAccepted).c_str(), slowestWhere.c_str(), results.limits.acToTimeLimit,
        secondsText(needed).c_str(), kept ? "within" : "NOT within",
        secondsText(results.timeLimit).c_str());
    a.lines.push_back(line);
    a.sound = a.sound && kept;
  }
  return a;
}

}  // namespace korvane_problem
