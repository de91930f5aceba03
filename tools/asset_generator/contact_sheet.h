#pragma once
// One picture of all the game's pictures as the toolkit shows them: the files
// of a game folder read back through the toolkit's readers and drawn on the
// window, then saved as a PNG.
#include <cstdint>
#include <string>

namespace kelvo::assets {

constexpr int32_t kContactSheetWidth = 1240;
constexpr int32_t kContactSheetHeight = 960;

// Needs a window of at least kContactSheetWidth x kContactSheetHeight. False
// with a reason in error when the folder cannot be entered or the PNG written.
bool RenderContactSheet(const std::string& game_folder, const std::string& png_path, std::string& error);

}  // namespace kelvo::assets
