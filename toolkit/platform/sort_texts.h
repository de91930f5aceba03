#pragma once
// Sorting a table of texts.
#include <cstdint>
#include <span>
#include <string>

namespace revarovid::platform {

// Sorts entries 1..n of texts (texts[0..n-1]) in ascending byte order, a
// text before any longer one it begins, with a cocktail-shaker sort that
// writes "LEFT=" left " RIGHT=" right to standard output before each double
// pass. n beyond the span counts as its size.
void SortTexts(std::span<std::string> texts, int32_t n);

}  // namespace revarovid::platform
