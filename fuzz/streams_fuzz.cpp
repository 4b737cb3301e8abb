// The stream readers over arbitrary bytes. The input chooses the stream's rules, its role, the
// size of the blocks it reads and a sequence of reader operations; the rest is the stream's
// bytes; the setup's top bit puts the stream under the LF convention. Every run must end
// normally or through quit, and the same operations must give the same results, and the same
// ending with the same position line, when the stream reads in blocks larger than the whole
// input.
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz_support.h"
#include "streams/block_size.h"
#include "streams/position.h"

namespace {

using korvane::fuzzing::Bytes;

// The position line of the failing reader, which every ending of a reader must give the same at
// every block size.
std::string positionLine;
void keepPositionLine(const std::string& line) { positionLine = line; }

constexpr std::size_t kBlockSizes[] = {1, 2, 3, 4, 5, 7, 8, 16, 17, 64, 4096};
constexpr int kOperations = 32;

std::string bitsOf(double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return std::to_string(bits);
}

struct Plan {
  bool strict;
  bool lineFeeds;  // the LF convention
  StreamMode mode;
  std::string operations;  // one byte an operation, with an argument byte after some
  std::string bytes;
};

// Runs the plan and writes down what each operation gave, then how the run ended.
std::string run(const Plan& plan, std::size_t blockSize) {
  korvane::detail::streamBlockSize = blockSize;
  std::FILE* const file = korvane::fuzzing::openBytes(plan.bytes);
  InStream s;
  s.init(file, plan.mode);
  s.strict = plan.strict;
  korvane::detail::setLineFeeds(s, plan.lineFeeds);
  std::string log;
  positionLine.clear();
  const auto ending = korvane::fuzzing::runToEnding([&] {
    Bytes ops(reinterpret_cast<const std::uint8_t*>(plan.operations.data()),
              plan.operations.size());
    while (ops.size() > 0) {
      const unsigned operation = ops.below(35);
      log += std::to_string(operation) + ':';
      switch (operation) {
        case 0:
          log += std::to_string(s.curChar());
          break;
        case 1:
          log += std::to_string(s.nextChar());
          break;
        case 2:
          log += std::to_string(s.readChar());
          break;
        case 3:
          s.skipChar();
          break;
        case 4:
          s.unreadChar(static_cast<char>(ops.take()));
          break;
        case 5:
          s.skipBlanks();
          break;
        case 6:
          log += std::to_string(s.eof());
          break;
        case 7:
          log += std::to_string(s.seekEof());
          break;
        case 8:
          log += std::to_string(s.eoln());
          break;
        case 9:
          log += std::to_string(s.seekEoln());
          break;
        case 10:
          log += s.readToken();
          break;
        case 11:
          log += s.readLine();
          break;
        case 12:
          s.nextLine();
          break;
        case 13:
          s.readChar(static_cast<char>(ops.take()));
          break;
        case 14:
          s.readSpace();
          break;
        case 15:
          s.readEoln();
          break;
        case 16:
          s.readEof();
          break;
        case 17:
          log += std::to_string(s.readLong());
          break;
        case 18:
          log += std::to_string(s.readInt());
          break;
        case 19:
          log += bitsOf(s.readDouble());
          break;
        case 20: {
          const int bound = static_cast<signed char>(ops.take());
          log += std::to_string(s.readInt(-bound, bound * bound, ops.take() % 2 ? "n" : ""));
          break;
        }
        case 21: {
          const long long bound = static_cast<signed char>(ops.take());
          log += std::to_string(s.readLong(bound * 1000000007LL, 1LL << 62, "k"));
          break;
        }
        case 22:
          log += bitsOf(s.readDouble(-1.5, static_cast<signed char>(ops.take()), ""));
          break;
        case 23:
          log += s.readToken("[a-z0-9]{1,5}|-?[0-9]+", ops.take() % 2 ? "t" : "");
          break;
        case 24:
          log += s.readLine("[ -~]{0,20}", "");
          break;
        case 25:
          log += std::to_string(s.readInteger());
          break;
        case 26:
          log += bitsOf(s.readReal());
          break;
        case 28: {
          const int bound = static_cast<signed char>(ops.take());
          for (const int value : s.readInts(ops.take() % 5, -bound, bound * bound, "a"))
            log += std::to_string(value) + ',';
          break;
        }
        case 29:
          for (const long long value : s.readLongs(ops.take() % 5, -(1LL << 40), 1LL << 62, ""))
            log += std::to_string(value) + ',';
          break;
        case 30:
          for (const double value : s.readDoubles(ops.take() % 5, -1.5, 1e6, "d"))
            log += bitsOf(value) + ',';
          break;
        case 31:
          for (const std::string& token : s.readTokens(ops.take() % 5, "[a-z0-9]{1,3}", "w"))
            log += token + ',';
          break;
        case 32: {
          const int decimals = ops.take() % 4;
          log += bitsOf(s.readFixed(decimals, decimals + ops.take() % 3, -100, 1e9, "f"));
          break;
        }
        case 33:
          s.failHere("checked here");
        case 34:
          // One-class patterns, checked by their ranges a word at a time.
          log += s.readToken(ops.take() % 2 ? "[a-z]+" : "[a-zA-Z0-9_]{2,40}", "w");
          break;
        default:
          log += s.readWord();
          break;
      }
      log += '\n';
    }
  });
  if (ending) {
    log += "ended " + std::to_string(ending->exitCode) + ' ' + ending->message + "\nat " +
           positionLine;
  }
  std::fclose(file);
  return log;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  korvane::detail::positionLineSink = keepPositionLine;
  Bytes input(data, size);
  const unsigned setup = input.take();
  Plan plan;
  plan.strict = setup & 1;
  plan.lineFeeds = (setup & 0x80) != 0;
  plan.mode = (setup & 2) ? _output : _answer;
  const std::size_t blockSize = kBlockSizes[((setup >> 2) & 0x1f) % std::size(kBlockSizes)];
  const unsigned count = input.below(kOperations + 1);
  for (unsigned i = 0; i < count && input.size() > 0; ++i) {
    plan.operations += static_cast<char>(input.take());
    plan.operations += static_cast<char>(input.take());
  }
  plan.bytes = input.rest();

  const std::string edges = run(plan, blockSize);
  const std::string whole = run(plan, plan.bytes.size() + 64);
  if (edges != whole) {
    korvane::fuzzing::violated("the block size changed what the readers gave",
                               "block " + std::to_string(blockSize) + ":\n" + edges +
                                   "\nwhole input in one block:\n" + whole);
  }
  return 0;
}
