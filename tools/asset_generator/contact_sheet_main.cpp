// kelvo_contact_sheet GAME-FOLDER PNG: draws the game folder's pictures, the
// skin's window frames and buttons with the toolkit and saves them as one PNG.
#include <cstdio>
#include <string>

#include "host/headless/script.h"
#include "toolkit/platform/window_setup.h"
#include "tools/asset_generator/contact_sheet.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s GAME-FOLDER PNG\n", argv[0]);
    return 2;
  }
  headless::Reset(kelvo::assets::kContactSheetWidth, kelvo::assets::kContactSheetHeight);
  std::string error;
  const bool rendered = kelvo::assets::RenderContactSheet(argv[1], argv[2], error);
  revarovid::platform::CloseMainWindow();
  if (!rendered) {
    std::fprintf(stderr, "kelvo_contact_sheet: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
