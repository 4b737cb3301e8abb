// Shrinking a failing test within a budget of checks: each integer made as small as the failure
// allows by binary search, then a greedy pass for failures that are not monotone in it; lines
// removed in halves, quarters, ... down to single ones (delta debugging).
#ifndef KORVANE_PROBLEM_SHRINK_H
#define KORVANE_PROBLEM_SHRINK_H

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace korvane_problem {

// Asks whether a candidate still fails, at most `budget` times; a candidate asked again is
// answered from memory and not counted. Once the budget is spent every candidate passes.
template <typename Candidate>
class FailureCheck {
 public:
  FailureCheck(std::function<bool(const Candidate&)> fails, int budget)
      : fails_(std::move(fails)), budget_(budget) {}

  bool operator()(const Candidate& candidate) {
    const auto known = seen_.find(candidate);
    if (known != seen_.end()) return known->second;
    if (spent()) return false;
    ++checks_;
    const bool result = fails_(candidate);
    if (remembered(candidate)) seen_.emplace(candidate, result);
    return result;
  }
  bool spent() const { return checks_ >= budget_; }
  int checks() const { return checks_; }

 private:
  // Big inputs are not kept: hundreds of copies of a large test would not fit in memory.
  static bool remembered(const std::string& bytes) { return bytes.size() <= (1u << 16); }
  static bool remembered(const std::vector<std::string>&) { return true; }

  std::function<bool(const Candidate&)> fails_;
  int budget_;
  int checks_ = 0;
  std::map<Candidate, bool> seen_;
};

// Each integer argument but the last (the seed), positional (5000) or a parameter (n=5000), made
// as small as the failure allows.
std::vector<std::string> shrinkArguments(FailureCheck<std::vector<std::string>>& fails,
                                         std::vector<std::string> arguments);

// Lines removed, then numbers (runs of digits) made smaller, while the input still fails.
std::string cutInput(FailureCheck<std::string>& fails, std::string bytes);

}  // namespace korvane_problem

#endif
