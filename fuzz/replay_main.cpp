// Runs a fuzz target over the files named on the command line, its seed corpus, so that every
// build exercises the targets without libFuzzer. A broken property aborts the run.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char* argv[]) {
  int replayed = 0;
  for (int i = 1; i < argc; ++i) {
    std::FILE* const file = std::fopen(argv[i], "rb");
    if (file == nullptr) {
      std::fprintf(stderr, "cannot open %s\n", argv[i]);
      return 1;
    }
    const std::string input = korvane::fuzzing::readAll(file);
    std::fclose(file);
    std::fprintf(stderr, "%s\n", argv[i]);
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
    ++replayed;
  }
  std::remove(korvane::fuzzing::reportPath().c_str());
  std::printf("replayed %d inputs\n", replayed);
  return replayed > 0 ? 0 : 1;
}
