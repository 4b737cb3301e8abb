// The default output validation of the ICPC / Kattis problem package format: the team's output,
// on standard input, is compared token by token with the judge's answer.
//
//   default-output-validator <input> <answer> <feedback-dir> [flags] < output
//
// Flags, in any order and number (a later value replaces an earlier one):
//   case_sensitive                 letters must agree in case (otherwise ASCII case is ignored)
//   space_change_sensitive         the white space between tokens must agree byte for byte
//   float_absolute_tolerance e     an answer token that is a real matches an output real within
//   float_relative_tolerance e     e absolutely, or within e times its own magnitude; either
//   float_tolerance e              tolerance passing is enough; float_tolerance sets both
// A tolerance e is a real (real_scan.h), blanks around it allowed; a negative one never passes,
// and with neither tolerance at least 0 no token is compared as a real.
//
// White space is the C locale's: space, tab, line feed, vertical tab, form feed and carriage
// return. A token is a run of other bytes; only its bytes before its first zero byte, if any,
// take part in a comparison, as with the C strings of the format's own validator. An answer token
// that is a real (while a tolerance is set) needs an output token that is a real within the
// tolerance; any other token is compared as bytes. The output must end when the answer does,
// white space aside (in space_change_sensitive mode, exactly where it does).
//
// Exit code 42: accepted; 43: wrong answer, with the reason in <feedback-dir>/judgemessage.txt;
// 1: judge error (a wrong command line, an unreadable input or answer, an unwritable feedback
// folder), with the reason on standard error and, once the feedback folder is open, in
// judgemessage.txt too. The messages are listed in the README.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "korvane_judge.h"
#include "real_scan.h"

namespace {

constexpr int kJudgeError = 1;

constexpr bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::FILE* judgeMessage = nullptr;

[[noreturn]] void judgeError(const std::string& message) {
  std::fprintf(stderr, "%s\n", message.c_str());
  if (judgeMessage != nullptr) {
    std::fprintf(judgeMessage, "judge error: %s\n", message.c_str());
    std::fclose(judgeMessage);
  }
  std::exit(kJudgeError);
}

// Reads a file in blocks; a token lying wholly in the block is returned as a view into it.
class Reader {
 public:
  explicit Reader(std::FILE* file) : file_(file), buffer_(kBlock + 1) {}

  // The next byte as 0..255, or -1 at the end.
  int peek() {
    if (cur_ == end_ && !refill()) return -1;
    return static_cast<unsigned char>(*cur_);
  }
  int get() {
    const int c = peek();
    if (c >= 0) ++cur_;
    return c;
  }
  // Skips white space; returns the number of line feeds in it.
  long long skipSpace() {
    long long lineFeeds = 0;
    do {
      while (cur_ != end_ && isSpace(*cur_)) lineFeeds += *cur_++ == '\n';
    } while (cur_ == end_ && refill());
    return lineFeeds;
  }
  // The token that starts here; empty at the end of the file. It stays valid until the next read.
  // The byte after it is white space or a zero byte, never part of a number.
  std::string_view token() {
    if (cur_ == end_ && !refill()) return {};
    char* start = cur_;
    while (cur_ != end_ && !isSpace(*cur_)) ++cur_;
    if (cur_ != end_) return {start, static_cast<std::size_t>(cur_ - start)};
    spill_.assign(start, cur_);
    while (refill()) {
      start = cur_;
      while (cur_ != end_ && !isSpace(*cur_)) ++cur_;
      spill_.append(start, cur_);
      if (cur_ != end_) break;
    }
    return spill_;
  }
  bool empty() const { return bytesRead_ == 0; }

 private:
  static constexpr std::size_t kBlock = std::size_t{1} << 20;

  bool refill() {
    if (ended_) return false;
    const std::size_t read = std::fread(buffer_.data(), 1, kBlock, file_);
    cur_ = end_ = buffer_.data();
    if (read == 0) {
      ended_ = true;
      return false;
    }
    end_ += read;
    *end_ = '\0';
    bytesRead_ += read;
    return true;
  }

  std::FILE* file_;
  std::vector<char> buffer_;  // a block and a zero byte after it
  char* cur_ = nullptr;
  char* end_ = nullptr;
  bool ended_ = false;
  unsigned long long bytesRead_ = 0;
  std::string spill_;  // a token that crosses the end of a block
};

struct Options {
  bool caseSensitive = false;
  bool spaceChangeSensitive = false;
  double absoluteTolerance = -1;
  double relativeTolerance = -1;
  bool reals() const { return absoluteTolerance >= 0 || relativeTolerance >= 0; }
};

const char* const kUsage =
    "usage: default-output-validator <input> <answer> <feedback-dir> [case_sensitive] "
    "[space_change_sensitive] [float_absolute_tolerance <e>] [float_relative_tolerance <e>] "
    "[float_tolerance <e>] < output";

double toleranceValue(int argc, char* argv[], int i) {
  if (i + 1 >= argc) judgeError(std::string(argv[i]) + " needs a value\n" + kUsage);
  double value = 0;
  if (!korvane::icpc::scanRealArgument(argv[i + 1], value)) {
    judgeError(std::string(argv[i]) + ": \"" + argv[i + 1] + "\" is no real\n" + kUsage);
  }
  return value;
}

Options parseOptions(int argc, char* argv[]) {
  Options options;
  for (int i = 4; i < argc; ++i) {
    const std::string_view flag = argv[i];
    if (flag == "case_sensitive") {
      options.caseSensitive = true;
    } else if (flag == "space_change_sensitive") {
      options.spaceChangeSensitive = true;
    } else if (flag == "float_absolute_tolerance") {
      options.absoluteTolerance = toleranceValue(argc, argv, i++);
    } else if (flag == "float_relative_tolerance") {
      options.relativeTolerance = toleranceValue(argc, argv, i++);
    } else if (flag == "float_tolerance") {
      options.absoluteTolerance = options.relativeTolerance = toleranceValue(argc, argv, i++);
    } else {
      judgeError("unknown flag \"" + std::string(flag) + "\"\n" + kUsage);
    }
  }
  return options;
}

// A token as messages show it: whole up to 64 bytes, else its first 30, "..." and its last 31.
std::string shown(std::string_view token) {
  if (token.size() <= 64) return std::string(token);
  return std::string(token.substr(0, 30)) + "..." + std::string(token.substr(token.size() - 31));
}
std::string quoted(std::string_view token) { return "\"" + shown(token) + "\""; }

// A white-space byte, another byte, or the end (-1), as the space messages name it.
std::string byteName(int c) {
  switch (c) {
    case -1:
      return "the end of the output";
    case ' ':
      return "a space";
    case '\t':
      return "a tab";
    case '\n':
      return "a line feed";
    case '\v':
      return "a vertical tab";
    case '\f':
      return "a form feed";
    case '\r':
      return "a carriage return";
  }
  const char* const digits = "0123456789ABCDEF";
  return std::string("the byte 0x") + digits[c >> 4] + digits[c & 15];
}

// The bytes before the first zero byte: the part of a token that is compared.
std::string_view compared(std::string_view token) {
  return token.substr(0, std::min(token.find('\0'), token.size()));
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (korvane::icpc::lowerAscii(a[i]) != korvane::icpc::lowerAscii(b[i])) return false;
  }
  return true;
}

class Comparison {
 public:
  Comparison(const Options& options, Reader& answer, Reader& output)
      : options_(options), answer_(answer), output_(output) {}

  [[noreturn]] void run() {
    for (token_ = 1;; ++token_) {
      matchSpace();
      const std::string_view expected = answer_.token();
      if (expected.empty()) break;
      const std::string_view found = output_.token();
      if (found.empty()) {
        wrong(at() + "expected " + quoted(expected) + ", found the end of the output" +
              (token_ > 1        ? ""
               : output_.empty() ? " (the output is empty)"
                                 : " (the output holds only white space)"));
      }
      compare(expected, found);
    }
    outputLine_ += output_.skipSpace();
    const std::string_view extra = output_.token();
    if (!extra.empty()) wrong(at() + "expected the end of the output, found " + quoted(extra));
    const long long tokens = token_ - 1;
    std::fprintf(judgeMessage, "accepted, %lld token%s\n", tokens, tokens == 1 ? "" : "s");
    std::fclose(judgeMessage);
    std::exit(korvane_judge::kFormatAccepted);
  }

 private:
  std::string lines() const {
    return "output line " + std::to_string(outputLine_) + ", answer line " +
           std::to_string(answerLine_);
  }
  std::string at() const { return lines() + ", token " + std::to_string(token_) + ": "; }

  [[noreturn]] void wrong(const std::string& message) {
    std::fwrite(message.data(), 1, message.size(), judgeMessage);
    std::fputc('\n', judgeMessage);
    std::fclose(judgeMessage);
    std::exit(korvane_judge::kFormatRejected);
  }

  // The white space before the next answer token; in space_change_sensitive mode the output must
  // hold the same bytes and no more.
  void matchSpace() {
    if (!options_.spaceChangeSensitive) {
      answerLine_ += answer_.skipSpace();
      outputLine_ += output_.skipSpace();
      return;
    }
    while (isSpace(static_cast<char>(answer_.peek()))) {
      const int expected = answer_.get();
      const int found = output_.get();
      if (found != expected) {
        wrong(lines() + ": expected " + byteName(expected) + ", found " + byteName(found));
      }
      if (expected == '\n') ++answerLine_, ++outputLine_;
    }
    const int next = output_.peek();
    if (next >= 0 && isSpace(static_cast<char>(next))) {
      const bool answerEnded = answer_.peek() < 0;
      wrong(lines() + ": expected " + (answerEnded ? "the end of the output" : "no white space") +
            ", found " + byteName(next));
    }
  }

  void compare(std::string_view expectedToken, std::string_view foundToken) {
    const std::string_view expected = compared(expectedToken);
    const std::string_view found = compared(foundToken);
    double expectedValue = 0;
    double foundValue = 0;
    if (options_.reals() && korvane::icpc::scanReal(expected, expectedValue)) {
      if (!korvane::icpc::scanReal(found, foundValue)) {
        wrong(at() + "expected the real " + shown(expectedToken) + ", found " + quoted(foundToken));
      }
      const double difference = std::fabs(expectedValue - foundValue);
      if (difference <= options_.absoluteTolerance ||
          difference <= options_.relativeTolerance * std::fabs(expectedValue)) {
        return;
      }
      wrong(at() + "expected " + shown(expectedToken) + ", found " + shown(foundToken) + ", " +
            errors(expectedValue, difference));
    }
    const bool equal =
        options_.caseSensitive ? expected == found : equalIgnoringCase(expected, found);
    if (!equal) wrong(at() + "expected " + quoted(expectedToken) + ", found " + quoted(foundToken));
  }

  // "absolute error 0.1 (tolerance 1e-06), relative error 0.05 (tolerance none)"
  std::string errors(double expected, double difference) const {
    auto tolerance = [](double value) {
      char text[32];
      if (value < 0) return std::string("none");
      std::snprintf(text, sizeof text, "%g", value);
      return std::string(text);
    };
    char text[160];
    if (expected == 0) {
      std::snprintf(text, sizeof text,
                    "absolute error %g (tolerance %s), relative error undefined (tolerance %s)",
                    difference, tolerance(options_.absoluteTolerance).c_str(),
                    tolerance(options_.relativeTolerance).c_str());
    } else {
      std::snprintf(
          text, sizeof text, "absolute error %g (tolerance %s), relative error %g (tolerance %s)",
          difference, tolerance(options_.absoluteTolerance).c_str(),
          difference / std::fabs(expected), tolerance(options_.relativeTolerance).c_str());
    }
    return text;
  }

  const Options& options_;
  Reader& answer_;
  Reader& output_;
  long long token_ = 1;
  long long answerLine_ = 1;
  long long outputLine_ = 1;
};

std::FILE* openForReading(const char* name, const char* role) {
  std::FILE* file = std::fopen(name, "rb");
  if (file == nullptr) judgeError(std::string("cannot open the ") + role + " \"" + name + "\"");
  return file;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 4) judgeError(kUsage);
  const std::string messagePath = std::string(argv[3]) + "/judgemessage.txt";
  judgeMessage = std::fopen(messagePath.c_str(), "w");
  if (judgeMessage == nullptr) judgeError("cannot write \"" + messagePath + "\"");
  const Options options = parseOptions(argc, argv);
  std::fclose(openForReading(argv[1], "input"));
  Reader answer(openForReading(argv[2], "answer"));
#ifdef _WIN32
  _setmode(_fileno(stdin), _O_BINARY);
#endif
  Reader output(stdin);
  Comparison(options, answer, output).run();
}
