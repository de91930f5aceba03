/*
 * Loads the skin's pieces into the picture store by changing into the skin folder, and into its
 * window sub-folder partway through. Before each load it sets the load position, then advances and
 * wraps rows by the sizes the store reports back. Finally it returns to the starting directory and
 * sets the key colour.
 */
#include "tools/asset_generator/skin_loading.h"

#include <unistd.h>

#include <algorithm>

#include "toolkit/pictures/aps_reader.h"
#include "toolkit/pictures/picture_drawing.h"
#include "toolkit/pictures/picture_store.h"
#include "tools/asset_generator/game_files.h"
#include "tools/asset_generator/skin_pieces.h"

namespace kelvo::assets {

namespace pictures = revarovid::pictures;
namespace platform = revarovid::platform;

namespace {

int32_t SizeX(const std::string& piece) { return pictures::PictureInfo(piece, "SIZEX"); }
int32_t SizeY(const std::string& piece) { return pictures::PictureInfo(piece, "SIZEY"); }

std::string CurrentDirectory() {
  char buffer[4096];
  // If getcwd fails, "." is kept, so the final chdir leaves the directory where it is.
  return getcwd(buffer, sizeof buffer) != nullptr ? std::string(buffer) : std::string(".");
}

}  // namespace

int32_t LoadSkinPieces(const std::string& skin_folder, int32_t x0, int32_t y0) {
  const std::string start = CurrentDirectory();
  int32_t x = x0, y = y0, row_height = 1;
  // If the folder cannot be entered, nothing is loaded and y0 comes back unchanged.
  if (chdir(skin_folder.c_str()) != 0) return y0;
  for (int32_t i = 1; i <= kSkinPieceCount; ++i) {
    const std::string piece = kSkinPieceNames[i - 1];
    // Each piece sits one pixel inside its slot and x advances by its width plus 2, leaving a
    // two-pixel gap.
    pictures::SetLoadPosition(x + 1, y + 1);
    // On failure the loop stops, but the directory is still restored below.
    if (i == kFirstWindowPiece && chdir(kSkinWindowFolder) != 0) break;
    pictures::LoadApsPicture(piece);
    row_height = std::max(row_height, SizeY(piece));
    x += SizeX(piece) + 2;
    // row_height is not reset on a wrap, so each new row starts below the tallest piece loaded so
    // far.
    if (x >= x0 + 1820) {
      x = x0;
      y += row_height + 2;
    }
  }
  if (chdir(start.c_str()) != 0) return y0;
  pictures::SetTransparentColour(platform::MakeColour(123, 123, 0));
  return y + row_height + 2;
}

}  // namespace kelvo::assets
