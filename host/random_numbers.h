#pragma once
// The program's pseudo-random numbers: one generator for the whole run, seeded
// once at start-up.
#include <cstdint>

namespace host {

// Seeds the generator from the tick count, which counts from the machine's
// start and so differs from run to run.
void Randomize();
// Seeds the generator with a given value; the same seed gives the same numbers.
void SetRandomSeed(uint64_t seed);
// A number drawn uniformly from 0..n - 1; 0 when n is below 1.
int32_t Random(int32_t n);
// A number drawn uniformly from 0..2^bits - 1 (bits 0..31), the same number
// Random(1 << bits) would give, without its division: for loops that draw
// once a pixel.
uint32_t RandomBits(int32_t bits);

}  // namespace host
