// A judging program for the hostile-input cases: one setup, then operations in order, each
// printing what it read (lengths rather than huge texts), then the normal ending: a validator
// returns, a checker ends with _ok.
//
//   hostile_probe strict|lenient <operation>...
//   hostile_probe checker <input> <output> <answer> [<report>] -- <operation>...
//
// strict reads standard input as a validator, lenient as the contestant output of a checker;
// checker registers from the file names and reads the contestant output.
// Operations: token line int eof eoln seekeof pattern (a pattern on the first line, matched
// against the second) answer (one integer of the answer file).
#include <korvane>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

int main(int argc, char* argv[]) {
  if (argc < 2) return 100;
  const std::string setup = argv[1];
  int first = 2;
  InStream* stream = &outputFile;
  if (setup == "strict") {
    registerValidation();
    stream = &inputFile;
  } else if (setup == "lenient") {
    outputFile.init(stdin, _output);
  } else if (setup == "checker") {
    int dashes = 2;
    while (dashes < argc && std::strcmp(argv[dashes], "--") != 0) ++dashes;
    std::vector<char*> arguments{argv[0]};
    arguments.insert(arguments.end(), argv + 2, argv + dashes);
    registerCheckerCmd(static_cast<int>(arguments.size()), arguments.data());
    first = dashes + 1;
  } else {
    return 100;
  }
  InStream& s = *stream;
  for (int i = first; i < argc; ++i) {
    const std::string op = argv[i];
    if (op == "token") {
      std::printf("token %zu\n", s.readToken().size());
    } else if (op == "line") {
      std::printf("line %zu\n", s.readLine().size());
    } else if (op == "int") {
      std::printf("int %d\n", s.readInt());
    } else if (op == "eof") {
      s.readEof();
    } else if (op == "eoln") {
      s.readEoln();
    } else if (op == "seekeof") {
      std::printf("seekeof %d\n", s.seekEof() ? 1 : 0);
    } else if (op == "pattern") {
      const pattern p(s.readLine());
      std::printf("matches %d\n", p.matches(s.readLine()) ? 1 : 0);
    } else if (op == "answer") {
      std::printf("answer %d\n", answerFile.readInt());
    } else {
      return 100;
    }
  }
  // A validator that accepts returns from main; a checker ends with its verdict.
  if (setup == "strict") return 0;
  quitf(_ok, "done");
}
