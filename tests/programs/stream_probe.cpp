// Runs reader operations named on the command line against one stream and prints each result on
// a line of its own, so that a case table can check values, positions and endings byte for byte.
//
//   stream_probe [--block=<bytes>] <setup> <operation>...
//
// --block reads the stream in blocks of that many bytes, so that tokens and line ends cross the
// edges of the buffer.
// Setups bind the stream under test:
//   strict        registerValidation(): inputFile on standard input, strict
//   lf            registerValidation(argc, argv, _lf): the same under the LF convention
//   lenient       inputFile on standard input, lenient (failures end as _fail naming "stdin")
//   output        outputFile on standard input, lenient (failures keep their outcome)
//   missing:<role> a stream of that role (input, output, answer) on a file that does not exist
//   unbound       answerFile, never opened
// Operations (characters given as decimal codes, so that any byte can be named):
//   cur next read skip blanks eof seekeof eoln seekeoln token word line nextline space readeoln
//   readeof int long double rest
//   unread=<code> char=<code> int=<min>,<max>[,<name>] long=... double=...
//   reset fields quit=<outcome>,<message> (on the stream) globalquit=<outcome>,<message>
//   ints=<n>,<min>,<max>[,<name>] longs=... doubles=... tokens=<n>,<name>,<pattern>
//   ints-into=<n>,<min>,<max>[,<name>] longs-into=... doubles-into=... (into one kept vector)
//   fixed=<least decimals>,<most decimals>,<min>,<max>[,<name>] here=<message>
#include <korvane>

#include "streams/block_size.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

namespace {

InStream* stream = nullptr;

void print(const char* operation, const std::string& value) {
  std::printf("%s=", operation);
  std::fwrite(value.data(), 1, value.size(), stdout);
  std::printf("\n");
}

void print(const char* operation, long long value) { std::printf("%s=%lld\n", operation, value); }

void setUp(const std::string& setup) {
  if (setup == "strict") {
    registerValidation();
    stream = &inputFile;
  } else if (setup == "lf") {
    char program[] = "stream_probe";
    char* arguments[] = {program, nullptr};
    registerValidation(1, arguments, _lf);
    stream = &inputFile;
  } else if (setup == "lenient") {
    inputFile.init(stdin, _input);
    stream = &inputFile;
  } else if (setup == "output") {
    outputFile.init(stdin, _output);
    stream = &outputFile;
  } else if (setup.rfind("missing:", 0) == 0) {
    const std::string role = setup.substr(8);
    stream = role == "output" ? &outputFile : role == "answer" ? &answerFile : &inputFile;
    const StreamMode mode = role == "output" ? _output : role == "answer" ? _answer : _input;
    stream->init("no-such-file.txt", mode);
  } else if (setup == "unbound") {
    stream = &answerFile;
  } else {
    std::fprintf(stderr, "unknown setup %s\n", setup.c_str());
    std::exit(100);
  }
}

// "min,max[,name]" of a range read.
template <typename Value>
void parseRange(const std::string& text, Value (*convert)(const char*), Value& min, Value& max,
                std::string& name) {
  const std::size_t first = text.find(',');
  const std::size_t second = text.find(',', first + 1);
  min = convert(text.substr(0, first).c_str());
  max = convert(text.substr(first + 1, second - first - 1).c_str());
  name = second == std::string::npos ? "" : text.substr(second + 1);
}

long long toLong(const char* text) { return std::strtoll(text, nullptr, 10); }
double toDouble(const char* text) { return std::strtod(text, nullptr); }

// The fields of "a,b,c": at most `count` of them, the last taking the rest.
std::vector<std::string> fields(const std::string& text, std::size_t count) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (parts.size() + 1 < count) {
    const std::size_t comma = text.find(',', start);
    if (comma == std::string::npos) break;
    parts.push_back(text.substr(start, comma - start));
    start = comma + 1;
  }
  parts.push_back(text.substr(start));
  return parts;
}

template <typename Value>
void printAll(const char* operation, const std::vector<Value>& values) {
  std::string text;
  for (const Value& value : values) {
    if (!text.empty()) text += ',';
    if constexpr (std::is_same_v<Value, std::string>) {
      text += value;
    } else if constexpr (std::is_same_v<Value, double>) {
      char number[40];
      std::snprintf(number, sizeof number, "%.17g", value);
      text += number;
    } else {
      text += std::to_string(value);
    }
  }
  print(operation, text);
}

// A vector read into a vector kept across the operations: its elements, then whether the read
// kept the vector's storage (it had room for n).
template <typename Value, typename Convert>
void readInto(const char* operation, const std::vector<std::string>& f, Convert convert,
              void (InStream::*read)(int, Value, Value, std::vector<Value>&, std::string_view)) {
  static std::vector<Value> values;
  const int n = std::atoi(f[0].c_str());
  const Value* const storage = values.data();
  const bool room = values.capacity() >= static_cast<std::size_t>(n) && n > 0;
  (stream->*read)(n, convert(f[1].c_str()), convert(f[2].c_str()), values,
                  f.size() > 3 ? f[3] : "");
  printAll(operation, values);
  print("reused", room && values.data() == storage);
}

// ints, longs, doubles, tokens and fixed, and the reads into a kept vector.
bool runVectorOrFixed(InStream& s, const std::string& op, const std::string& arg) {
  if (op == "ints-into") {
    readInto<int>(
        "ints-into", fields(arg, 4), [](const char* t) { return std::atoi(t); },
        &InStream::readInts);
    return true;
  }
  if (op == "longs-into") {
    readInto<long long>("longs-into", fields(arg, 4), toLong, &InStream::readLongs);
    return true;
  }
  if (op == "doubles-into") {
    readInto<double>("doubles-into", fields(arg, 4), toDouble, &InStream::readDoubles);
    return true;
  }
  if (op == "ints" || op == "longs" || op == "doubles") {
    const std::vector<std::string> f = fields(arg, 4);
    const int n = std::atoi(f[0].c_str());
    const std::string name = f.size() > 3 ? f[3] : "";
    if (op == "ints") {
      printAll("ints", s.readInts(n, std::atoi(f[1].c_str()), std::atoi(f[2].c_str()), name));
    } else if (op == "longs") {
      printAll("longs", s.readLongs(n, toLong(f[1].c_str()), toLong(f[2].c_str()), name));
    } else {
      printAll("doubles", s.readDoubles(n, toDouble(f[1].c_str()), toDouble(f[2].c_str()), name));
    }
    return true;
  }
  if (op == "tokens") {
    const std::vector<std::string> f = fields(arg, 3);
    printAll("tokens", s.readTokens(std::atoi(f[0].c_str()), f[2], f[1]));
    return true;
  }
  if (op == "fixed") {
    const std::vector<std::string> f = fields(arg, 5);
    const double value =
        s.readFixed(std::atoi(f[0].c_str()), std::atoi(f[1].c_str()), toDouble(f[2].c_str()),
                    toDouble(f[3].c_str()), f.size() > 4 ? f[4] : "");
    std::printf("fixed=%.17g\n", value);
    return true;
  }
  return false;
}

void run(const std::string& operation) {
  const std::size_t equals = operation.find('=');
  const std::string op = operation.substr(0, equals);
  const std::string arg = equals == std::string::npos ? "" : operation.substr(equals + 1);
  InStream& s = *stream;
  if (op == "cur") return print("cur", s.curChar());
  if (op == "next") return print("next", s.nextChar());
  if (op == "read") return print("read", s.readChar());
  if (op == "skip") return s.skipChar();
  if (op == "unread") return s.unreadChar(static_cast<char>(std::atoi(arg.c_str())));
  if (op == "blanks") return s.skipBlanks();
  if (op == "eof") return print("eof", s.eof());
  if (op == "seekeof") return print("seekeof", s.seekEof());
  if (op == "eoln") return print("eoln", s.eoln());
  if (op == "seekeoln") return print("seekeoln", s.seekEoln());
  if (op == "token") return print("token", s.readToken());
  if (op == "word") return print("word", s.readWord());
  if (op == "line") return print("line", s.readLine());
  if (op == "nextline") return s.nextLine();
  if (op == "char") return print("char", s.readChar(static_cast<char>(std::atoi(arg.c_str()))));
  if (op == "space") return print("space", s.readSpace());
  if (op == "readeoln") return s.readEoln();
  if (op == "readeof") return s.readEof();
  if (op == "reset") return s.reset();
  if (op == "fields") {
    std::printf("fields=%s,%d,%d,%d,%d,%d\n", s.name.c_str(), s.mode, s.opened, s.standardHandle,
                s.strict, s.file != nullptr);
    return;
  }
  if (op == "rest") {
    std::string codes;
    for (int c = s.nextChar(); c != -1; c = s.nextChar()) codes += std::to_string(c) + ",";
    return print("rest", codes);
  }
  if (op == "int" || op == "long") {
    if (arg.empty()) return print(op.c_str(), op == "int" ? s.readInt() : s.readLong());
    long long min, max;
    std::string name;
    parseRange(arg, toLong, min, max, name);
    if (op == "int") {
      return print("int", s.readInt(static_cast<int>(min), static_cast<int>(max), name));
    }
    return print("long", s.readLong(min, max, name));
  }
  if (op == "double") {
    double value;
    if (arg.empty()) {
      value = s.readDouble();
    } else {
      double min, max;
      std::string name;
      parseRange(arg, toDouble, min, max, name);
      value = s.readDouble(min, max, name);
    }
    std::printf("double=%.17g\n", value);
    return;
  }
  if (runVectorOrFixed(s, op, arg)) return;
  if (op == "here") s.failHere(arg);
  if (op == "quit" || op == "globalquit") {
    const std::size_t comma = arg.find(',');
    const auto outcome = static_cast<Outcome>(std::atoi(arg.substr(0, comma).c_str()));
    if (op == "quit") s.quit(outcome, arg.substr(comma + 1));
    quit(outcome, arg.substr(comma + 1));
  }
  std::fprintf(stderr, "unknown operation %s\n", operation.c_str());
  std::exit(100);
}

}  // namespace

int main(int argc, char* argv[]) {
  int first = 1;
  if (argc > 1 && std::strncmp(argv[1], "--block=", 8) == 0) {
    korvane::detail::streamBlockSize = std::strtoul(argv[1] + 8, nullptr, 10);
    ++first;
  }
  if (argc <= first) {
    std::fprintf(stderr, "usage: stream_probe [--block=<bytes>] <setup> <operation>...\n");
    return 100;
  }
  setUp(argv[first]);
  for (int i = first + 1; i < argc; ++i) run(argv[i]);
  return 0;
}
