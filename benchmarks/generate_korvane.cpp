// The generator toolbox at the sizes of its targets, printed through writer_t to standard
// output (LF line ends, as the baselines write):
//   generate_korvane ranges      10^7 draws of randomInt(1, 10^9), one a line
//   generate_korvane tree        a uniformly random tree of 10^6 vertices, labels and edges kept
//   generate_korvane tree-mixed  the same tree with labels, edges and endpoints shuffled
//   generate_korvane distinct    10^6 distinct values of [1, 10^18], in draw order
//   generate_korvane graph       10^5 vertices, 10^6 edges, uniform, kept as drawn
//   generate_korvane graph-mixed the same with labels, edges and endpoints shuffled
#include <korvane>

#include <cstring>

int main(int argc, char* argv[]) {
  ensuref(argc == 2, "usage: generate_korvane <mode>");
  const char* mode = argv[1];
  const layout_t kept = {false, false, false, 1};
  writer_t out(_lf);
  if (std::strcmp(mode, "ranges") == 0) {
    for (int i = 0; i < 10000000; ++i) {
      out.write(randomInt(1, 1000000000));
      out.endLine();
    }
  } else if (std::strcmp(mode, "tree") == 0) {
    out.lines(randomTree(1000000, kept));
  } else if (std::strcmp(mode, "tree-mixed") == 0) {
    out.lines(randomTree(1000000));
  } else if (std::strcmp(mode, "distinct") == 0) {
    for (const long long value : distinctLongs(1000000, 1, 1000000000000000000LL)) {
      out.write(value);
      out.endLine();
    }
  } else if (std::strcmp(mode, "graph") == 0) {
    out.lines(randomGraph(100000, 1000000, kept));
  } else if (std::strcmp(mode, "graph-mixed") == 0) {
    out.lines(randomGraph(100000, 1000000));
  } else {
    quitf(_fail, "unknown mode %s", mode);
  }
  return 0;
}
