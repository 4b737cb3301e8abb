// The C99 conversions of the printf family in the library's messages. Built with the library's
// warnings, format checks included, as errors, so a conversion the compiler takes for another
// runtime's fails the build; run, it prints the same bytes on every platform.
//
//   format_conversions          prints one formatted line, then ends with a formatted FAIL
#include <korvane>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

int main() {
  const std::size_t size = 42;
  const std::ptrdiff_t difference = -9;
  const std::intmax_t widest = std::numeric_limits<std::intmax_t>::min();
  const unsigned long long largest = std::numeric_limits<unsigned long long>::max();
  const signed char small = -56;
  const long double half = 1.5L;
  const std::string line = format("%zu %td %jd %llu %hhd %Lf %.3e %g", size, difference, widest,
                                  largest, small, half, 12345.678, 1e-5);
  std::printf("%s\n", line.c_str());
  quitf(_fail, "%zx %lld %5.1Lf|%-4hhu|", size, std::numeric_limits<long long>::max(), half,
        static_cast<unsigned char>(200));
}
