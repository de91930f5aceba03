#pragma once
// Fonts, text measurement and output, the text cursor and status rows. Texts
// are Windows-1253 bytes; positions are window pixels, a text's position the
// top-left corner of its first character cell.
#include <cstdint>
#include <string>

#include "host/text_render.h"
#include "toolkit/platform/colour.h"

namespace revarovid::platform {

// The text colour, the text cursor (where the next row is written), the font
// record and the font made from it.
struct TextState {
  Colour text_colour = 0x00FFFFFF;
  int32_t cursor_x = 0;
  int32_t cursor_y = 0;
  host::FontDescription font;  // shared by SelectFont and ChooseFontDialog
  host::FontHandle selected_font = host::kNoFont;
};

// The text state as it stands, for reading; only the operations below write it.
const TextState& TextOutputView();
// Drops the selected font and forgets the text state: for tests and tools
// that start afresh.
void ResetTextOutput();
// Fills the font record that SelectFont and the font choice share, as the
// font chooser does; SelectFont then replaces its face, height, weight,
// italic, angle and character set and keeps the rest.
void SetFontRecord(const host::FontDescription& record);

// The colour text is drawn in from now on.
void SetTextColour(Colour colour);
Colour TextColour();
// The text's size in pixels in the selected font (the plain default font
// until one is selected), unrotated; the height is the font's cell height.
int32_t TextWidth(const std::string& text);
int32_t TextHeight(const std::string& text);
// Where WriteTextRow and WriteStatusRow write next.
void SetTextCursor(int32_t x, int32_t y);
int32_t TextCursorX();
int32_t TextCursorY();
// Draws the text at (x, y) in the selected font and the text colour, over a
// box of the background colour in opaque mode. The text cursor stays.
void WriteText(int32_t x, int32_t y, const std::string& text);
// Writes the text at the text cursor, then moves the cursor down by the
// text's height and one pixel; it stops at the end of the coordinates.
void WriteTextRow(const std::string& text);
// The same, centred across the window on the cursor's row.
void WriteStatusRow(const std::string& text);
// The value in decimal digits, with "-" when negative.
std::string NumberText(int32_t value);
// The main window's title.
void SetWindowCaption(const std::string& text);
// Selects a font by face name (at most 31 bytes kept) and character set word
// ("GREEK", "ARABIC", "RUSSIAN", "ANSI", "SYMBOL", any letter case; any other
// word is the default set). height in pixels: above 0 the cell height, below
// 0 the character height, 0 the default; weight 400 normal, 700 bold, 0 the
// default; italic 1 slants; angle in tenths of a degree, counter-clockwise.
// A face that is not installed gives the closest installed one; should no
// font be made at all, the selected font stays.
void SelectFont(const std::string& face, const std::string& charset_word, int32_t height, int32_t weight,
                int32_t italic, int32_t angle);
// The font choice: selects the font of the current font record again, as a
// cancelled font dialog leaves it, and writes its face name as a status row.
void ChooseFontDialog();

// Drops the selected font; CloseMainWindow calls it.
void ReleaseFont();

}  // namespace revarovid::platform
