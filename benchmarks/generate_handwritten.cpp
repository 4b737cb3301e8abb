// The hand-written baselines of generate_korvane: the same 48-bit recurrence stepped inline, the
// same bounded draw, a hand-written integer printer into one buffer, and the data structures a
// setter reaches for (Pruefer decoding, std::unordered_set, std::swap shuffles).
//   generate_handwritten ranges|tree|tree-mixed|distinct|graph|graph-mixed
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

// Holds 48 bits between steps. The start value is fixed and nothing reseeds it, so a mode prints
// the same numbers on each run.
std::uint64_t state = 0x363296344BF00A53u & 0xFFFFFFFFFFFFu;

int step() {
  // The product may wrap at 64 bits without harm, since the mask keeps only the low 48.
  state = (state * 0x5DEECE66Du + 0xBu) & 0xFFFFFFFFFFFFu;
  // The top 31 of the 48 bits, so the int is never negative.
  return static_cast<int>(state >> 17);
}

int below(int n) {
  // True for a power of two, where the scaled product keeps the top bits of the step: for n = 8,
  // its upper three.
  if ((n & -n) == n)
    return static_cast<int>((static_cast<std::uint64_t>(n) * static_cast<std::uint64_t>(step())) >>
                            31);
  for (;;) {
    const int bits = step();
    const int value = bits % n;
    // Accepts only if the whole block of n values starting at bits - value fits below 2^31, which
    // keeps the remainders equally likely. For n = 10^9, bits from 2000000000 up are drawn again.
    // The subtraction is arranged so that nothing overflows int.
    if (bits - value <= 2147483647 - (n - 1)) return value;
  }
}

// Uniform below span > 2^31 with two steps a try, the top bits kept.
std::uint64_t belowWide(std::uint64_t span) {
  // Bit length of span - 1: 60 for 10^18, so the shift below drops 2 of the 62 drawn bits. A span
  // above 2^62 would make that shift negative.
  int length = 0;
  for (std::uint64_t rest = span - 1; rest != 0; rest >>= 1) ++length;
  for (;;) {
    const std::uint64_t value =
        ((static_cast<std::uint64_t>(step()) << 31) | static_cast<std::uint64_t>(step())) >>
        (62 - length);
    if (value < span) return value;
  }
}

std::vector<char> buffer(1 << 16);
std::size_t used = 0;

void flush() {
  std::fwrite(buffer.data(), 1, used, stdout);
  used = 0;
}

void print(std::uint64_t value, char after) {
  // A 64-bit value has at most 20 digits, and one more byte follows it, so 24 free bytes are
  // enough.
  if (buffer.size() - used < 24) flush();
  char digits[20];
  int count = 0;
  // Digits come out lowest first and are copied backwards; do-while lets 0 print as one digit.
  do {
    digits[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  while (count > 0) buffer[used++] = digits[--count];
  buffer[used++] = after;
}

void printEdges(const std::vector<std::pair<int, int>>& edges) {
  for (const auto& [u, v] : edges) {
    print(static_cast<std::uint64_t>(u), ' ');
    print(static_cast<std::uint64_t>(v), '\n');
  }
}

// Needs n >= 2. Decodes in linear time because scan only moves forward. For n = 4 and code {1, 1}
// the edges are 2-1, 2-3 and 4-2.
std::vector<std::pair<int, int>> pruefer(int n) {
  std::vector<int> code(static_cast<std::size_t>(n - 2));
  for (int& entry : code) entry = below(n);
  std::vector<int> degree(static_cast<std::size_t>(n), 1);
  for (const int entry : code) ++degree[static_cast<std::size_t>(entry)];
  std::vector<std::pair<int, int>> edges;
  edges.reserve(static_cast<std::size_t>(n - 1));
  int scan = 0;
  while (degree[static_cast<std::size_t>(scan)] != 1) ++scan;
  int leaf = scan;
  for (const int parent : code) {
    edges.emplace_back(parent + 1, leaf + 1);
    // A parent that becomes a leaf behind scan would never be met again, so it is used at once;
    // one ahead of scan is found when scan gets there.
    if (--degree[static_cast<std::size_t>(parent)] == 1 && parent < scan) {
      leaf = parent;
    } else {
      do ++scan;
      while (degree[static_cast<std::size_t>(scan)] != 1);
      leaf = scan;
    }
  }
  // Vertex n is never removed as a leaf, so it is one end of the last edge.
  edges.emplace_back(n, leaf + 1);
  return edges;
}

// Labels, edge order and endpoints shuffled, as a setter does it by hand.
void mix(std::vector<std::pair<int, int>>& edges, int n) {
  std::vector<int> label(static_cast<std::size_t>(n) + 1);
  for (int i = 0; i <= n; ++i) label[static_cast<std::size_t>(i)] = i;
  // Starts at 2 and draws from 1 to i, so the unused label 0 stays in place.
  for (int i = 2; i <= n; ++i)
    std::swap(label[static_cast<std::size_t>(i)], label[static_cast<std::size_t>(below(i) + 1)]);
  for (auto& [u, v] : edges) {
    u = label[static_cast<std::size_t>(u)];
    v = label[static_cast<std::size_t>(v)];
  }
  for (std::size_t i = 1; i < edges.size(); ++i)
    std::swap(edges[i], edges[static_cast<std::size_t>(below(static_cast<int>(i + 1)))]);
  for (auto& [u, v] : edges) {
    if (below(2) == 1) std::swap(u, v);
  }
}

std::vector<std::pair<int, int>> graph(int n, int m) {
  std::unordered_set<std::uint64_t> seen;
  seen.reserve(static_cast<std::size_t>(m));
  std::vector<std::pair<int, int>> edges;
  edges.reserve(static_cast<std::size_t>(m));
  // Ends only if m is at most n(n - 1) / 2, the number of distinct pairs.
  while (static_cast<int>(edges.size()) < m) {
    int u = below(n);
    int v = below(n);
    if (u == v) continue;
    if (u > v) std::swap(u, v);
    // With u < v < n the key is unique to the unordered pair; it can near 10^10 for n = 10^5,
    // hence 64 bits.
    if (seen.insert(static_cast<std::uint64_t>(u) * static_cast<std::uint64_t>(n) +
                    static_cast<std::uint64_t>(v))
            .second)
      edges.emplace_back(u + 1, v + 1);
  }
  return edges;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) return 2;
  const char* mode = argv[1];
  if (std::strcmp(mode, "ranges") == 0) {
    for (int i = 0; i < 10000000; ++i)
      print(static_cast<std::uint64_t>(below(1000000000) + 1), '\n');
  } else if (std::strcmp(mode, "tree") == 0 || std::strcmp(mode, "tree-mixed") == 0) {
    std::vector<std::pair<int, int>> edges = pruefer(1000000);
    if (std::strcmp(mode, "tree-mixed") == 0) mix(edges, 1000000);
    printEdges(edges);
  } else if (std::strcmp(mode, "distinct") == 0) {
    std::unordered_set<std::uint64_t> seen;
    seen.reserve(1000000);
    // Keeps draw order, which the set does not.
    std::vector<std::uint64_t> values;
    values.reserve(1000000);
    while (values.size() < 1000000) {
      const std::uint64_t value = belowWide(1000000000000000000u) + 1;
      if (seen.insert(value).second) values.push_back(value);
    }
    for (const std::uint64_t value : values) print(value, '\n');
  } else if (std::strcmp(mode, "graph") == 0 || std::strcmp(mode, "graph-mixed") == 0) {
    std::vector<std::pair<int, int>> edges = graph(100000, 1000000);
    if (std::strcmp(mode, "graph-mixed") == 0) mix(edges, 100000);
    printEdges(edges);
  } else {
    return 2;
  }
  // Writes what print still holds in the buffer; without it the tail of the output would be lost.
  flush();
  return 0;
}
