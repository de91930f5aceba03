/*
 * Checks the host's random numbers, drawn from one shared generator, so each test seeds it before
 * drawing: results stay in range, spread evenly, repeat for a repeated seed, follow the headless
 * tick count when seeded from it, and RandomBits matches Random over a power of two.
 */
#include "host/random_numbers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "host/headless/script.h"

namespace {

TEST(RandomNumbersTest, NumbersLieInRangeAndNothingBelowOneGivesZero) {
  host::SetRandomSeed(7);
  // INT32_MAX gives the widest range, 0 to INT32_MAX - 1.
  for (int32_t n : {1, 2, 3, 40, 128, 1000000, INT32_MAX}) {
    for (int32_t i = 0; i < 2000; ++i) {
      const int32_t r = host::Random(n);
      ASSERT_GE(r, 0) << n;
      ASSERT_LT(r, n) << n;
    }
  }
  for (int32_t n : {0, -1, INT32_MIN}) EXPECT_EQ(host::Random(n), 0) << n;
}

// Counts of 17 faces over 170,000 draws: each within 5 % of 10,000 (more than
// five standard deviations).
TEST(RandomNumbersTest, DrawsAreUniform) {
  host::SetRandomSeed(99);
  std::vector<int32_t> counts(17, 0);
  for (int32_t i = 0; i < 170000; ++i) ++counts[host::Random(17)];
  for (int32_t face = 0; face < 17; ++face) {
    EXPECT_GT(counts[face], 9500) << face;
    EXPECT_LT(counts[face], 10500) << face;
  }
  // Half of the values below 128 are 64 or more.
  int32_t high = 0;
  for (int32_t i = 0; i < 100000; ++i) high += host::Random(128) >= 64 ? 1 : 0;
  EXPECT_NEAR(high, 50000, 1000);
}

TEST(RandomNumbersTest, TheSameSeedGivesTheSameNumbersAndTheTickCountSeedsDiffer) {
  const auto draw = [] {
    std::vector<int32_t> numbers;
    for (int32_t i = 0; i < 20; ++i) numbers.push_back(host::Random(1000));
    return numbers;
  };
  host::SetRandomSeed(5);
  const std::vector<int32_t> first = draw();
  host::SetRandomSeed(5);
  EXPECT_EQ(draw(), first);
  host::SetRandomSeed(6);
  EXPECT_NE(draw(), first);

  // Seeded from the tick count: runs started at different times differ.
  headless::Reset(1024, 768, 1000);
  // Reset's last value is the tick count here; the same tick, 1000, must give the same list again
  // at the end.
  host::Randomize();
  const std::vector<int32_t> at_1000 = draw();
  headless::Reset(1024, 768, 1001);
  host::Randomize();
  EXPECT_NE(draw(), at_1000);
  headless::Reset(1024, 768, 1000);
  host::Randomize();
  EXPECT_EQ(draw(), at_1000);
}

TEST(RandomNumbersTest, RandomBitsDrawsWhatRandomDrawsForThatPowerOfTwo) {
  for (int32_t bits : {1, 7, 30}) {
    std::vector<uint32_t> by_bits, by_range;
    host::SetRandomSeed(11);
    for (int32_t i = 0; i < 500; ++i) by_bits.push_back(host::RandomBits(bits));
    host::SetRandomSeed(11);
    // 1 << bits stays within int32_t only up to 30 bits, so 31 and 32 bits are checked below by
    // the bits they set instead.
    for (int32_t i = 0; i < 500; ++i) by_range.push_back(static_cast<uint32_t>(host::Random(int32_t{1} << bits)));
    EXPECT_EQ(by_bits, by_range) << bits;
  }
  // Every bit of a 31- and 32-bit draw is used; no bits draw nothing.
  host::SetRandomSeed(3);
  uint32_t seen31 = 0, seen32 = 0;
  for (int32_t i = 0; i < 200; ++i) {
    const uint32_t r = host::RandomBits(31);
    ASSERT_LE(r, uint32_t{INT32_MAX});
    seen31 |= r;
    seen32 |= host::RandomBits(32);
  }
  // OR-ing 200 draws sets each of the 31 low bits, so no bit is stuck at zero.
  EXPECT_EQ(seen31, uint32_t{INT32_MAX});
  EXPECT_EQ(seen32, UINT32_MAX);
  EXPECT_EQ(host::RandomBits(0), 0u);
  EXPECT_EQ(host::RandomBits(-4), 0u);
}

}  // namespace
