// The korvane side of benchmarks/generators.sh: each task of the hand-written generator
// baselines, written as a generator's author writes it with the toolbox, printed through
// writer_t with LF line ends to standard output.
//   generators <task> <n> [m]
//     ints            n values of randomInt(1, 10^9), one a line
//     perm            randomPermutation(n, 1) on one line
//     tree            randomTree(n) in the default layout
//     tree-kept       randomTree(n) with nothing shuffled
//     graph           randomGraph(n, m) in the default layout
//     graph-kept      randomGraph(n, m) with nothing shuffled
//     strings-text    n texts of pattern::next("[a-z]{10}", rnd)
//     strings-built   n texts of next(rnd) of one pattern [a-z]{10}
//     strings-random  n texts of randomString(10, "abc...z")
#include <korvane>

#include <cstdlib>
#include <cstring>

namespace {

template <typename Draw>
void writeTexts(writer_t& out, long n, Draw draw) {
  for (long i = 0; i < n; ++i) {
    out.write(draw());
    out.endLine();
  }
}

const pattern& tenLetters() {
  static const pattern built("[a-z]{10}");
  return built;
}

}  // namespace

int main(int argc, char* argv[]) {
  ensuref(argc >= 3, "usage: generators <task> <n> [m]");
  registerGen(argc, argv);
  const char* task = argv[1];
  const long n = std::atol(argv[2]);
  const long long m = argc > 3 ? std::atoll(argv[3]) : 0;
  const layout_t kept = {false, false, false, 1};
  writer_t out(_lf);
  if (std::strcmp(task, "ints") == 0) {
    for (long i = 0; i < n; ++i) out.line(randomInt(1, 1000000000));
  } else if (std::strcmp(task, "perm") == 0) {
    out.line(randomPermutation(static_cast<int>(n), 1));
  } else if (std::strcmp(task, "tree") == 0) {
    out.lines(randomTree(static_cast<int>(n)));
  } else if (std::strcmp(task, "tree-kept") == 0) {
    out.lines(randomTree(static_cast<int>(n), kept));
  } else if (std::strcmp(task, "graph") == 0) {
    out.lines(randomGraph(static_cast<int>(n), m));
  } else if (std::strcmp(task, "graph-kept") == 0) {
    out.lines(randomGraph(static_cast<int>(n), m, kept));
  } else if (std::strcmp(task, "strings-text") == 0) {
    writeTexts(out, n, [] { return pattern::next("[a-z]{10}", rnd); });
  } else if (std::strcmp(task, "strings-built") == 0) {
    writeTexts(out, n, [] { return tenLetters().next(rnd); });
  } else if (std::strcmp(task, "strings-random") == 0) {
    writeTexts(out, n, [] { return randomString(10, "abcdefghijklmnopqrstuvwxyz"); });
  } else {
    quitf(_fail, "unknown task %s", task);
  }
  return 0;
}
