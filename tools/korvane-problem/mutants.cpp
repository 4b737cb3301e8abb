/*
 * Builds broken copies of one valid test, each made by a single edit. Small finders return an
 * offset or npos, two splicers rebuild the text around that offset, and mutantsOf skips an edit
 * whose offset is npos. Candidates are gathered in a fixed order, then filtered so that neither
 * the test itself nor a repeated text is returned.
 */
#include "mutants.h"

#include <climits>
#include <set>

namespace korvane_problem {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The start of the first token that is a number (digits, optionally after a minus), or npos.
std::size_t firstNumber(const std::string& text) {
  // Only the start of a token is examined: in "x1 -3" the 1 is passed over because x precedes it,
  // and the offset 3 of the minus is returned.
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((i == 0 || isBlank(text[i - 1])) &&
        (isDigit(text[i]) || (text[i] == '-' && i + 1 < text.size() && isDigit(text[i + 1])))) {
      return i;
    }
  }
  return std::string::npos;
}

// The start of a token "0" standing alone, or npos.
std::size_t loneZero(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '0' && (i == 0 || isBlank(text[i - 1])) &&
        (i + 1 == text.size() || isBlank(text[i + 1]))) {
      return i;
    }
  }
  return std::string::npos;
}

// The start of the token that is exactly the text and ends at end, or npos.
std::size_t tokenEndingAt(const std::string& text, std::size_t end, const std::string& token) {
  // Offsets are unsigned, so an end smaller than the token's length would wrap around in the
  // subtraction below. The blank tests then reject a partial match: "10" ending at 3 in "110" has
  // a 1 before it.
  if (end > text.size() || end < token.size()) return std::string::npos;
  const std::size_t at = end - token.size();
  const bool alone =
      (at == 0 || isBlank(text[at - 1])) && (end == text.size() || isBlank(text[end]));
  return alone && text.compare(at, token.size(), token) == 0 ? at : std::string::npos;
}

std::string inserted(const std::string& text, std::size_t at, const std::string& what) {
  return text.substr(0, at) + what + text.substr(at);
}

std::string replaced(const std::string& text, std::size_t at, std::size_t length,
                     const std::string& what) {
  return text.substr(0, at) + what + text.substr(at + length);
}

}  // namespace

std::vector<Mutant> mutantsOf(const std::string& test, const std::vector<BoundHit>& hits) {
  std::vector<Mutant> all;
  const std::size_t crlf = test.find("\r\n");
  const std::size_t lf = test.find('\n');
  // CR LF counts as the style of the test only if the first LF belongs to the first CR LF. In "1
  // 2\r\n" they are at 3 and 4; in "1\n2\r\n" the first LF comes earlier, so the style is LF.
  const bool crlfEnds = crlf != std::string::npos && crlf + 1 == lf;
  const std::string end = crlfEnds ? "\r\n" : "\n";
  if (crlfEnds) {
    all.push_back({"LF for the first CR LF", replaced(test, crlf, 2, "\n")});
  } else if (lf != std::string::npos) {
    all.push_back({"CR LF for the first LF", replaced(test, lf, 1, "\r\n")});
  }
  if (test.size() >= end.size() && test.compare(test.size() - end.size(), end.size(), end) == 0) {
    all.push_back({"no final line end", test.substr(0, test.size() - end.size())});
  }
  all.push_back({"an empty line at the end", test + end});
  const std::size_t lineEnd = crlfEnds ? crlf : lf;
  if (lineEnd != std::string::npos) {
    all.push_back({"a space before the first line end", inserted(test, lineEnd, " ")});
  }
  all.push_back({"a space at the start", " " + test});
  const std::size_t space = test.find(' ');
  if (space != std::string::npos) {
    all.push_back({"two spaces for the first", inserted(test, space, " ")});
    all.push_back({"a tab for the first space", replaced(test, space, 1, "\t")});
  }
  const std::size_t number = firstNumber(test);
  if (number != std::string::npos) {
    // The zero goes after a minus, so -5 becomes -05 and 5 becomes 05.
    const std::size_t digits = test[number] == '-' ? number + 1 : number;
    all.push_back({"a leading zero on the first number", inserted(test, digits, "0")});
    if (test[number] != '-')
      all.push_back({"a plus sign on the first number", inserted(test, number, "+")});
  }
  const std::size_t zero = loneZero(test);
  if (zero != std::string::npos)
    all.push_back({"-0 for the first 0", replaced(test, zero, 1, "-0")});
  // The last token of two characters or more, cut after its first.
  for (std::size_t i = test.size(); i-- > 1;) {
    // Two adjacent nonblank bytes, sought from the end, mark the token. In "1 23\r\n" they are at
    // 2 and 3, start stays 2 and "1 2" remains, without the line end. A test shorter than two
    // bytes never enters the loop.
    if (!isBlank(test[i]) && !isBlank(test[i - 1])) {
      std::size_t start = i - 1;
      while (start > 0 && !isBlank(test[start - 1])) --start;
      all.push_back({"the file cut inside its last token", test.substr(0, start + 1)});
      break;
    }
  }
  for (int byte : {0, 26, 255}) {
    const std::string b(1, static_cast<char>(byte));
    const std::string name = "byte " + std::to_string(byte);
    all.push_back({name + " at the start", b + test});
    all.push_back({name + " after the end", test + b, byte != 0});
  }
  for (const BoundHit& hit : hits) {
    // One beyond the end of the long long range would overflow, so such a hit gives no mutant.
    if (hit.bound == (hit.low ? LLONG_MIN : LLONG_MAX)) continue;
    const std::string text = std::to_string(hit.bound);
    const std::size_t at = tokenEndingAt(test, hit.end, text);
    if (at == std::string::npos) continue;
    const std::string beyond = std::to_string(hit.low ? hit.bound - 1 : hit.bound + 1);
    all.push_back(
        {hit.name + " at its " + (hit.low ? "low" : "high") + " bound " + text + " made " + beyond,
         replaced(test, at, text.size(), beyond), false, true});
  }
  std::vector<Mutant> distinct;
  std::set<std::string> seen = {test};
  for (Mutant& m : all) {
    // The set starts with the test, so an edit that changed nothing is dropped. Among equal texts
    // the first keeps its description and flags: for " 5", a space at the start and a doubled
    // first space both give "  5".
    if (seen.insert(m.bytes).second) distinct.push_back(std::move(m));
  }
  return distinct;
}

}  // namespace korvane_problem
