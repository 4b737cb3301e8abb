// The pattern parser.
//
// Every node is built from a slice of one text: the pattern with its unescaped blanks removed. A
// single pass over that text records, for each unescaped "(", the position of its matching ")",
// and for each group and for the whole text, the chain of bars at its own depth. A node then
// learns from those links alone whether it is an alternation or a group, so no slice is scanned
// or copied twice and nothing recurses: a text of any length or nesting is parsed in linear
// time, the class sorts aside. The result, including which error is reported first, is that of
// the recursive definition, whose every child re-parses its own text:
//   - a child slice starts after a bar, after an unescaped "(", or after an element, whose last
//     backslashes come in escaping pairs; so a backslash run inside a slice has the same parity
//     as in the whole text, and the slice holds no unescaped blank;
//   - the alternatives and the inside of a group satisfy the depth rules whenever their parent
//     does, with no bar at their own depth but those chained to them;
//   - the rest of a sequence satisfies them exactly when the element before it holds as many
//     unescaped "(" as ")"; otherwise its final depth is not 0 and it fails as a whole.
// Nodes are built depth-first, first child first, as the recursion builds them.
#include <korvane>

#include <algorithm>
#include <cstddef>
#include <utility>

#include "patterns/pattern_messages.h"
#include "streams/chars.h"

namespace korvane::detail {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// The white space that the "%d" conversion skips.
constexpr bool isScanSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

constexpr int signedValue(char c) { return static_cast<signed char>(c); }

// A pattern text and, for each position, whether an odd run of backslashes stands right before
// it.
class Source {
 public:
  explicit Source(std::string text) : text_(std::move(text)), escaped_(text_.size()) {
    bool odd = false;
    for (std::size_t i = 0; i < text_.size(); ++i) {
      escaped_[i] = odd;
      odd = text_[i] == '\\' && !odd;
    }
  }

  const std::string& text() const { return text_; }
  std::size_t size() const { return text_.size(); }
  bool escaped(std::size_t i) const { return escaped_[i]; }

 private:
  std::string text_;
  std::vector<bool> escaped_;
};

// The slice [begin, end) of a source: the text of one node. Reading at or past end gives the
// character 0.
struct Part {
  const Source* source;
  std::size_t begin;
  std::size_t end;

  char at(std::size_t i) const { return i < end ? source->text()[i] : '\0'; }
  bool unescaped(std::size_t i, char c) const {
    return i < end && source->text()[i] == c && !source->escaped(i);
  }
  [[noreturn]] void fail() const {
    std::string message = messages::kIllegalPattern;
    message += '"';
    message.append(source->text(), begin, end - begin);
    message += '"';
    failWith(message);
  }
};

// One character at pos, a backslash escaping the next; a backslash with nothing after it in the
// part is illegal.
static char readCharacter(const Part& part, std::size_t& pos) {
  if (pos >= part.end) part.fail();
  if (part.at(pos) != '\\') return part.at(pos++);
  if (pos + 1 >= part.end) part.fail();
  pos += 2;
  return part.at(pos - 1);
}

// The list of a class, from just past its "[" to past its "]".
static std::vector<char> readClass(const Part& part, std::size_t& pos) {
  const bool negated = part.unescaped(pos, '^');
  std::vector<char> list;
  int pending = 0;  // the character waiting to be added or to start a range; 0 is none
  while (pos < part.end && !part.unescaped(pos, ']')) {
    if (pending != 0 && part.unescaped(pos, '-')) {
      if (pos + 2 == part.end) {
        // The second-to-last character of the whole part is a literal hyphen.
        list.push_back(static_cast<char>(pending));
        pending = '-';
        ++pos;
        continue;
      }
      ++pos;
      const int upper = signedValue(readCharacter(part, pos));
      if (pending > upper) part.fail();
      for (int c = pending; c <= upper; ++c) list.push_back(static_cast<char>(c));
      pending = 0;
    } else {
      if (pending != 0) list.push_back(static_cast<char>(pending));
      pending = signedValue(readCharacter(part, pos));
    }
  }
  if (pending != 0) list.push_back(static_cast<char>(pending));
  if (!part.unescaped(pos, ']')) part.fail();
  ++pos;

  if (negated) {
    bool listed[256] = {};
    for (const char c : list) listed[static_cast<unsigned char>(c)] = true;
    list.clear();
    // Bytes 0..254 not listed, already in signed order: 128..254, then 0..127.
    for (int byte = 128; byte < 255; ++byte) {
      if (!listed[byte]) list.push_back(static_cast<char>(byte));
    }
    for (int byte = 0; byte < 128; ++byte) {
      if (!listed[byte]) list.push_back(static_cast<char>(byte));
    }
    return list;
  }
  std::sort(list.begin(), list.end(),
            [](char a, char b) { return signedValue(a) < signedValue(b); });
  return list;
}

static std::vector<char> readCharSet(const Part& part, std::size_t& pos) {
  if (pos >= part.end) part.fail();
  if (!part.unescaped(pos, '[')) return {readCharacter(part, pos)};
  ++pos;
  return readClass(part, pos);
}

// What the "%d" conversion reads at the start of the text: white space, an optional sign and at
// least one digit, whatever follows ignored. A value outside 32 bits is refused.
static bool scanCount(const std::string& text, int& value) {
  std::size_t i = 0;
  while (i < text.size() && isScanSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i == text.size() || !isDigit(text[i])) return false;
  long long magnitude = 0;
  for (; i < text.size() && isDigit(text[i]); ++i) {
    magnitude = magnitude * 10 + (text[i] - '0');
    if (magnitude > 2147483648LL) return false;
  }
  const long long result = negative ? -magnitude : magnitude;
  if (result > 2147483647LL) return false;
  value = static_cast<int>(result);
  return true;
}

static void readRepetition(const Part& part, std::size_t& pos, int& minCount, int& maxCount) {
  minCount = 1;
  maxCount = 1;
  if (pos >= part.end) return;
  if (part.unescaped(pos, '?') || part.unescaped(pos, '*') || part.unescaped(pos, '+')) {
    const char kind = part.at(pos++);
    minCount = kind == '+' ? 1 : 0;
    maxCount = kind == '?' ? 1 : 2147483647;
    return;
  }
  if (!part.unescaped(pos, '{')) return;

  ++pos;
  std::vector<std::string> pieces;
  std::string piece;
  while (pos < part.end && !part.unescaped(pos, '}')) {
    if (part.at(pos) == '\\') {
      piece += part.at(pos + 1);
      pos += 2;
    } else if (part.unescaped(pos, ',')) {
      pieces.push_back(std::move(piece));
      piece.clear();
      ++pos;
    } else {
      piece += part.at(pos++);
    }
  }
  if (!piece.empty()) pieces.push_back(std::move(piece));
  if (!part.unescaped(pos, '}')) part.fail();
  ++pos;
  if (pieces.empty() || pieces.size() > 2) part.fail();
  int counts[2] = {};
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (pieces[i].empty() || !scanCount(pieces[i], counts[i])) part.fail();
  }
  minCount = counts[0];
  maxCount = pieces.size() == 2 ? counts[1] : counts[0];
  if (minCount > maxCount) part.fail();
}

// Removes every space that follows an even run of backslashes. A removed space joins two runs
// of which the first is even, so the parity of every other position is kept.
static void removeBlanks(std::string& text) {
  std::size_t kept = 0;
  bool odd = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == ' ' && !odd) continue;
    text[kept++] = c;
    odd = c == '\\' && !odd;
  }
  text.resize(kept);
}

// The unescaped "(" minus the unescaped ")" in [begin, end).
static long long depthChange(const Source& source, std::size_t begin, std::size_t end) {
  long long change = 0;
  for (std::size_t i = begin; i < end; ++i) {
    if (source.escaped(i)) continue;
    if (source.text()[i] == '(') ++change;
    if (source.text()[i] == ')') --change;
  }
  return change;
}

bool isUnescapedChar(const std::string& text, std::size_t pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  std::size_t run = 0;
  while (run < pos && text[pos - 1 - run] == '\\') ++run;
  return run % 2 == 0;
}

std::vector<char> parseCharSet(const std::string& text, std::size_t& pos) {
  const Source source(text);
  return readCharSet(Part{&source, 0, source.size()}, pos);
}

void parseRepetition(const std::string& text, std::size_t& pos, int& minCount, int& maxCount) {
  const Source source(text);
  readRepetition(Part{&source, 0, source.size()}, pos, minCount, maxCount);
}

}  // namespace korvane::detail

class pattern::Parser {
 public:
  static void build(pattern& root, std::string text);
};

void pattern::Parser::build(pattern& root, std::string text) {
  using korvane::detail::kNone;
  using korvane::detail::Part;
  using korvane::detail::Source;

  korvane::detail::removeBlanks(text);
  const Source source(std::move(text));
  const std::size_t size = source.size();

  // link[i]: at an unescaped "(", its matching ")" (kNone when unmatched); at that ")", the
  // first bar at the group's own depth; at a bar, the next bar at the same depth.
  std::vector<std::size_t> link(size, kNone);
  std::size_t firstBar = kNone;  // the bars at depth 0 of the whole text
  std::size_t lastBar = kNone;
  struct Open {
    std::size_t position;
    std::size_t firstBar;
    std::size_t lastBar;
  };
  std::vector<Open> opens;
  long long depth = 0;
  const Part whole{&source, 0, size};
  for (std::size_t i = 0; i < size; ++i) {
    if (whole.unescaped(i, '(')) {
      ++depth;
      opens.push_back({i, kNone, kNone});
    } else if (whole.unescaped(i, ')')) {
      --depth;
      if (!opens.empty()) {
        link[opens.back().position] = i;
        link[i] = opens.back().firstBar;
        opens.pop_back();
      }
    } else {
      if (depth < 0) whole.fail();
      if (!whole.unescaped(i, '|')) continue;
      // Below depth 0 there is always an open parenthesis to own the bar.
      std::size_t& first = depth == 0 ? firstBar : opens.back().firstBar;
      std::size_t& last = depth == 0 ? lastBar : opens.back().lastBar;
      if (last == kNone) {
        first = i;
      } else {
        link[last] = i;
      }
      last = i;
    }
  }
  if (depth != 0) whole.fail();

  struct Task {
    pattern* node;
    std::size_t begin;
    std::size_t end;
    std::size_t firstBar;
  };
  std::vector<Task> tasks{{&root, 0, size, firstBar}};
  std::vector<std::size_t> bounds;
  while (!tasks.empty()) {
    const Task task = tasks.back();
    tasks.pop_back();
    pattern& node = *task.node;
    const Part part{&source, task.begin, task.end};

    if (task.firstBar != kNone) {
      bounds.assign(1, task.begin);
      for (std::size_t bar = task.firstBar; bar != kNone; bar = link[bar]) {
        bounds.push_back(bar);
        bounds.push_back(bar + 1);
      }
      bounds.push_back(task.end);
      const std::size_t count = bounds.size() / 2;
      for (std::size_t i = 0; i < count; ++i) node.children.push_back(pattern());
      for (std::size_t i = count; i-- > 0;) {
        tasks.push_back({&node.children[i], bounds[2 * i], bounds[2 * i + 1], kNone});
      }
    } else if (part.unescaped(task.begin, '(') && link[task.begin] == task.end - 1) {
      node.children.push_back(pattern());
      tasks.push_back({&node.children[0], task.begin + 1, task.end - 1, link[task.end - 1]});
    } else {
      std::size_t pos = task.begin;
      node.charSet = korvane::detail::readCharSet(part, pos);
      korvane::detail::readRepetition(part, pos, node.minCount, node.maxCount);
      if (pos < task.end) {
        if (korvane::detail::depthChange(source, task.begin, pos) != 0) {
          Part{&source, pos, task.end}.fail();
        }
        node.children.push_back(pattern());
        tasks.push_back({&node.children[0], pos, task.end, kNone});
      }
    }
  }
}

pattern::pattern(std::string text) { Parser::build(*this, std::move(text)); }
