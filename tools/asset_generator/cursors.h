#pragma once
// The 13 mouse cursors of the cursor table, 32 x 32 each, white shapes with a
// black outline (the lens and the hourglass with a little colour).
#include <array>
#include <vector>

#include "tools/asset_generator/cursor_writer.h"

namespace kelvo::assets {

constexpr int32_t kCursorSide = 32;

// The files of the folder "Pointers".
constexpr std::array<const char*, 13> kCursorFileNames = {
    "Arrow.cur", "Wait.cur",   "Forward.cur", "Right.cur",   "Left.cur", "Down.cur", "Up.cur",
    "Select.cur", "Type.cur",  "Magnify.cur", "Use.cur",     "Pick.cur", "Ring.cur"};

// All cursors in kCursorFileNames order, each with its hot spot.
std::vector<CursorPicture> DrawCursors();

}  // namespace kelvo::assets
