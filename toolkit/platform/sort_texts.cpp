/*
 * Sorts with a cocktail-shaker sort whose positions run from 1, mapped onto the span by the text
 * lambda. The span's entries are swapped in place.
 */
#include "toolkit/platform/sort_texts.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace revarovid::platform {

void SortTexts(std::span<std::string> texts, int32_t n) {
  // A zero or negative n gives a count below 2, so the loop never runs.
  const int64_t count = std::min<int64_t>(n, static_cast<int64_t>(texts.size()));
  // Entry k of the sort is texts[k - 1].
  const auto text = [&](int64_t k) -> std::string& { return texts[static_cast<size_t>(k - 1)]; };
  int64_t left = 1;
  int64_t right = count;
  while (left < right) {
    std::printf("LEFT=%lld RIGHT=%lld\n", static_cast<long long>(left), static_cast<long long>(right));
    int64_t last = 0;
    // The backward pass moves the smallest text to the left. last keeps the lowest place of a
    // swap, and everything before it is already in order.
    for (int64_t j = right; j >= left + 1; --j) {
      if (text(j - 1) > text(j)) {
        std::swap(text(j - 1), text(j));
        last = j;
      }
    }
    // For {"c","b","a"}: the backward pass gives a,c,b with last 2, so left becomes 2; the forward
    // pass then gives a,b,c, right becomes 2, and the loop ends.
    left = last != 0 ? last : right;
    last = 0;
    for (int64_t j = left; j <= right - 1; ++j) {
      if (text(j) > text(j + 1)) {
        std::swap(text(j), text(j + 1));
        last = j;
      }
    }
    right = last != 0 ? last : left;
  }
  // Flushes so the printed bounds appear at once.
  std::fflush(stdout);
}

}  // namespace revarovid::platform
