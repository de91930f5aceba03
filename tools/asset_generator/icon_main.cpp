// kelvo_icons FOLDER: draws the game's icon at each size and writes it into
// FOLDER as the hicolor theme lays icons out.
#include <cstdio>
#include <string>

#include "toolkit/platform/window_setup.h"
#include "tools/asset_generator/icon.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s ICON-FOLDER\n", argv[0]);
    return 2;
  }
  std::string error;
  const bool written = kelvo::assets::WriteIcons(argv[1], error);
  revarovid::platform::CloseMainWindow();
  if (!written) {
    std::fprintf(stderr, "kelvo_icons: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
