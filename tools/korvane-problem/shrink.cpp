#include "shrink.h"

#include <optional>

namespace korvane_problem {
namespace {

std::optional<long long> integer(const std::string& text) {
  std::size_t used = 0;
  try {
    const long long value = std::stoll(text, &used);
    if (used == text.size()) return value;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

// An integer argument, positional ("5000") or a parameter ("n=5000"): the text before the value,
// and the value.
struct IntegerArgument {
  std::string prefix;
  long long value;
};

bool parameterName(const std::string& name) {
  const auto letter = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
  };
  if (name.empty() || !letter(name[0])) return false;
  for (char c : name) {
    if (!letter(c) && !(c >= '0' && c <= '9')) return false;
  }
  return true;
}

std::optional<IntegerArgument> integerArgument(const std::string& text) {
  const std::size_t equals = text.find('=');
  const std::string prefix = equals == std::string::npos ? "" : text.substr(0, equals + 1);
  if (!prefix.empty() && !parameterName(prefix.substr(0, equals))) return std::nullopt;
  const std::optional<long long> value = integer(text.substr(prefix.size()));
  if (!value) return std::nullopt;
  return IntegerArgument{prefix, *value};
}

// The smallest value from 0 to a failing one that fails too: binary search, exact when the
// failures are the values from some threshold up; then the greedy candidates 0, 1, half and one
// less catch a smaller failing value below a passing one, and the search goes on from there.
template <typename Candidate, typename Make>
long long smallestFailing(FailureCheck<Candidate>& fails, long long failing, Make make) {
  for (;;) {
    long long passing = -1;
    while (failing - passing > 1 && !fails.spent()) {
      const long long middle = passing + (failing - passing) / 2;
      (fails(make(middle)) ? failing : passing) = middle;
    }
    std::optional<long long> smaller;
    for (long long candidate : {0LL, 1LL, failing / 2, failing - 1}) {
      if (candidate >= 0 && candidate < failing && fails(make(candidate))) {
        smaller = candidate;
        break;
      }
    }
    if (!smaller) return failing;
    failing = *smaller;
  }
}

std::vector<std::string> piecesOf(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(separator, start);
    end = end == std::string::npos ? text.size() : end + 1;
    pieces.push_back(text.substr(start, end - start));
    start = end;
  }
  return pieces;
}

std::string joined(const std::vector<std::string>& pieces) {
  std::string text;
  for (const std::string& p : pieces) text += p;
  return text;
}

// Removes chunks of lines of half the lines, then a quarter, ... then single lines; a chunk that
// can go goes, and the next one takes its place. Never all of them.
std::vector<std::string> removeLines(FailureCheck<std::string>& fails,
                                     std::vector<std::string> lines) {
  for (std::size_t chunk = (lines.size() + 1) / 2; chunk > 0 && !fails.spent(); chunk /= 2) {
    chunk = std::min(chunk, (lines.size() + 1) / 2);
    for (std::size_t start = 0; start < lines.size() && !fails.spent();) {
      const std::size_t end = std::min(lines.size(), start + chunk);
      if (end - start == lines.size()) break;
      std::vector<std::string> fewer(lines.begin(), lines.begin() + static_cast<long>(start));
      fewer.insert(fewer.end(), lines.begin() + static_cast<long>(end), lines.end());
      if (fails(joined(fewer))) {
        lines = std::move(fewer);
      } else {
        start = end;
      }
    }
  }
  return lines;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Every run of digits made smaller, the last first, so that the earlier ones keep their places.
std::string shrinkNumbers(FailureCheck<std::string>& fails, std::string bytes) {
  for (std::size_t end = bytes.size(); end > 0 && !fails.spent();) {
    if (!isDigit(bytes[end - 1])) {
      --end;
      continue;
    }
    std::size_t start = end;
    while (start > 0 && isDigit(bytes[start - 1])) --start;
    const std::optional<long long> value = integer(bytes.substr(start, end - start));
    if (value && *value > 0) {
      const std::string before = bytes.substr(0, start), after = bytes.substr(end);
      const auto make = [&](long long v) { return before + std::to_string(v) + after; };
      bytes = make(smallestFailing(fails, *value, make));
    }
    end = start;
  }
  return bytes;
}

}  // namespace

std::vector<std::string> shrinkArguments(FailureCheck<std::vector<std::string>>& fails,
                                         std::vector<std::string> arguments) {
  std::size_t integers = 0;
  for (std::size_t i = 0; i + 1 < arguments.size(); ++i)
    integers += integerArgument(arguments[i]) ? 1 : 0;
  // With two integer arguments or more, a smaller one can let another shrink further: rounds
  // until none changes.
  for (bool changed = true; changed && !fails.spent();) {
    changed = false;
    for (std::size_t i = 0; i + 1 < arguments.size(); ++i) {
      const std::optional<IntegerArgument> given = integerArgument(arguments[i]);
      if (!given || given->value <= 0) continue;
      const auto make = [&](long long v) {
        std::vector<std::string> smaller = arguments;
        smaller[i] = given->prefix + std::to_string(v);
        return smaller;
      };
      const long long smallest = smallestFailing(fails, given->value, make);
      if (smallest < given->value) {
        arguments[i] = given->prefix + std::to_string(smallest);
        changed = integers > 1;
      }
    }
  }
  return arguments;
}

std::string cutInput(FailureCheck<std::string>& fails, std::string bytes) {
  // Smaller numbers may let more lines go, and fewer lines smaller numbers: rounds until the
  // lines stay (the numbers are as small as they go with them) or nothing changes.
  for (bool first = true; !fails.spent(); first = false) {
    const std::string before = bytes;
    bytes = joined(removeLines(fails, piecesOf(bytes, '\n')));
    if (!first && bytes == before) break;
    bytes = shrinkNumbers(fails, bytes);
    if (bytes == before) break;
  }
  return bytes;
}

}  // namespace korvane_problem
