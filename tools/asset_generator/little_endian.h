#pragma once
// Numbers appended to a file's bytes lowest byte first, as the cursor and
// wave formats store them.
#include <cstdint>
#include <vector>

namespace kelvo::assets {

inline void PutU16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v & 0xFF));
  out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}

inline void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  PutU16(out, v & 0xFFFF);
  PutU16(out, v >> 16);
}

}  // namespace kelvo::assets
