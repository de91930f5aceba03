#pragma once
// A ring of picture-store cells around the rectangle a load may write: the
// fuzz targets paint it with a mark before each load and check it after, so
// that a write outside the rectangle shows without comparing or clearing the
// whole store.
#include <algorithm>
#include <cstdint>
#include <string>

#include "toolkit/pictures/picture_store.h"

namespace fuzz_support {

namespace pic = revarovid::pictures;

// A colour no input is likely to write.
constexpr pic::Colour kRingMark = 0x00ABCDEF;

// The cells x1..x2 by y1..y2 a load may write; the ring is the cells just
// outside them that lie in the grid.
struct CellRing {
  int64_t x1, y1, x2, y2;
};

// The ring's own loops are no code under test: kept out of the coverage
// feedback, which would otherwise cost more than the load.
#define RING_CHECK __attribute__((no_sanitize("coverage")))

// The ring's sides that lie in the grid: columns x1 - 1 and x2 + 1 from row
// y1 - 1 to y2 + 1, rows y1 - 1 and y2 + 1 between them.
template <typename Column, typename Row>
RING_CHECK void ForEachRingSide(const CellRing& r, Column column, Row row) {
  const int64_t top = std::max<int64_t>(r.y1 - 1, 1);
  const int64_t bottom = std::min<int64_t>(r.y2 + 1, pic::kMemoryHeight);
  const int64_t left = std::max<int64_t>(r.x1, 1);
  const int64_t right = std::min<int64_t>(r.x2, pic::kMemoryWidth);
  for (const int64_t x : {r.x1 - 1, r.x2 + 1}) {
    if (x >= 1 && x <= pic::kMemoryWidth && top <= bottom) column(x, top, bottom);
  }
  for (const int64_t y : {r.y1 - 1, r.y2 + 1}) {
    if (y >= 1 && y <= pic::kMemoryHeight && left <= right) row(y, left, right);
  }
}

// Most ring cells still hold the mark from earlier inputs: only the others
// are written.
RING_CHECK inline void PaintRing(const CellRing& r) {
  const pic::Colour* cells = pic::PictureStoreView().memory.data();
  const auto mark = [&](int64_t x, int64_t y) RING_CHECK {
    if (cells[(x - 1) * pic::kMemoryHeight + (y - 1)] != kRingMark) pic::SetPictureCell(x, y, kRingMark);
  };
  ForEachRingSide(
      r,
      [&](int64_t x, int64_t y1, int64_t y2) RING_CHECK {
        for (int64_t y = y1; y <= y2; ++y) mark(x, y);
      },
      [&](int64_t y, int64_t x1, int64_t x2) RING_CHECK {
        for (int64_t x = x1; x <= x2; ++x) mark(x, y);
      });
}

RING_CHECK inline bool RingIntact(const CellRing& r) {
  const pic::Colour* cells = pic::PictureStoreView().memory.data();
  bool intact = true;
  ForEachRingSide(
      r,
      [&](int64_t x, int64_t y1, int64_t y2) RING_CHECK {
        const pic::Colour* column = cells + (x - 1) * pic::kMemoryHeight;
        for (int64_t y = y1; y <= y2; ++y) intact &= column[y - 1] == kRingMark;
      },
      [&](int64_t y, int64_t x1, int64_t x2) RING_CHECK {
        for (int64_t x = x1; x <= x2; ++x) intact &= cells[(x - 1) * pic::kMemoryHeight + (y - 1)] == kRingMark;
      });
  return intact;
}

inline int32_t SaturatedSum(int64_t a, int64_t b) {
  return static_cast<int32_t>(std::clamp<int64_t>(a + b, INT32_MIN, INT32_MAX));
}

// The last row of the table holds name with this rectangle.
inline bool RegisteredLast(const std::string& name, int32_t x, int32_t y, int32_t x2, int32_t y2) {
  const int32_t row = pic::PictureCount();
  return pic::PictureName(row) == name &&
         pic::PictureDescriptor(row) == "Picture(" + name + "," + std::to_string(x) + "," + std::to_string(y) +
                                            "," + std::to_string(x2) + "," + std::to_string(y2) + ")";
}

// Room for the next load's row, the cells kept.
inline void MakeRoomInTable() {
  if (pic::PictureCount() >= pic::kMaxPictures) pic::ResetPictureTable();
}

}  // namespace fuzz_support
