/*
 * Renders the contact sheet. It enters the game folder and loads the splash, status, menu-button
 * and skin pictures through the toolkit's loader. It then returns to the starting directory and
 * paints the sheet background. On top it draws each picture, widgets from the object table, skin
 * buttons and the cursor files, each with labels, and it saves the window as a PNG. Pictures are
 * addressed by name once loaded, so all loading comes before drawing. The transparent colour is
 * cleared for the plain pictures and set before the widgets and skin parts.
 */
#include "tools/asset_generator/contact_sheet.h"

#include <unistd.h>

#include "host/cursor_file.h"
#include "host/headless/script.h"
#include "toolkit/objects/object_table.h"
#include "toolkit/objects/widget_drawing.h"
#include "toolkit/objects/widget_events.h"
#include "toolkit/pictures/load_picture.h"
#include "toolkit/pictures/picture_drawing.h"
#include "toolkit/pictures/picture_store.h"
#include "toolkit/platform/drawing.h"
#include "toolkit/platform/text_output.h"
#include "tools/asset_generator/canvas.h"
#include "tools/asset_generator/cursors.h"
#include "tools/asset_generator/game_files.h"
#include "tools/asset_generator/pictures.h"
#include "tools/asset_generator/skin_loading.h"

namespace kelvo::assets {

namespace objects = revarovid::objects;
namespace pictures = revarovid::pictures;
namespace platform = revarovid::platform;

namespace {

constexpr Colour kSheetBackground = Rgb(38, 40, 50);
constexpr Colour kLabel = Rgb(200, 204, 220);

// Each label selects the 14-pixel regular font, so later text must select its own font again.
void Label(const std::string& text, int32_t x, int32_t y) {
  UseFont(14, false);
  WriteAt(text, x, y, kLabel);
}

// A picture loaded at the load position, which then moves right past it as
// the game lays its pictures side by side.
void LoadSideBySide(const std::string& file) {
  // Pictures are looked up by the file name without its extension. The load position advances by
  // the picture's "sizex", so the next picture lands to its right.
  pictures::LoadPicture(file);
  pictures::SetLoadPosition(pictures::GetLoadX() + pictures::PictureInfo(pictures::StripExtension(file), "sizex"),
                            pictures::GetLoadY());
}

// The picture with its top-left pixel at (x, y) of the window.
void Show(const std::string& name, int32_t x, int32_t y) { pictures::DrawPicture(name, x - 1, y - 1); }

// A skin piece on its area in black, as the toolkit draws skin buttons.
void ShowSkinPiece(const std::string& name, int32_t x, int32_t y) {
  // The area is filled in black first, so the piece's transparent pixels show black rather than
  // the sheet background.
  pictures::FillPictureArea(name, x - 1, y - 1, platform::MakeColour(0, 0, 0));
  Show(name, x, y);
}

// The cursor files as the cursor reader gives them, on grey tiles, with red
// ticks above and left of each tile pointing at its hot spot.
void ShowCursors(const std::string& game_folder, int32_t left, int32_t top) {
  // Tiles are 36 pixels square, 44 apart, seven to a row. The label below allows for two rows of
  // tiles.
  constexpr int32_t kTile = 36, kStep = 44, kPerRow = 7;
  const std::string folder = game_folder + "/" + kResourceFolder + "/" + kPointersFolder + "/";
  for (size_t i = 0; i < kCursorFileNames.size(); ++i) {
    // The 4-pixel offset leaves room for the ticks drawn above and to the left of each tile.
    const int32_t x = left + static_cast<int32_t>(i % kPerRow) * kStep + 4;
    const int32_t y = top + static_cast<int32_t>(i / kPerRow) * kStep + 4;
    FillBox(x, y, x + kTile - 1, y + kTile - 1, Rgb(120, 126, 142));
    host::CursorImage image;
    // A file that cannot be read leaves its grey tile empty, and the loop goes on to the next
    // file.
    if (!host::ReadCursorFile(folder + kCursorFileNames[i], image)) continue;
    // The image is centred in its tile. An image wider or taller than 36 pixels gets a negative
    // offset and spills past the tile.
    const int32_t ox = x + (kTile - image.width) / 2, oy = y + (kTile - image.height) / 2;
    for (int32_t j = 0; j < image.height; ++j) {
      for (int32_t k = 0; k < image.width; ++k) {
        const uint32_t argb = image.argb[static_cast<size_t>(j) * image.width + k];
        // Alpha below 128 skips the pixel. Every other pixel is drawn fully opaque in its red,
        // green and blue bytes.
        if ((argb >> 24) < 128) continue;
        platform::PutPixel(ox + k, oy + j, Rgb((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF));
      }
    }
    // Each tick is one pixel wide and 4 long, filling the margin left by the 4-pixel offset, in
    // line with the hot spot's column or row.
    FillBox(ox + image.hot_x, y - 4, ox + image.hot_x, y - 1, Rgb(255, 60, 60));
    FillBox(x - 4, oy + image.hot_y, x - 1, oy + image.hot_y, Rgb(255, 60, 60));
  }
  Label("Pointers: the 13 cursor files, hot spots ticked in red", left, top + 2 * kStep + 6);
}

// Two windows of the skin with a few widgets each, built and drawn as a
// screen of the game is: objects in the table, then all of them drawn.
void ShowWidgets() {
  // The table is initialised before building and again after drawing, so these demonstration
  // objects do not stay in it.
  objects::InitObjects(0);
  auto make = [](const char* name, const char* type, const char* value, const char* window, int32_t x1, int32_t y1,
                 int32_t x2) { objects::CreateObject(name, type, value, window, "", "", x1, y1, x2, 0); };
  objects::CreateObject("main", "WINDOW", "Kelvo 0.81 - active window", "", "", "", 16, 676, 416, 866);
  objects::CreateObject("other", "WINDOW", "An inactive window with a long title", "", "", "", 436, 676, 816, 866);
  objects::SetActiveWindow("main");
  objects::SetLabelColour(Rgb(20, 24, 40), "label");
  make("namelabel", "LABEL", "Player 1", "main", 32, 714, 0);
  make("name", "TEXTBOX", "Doran", "main", 120, 710, 300);
  make("passlabel", "LABEL", "Password", "main", 32, 748, 0);
  make("password", "TEXTBOX-PASSWORD", "secret", "main", 120, 744, 300);
  make("plain", "BUTTONC", "Plain", "main", 32, 786, 0);
  make("hover", "BUTTONC", "Hover", "main", 112, 786, 0);
  make("pressed", "BUTTONC", "Pressed", "main", 192, 786, 0);
  make("speed", "PROGRESSBAR", "60", "main", 32, 822, 398);
  // The buttons labelled Hover and Pressed get VALUE 2 and 3, while Plain keeps the value it was
  // created with.
  objects::SetObjectAttribute("hover", "VALUE", "2", 0);
  objects::SetObjectAttribute("pressed", "VALUE", "3", 0);
  make("note", "COMMENT", "Progress at 150 fills as 100:", "other", 452, 714, 0);
  // The progress values 150 and "fast" are the cases the comment objects beside them describe.
  make("full", "PROGRESSBAR", "150", "other", 452, 740, 798);
  make("none", "COMMENT", "and a text that is no number fills nothing:", "other", 452, 782, 0);
  make("empty", "PROGRESSBAR", "fast", "other", 452, 808, 798);
  objects::DrawAllObjects();
  objects::InitObjects(0);
}

}  // namespace

bool RenderContactSheet(const std::string& game_folder, const std::string& png_path, std::string& error) {
  // The window must be at least the sheet's size, or parts of it would not be captured.
  if (!OpenCanvas(kContactSheetWidth, kContactSheetHeight)) {
    error = "the window is smaller than the contact sheet";
    return false;
  }
  char start[4096];
  // The working directory is saved in a 4096-byte buffer. It then changes to the game folder so
  // the pictures load by paths relative to it. If getcwd fails, the folder is never entered.
  if (getcwd(start, sizeof start) == nullptr || chdir(game_folder.c_str()) != 0) {
    error = "cannot enter " + game_folder;
    return false;
  }

  // The picture store is emptied first, so only this folder's pictures are drawn by name.
  pictures::ResetPictures();
  pictures::SetLoadPosition(0, 0);
  pictures::LoadPicture(kSplashFile);
  pictures::SetLoadPosition(0, 610);
  for (const char* name : kStatusPictureNames) LoadSideBySide(std::string(name) + ".aps");
  pictures::SetLoadPosition(0, 700);
  // Each menu button loads as a pair, base0 then base1, side by side.
  for (const char* base : {"exit", "start", "options"}) {
    LoadSideBySide(std::string(base) + "0.aps");
    LoadSideBySide(std::string(base) + "1.aps");
  }
  const std::string skin = std::string(kResourceFolder) + "/" + kSkinName;
  LoadSkinPieces(skin, 1, 790);
  // The return to the starting directory is attempted right after loading. A failure is reported
  // only at the end, after the drawing, and then no PNG is written.
  const bool back = chdir(start) == 0;

  // Covers the whole sheet area, so nothing earlier on the window shows through.
  FillBox(0, 0, kContactSheetWidth - 1, kContactSheetHeight - 1, kSheetBackground);
  UseFont(18, true);
  WriteAt("Kelvo: the game's own pictures, read and drawn by the toolkit", 16, 8, Rgb(240, 242, 250));

  // With no transparent colour, the splash, status and menu pictures draw every pixel.
  pictures::ClearTransparentColour();
  Show("snake3", 16, 38);
  // The row start-up writes 45 pixels above the splash's bottom edge.
  UseFont(32, false);
  // The version text is centred on the splash, 45 pixels above its bottom edge, in a 32-pixel
  // font.
  WriteCentred("Kelvo v0.81", 16 + kSplashWidth / 2, 38 + kSplashHeight - 45, Rgb(255, 255, 255));
  Label("snake3.jpg (splash), with the version row start-up writes on it", 16, 642);

  constexpr int32_t kRight = 846;
  for (int32_t i = 0; i < 3; ++i) {
    // Status pictures stack 10 pixels apart, each labelled to its right, 8 pixels above its
    // middle.
    const int32_t y = 38 + i * (kStatusHeight + 10);
    Show(kStatusPictureNames[i], kRight, y);
    Label(std::string(kStatusPictureNames[i]) + ".aps", kRight + kStatusWidth + 12, y + kStatusHeight / 2 - 8);
  }
  for (int32_t i = 0; i < 3; ++i) {
    // Each button row leaves 24 pixels below the buttons for their labels.
    const int32_t y = 330 + i * (kButtonHeight + 24);
    const std::string base = kMenuButtonBases[i];
    Show(base + "0", kRight, y);
    Show(base + "1", kRight + kButtonWidth + 16, y);
    Label(base + "0.aps", kRight, y + kButtonHeight + 2);
    Label(base + "1.aps", kRight + kButtonWidth + 16, y + kButtonHeight + 2);
  }

  pictures::SetTransparentColour(platform::MakeColour(123, 123, 0));
  // Replaces the 14-pixel font and the label colour left by the last Label call before the widgets
  // are drawn.
  UseFont(16, false);
  platform::SetTextColour(Rgb(255, 255, 255));
  ShowWidgets();
  Label("skin1: window frames, with the toolkit's widgets drawn from the object table", 16, 872);

  constexpr int32_t kSkinX = 846;
  for (int32_t state = 1; state <= 3; ++state) {
    const std::string s = std::to_string(state);
    // Each state's buttons sit 40 pixels below the previous state's, with the small and check
    // buttons offset a few pixels lower.
    objects::DrawSkinButton("large", s, kSkinX - 1, 675 + (state - 1) * 40);
    objects::DrawSkinButton("small", s, kSkinX + 129, 679 + (state - 1) * 40);
    objects::DrawCheckButton("large", s, kSkinX + 221, 679 + (state - 1) * 40);
    objects::DrawCheckButton("small", s, kSkinX + 255, 683 + (state - 1) * 40);
  }
  int32_t x = kSkinX + 284;
  for (const char* arrow : {"wndup", "wnddn", "wndlt", "wndrt"}) {
    // Scroll arrows, and title-bar buttons below them, are placed 22 pixels apart in a row.
    ShowSkinPiece(arrow, x, 684);
    x += 22;
  }
  x = kSkinX + 284;
  for (const char* button : {"btnminimize", "btnmaximize", "btnexit"}) {
    ShowSkinPiece(button, x, 724);
    x += 22;
  }
  Label("skin1: skin buttons and check buttons in states 1 to 3,", kSkinX, 798);
  Label("scroll arrows, title-bar buttons", kSkinX, 814);
  ShowCursors(game_folder, kSkinX, 846);

  // The directory check waits until here, so the sheet is fully drawn even when the PNG is then
  // refused.
  if (!back) {
    error = "cannot return to the starting directory";
    return false;
  }
  // Saves the window as it now stands as the PNG.
  if (!headless::SaveScreenshot(png_path)) {
    error = "cannot write " + png_path;
    return false;
  }
  return true;
}

}  // namespace kelvo::assets
