// The pattern parser, matcher and generator. The input is a seed byte, the pattern text up to the
// first line feed and a subject text after it. Any text either parses or ends with the parser's
// own failure naming a part of it; the compiled sequence form takes no text the parser refuses
// and matches as the tree does; a parsed pattern matches the subject as its copy does; and a
// pattern without unbounded repetitions generates a text (or ends with the generator's own
// failure) that is then matched, whatever the answer, and that pattern::next(text, rnd) draws
// the same way.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "fuzz_support.h"
#include "patterns/sequence.h"

namespace {

using korvane::fuzzing::violated;

constexpr int kUnbounded = 2147483647;
constexpr long long kMaxGenerated = 1 << 14;
constexpr std::size_t kMaxText = 4096;

// The text the parser works on: the pattern without its unescaped spaces.
std::string withoutBlanks(const std::string& text) {
  std::string kept;
  bool escaping = false;
  for (const char c : text) {
    if (c == ' ' && !escaping) continue;
    escaping = c == '\\' && !escaping;
    kept += c;
  }
  return kept;
}

// The longest text the pattern can generate, or -1 when some node repeats without bound.
long long longestText(const pattern& root) {
  long long longest = 0;
  std::vector<std::pair<const pattern*, long long>> pending{{&root, 0}};
  while (!pending.empty()) {
    const auto [node, before] = pending.back();
    pending.pop_back();
    if (node->maxCount == kUnbounded) return -1;
    const long long length = before + (node->maxCount > 0 ? node->maxCount : 0);
    if (node->children.empty()) longest = std::max(longest, length);
    for (const pattern& child : node->children) pending.emplace_back(&child, length);
  }
  return longest;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  korvane::fuzzing::Bytes input(data, size);
  const unsigned seed = input.take();
  const std::string rest = input.rest();
  const std::size_t lineEnd = rest.find('\n');
  const std::string text = rest.substr(0, lineEnd);
  const std::string subject = lineEnd == std::string::npos ? "" : rest.substr(lineEnd + 1);
  if (text.size() > kMaxText) return 0;

  korvane::detail::Sequence sequence;
  const bool compiled = sequence.compile(text);
  std::vector<pattern> parsed;
  const auto parseEnding = korvane::fuzzing::runToEnding([&] { parsed.emplace_back(text); });
  if (parseEnding) {
    if (compiled) violated("the sequence compiled a text the parser refuses", text);
    const std::string prefix = "pattern: Illegal pattern (or part) \"";
    const std::string& message = parseEnding->message;
    const bool shaped = parseEnding->exitCode == 3 && message.size() >= prefix.size() + 1 &&
                        message.compare(0, prefix.size(), prefix) == 0 && message.back() == '"';
    if (!shaped) violated("the parser ended otherwise", text + "\n" + message);
    const std::string part = message.substr(prefix.size(), message.size() - prefix.size() - 1);
    if (withoutBlanks(text).find(part) == std::string::npos) {
      violated("the failing part is not a slice of the pattern", text + "\n" + part);
    }
    return 0;
  }
  const pattern& p = parsed.front();
  const pattern copy = p;
  const bool matched = p.matches(subject);
  if (copy.matches(subject) != matched) violated("a copy matches otherwise", text);
  if (compiled && sequence.matches(subject) != matched) {
    violated("the sequence matches otherwise", text + "\n" + subject);
  }
  for (std::size_t pos = 0; pos <= subject.size() && pos < 4; ++pos) {
    const bool rest_matched = p.matches(subject, pos);
    if (pos == 0 && rest_matched != matched) violated("matches(s, 0) differs", text);
  }

  const long long longest = longestText(p);
  if (longest < 0 || longest > kMaxGenerated) return 0;
  random_t random(seed);
  std::string generated;
  const auto generateEnding = korvane::fuzzing::runToEnding([&] { generated = p.next(random); });
  if (generateEnding) {
    if (generateEnding->exitCode != 3 ||
        generateEnding->message != "random_t::next(int n): n must be positive") {
      violated("generation ended otherwise", text + "\n" + generateEnding->message);
    }
    return 0;
  }
  if (static_cast<long long>(generated.size()) > longest) {
    violated("generated beyond the longest text", text);
  }
  random_t byText(seed);
  if (pattern::next(text, byText) != generated || byText.seed != random.seed) {
    violated("pattern::next(text, rnd) draws otherwise", text);
  }
  static_cast<void>(p.matches(generated));
  return 0;
}
