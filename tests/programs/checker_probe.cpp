// Checker registration as a program sees it: registers with the strings given, then prints what
// registration recorded and bound.
//
//   checker_probe variadic <count> <string>...   registerChecker(count, strings...)
//   checker_probe command <argument>...          registerCheckerCmd with a null program name
//
// The variadic form passes exactly count strings (0 to 6); missing ones are empty.
#include <korvane>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

void printStream(const char* label, const InStream& stream) {
  std::printf("%s=%s,%d,%d,%d,%d\n", label, stream.name.c_str(), static_cast<int>(stream.mode),
              stream.opened ? 1 : 0, stream.strict ? 1 : 0, stream.file != nullptr ? 1 : 0);
}

void registerVariadic(int count, const std::vector<const char*>& s) {
  switch (count) {
    case 0:
      return registerChecker(0);
    case 1:
      return registerChecker(1, s[0]);
    case 2:
      return registerChecker(2, s[0], s[1]);
    case 3:
      return registerChecker(3, s[0], s[1], s[2]);
    case 4:
      return registerChecker(4, s[0], s[1], s[2], s[3]);
    case 5:
      return registerChecker(5, s[0], s[1], s[2], s[3], s[4]);
    default:
      return registerChecker(6, s[0], s[1], s[2], s[3], s[4], s[5]);
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc >= 3 && std::strcmp(argv[1], "variadic") == 0) {
    std::vector<const char*> strings(6, "");
    for (int i = 3; i < argc && i < 9; ++i) strings[static_cast<std::size_t>(i - 3)] = argv[i];
    registerVariadic(std::atoi(argv[2]), strings);
  } else if (argc >= 2 && std::strcmp(argv[1], "command") == 0) {
    std::vector<char*> arguments(argv + 1, argv + argc);
    arguments[0] = nullptr;
    registerCheckerCmd(static_cast<int>(arguments.size()), arguments.data());
  } else {
    std::fprintf(stderr, "usage: checker_probe variadic <count> <string>... | command <arg>...\n");
    return 100;
  }
  std::printf("report=%s appes=%d\n", resultFileName.c_str(), appesMode ? 1 : 0);
  printStream("input", inputFile);
  printStream("output", outputFile);
  printStream("answer", answerFile);
}
