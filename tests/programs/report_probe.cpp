// Ends through quit with a report file named, so that a case table can check the report's bytes
// and the console beside it.
//
//   report_probe <report-file> plain|xml <outcome> <message>
//
// The contestant output is standard input, so _ok turns into _extra when it holds more than
// blanks. The outcome is its number (8 is _pc(3)). The message is the argument itself, or with
// "@name" the bytes of the file name, or with "#bytes" every byte from 0 to 255 in order.
#include <korvane>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::string fileBytes(const char* name) {
  std::string bytes;
  std::FILE* const file = std::fopen(name, "rb");
  if (file == nullptr) return bytes;
  for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) bytes += static_cast<char>(c);
  std::fclose(file);
  return bytes;
}

std::string message(const char* argument) {
  if (argument[0] == '@') return fileBytes(argument + 1);
  if (std::strcmp(argument, "#bytes") == 0) {
    std::string bytes;
    for (int c = 0; c < 256; ++c) bytes += static_cast<char>(c);
    return bytes;
  }
  return argument;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: report_probe <report-file> plain|xml <outcome> <message>\n");
    return 100;
  }
  outputFile.init(stdin, _output);
  resultFileName = argv[1];
  appesMode = std::strcmp(argv[2], "xml") == 0;
  quit(static_cast<Outcome>(std::atoi(argv[3])), message(argv[4]));
}
