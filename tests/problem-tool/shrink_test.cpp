// The shrinking of stress: the smallest failing values and lines, in few checks, none repeated,
// within the budget.
#include "shrink.h"

#include <gtest/gtest.h>

#include <set>

namespace korvane_problem {
namespace {

// A failure predicate that records every candidate it is asked about.
template <typename Candidate>
struct Recorded {
  std::function<bool(const Candidate&)> fails;
  std::multiset<Candidate> asked;
  FailureCheck<Candidate> check(int budget) {
    return FailureCheck<Candidate>(
        [this](const Candidate& c) {
          asked.insert(c);
          return fails(c);
        },
        budget);
  }
  bool repeated() const {
    return std::set<Candidate>(asked.begin(), asked.end()).size() != asked.size();
  }
};

using Arguments = std::vector<std::string>;

// The integer of a positional argument or of a name=value parameter.
long long value(const Arguments& a, std::size_t i) {
  return std::stoll(a[i].substr(a[i].find('=') + 1));
}

TEST(ShrinkArguments, BisectsEachIntegerToItsSmallestFailingValue) {
  struct Row {
    const char* name;
    std::function<bool(const Arguments&)> fails;
    Arguments start, expected;
    int mostChecks;
  };
  const Row rows[] = {
      // 20 halvings of 10^6, then the greedy candidates 0, 1 and half.
      {"threshold",
       [](const Arguments& a) { return value(a, 0) >= 37; },
       {"1000000", "stress-4"},
       {"37", "stress-4"},
       24},
      {"threshold at 0",
       [](const Arguments&) { return true; },
       {"1000000", "stress-4"},
       {"0", "stress-4"},
       21},
      // Below a passing 999, only 1 fails: the greedy pass finds it.
      {"not monotone",
       [](const Arguments& a) { return value(a, 0) == 1 || value(a, 0) == 1000; },
       {"1000", "stress-1"},
       {"1", "stress-1"},
       16},
      // A smaller b lets a shrink no further, a smaller a lets b: the rounds go on.
      {"two arguments",
       [](const Arguments& a) { return value(a, 0) + value(a, 1) >= 100 && value(a, 0) >= 10; },
       {"1000", "1000", "stress-2"},
       {"10", "90", "stress-2"},
       80},
      // Words, negative numbers and the seed are kept.
      {"others kept",
       [](const Arguments& a) { return value(a, 1) >= 5; },
       {"tree", "64", "-3", "stress-9"},
       {"tree", "5", "-3", "stress-9"},
       12},
      // name=value parameters shrink like positional integers; texts of other forms are kept.
      {"parameters",
       [](const Arguments& a) { return value(a, 0) >= 2345 && value(a, 1) >= 7; },
       {"n=5000", "max_v=64", "n2=x", "1n=9", "--k=9", "m=-4", "stress-3"},
       {"n=2345", "max_v=7", "n2=x", "1n=9", "--k=9", "m=-4", "stress-3"},
       60},
  };
  for (const Row& row : rows) {
    Recorded<Arguments> recorded{row.fails, {}};
    FailureCheck<Arguments> check = recorded.check(600);
    EXPECT_EQ(shrinkArguments(check, row.start), row.expected) << row.name;
    EXPECT_LE(check.checks(), row.mostChecks) << row.name;
    EXPECT_FALSE(recorded.repeated()) << row.name;
  }
}

std::string lines(int count, const std::function<std::string(int)>& line) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += line(i) + "\n";
  return text;
}

TEST(CutInput, RemovesLinesInHalvesAndShrinksNumbers) {
  struct Row {
    const char* name;
    std::function<bool(const std::string&)> fails;
    std::string start, expected;
    int mostChecks;
  };
  const auto hay = [](int needle) {
    return lines(400, [needle](int i) { return i == needle ? "needle" : "hay"; });
  };
  const auto has = [](const std::string& what) {
    return [what](const std::string& text) { return text.find(what) != std::string::npos; };
  };
  const Row rows[] = {
      {"one line of 400", has("needle"), hay(300), "needle\n", 30},
      {"the first line", has("needle"), hay(1), "needle\n", 30},
      {"two lines far apart",
       [](const std::string& t) { return t.find("x\n") != t.npos && t.find("z\n") != t.npos; },
       lines(400, [](int i) { return i == 10    ? "x"
                                     : i == 390 ? "z"
                                                : "hay"; }), "x\nz\n", 60},
      {"never every line", [](const std::string&) { return true; }, "a\nb\nc\n", "c\n", 5},
      // Each number by binary search toward 0; the first one matters not.
      {"numbers",
       [](const std::string& t) {
         return t.size() > 2 && std::stoll(t.substr(t.find(' '))) >= 12345;
       },
       "5 1000000\n", "0 12345\n", 30},
  };
  for (const Row& row : rows) {
    Recorded<std::string> recorded{row.fails, {}};
    FailureCheck<std::string> check = recorded.check(600);
    EXPECT_EQ(cutInput(check, row.start), row.expected) << row.name;
    EXPECT_LE(check.checks(), row.mostChecks) << row.name;
    EXPECT_FALSE(recorded.repeated()) << row.name;
  }
}

TEST(FailureCheck, StopsAtTheBudgetWithAFailingResult) {
  for (int budget : {0, 1, 5, 12}) {
    int asked = 0;
    FailureCheck<Arguments> check(
        [&](const Arguments& a) {
          ++asked;
          return value(a, 0) >= 37;
        },
        budget);
    const Arguments result = shrinkArguments(check, {"1000000", "stress-1"});
    EXPECT_EQ(asked, budget);
    EXPECT_GE(value(result, 0), 37) << budget;
  }
}

}  // namespace
}  // namespace korvane_problem
