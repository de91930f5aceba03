#pragma once
// Object edges are 32-bit, but sums of edges and sizes may not fit: they are
// worked out in 64 bits and brought back into range here.
#include <algorithm>
#include <cstdint>
#include <limits>

namespace revarovid::objects {

// The nearest 32-bit value: the sum itself when it fits, else the limit it passed.
inline int32_t Clamp32(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

}  // namespace revarovid::objects
