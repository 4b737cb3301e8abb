// The message helpers as a program sees them: format_probe runs the operations named, in order,
// and prints what each gives; an ending prints the verdict line.
//
//   format_probe <operation>...
//
//   output            binds outputFile to standard input as the contestant output
//   length=<n>        prints the length of format("%s", n bytes), how many bytes it starts with
//                     that are theirs, and the rest
//   quitf=<n>         quitf(_wa, "%d%%", n)
//   quitftext=<text>  quitf(_wa, "%s", text): a finished text with percent signs
//   quitfzero         quitf(_wa, "a%cb", 0): a zero byte in the formatted text
//   ensuretrue        ensuref(true, ...) with an argument that formatting would crash on
//   ensurefalse=<t>   ensuref(false, "value %d is %s", 7, t)
//   failwith=<text>   failWith(text)
//   setname=<text>    setName("%s #%d", text, 2), then prints checkerName
//   starttest=<n>     startTest(n)
//   print=<text>      prints the text and a line feed
#include <korvane>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void run(const std::string& operation) {
  const std::size_t equals = operation.find('=');
  const std::string op = operation.substr(0, equals);
  const std::string arg = equals == std::string::npos ? "" : operation.substr(equals + 1);
  if (op == "output") {
    outputFile.init(stdin, _output);
  } else if (op == "length") {
    const std::string text(std::strtoul(arg.c_str(), nullptr, 10), 'k');
    const std::string formatted = format("%s", text.c_str());
    const std::size_t kept = formatted.find_first_not_of('k');
    const std::size_t theirs = kept == std::string::npos ? formatted.size() : kept;
    std::printf("length=%zu kept=%zu rest=%s\n", formatted.size(), theirs,
                formatted.c_str() + theirs);
  } else if (op == "quitf") {
    quitf(_wa, "%d%%", std::atoi(arg.c_str()));
  } else if (op == "quitftext") {
    quitf(_wa, "%s", arg.c_str());
  } else if (op == "quitfzero") {
    quitf(_wa, "a%cb", 0);
  } else if (op == "ensuretrue") {
    // An address that no string lives at: formatting it would crash the program.
    ensuref(true, "%s", reinterpret_cast<const char*>(std::uintptr_t{16}));
    std::printf("ensuref returned\n");
  } else if (op == "ensurefalse") {
    ensuref(false, "value %d is %s", 7, arg.c_str());
    std::printf("ensuref returned\n");
  } else if (op == "failwith") {
    failWith(arg);
  } else if (op == "setname") {
    setName("%s #%d", arg.c_str(), 2);
    std::printf("name=%s\n", checkerName.c_str());
  } else if (op == "starttest") {
    startTest(std::atoi(arg.c_str()));
  } else if (op == "print") {
    std::printf("%s\n", arg.c_str());
  } else {
    std::fprintf(stderr, "unknown operation %s\n", operation.c_str());
    std::exit(100);
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  for (int i = 1; i < argc; ++i) run(argv[i]);
}
