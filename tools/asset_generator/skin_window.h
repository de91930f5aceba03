#pragma once
// A window frame drawn from the skin pieces in the picture store, piece by
// piece as the toolkit's window objects are framed, for the contact sheet
// and the tests. The pieces must have been loaded (LoadSkinPieces).
#include <cstdint>
#include <string>

namespace kelvo::assets {

// Loads the 34 pieces of the skin from skin_folder (its "Window" sub-folder
// for pieces 17..34) into the picture store, packed row by row from the load
// position (x, y) as the skin loader packs them from (1, 1), and turns on the
// key colour. Returns the lowest row below the packed pieces. The current
// directory is the same afterwards.
int32_t LoadSkinPieces(const std::string& skin_folder, int32_t x, int32_t y);

// The frame of a window of about width x height at (x, y), rounded down to
// whole tiles, with its body, title and title-bar buttons.
void DrawSkinWindow(const std::string& title, bool active, int32_t x, int32_t y, int32_t width, int32_t height);

}  // namespace kelvo::assets
