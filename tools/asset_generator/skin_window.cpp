/*
 * Loads the skin pieces into the picture store and draws a window frame from them. Tile counts are
 * derived from the piece sizes the store reports, and the title is shortened to fit. The body box
 * is drawn first, then the title bar, sides, bottom and title-bar buttons on top of it.
 */
#include "tools/asset_generator/skin_window.h"

#include <unistd.h>

#include <algorithm>

#include "toolkit/pictures/aps_reader.h"
#include "toolkit/pictures/picture_drawing.h"
#include "toolkit/pictures/picture_store.h"
#include "toolkit/platform/drawing.h"
#include "toolkit/platform/text_output.h"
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
  return getcwd(buffer, sizeof buffer) != nullptr ? std::string(buffer) : std::string(".");
}

}  // namespace

int32_t LoadSkinPieces(const std::string& skin_folder, int32_t x0, int32_t y0) {
  const std::string start = CurrentDirectory();
  int32_t x = x0, y = y0, row_height = 1;
  if (chdir(skin_folder.c_str()) != 0) return y0;
  for (int32_t i = 1; i <= kSkinPieceCount; ++i) {
    const std::string piece = kSkinPieceNames[i - 1];
    pictures::SetLoadPosition(x + 1, y + 1);
    if (i == kFirstWindowPiece && chdir(kSkinWindowFolder) != 0) break;
    pictures::LoadApsPicture(piece);
    row_height = std::max(row_height, SizeY(piece));
    x += SizeX(piece) + 2;
    if (x >= x0 + 1820) {
      x = x0;
      y += row_height + 2;
    }
  }
  if (chdir(start.c_str()) != 0) return y0;
  pictures::SetTransparentColour(platform::MakeColour(123, 123, 0));
  return y + row_height + 2;
}

void DrawSkinWindow(const std::string& title_text, bool active, int32_t x, int32_t y, int32_t width,
                    int32_t height) {
  // Only the title, left-side, join and bottom-left pieces change with active. The button area and
  // the right and bottom edges are shared.
  const std::string m = active ? "upmiddle" : "up2middle";
  const std::string l = active ? "middleleft" : "middle2left";
  const std::string j = active ? "uptransection" : "up2transection";
  const std::string bl = active ? "downleft" : "down2left";
  const std::string tl = active ? "upleft" : "up2left";
  const std::string u = "upmiddle2", ur = "upright", mr = "middleright", dr = "downright", dm = "downmiddle";

  // Sets the number of button-area tiles. For example, with 16-pixel buttons and 8-pixel tiles,
  // (16 + 32) / 8 + 3 gives 9.
  const int32_t n = (SizeX("btnminimize") + 2 * SizeX("btnmaximize")) / SizeX(u) + 3;
  // The width left for title tiles. A window too narrow for it gets no title tiles, because n_m is
  // clamped at 0.
  const int32_t space = width - SizeX(tl) - SizeX(j) - SizeX(ur) - n * SizeX(u);
  const int32_t n_m = std::max(space / SizeX(m), 0);
  // Integer division rounds the height down to whole side tiles. The left side gets 3 extra tiles,
  // and the bottom-left piece drawn later covers any overrun.
  const int32_t n_r = (height - SizeY(ur) - SizeY(dr)) / SizeY(mr);
  const int32_t n_l = (height - SizeY(ur) - SizeY(dr) - SizeY(bl)) / SizeY(l) + 3;
  // w and h are the frame's real size after rounding. The right and bottom pieces are placed from
  // these, not from width and height.
  const int32_t w = SizeX(tl) + n_m * SizeX(m) + SizeX(j) + n * SizeX(u) + SizeX(ur);
  const int32_t h = SizeY(ur) + n_r * SizeY(mr) + SizeY(dr);
  const int32_t n_b = (w - SizeX(bl) - SizeX(dr)) / SizeX(dm);

  std::string title = title_text;
  const int32_t letter = platform::TextWidth("A");
  // The text is cut by its overflow in letter widths, plus 2 characters for "..". For example, 30
  // pixels over with 8-pixel letters cuts 3, so a 20-character title keeps 15. The letter > 0 test
  // avoids dividing by zero.
  if (platform::TextWidth(title) > space && letter > 0) {
    const int32_t cut = (platform::TextWidth(title) - space) / letter;
    const int32_t keep = static_cast<int32_t>(title.size()) - cut - 2;
    title = keep <= 1 ? ".." : title.substr(0, static_cast<size_t>(keep)) + "..";
  }

  // The body is drawn first, so the frame pieces drawn afterwards cover its edges.
  platform::DrawBox(x + SizeX(l) + 2, y + SizeY(tl) + 1, x + w - SizeX(mr), y + h - SizeY(dm),
                    platform::MakeColour(208, 219, 241), platform::MakeColour(208, 219, 241));
  pictures::DrawPicture(tl, x, y);
  int32_t cx = x + SizeX(tl);
  for (int32_t k = 0; k < n_m; ++k, cx += SizeX(m)) pictures::DrawPicture(m, cx, y);
  // The title goes over the middle tiles, centred on their height, and the join piece then covers
  // any text that runs past them.
  platform::WriteText(x + SizeX(tl) + 1, y + (SizeY(m) - platform::TextHeight("A")) / 2, title);
  pictures::DrawPicture(j, cx, y);
  cx += SizeX(j);
  for (int32_t k = 0; k < n; ++k, cx += SizeX(u)) pictures::DrawPicture(u, cx, y);
  pictures::DrawPicture(ur, cx, y);
  for (int32_t k = 0; k < n_r; ++k) pictures::DrawPicture(mr, x + w - SizeX(mr), y + SizeY(ur) + k * SizeY(mr));
  for (int32_t k = 0; k < n_l; ++k) pictures::DrawPicture(l, x, y + SizeY(tl) + k * SizeY(l));
  pictures::DrawPicture(bl, x, y + h - SizeY(bl));
  for (int32_t k = 0; k < n_b; ++k) pictures::DrawPicture(dm, x + SizeX(bl) + k * SizeX(dm), y + h - SizeY(dm));
  pictures::DrawPicture(dr, x + w - SizeX(dr), y + h - SizeY(dr));

  // The buttons start 2 pixels into the button area, sit 2 pixels apart, and are centred
  // vertically in the bar.
  int32_t c = SizeX(tl) + n_m * SizeX(m) + SizeX(j) + 2;
  for (const char* button : {"btnminimize", "btnmaximize", "btnexit"}) {
    pictures::DrawPicture(button, x + c, y + (SizeY(u) - SizeY(button)) / 2);
    c += SizeX(button) + 2;
  }
}

}  // namespace kelvo::assets
