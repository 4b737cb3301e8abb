// Calls one function of the generator toolbox with the arguments given, from the initial state of
// rnd, and writes its result through writer_t with LF line ends, for the case tables:
//
//   toolbox_probe int|long|skewed <lo> <hi> [<weight>]   one draw (skewed: skewedLong)
//   toolbox_probe unsigned <lo> <hi>                    one randomUnsigned draw
//   toolbox_probe real <lo> <hi>                        one randomReal draw (%.17g)
//   toolbox_probe coin <probability>                    0 or 1
//   toolbox_probe chance <numerator> <denominator>      0 or 1
//   toolbox_probe element                               randomElement of an empty vector
//   toolbox_probe weighted <weight>...                  the index drawn
//   toolbox_probe distinct|distinct-int <k> <lo> <hi>   the values
//   toolbox_probe permutation <n> <first>               the values
//   toolbox_probe composition <n> <k> <minimum>         the parts
//   toolbox_probe string <length> <alphabet>            the text
//   toolbox_probe <shape> <n> [<k>] [kept]              a tree: random, grown, path, star,
//                                                       kary, binary or caterpillar; kept lays
//                                                       it out without shuffling, from 1
//   toolbox_probe <kind> <n> <m> [kept]                 a graph: graph, digraph, dag,
//                                                       connected
//   toolbox_probe bipartite <n1> <n2> <m> [kept]
//   toolbox_probe weights <lo> <hi> <u> <v>...          the edges with weights
//   toolbox_probe parents <root> <first> <u> <v>...     parentArray of the edges
//   toolbox_probe writer crlf|lf                        every kind of item the writer takes
//   toolbox_probe fixed <value> <decimals>              the real through fixedReal
//   toolbox_probe write-to <file>                       a line to the file, which may refuse it
#include <korvane>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

long long number(const char* text) { return std::strtoll(text, nullptr, 10); }
int integer(const char* text) { return static_cast<int>(number(text)); }

std::vector<edge_t> edgesFrom(int argc, char* argv[], int from) {
  std::vector<edge_t> edges;
  for (int i = from; i + 1 < argc; i += 2)
    edges.push_back({integer(argv[i]), integer(argv[i + 1])});
  return edges;
}

template <typename Result>
int show(const Result& result) {
  writer_t out(_lf);
  out.line(result);
  return 0;
}

template <typename Item>
int showLines(const std::vector<Item>& items) {
  writer_t out(_lf);
  out.lines(items);
  return 0;
}

int writeEveryItem(LineEnd lineEnd) {
  writer_t out(lineEnd);
  out.line(0, -7, 2147483647, -2147483647 - 1, 18446744073709551615ull, -9223372036854775807LL - 1,
           'c', "text", std::string("string"));
  out.line(std::vector<int>{1, 22, 333}, edge_t{4, 5}, weighted_edge_t{6, 7, -8});
  out.line();
  out.lines(std::vector<edge_t>{{1, 2}, {3, 4}});
  out.write(std::vector<std::string>{"a", "b"});
  out.endLine();
  return 0;
}

int tree(const std::string& shape, int argc, char* argv[]) {
  const bool kept = std::string(argv[argc - 1]) == "kept";
  layout_t layout;
  if (kept) layout = {false, false, false, 1};
  const int n = integer(argv[2]);
  const int k = argc > 3 + kept ? integer(argv[3]) : 0;
  if (shape == "random") return showLines(randomTree(n, layout));
  if (shape == "grown") return showLines(grownTree(n, k, layout));
  if (shape == "path") return showLines(pathTree(n, layout));
  if (shape == "star") return showLines(starTree(n, layout));
  if (shape == "kary") return showLines(karyTree(n, k, layout));
  if (shape == "binary") return showLines(binaryTree(n, layout));
  return showLines(caterpillarTree(n, k, layout));
}

int graph(const std::string& kind, int argc, char* argv[]) {
  layout_t layout;
  if (std::string(argv[argc - 1]) == "kept") layout = {false, false, false, 1};
  const int n = integer(argv[2]);
  if (kind == "bipartite")
    return showLines(bipartiteGraph(n, integer(argv[3]), number(argv[4]), layout));
  const long long m = number(argv[3]);
  if (kind == "graph") return showLines(randomGraph(n, m, layout));
  if (kind == "digraph") return showLines(randomDigraph(n, m, layout));
  if (kind == "dag") return showLines(randomDag(n, m, layout));
  return showLines(connectedGraph(n, m, layout));
}

}  // namespace

int main(int argc, char* argv[]) {
  ensuref(argc >= 2, "usage: toolbox_probe <function> <argument>...");
  const std::string what = argv[1];
  const auto arg = [&](int i) { return i < argc ? argv[i] : const_cast<char*>("0"); };
  if (what == "int") return show(randomInt(integer(arg(2)), integer(arg(3))));
  if (what == "long") return show(randomLong(number(arg(2)), number(arg(3))));
  if (what == "unsigned")
    return show(
        randomUnsigned(std::strtoull(arg(2), nullptr, 10), std::strtoull(arg(3), nullptr, 10)));
  if (what == "skewed") return show(skewedLong(number(arg(2)), number(arg(3)), integer(arg(4))));
  if (what == "skewed-int")
    return show(skewedInt(integer(arg(2)), integer(arg(3)), integer(arg(4))));
  if (what == "real") {
    const double value = randomReal(std::strtod(arg(2), nullptr), std::strtod(arg(3), nullptr));
    std::printf("%.17g\n", value);
    return 0;
  }
  if (what == "coin") return show(randomCoin(std::strtod(arg(2), nullptr)) ? 1 : 0);
  if (what == "chance") return show(randomChance(number(arg(2)), number(arg(3))) ? 1 : 0);
  if (what == "element") {
    const std::vector<int> empty;
    return show(randomElement(empty));
  }
  if (what == "weighted") {
    std::vector<long long> weights;
    for (int i = 2; i < argc; ++i) weights.push_back(number(argv[i]));
    return show(randomWeighted(weights));
  }
  if (what == "distinct")
    return show(distinctLongs(integer(arg(2)), number(arg(3)), number(arg(4))));
  if (what == "distinct-int")
    return show(distinctInts(integer(arg(2)), integer(arg(3)), integer(arg(4))));
  if (what == "permutation") return show(randomPermutation(integer(arg(2)), integer(arg(3))));
  if (what == "composition")
    return show(randomComposition(number(arg(2)), integer(arg(3)), number(arg(4))));
  if (what == "string") return show(randomString(integer(arg(2)), argc > 3 ? argv[3] : ""));
  if (what == "weights")
    return showLines(withWeights(edgesFrom(argc, argv, 4), number(arg(2)), number(arg(3))));
  if (what == "parents")
    return show(parentArray(edgesFrom(argc, argv, 4), integer(arg(2)), integer(arg(3))));
  if (what == "fixed") return show(fixedReal(std::strtod(arg(2), nullptr), integer(arg(3))));
  if (what == "write-to") {
    std::FILE* file = std::fopen(arg(2), "wb");
    ensuref(file != nullptr, "cannot open %s", arg(2));
    writer_t out(_lf, file);
    out.line("refused");
    out.flush();
    return 0;
  }
  if (what == "writer") return writeEveryItem(std::string(arg(2)) == "lf" ? _lf : _crlf);
  if (what == "graph" || what == "digraph" || what == "dag" || what == "connected" ||
      what == "bipartite")
    return graph(what, argc, argv);
  return tree(what, argc, argv);
}
