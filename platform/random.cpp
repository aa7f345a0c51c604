// Park-Miller generator (multiplier 48271) with a 56-bit real draw.
#include "platform/random.h"

namespace platform {
namespace {
constexpr int64_t kModulus = 2147483647;  // 2^31 - 1
int64_t state = 4660;
}  // namespace

void SeedRnd(int seed) {
  int64_t s = static_cast<int64_t>(static_cast<uint32_t>(seed)) & 0x7FFFFFFF;
  state = (s == 0 || s == 0x7FFFFFFF) ? 4660 : s;
}

int RndSeed() { return static_cast<int>(state); }

int RndStep() {
  state = (state * 48271) % kModulus;
  return static_cast<int>(state);
}

double RndDouble() {
  int64_t s1 = RndStep();
  int64_t s2 = RndStep();
  double hi = static_cast<double>(s1 & 0x1FFFFFFC);
  double lo = static_cast<double>(s2 & 0x1FFFFFF8) / 134217728.0;  // 2^27
  return (hi + lo) / 536870912.0;                                    // 2^29
}

double Rnd(double a, double b) {
  double r = RndDouble();
  return b > a ? a + r * (b - a) : b + r * (a - b);
}

int Rand(int a, int b) {
  double r = RndDouble();
  if (b > a) return a + static_cast<int>(r * (static_cast<double>(b) - a + 1));
  return b + static_cast<int>(r * (static_cast<double>(a) - b + 1));
}

}  // namespace platform
