#include "host/random_numbers.h"

#include "host/clock.h"

namespace host {
namespace {

// A permuted congruential generator: 64 bits of state, 32-bit outputs.
constexpr uint64_t kMultiplier = 6364136223846793005u;
constexpr uint64_t kIncrement = 1442695040888963407u;

struct RandomState {
  uint64_t state = 0x853C49E6748FEA9Bu;
};

RandomState& Generator() {
  static RandomState generator;
  return generator;
}

uint32_t NextNumber() {
  RandomState& g = Generator();
  const uint64_t old = g.state;
  g.state = old * kMultiplier + kIncrement;
  const uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  const uint32_t rotation = static_cast<uint32_t>(old >> 59u);
  return (xorshifted >> rotation) | (xorshifted << ((32u - rotation) & 31u));
}

}  // namespace

void Randomize() { SetRandomSeed(TickCount()); }

void SetRandomSeed(uint64_t seed) {
  RandomState& g = Generator();
  g.state = 0;
  NextNumber();
  g.state += seed;
  NextNumber();
}

int32_t Random(int32_t n) {
  if (n < 1) return 0;
  const uint32_t range = static_cast<uint32_t>(n);
  // Outputs below the threshold would favour the small numbers: drawn again.
  const uint32_t threshold = (0u - range) % range;
  for (;;) {
    const uint32_t r = NextNumber();
    if (r >= threshold) return static_cast<int32_t>(r % range);
  }
}

uint32_t RandomBits(int32_t bits) {
  if (bits <= 0) return 0;
  // Any output is in range for a power of two, so nothing is drawn again.
  const uint32_t mask = bits >= 32 ? ~0u : (1u << bits) - 1;
  return NextNumber() & mask;
}

}  // namespace host
