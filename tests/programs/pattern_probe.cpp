// Parses, matches and generates patterns named on the command line, draws from rnd and reads
// with patterns, printing each result on a line of its own for the case tables.
//
//   pattern_probe tree <pattern>                 the tree, as in the unit tests
//   pattern_probe match <pattern> <text>...      1 or 0 for each text
//   pattern_probe gen <pattern> <count>          count texts from the initial state of rnd
//   pattern_probe seeded <pattern> <count> <argument>...
//                                                the same after registerGen(gen, argument...)
//   pattern_probe next <n>...                    rnd.next(n) for each n
//   pattern_probe deep <kind> <size>             a built-in text of the kind, see deepText()
//   pattern_probe read <setup> <kind> <pattern> [<name>]
//                                                one pattern-checked read of kind line, string,
//                                                token or word from standard input; setup
//                                                strict (registerValidation), input or output
//
// In arguments ~HH stands for the byte with the hexadecimal code HH, so that blanks, quotes,
// semicolons and bytes above 127 reach the program unchanged on every platform. The output
// writes the bytes outside 0x20..0x7E, and "~" itself, the same way.
#include <korvane>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string decode(const char* argument) {
  std::string text;
  for (const char* p = argument; *p != '\0'; ++p) {
    if (*p == '~' && hexDigit(p[1]) >= 0 && hexDigit(p[2]) >= 0) {
      text += static_cast<char>(hexDigit(p[1]) * 16 + hexDigit(p[2]));
      p += 2;
    } else {
      text += *p;
    }
  }
  return text;
}

std::string encode(const std::string& text) {
  std::string shown;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte <= 0x7E && c != '~') {
      shown += c;
    } else {
      static const char digits[] = "0123456789abcdef";
      shown += '~';
      shown += digits[byte >> 4];
      shown += digits[byte & 15];
    }
  }
  return shown;
}

void printLine(const std::string& text) { std::printf("%s\n", encode(text).c_str()); }

// The tree in the unit tests' form; a loop with its own stack, so that deep trees print too.
std::string tree(const pattern& root) {
  std::string text;
  struct Step {
    const pattern* node;
    const char* before;
  };
  std::vector<Step> steps{{&root, ""}};
  while (!steps.empty()) {
    const Step step = steps.back();
    steps.pop_back();
    text += step.before;
    if (step.node == nullptr) continue;
    const pattern& node = *step.node;
    text += "'" + std::string(node.charSet.begin(), node.charSet.end()) + "'";
    text += std::to_string(node.minCount) + "..";
    text += node.maxCount == 2147483647 ? "inf" : std::to_string(node.maxCount);
    if (node.children.empty()) continue;
    steps.push_back({nullptr, ")"});
    for (std::size_t i = node.children.size(); i-- > 0;) {
      steps.push_back({&node.children[i], i == 0 ? "(" : " | "});
    }
  }
  return text;
}

// The number of nodes and the depth of the tree.
void measure(const pattern& root, std::size_t& nodes, std::size_t& depth) {
  nodes = 0;
  depth = 0;
  std::vector<std::pair<const pattern*, std::size_t>> pending{{&root, 1}};
  while (!pending.empty()) {
    const auto [node, level] = pending.back();
    pending.pop_back();
    ++nodes;
    if (level > depth) depth = level;
    for (const pattern& child : node->children) pending.emplace_back(&child, level + 1);
  }
}

std::string repeat(const std::string& piece, long count) {
  std::string text;
  for (long i = 0; i < count; ++i) text += piece;
  return text;
}

// The built-in texts of "deep", with a text that the pattern matches and one it does not:
//   sequence  [ab] n times                     ab... / ab... with one more a
//   groups    n "(" around a|b                 b / ab
//   chain     x( n times around a              x...xa / x...x
//   choices   (a| n times around b             b / c
//   empty     n "(" and n ")": illegal, the innermost group is empty
//   brace     a n times, then {,5}: illegal in the last element
struct Deep {
  std::string text;
  std::string matched;
  std::string unmatched;
};

Deep deepText(const std::string& kind, long n) {
  if (kind == "sequence") {
    std::string matched;
    for (long i = 0; i < n; ++i) matched += i % 2 == 0 ? 'a' : 'b';
    return {repeat("[ab]", n), matched, matched + "a"};
  }
  if (kind == "groups") return {repeat("(", n) + "a|b" + repeat(")", n), "b", "ab"};
  if (kind == "chain") {
    return {repeat("x(", n) + "a" + repeat(")", n), repeat("x", n) + "a", repeat("x", n)};
  }
  if (kind == "choices") return {repeat("(a|", n) + "b" + repeat(")", n), "b", "c"};
  if (kind == "empty") return {repeat("(", n) + repeat(")", n), "", ""};
  if (kind == "brace") return {repeat("a", n) + "{,5}", "", ""};
  std::fprintf(stderr, "unknown kind %s\n", kind.c_str());
  std::exit(100);
}

void runDeep(const std::string& kind, long n) {
  const Deep deep = deepText(kind, n);
  const pattern parsed(deep.text);
  std::size_t nodes = 0;
  std::size_t depth = 0;
  measure(parsed, nodes, depth);
  std::printf("nodes=%lu depth=%lu\n", static_cast<unsigned long>(nodes),
              static_cast<unsigned long>(depth));
  pattern copy(parsed);
  pattern assigned("x");
  assigned = copy;
  std::printf("matched=%d unmatched=%d\n", assigned.matches(deep.matched),
              assigned.matches(deep.unmatched));
  const std::string generated = copy.next(rnd);
  std::printf("generated=%lu %s...%s matches=%d\n", static_cast<unsigned long>(generated.size()),
              encode(generated.substr(0, 8)).c_str(),
              encode(generated.substr(generated.size() < 8 ? 0 : generated.size() - 8)).c_str(),
              parsed.matches(generated));
}

void runRead(const std::string& setup, const std::string& kind, const std::string& ptrn,
             const std::string* name) {
  InStream* in = &inputFile;
  if (setup == "strict") {
    registerValidation();
  } else if (setup == "input") {
    inputFile.init(stdin, _input);
  } else {
    outputFile.init(stdin, _output);
    in = &outputFile;
  }
  std::string value;
  if (kind == "line") {
    value = name ? in->readLine(ptrn, *name) : in->readLine(ptrn);
  } else if (kind == "string") {
    value = name ? in->readString(ptrn, *name) : in->readString(ptrn);
  } else if (kind == "token") {
    value = name ? in->readToken(ptrn, *name) : in->readToken(ptrn);
  } else {
    value = name ? in->readWord(ptrn, *name) : in->readWord(ptrn);
  }
  std::printf("value=%s\nnext=%d\n", encode(value).c_str(), in->nextChar());
}

}  // namespace

int main(int argc, char* argv[]) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.push_back(decode(argv[i]));
  if (args.size() < 2) {
    std::fprintf(stderr, "usage: pattern_probe <command> <argument>...\n");
    return 100;
  }
  const std::string& command = args[0];
  if (command == "tree") {
    printLine(tree(pattern(args[1])));
  } else if (command == "match") {
    const pattern parsed(args[1]);
    for (std::size_t i = 2; i < args.size(); ++i) std::printf("%d\n", parsed.matches(args[i]));
  } else if (command == "gen" || command == "seeded") {
    const pattern parsed(args[1]);
    if (command == "seeded") {
      std::vector<std::string> seedArgs(args.begin() + 2, args.end());
      seedArgs[0] = "gen";
      std::vector<char*> pointers;
      for (std::string& text : seedArgs) pointers.push_back(text.data());
      pointers.push_back(nullptr);
      registerGen(static_cast<int>(seedArgs.size()), pointers.data());
    }
    const long count = std::strtol(args[2].c_str(), nullptr, 10);
    for (long i = 0; i < count; ++i) printLine(parsed.next(rnd));
  } else if (command == "next") {
    for (std::size_t i = 1; i < args.size(); ++i) {
      std::printf("%d\n", rnd.next(std::atoi(args[i].c_str())));
    }
  } else if (command == "deep" && args.size() == 3) {
    runDeep(args[1], std::strtol(args[2].c_str(), nullptr, 10));
  } else if (command == "read" && args.size() >= 4) {
    runRead(args[1], args[2], args[3], args.size() > 4 ? &args[4] : nullptr);
  } else {
    std::fprintf(stderr, "unknown command %s\n", command.c_str());
    return 100;
  }
  return 0;
}
