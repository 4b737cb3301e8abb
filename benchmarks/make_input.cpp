// Writes the benchmark inputs, the same bytes on every run:
//   make_input strict N      "N" CR LF, N integers in [-10^9, 10^9] separated by single spaces, CR
//   LF make_input percent N     N lines of four integers from 0 to 100 summing to 100, CR LF each
//   make_input lenient N     N integers separated by mixed spaces, tabs and line feeds
//   make_input doubles N     N reals such as 123.456789, one a line
//   make_input words N       N words of 1 to 10 lower-case letters, one a line
//   make_input long-words N  N words of 10^6 lower-case letters, one a line
//   make_input pairs N       "N" CR LF, then N lines of two integers in [1, 10^6], CR LF each
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// A fixed 64-bit generator (splitmix64), independent of the library under test.
std::uint64_t state = 0x9E3779B97F4A7C15u;
std::uint64_t next() {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15u);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
  return z ^ (z >> 31);
}
long long uniform(long long low, long long high) {
  return low + static_cast<long long>(next() % static_cast<std::uint64_t>(high - low + 1));
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr,
                 "usage: make_input strict|percent|lenient|doubles|words|long-words|pairs N\n");
    return 2;
  }
  const char* kind = argv[1];
  const long n = std::atol(argv[2]);
  std::FILE* out = stdout;
  if (std::strcmp(kind, "strict") == 0) {
    std::fprintf(out, "%ld\r\n", n);
    for (long i = 0; i < n; ++i) {
      std::fprintf(out, i + 1 < n ? "%lld " : "%lld", uniform(-1000000000, 1000000000));
    }
    std::fputs("\r\n", out);
  } else if (std::strcmp(kind, "percent") == 0) {
    for (long i = 0; i < n; ++i) {
      const long long a = uniform(0, 100), b = uniform(0, 100 - a), c = uniform(0, 100 - a - b);
      std::fprintf(out, "%lld %lld %lld %lld\r\n", a, b, c, 100 - a - b - c);
    }
  } else if (std::strcmp(kind, "lenient") == 0) {
    static const char* const separators[] = {" ", "\t", "\n", "  ", " \t", "\r\n"};
    for (long i = 0; i < n; ++i) {
      std::fprintf(out, "%lld%s", uniform(-1000000000, 1000000000), separators[next() % 6]);
    }
  } else if (std::strcmp(kind, "doubles") == 0) {
    for (long i = 0; i < n; ++i) {
      std::fprintf(out, "%lld.%06lld\n", uniform(0, 999), uniform(0, 999999));
    }
  } else if (std::strcmp(kind, "words") == 0) {
    for (long i = 0; i < n; ++i) {
      const long long length = uniform(1, 10);
      for (long long j = 0; j < length; ++j) std::fputc('a' + static_cast<int>(next() % 26), out);
      std::fputc('\n', out);
    }
  } else if (std::strcmp(kind, "long-words") == 0) {
    for (long i = 0; i < n; ++i) {
      for (long j = 0; j < 1000000; ++j) std::fputc('a' + static_cast<int>(next() % 26), out);
      std::fputc('\n', out);
    }
  } else if (std::strcmp(kind, "pairs") == 0) {
    std::fprintf(out, "%ld\r\n", n);
    for (long i = 0; i < n; ++i) {
      std::fprintf(out, "%lld %lld\r\n", uniform(1, 1000000), uniform(1, 1000000));
    }
  } else {
    std::fprintf(stderr, "unknown kind %s\n", kind);
    return 2;
  }
  return 0;
}
