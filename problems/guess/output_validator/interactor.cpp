// The interactor of "guess the number". The test holds n and the secret x. It writes n, then
// answers each "? y" with "<", ">" or "=" and takes "! x" as the final answer, allowing
// ceil(log2 n) + 1 lines in all. Its output file receives the dialogue, one line a step.
#include "korvane"

#include <cstdio>
#include <string>

namespace {

// ceil(log2 n) + 1: what a binary search needs at most, ceil(log2(n + 1)), never exceeds it.
int lineLimit(int n) {
  int bits = 0;
  while ((1LL << bits) < n) ++bits;
  return bits + 1;
}

// The game on the solution's lines in outputFile, the replies to standard output and the
// dialogue to transcript; it ends with the verdict.
[[noreturn]] void play(int n, int secret, std::FILE* transcript) {
  const int limit = lineLimit(n);
  std::printf("%d\n", n);
  for (int line = 1;; ++line) {
    const std::string kind = outputFile.readToken();
    if (kind != "?" && kind != "!") {
      quitf(_pe, "line %d: expected \"?\" or \"!\", found \"%s\"", line, kind.c_str());
    }
    if (line > limit) quitf(_wa, "line %d is one more than the %d allowed", line, limit);
    const int y = outputFile.readInt(1, n, "y");
    if (kind == "!") {
      std::fprintf(transcript, "! %d\n", y);
      if (y != secret) quitf(_wa, "answered %d, the secret is %d", y, secret);
      quitf(_ok, "%d answered after %d of %d lines", secret, line, limit);
    }
    const char* const reply = secret < y ? "<" : secret > y ? ">" : "=";
    std::printf("%s\n", reply);
    std::fprintf(transcript, "? %d %s\n", y, reply);
    if (y == secret) quitf(_ok, "%d found after %d of %d lines", secret, line, limit);
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  setName("guess the number");
  registerInteraction(argc, argv);
  const int n = inputFile.readInt();
  const int secret = inputFile.readInt();
  play(n, secret, transcriptFile);
}
