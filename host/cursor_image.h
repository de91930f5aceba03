#pragma once
// The cursor shown over the program's window: the arrow, a picture, or none.
// Apart from the screen's calls, so that the display contract and the cursor
// file reader can name it.
#include <cstdint>
#include <vector>

namespace host {

// A cursor picture: straight-alpha ARGB pixels (0xAARRGGBB), rows top to bottom.
struct CursorImage {
  int32_t width = 0;
  int32_t height = 0;
  int32_t hot_x = 0;
  int32_t hot_y = 0;
  std::vector<uint32_t> argb;
};

// The system's arrow, the picture of a CursorImage, or no cursor at all.
enum class CursorKind { kArrow, kImage, kNone };

}  // namespace host
