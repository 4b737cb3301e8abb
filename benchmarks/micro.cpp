// Micro-benchmarks of the readers and of the pattern language, on fixed in-memory data written to
// a scratch file once.
#include <benchmark/benchmark.h>

#include <korvane>

#include <cstdio>
#include <string>

namespace {

// A scratch file holding the text, bound to a fresh stream for each benchmark run.
class ScratchStream {
 public:
  explicit ScratchStream(const std::string& text) {
    // Binary mode keeps each "\n" a single byte on platforms that would otherwise translate it.
    std::FILE* file = std::fopen(path_, "wb");
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
  }
  ~ScratchStream() { std::remove(path_); }
  // Called at the start of each run: the previous run has consumed the text, so the stream must be
  // bound to the file again.
  void open(InStream& stream, bool strict) {
    stream.init(path_, _output);
    stream.strict = strict;
  }

 private:
  // The name is fixed and relative to the working directory, so only one instance may exist there
  // at a time.
  const char* path_ = "korvane-micro.bin";
};

// Values stay within -1000000..1000000, the separator following each one, the last included: i = 0
// gives -1000000, i = 1 gives -992081. The product must fit an int, which holds for counts up to
// about 271,000.
std::string numbers(int count, const char* separator) {
  std::string text;
  for (int i = 0; i < count; ++i)
    text += std::to_string((i * 7919) % 2000001 - 1000000) + separator;
  return text;
}

constexpr int kValues = 100000;

// Reads kValues values from the text with read(stream) in each run and sums them, so that no
// read can be optimised away.
template <typename Read>
void sumEach(benchmark::State& state, const std::string& text, bool strict, Read read) {
  ScratchStream scratch(text);
  InStream stream;
  for (auto _ : state) {
    // Opening lies inside the timed loop, so its cost is spread over the kValues reads.
    scratch.open(stream, strict);
    double sum = 0;
    for (int i = 0; i < kValues; ++i) sum += read(stream);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kValues);
}

void StrictReadInt(benchmark::State& state) {
  sumEach(state, numbers(kValues, " "), true, [](InStream& stream) {
    // The bounds are exactly those of numbers(); readSpace then takes the single separator.
    const int value = stream.readInt(-1000000, 1000000, "a_i");
    stream.readSpace();
    return value;
  });
}
BENCHMARK(StrictReadInt);

void LenientReadInt(benchmark::State& state) {
  sumEach(state, numbers(kValues, " \t\n"), false,
          [](InStream& stream) { return stream.readInt(); });
}
BENCHMARK(LenientReadInt);

void LenientReadDouble(benchmark::State& state) {
  std::string text;
  for (int i = 0; i < kValues; ++i) text += std::to_string(i % 1000) + ".456789\n";
  sumEach(state, text, false, [](InStream& stream) { return stream.readDouble(); });
}
BENCHMARK(LenientReadDouble);

void ReadToken(benchmark::State& state) {
  std::string text;
  // Token i has 1 + i % 10 equal letters, so i = 12 gives "mmm"; each fits [a-z]{1,10}, and both
  // variants read the same tokens.
  for (int i = 0; i < 100000; ++i)
    text += std::string(1 + i % 10, static_cast<char>('a' + i % 26)) + "\n";
  ScratchStream scratch(text);
  InStream stream;
  const bool withPattern = state.range(0) != 0;
  for (auto _ : state) {
    scratch.open(stream, false);
    std::size_t length = 0;
    for (int i = 0; i < 100000; ++i) {
      length += (withPattern ? stream.readToken("[a-z]{1,10}") : stream.readToken()).size();
    }
    benchmark::DoNotOptimize(length);
  }
  state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(ReadToken)->Arg(0)->Arg(1);

void PatternParse(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(pattern("[a-z]{1,10}|[0-9]+(x|y)"));
}
BENCHMARK(PatternParse);

void PatternMatch(benchmark::State& state) {
  const pattern p("[a-z]{1,10}|[0-9]+(x|y)");
  // The first text fits the left alternative, the second the right one, and "123z" neither; an
  // iteration's time covers all three.
  const std::string texts[] = {"abcdefgh", "12345x", "123z"};
  for (auto _ : state) {
    for (const std::string& text : texts) benchmark::DoNotOptimize(p.matches(text));
  }
}
BENCHMARK(PatternMatch);

void PatternGenerate(benchmark::State& state) {
  const pattern p("[a-z]{1,10}[0-9]{3}(x|y)");
  random_t random;
  for (auto _ : state) benchmark::DoNotOptimize(p.next(random));
}
BENCHMARK(PatternGenerate);

// Passes the pattern as text on each call, where PatternGenerate reuses one built before the loop.
void PatternGenerateByText(benchmark::State& state) {
  random_t random;
  for (auto _ : state) {
    benchmark::DoNotOptimize(pattern::next("[a-z]{1,10}[0-9]{3}(x|y)", random));
  }
}
BENCHMARK(PatternGenerateByText);

}  // namespace

BENCHMARK_MAIN();
