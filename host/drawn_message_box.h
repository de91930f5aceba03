#pragma once
// A message box drawn over the window's own picture in the game's look: a
// dark plate with a coloured frame like the menu's buttons, the caption in a
// bar, the icon, the text in the game's font (Greek as well as Latin) and the
// buttons in a row. The module lays the box out, draws it, answers keys and
// the pointer as the original system's boxes do, and keeps the picture
// beneath so it can be put back. A display backend shows it; one box at a time.
#include <cstdint>
#include <string>
#include <vector>

#include "host/display.h"
#include "host/surface.h"

namespace host::drawn_box {

constexpr int32_t kMaxButtons = 3;
// Longer texts are cut at this many lines; the box must fit on the screen.
constexpr int32_t kMaxLines = 30;

struct BoxButton {
  int32_t answer = 0;
  const char* label = "";
  PixelArea area;  // in the picture's coordinates
};

struct BoxView {
  bool open = false;
  PixelArea area;          // the whole box in the picture's coordinates
  PixelArea close_button;  // the caption bar's close cross
  int32_t button_count = 0;
  BoxButton buttons[kMaxButtons];
  // The focused button is also the default one (keys: host/box_keys.h).
  int32_t focus = 0;
  int32_t pushed = -1;           // the button drawn pushed in (held down), -1 for none
  int32_t escape_answer = 0;     // 0 when Escape and the close cross cannot answer
  int32_t line_count = 0;        // lines of text after wrapping
  std::vector<Pixel> pixels;     // the box's picture, area's width x height
};

// Lays out and draws a box for a picture of width x height (the window as the
// program sees it) and opens it. Caption and text are Windows-1253 bytes;
// style holds the button set (low 4 bits), the icon (16, 32, 48, 64) and the
// default button (256 for the second, 512 for the third). False, and nothing
// open, when the picture has no room or no font can be had.
bool OpenBox(const std::string& caption, const std::string& text, uint32_t style, int32_t width, int32_t height);
// Forgets the box; the picture beneath is put back by PutBackBeneath first.
void CloseBox();
const BoxView& Box();

// Takes one input event (keys, pad buttons, the pointer in the picture's
// coordinates; keys and pad buttons as host/box_keys.h has them) and
// returns the answer once the box is answered, 0 until then. redraw is set
// when the box's look changed (focus, a button pushed in or let out).
int32_t BoxInput(const display::InputEvent& event, bool& redraw);

// Draws the box over the picture (width x height pixels, rows of width),
// keeping what it covers the first time; the changed area.
PixelArea DrawBoxOver(Pixel* picture, int32_t width, int32_t height);
// Puts back what the box covered; the changed area.
PixelArea PutBackBeneath(Pixel* picture, int32_t width, int32_t height);

}  // namespace host::drawn_box
