#pragma once
// The 34 pieces of the skin "skin1": skin buttons and check buttons in their
// three states, four scroll arrows, the window frame (active and inactive
// title bars, sides, corners) and the three title-bar buttons. Where a piece
// is transparent it holds the key colour (123, 123, 0).
#include <array>
#include <cstdint>
#include <vector>

#include "tools/asset_generator/picture.h"

namespace kelvo::assets {

constexpr int32_t kSkinPieceCount = 34;
// Pieces from this one (counted from 1) on lie in the sub-folder "Window".
constexpr int32_t kFirstWindowPiece = 17;

// In the order the skin loader reads them.
constexpr std::array<const char*, kSkinPieceCount> kSkinPieceNames = {
    "btnl1",         "btnl2",       "btnl3",         "wnddn",       "wndup",          "wndlt",
    "wndrt",         "chkl1",       "chkl2",         "chkl3",       "btns1",          "btns2",
    "btns3",         "chks1",       "chks2",         "chks3",       "downleft",       "downmiddle",
    "downright",     "middleleft",  "middleright",   "upleft",      "upmiddle2",      "upmiddle",
    "upright",       "uptransection", "btnminimize", "btnmaximize", "btnexit",        "up2middle",
    "middle2left",   "up2transection", "down2left",  "up2left"};

// Sizes of the frame: the title bar's height and the width of the sides and
// the bottom.
constexpr int32_t kTitleBarHeight = 24;
constexpr int32_t kFrameThickness = 6;

// Pieces that the window frame repeats, and the direction they repeat in.
struct SkinTile {
  const char* name;
  bool horizontal;
};
constexpr std::array<SkinTile, 7> kSkinTiles = {{{"upmiddle", true},
                                                 {"upmiddle2", true},
                                                 {"up2middle", true},
                                                 {"downmiddle", true},
                                                 {"middleleft", false},
                                                 {"middleright", false},
                                                 {"middle2left", false}}};

// All pieces in kSkinPieceNames order.
std::vector<Picture> DrawSkinPieces();

}  // namespace kelvo::assets
