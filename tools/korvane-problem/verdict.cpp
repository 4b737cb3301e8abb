/*
 * Maps each verdict to its printed name, format class, terminal colour and HTML style through one
 * constant table. The lookups by verdict index the table directly by enum value, which the
 * compile-time checks on its size and order make valid. The reverse lookup scans the outcome texts
 * instead, and the style rules come from walking neighbouring rows.
 */
#include "verdict.h"

#include <iterator>

namespace korvane_problem {
namespace {

struct VerdictRow {
  Verdict verdict;
  const char* name;
  const char* outcome;  // the korvane report's outcome named for it; empty: none
  char formatClass;
  const char* colour;
  const char* css;  // the declarations of its cells' rule
};

// In the order of the enum. The verdicts of one class share its colour and its style.
constexpr VerdictRow table[] = {
    {Verdict::AC, "AC", "accepted", 'A', "\033[32m", "background:#d4f7d4"},
    {Verdict::WA, "WA", "wrong-answer", 'W', "\033[31m", "background:#f9d0d0"},
    {Verdict::PE, "PE", "presentation-error", 'W', "\033[31m", "background:#f9d0d0"},
    {Verdict::TLE, "TLE", "", 'T', "\033[33m", "background:#fbefc4"},
    {Verdict::RTE, "RTE", "", 'R', "\033[35m", "background:#ecd3f5"},
    {Verdict::MLE, "MLE", "", 'R', "\033[35m", "background:#ecd3f5"},
    {Verdict::OLE, "OLE", "", 'R', "\033[35m", "background:#ecd3f5"},
    {Verdict::JE, "JE", "fail", 'J', "\033[1;41m", "background:#b00;color:#fff"},
};
// A new verdict needs its row here and verdictCount raised together with the enum.
static_assert(std::size(table) == verdictCount);

constexpr bool inEnumOrder() {
  for (std::size_t i = 0; i < std::size(table); ++i) {
    if (table[i].verdict != static_cast<Verdict>(i)) return false;
  }
  return true;
}
static_assert(inEnumOrder());

const VerdictRow& rowOf(Verdict verdict) { return table[static_cast<std::size_t>(verdict)]; }

}  // namespace

const char* verdictName(Verdict verdict) { return rowOf(verdict).name; }

char formatClass(Verdict verdict) { return rowOf(verdict).formatClass; }

Verdict outcomeVerdict(const std::string& outcome) {
  for (const VerdictRow& row : table) {
    // Rows without an outcome are skipped; otherwise an empty outcome would match TLE's row
    // instead of falling through to WA.
    if (*row.outcome && outcome == row.outcome) return row.verdict;
  }
  return Verdict::WA;
}

const char* verdictColour(Verdict verdict) { return rowOf(verdict).colour; }

std::string verdictStyles() {
  std::string rules;
  for (std::size_t i = 0; i < std::size(table); ++i) {
    // Grouping compares adjacent rows only, so a class's rows must stay contiguous. WA opens a
    // rule and PE closes it, giving ".v-WA,.v-PE{background:#f9d0d0}".
    const bool first = i == 0 || table[i - 1].formatClass != table[i].formatClass;
    const bool last = i + 1 == std::size(table) || table[i + 1].formatClass != table[i].formatClass;
    rules += std::string(first ? "" : ",") + ".v-" + table[i].name;
    if (last) rules += std::string("{") + table[i].css + "}\n";
  }
  return rules;
}

}  // namespace korvane_problem
