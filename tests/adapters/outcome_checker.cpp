// A checker that ends as its test input tells it, to show how the adapters of other judging
// systems read every ending. The input file holds one line, a command and a message:
//
//   ok|wa|pe|fail <message>   that verdict with the message (ok with output left becomes extra)
//   pc <n> <message>          _pc(n)
//   abort                     std::abort()
//   kill                      raise(SIGKILL)
//   return                    returns from main without a verdict
//   exit <n>                  exitWithCode(n): no verdict, no report
//   garble                    writes a report that is no verdict, then exits with 0
//   lie                       writes an accepted report, then exits with 1
//
//   outcome_checker <input-file> <output-file> <answer-file> [<report-file> [-appes]]
#include <korvane>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void writeReport(const char* text) {
  std::FILE* report = std::fopen(resultFileName.c_str(), "w");
  if (report == nullptr) exitWithCode(3);
  std::fputs(text, report);
  std::fclose(report);
}

std::string restOfLine() {
  std::string line = inputFile.readLine();
  if (!line.empty() && line[0] == ' ') line.erase(0, 1);
  return line;
}

}  // namespace

int main(int argc, char* argv[]) {
  registerCheckerCmd(argc, argv);
  const std::string command = inputFile.readToken();
  if (command == "ok") quit(_ok, restOfLine());
  if (command == "wa") quit(_wa, restOfLine());
  if (command == "pe") quit(_pe, restOfLine());
  if (command == "fail") quit(_fail, restOfLine());
  if (command == "pc") {
    const int points = inputFile.readInt();
    quit(_pc(points), restOfLine());
  }
  if (command == "abort") std::abort();
  if (command == "kill") std::raise(SIGKILL);
  if (command == "exit") exitWithCode(inputFile.readInt());
  if (command == "garble") {
    writeReport("<result outcome = \"accepted\">not from the library</result>\n");
    exitWithCode(0);
  }
  if (command == "lie") {
    writeReport(
        "<?xml version=\"1.0\" encoding=\"windows-1251\"?><result outcome = \"accepted\">"
        "fine</result>\n");
    exitWithCode(1);
  }
  if (command != "return") quitf(_fail, "unknown command \"%s\"", command.c_str());
  return 0;
}
