// kelvo_assets FOLDER: draws the game's pictures, skin and cursors and writes
// them into FOLDER, the game folder the program starts in.
#include <cstdio>
#include <string>

#include "toolkit/platform/window_setup.h"
#include "tools/asset_generator/game_files.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s GAME-FOLDER\n", argv[0]);
    return 2;
  }
  std::string error;
  const bool written = kelvo::assets::WriteGameFiles(argv[1], error);
  revarovid::platform::CloseMainWindow();
  if (!written) {
    std::fprintf(stderr, "kelvo_assets: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
