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

#include "patterns/messages.h"
#include "patterns/pattern_grammar.h"

namespace korvane::detail {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// A pattern text and, for each position, whether an odd run of backslashes stands right before
// it.
class PatternSource {
 public:
  PatternSource(std::string_view text, bool dropBlanks) {
    text_.reserve(text.size());
    escaped_.reserve(text.size());
    forEachCharacter(text, dropBlanks, [this](char c, bool escaped) {
      text_ += c;
      escaped_.push_back(escaped);
      return true;
    });
  }

  const std::string& text() const { return text_; }
  std::size_t size() const { return text_.size(); }
  bool escaped(std::size_t i) const { return escaped_[i]; }

 private:
  std::string text_;
  std::vector<bool> escaped_;
};

// The slice [begin, end) of a source: the text of one node, a Text of the element grammar.
struct PatternPart {
  const PatternSource* source;
  std::size_t begin;
  std::size_t stop;

  std::size_t end() const { return stop; }
  char at(std::size_t i) const { return source->text()[i]; }
  bool unescaped(std::size_t i, char c) const {
    return i < stop && source->text()[i] == c && !source->escaped(i);
  }
  [[noreturn]] void fail() const {
    const std::string_view illegal = std::string_view(source->text()).substr(begin, stop - begin);
    failWith(fill(textOf(PatternMessage::kIllegalPattern), {illegal}));
  }
};

// The characters of an element as a node holds them: a class sorted by signed 8-bit value,
// duplicates kept; a negated one as the bytes 0..254 that are not listed.
class CharSetList {
 public:
  void add(char c) { list_.push_back(c); }
  void addRange(int low, int high) {
    for (int c = low; c <= high; ++c) list_.push_back(static_cast<char>(c));
  }
  void finish(bool negated) {
    if (!negated) {
      std::sort(list_.begin(), list_.end(), [](char a, char b) {
        return static_cast<signed char>(a) < static_cast<signed char>(b);
      });
      return;
    }
    bool listed[256] = {};
    for (const char c : list_) listed[static_cast<unsigned char>(c)] = true;
    list_.clear();
    // Bytes 0..254 not listed, already in signed order: 128..254, then 0..127.
    for (int byte = 128; byte < 255; ++byte) {
      if (!listed[byte]) list_.push_back(static_cast<char>(byte));
    }
    for (int byte = 0; byte < 128; ++byte) {
      if (!listed[byte]) list_.push_back(static_cast<char>(byte));
    }
  }
  std::vector<char> take() { return std::move(list_); }

 private:
  std::vector<char> list_;
};

// The element readers for a node: an illegal text ends the process, naming the part.
static std::vector<char> takeCharSet(const PatternPart& part, std::size_t& pos) {
  CharSetList list;
  if (!readCharSet(part, pos, list)) part.fail();
  return list.take();
}

static void takeRepetition(const PatternPart& part, std::size_t& pos, int& minCount,
                           int& maxCount) {
  if (!readRepetition(part, pos, minCount, maxCount)) part.fail();
}

// The unescaped "(" minus the unescaped ")" in [begin, end).
static long long depthChange(const PatternSource& source, std::size_t begin, std::size_t end) {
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
  const PatternSource source(text, false);
  return takeCharSet(PatternPart{&source, 0, source.size()}, pos);
}

void parseRepetition(const std::string& text, std::size_t& pos, int& minCount, int& maxCount) {
  const PatternSource source(text, false);
  takeRepetition(PatternPart{&source, 0, source.size()}, pos, minCount, maxCount);
}

}  // namespace korvane::detail

class pattern::Parser {
 public:
  static void build(pattern& root, std::string text);
};

void pattern::Parser::build(pattern& root, std::string text) {
  using korvane::detail::kNone;
  using korvane::detail::PatternPart;
  using korvane::detail::PatternSource;

  const PatternSource source(text, true);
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
  const PatternPart whole{&source, 0, size};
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
    const PatternPart part{&source, task.begin, task.end};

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
      node.charSet = korvane::detail::takeCharSet(part, pos);
      korvane::detail::takeRepetition(part, pos, node.minCount, node.maxCount);
      if (pos < task.end) {
        if (korvane::detail::depthChange(source, task.begin, pos) != 0) {
          PatternPart{&source, pos, task.end}.fail();
        }
        node.children.push_back(pattern());
        tasks.push_back({&node.children[0], pos, task.end, kNone});
      }
    }
  }
}

pattern::pattern(std::string text) { Parser::build(*this, std::move(text)); }
