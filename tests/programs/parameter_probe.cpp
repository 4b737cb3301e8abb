// Registers as a validator or a generator with the arguments given, then runs the operations
// named and prints each result on a line of its own, so that a case table can check parameters,
// the seed and the constraints file byte for byte.
//
//   parameter_probe <kind> <operations> [<argument>...]
//
// Kinds: validation (registerValidation(argc, argv)), validation-lf (the same with _lf), gen
// (registerGen(argc, argv)). The arguments after the operations are the program's arguments.
// Operations, separated by ";":
//   int=<name>[,<default>] long=... double=... string=... has=<name> seed
//   readint=<min>,<max>,<name> readlong=... readdouble=... readints=<n>,<min>,<max>,<name>
//   readfixed=<least decimals>,<most decimals>,<min>,<max>,<name> space eoln eof
//   output (outputFile bound to the file output.txt in the _output role)
//   quit=<outcome> (quitf(outcome, "ended"))
#include <korvane>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1) {
    parts.push_back(text.substr(start, at - start));
  }
  parts.push_back(text.substr(start));
  return parts;
}

void print(const std::string& operation, const std::string& value) {
  std::printf("%s=%s\n", operation.c_str(), value.c_str());
}

void run(const std::string& operation) {
  const std::size_t equals = operation.find('=');
  const std::string op = operation.substr(0, equals);
  const std::vector<std::string> args =
      split(equals == std::string::npos ? "" : operation.substr(equals + 1), ',');
  const std::string& name = args[0];
  const bool withDefault = args.size() > 1;
  if (op == "int") {
    const int value =
        withDefault ? intParameter(name, std::atoi(args[1].c_str())) : intParameter(name);
    return print(op, std::to_string(value));
  }
  if (op == "long") {
    const long long value =
        withDefault ? longParameter(name, std::atoll(args[1].c_str())) : longParameter(name);
    return print(op, std::to_string(value));
  }
  if (op == "double") {
    const double value =
        withDefault ? doubleParameter(name, std::atof(args[1].c_str())) : doubleParameter(name);
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return print(op, text);
  }
  if (op == "string")
    return print(op, withDefault ? stringParameter(name, args[1]) : stringParameter(name));
  if (op == "has") return print(op, hasParameter(name) ? "1" : "0");
  if (op == "seed") return print(op, std::to_string(rnd.seed));
  if (op == "readint") {
    inputFile.readInt(std::atoi(args[0].c_str()), std::atoi(args[1].c_str()), args[2]);
    return;
  }
  if (op == "readlong") {
    inputFile.readLong(std::atoll(args[0].c_str()), std::atoll(args[1].c_str()), args[2]);
    return;
  }
  if (op == "readdouble") {
    inputFile.readDouble(std::atof(args[0].c_str()), std::atof(args[1].c_str()), args[2]);
    return;
  }
  if (op == "readints") {
    inputFile.readInts(std::atoi(args[0].c_str()), std::atoi(args[1].c_str()),
                       std::atoi(args[2].c_str()), args[3]);
    return;
  }
  if (op == "readfixed") {
    inputFile.readFixed(std::atoi(args[0].c_str()), std::atoi(args[1].c_str()),
                        std::atof(args[2].c_str()), std::atof(args[3].c_str()), args[4]);
    return;
  }
  if (op == "space") return static_cast<void>(inputFile.readSpace());
  if (op == "eoln") return inputFile.readEoln();
  if (op == "eof") return inputFile.readEof();
  if (op == "output") return outputFile.init("output.txt", _output);
  if (op == "quit") quitf(static_cast<Outcome>(std::atoi(args[0].c_str())), "ended");
  std::fprintf(stderr, "unknown operation %s\n", operation.c_str());
  std::exit(100);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: parameter_probe <kind> <operations> [<argument>...]\n");
    return 100;
  }
  const std::string kind = argv[1];
  const std::string operations = argv[2];
  std::vector<char*> arguments{argv[0]};
  for (int i = 3; i < argc; ++i) arguments.push_back(argv[i]);
  const int count = static_cast<int>(arguments.size());
  if (kind == "gen") {
    registerGen(count, arguments.data());
  } else {
    registerValidation(count, arguments.data(), kind == "validation-lf" ? _lf : _crlf);
  }
  if (!operations.empty()) {
    for (const std::string& operation : split(operations, ';')) run(operation);
  }
  return 0;
}
