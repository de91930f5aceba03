#pragma once
// Fonts, text measurement and output, the text cursor and status rows.
#include <cstdint>
#include <string>

#include "host/text_render.h"
#include "toolkit/platform/colour.h"

namespace revarovid::platform {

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

void SetTextColour(Colour colour);
Colour TextColour();
int32_t TextWidth(const std::string& text);
int32_t TextHeight(const std::string& text);
void SetTextCursor(int32_t x, int32_t y);
int32_t TextCursorX();
int32_t TextCursorY();
void WriteText(int32_t x, int32_t y, const std::string& text);
void WriteTextRow(const std::string& text);
void WriteStatusRow(const std::string& text);
std::string NumberText(int32_t value);
void SetWindowCaption(const std::string& text);
void SelectFont(const std::string& face, const std::string& charset_word, int32_t height, int32_t weight,
                int32_t italic, int32_t angle);
void ChooseFontDialog();

// Drops the selected font; the main window calls it when it closes.
void ReleaseFont();

}  // namespace revarovid::platform
