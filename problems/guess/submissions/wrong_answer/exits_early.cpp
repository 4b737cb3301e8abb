// Reads n and ends without a single query.
#include <cstdio>

int main() {
  long long n;
  return std::scanf("%lld", &n) == 1 ? 0 : 1;
}
