#pragma once
// The skin's pieces loaded from a given folder to a given place in the
// picture store, for the contact sheet, which keeps other pictures beside them.
#include <cstdint>
#include <string>

namespace kelvo::assets {

// Loads the 34 pieces of the skin from skin_folder (its "Window" sub-folder
// for pieces 17..34) into the picture store, packed row by row from the load
// position (x, y) as the skin loader packs them from (1, 1), and turns on the
// key colour. Returns the lowest row below the packed pieces. The current
// directory is the same afterwards.
int32_t LoadSkinPieces(const std::string& skin_folder, int32_t x, int32_t y);

}  // namespace kelvo::assets
