#pragma once
// Skins: folders of APS pieces that give skin buttons, check buttons and
// window frames their look, loaded into the picture store under the pieces'
// names.
#include <array>
#include <cstdint>
#include <string>

namespace revarovid::objects {

constexpr int32_t kSkinPieceCount = 34;
// Pieces from this one (counted from 1) on lie in the skin's sub-folder "Window".
constexpr int32_t kFirstWindowPiece = 17;
constexpr const char* kSkinWindowFolder = "Window";
// Cells of this colour in skin pieces are not drawn.
constexpr int32_t kSkinKeyRed = 123, kSkinKeyGreen = 123, kSkinKeyBlue = 0;
// A row of pieces in the picture store ends once it reaches this column.
constexpr int32_t kSkinRowEnd = 1821;

// The pieces in loading order: large button, scroll arrows, large check
// button, small button, small check button (states 1-3 each), then the window
// frame: bottom, sides, top, title-bar buttons, inactive title and corners.
constexpr std::array<const char*, kSkinPieceCount> kSkinPieceNames = {
    "btnl1",      "btnl2",       "btnl3",     "wnddn",         "wndup",       "wndlt",          "wndrt",
    "chkl1",      "chkl2",       "chkl3",     "btns1",         "btns2",       "btns3",          "chks1",
    "chks2",      "chks3",       "downleft",  "downmiddle",    "downright",   "middleleft",     "middleright",
    "upleft",     "upmiddle2",   "upmiddle",  "upright",       "uptransection", "btnminimize",  "btnmaximize",
    "btnexit",    "up2middle",   "middle2left", "up2transection", "down2left", "up2left"};

// Loads the 34 pieces of the skin folder skin_name in the resource directory
// (found afresh) into the picture store, row by row from the top left, and
// makes (123, 123, 0) the transparent colour. The next picture is then loaded
// below every piece. A skin folder or "Window" folder that cannot be entered
// is named in one message box and its pieces are left out. The current
// directory is the same afterwards.
void LoadSkin(const std::string& skin_name);

}  // namespace revarovid::objects
