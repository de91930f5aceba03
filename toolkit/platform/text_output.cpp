#include "toolkit/platform/text_output.h"

#include <algorithm>

#include "host/messages.h"
#include "host/surface.h"
#include "toolkit/platform/drawing.h"
#include "toolkit/platform/main_window.h"

namespace revarovid::platform {
namespace {

TextState& TextOutputState() {
  static TextState state;
  return state;
}

struct CharSetWord {
  const char* word;
  uint8_t char_set;
};

constexpr CharSetWord kCharSetWords[] = {
    {"GREEK", 161}, {"ARABIC", 178}, {"RUSSIAN", 204}, {"ANSI", 0}, {"SYMBOL", 2},
};
constexpr uint8_t kDefaultCharSet = 1;
constexpr size_t kMaxFaceNameBytes = 31;

// The surface keeps a font from the start, as a device context does: until
// the program selects one, text is measured and drawn in the plain default.
host::FontHandle CurrentFont() {
  TextState& s = TextOutputState();
  if (s.selected_font == host::kNoFont) {
    host::FontDescription plain;
    plain.char_set = kDefaultCharSet;
    s.selected_font = host::CreateFont(plain);
  }
  return s.selected_font;
}

// Makes a font from the shared record the selected one; the font it replaces
// is deleted. Should no font be made, the current one stays.
void SelectFontFromRecord() {
  TextState& s = TextOutputState();
  const host::FontHandle font = host::CreateFont(s.font);
  if (font == host::kNoFont) return;
  const host::FontHandle replaced = s.selected_font;
  s.selected_font = font;
  host::DeleteFont(replaced);
}

// Rows move the cursor down for ever but stop at the end of the coordinates
// instead of wrapping round to the top.
int32_t MovedDown(int32_t y, int32_t by) {
  return static_cast<int32_t>(std::clamp<int64_t>(int64_t{y} + by, INT32_MIN, INT32_MAX));
}

}  // namespace

const TextState& TextOutputView() { return TextOutputState(); }

void ResetTextOutput() {
  ReleaseFont();
  TextOutputState() = TextState{};
}

void SetFontRecord(const host::FontDescription& record) { TextOutputState().font = record; }

void SetTextColour(Colour colour) {
  host::SetSurfaceTextColour(MainWindowSurface(), colour);
  TextOutputState().text_colour = colour;
}

Colour TextColour() { return TextOutputState().text_colour; }

int32_t TextWidth(const std::string& text) {
  int32_t width = 0, height = 0;
  host::MeasureText(CurrentFont(), text, width, height);
  return width;
}

int32_t TextHeight(const std::string& text) {
  int32_t width = 0, height = 0;
  host::MeasureText(CurrentFont(), text, width, height);
  return height;
}

void SetTextCursor(int32_t x, int32_t y) {
  if (IsOffWindow(x, y, x, y)) return;
  TextState& s = TextOutputState();
  s.cursor_x = x;
  s.cursor_y = y;
}

int32_t TextCursorX() { return TextOutputState().cursor_x; }
int32_t TextCursorY() { return TextOutputState().cursor_y; }

void WriteText(int32_t x, int32_t y, const std::string& text) {
  if (IsOffWindow(x, y, x, y)) return;
  host::DrawText(MainWindowSurface(), CurrentFont(), x, y, text);
}

void WriteTextRow(const std::string& text) {
  TextState& s = TextOutputState();
  WriteText(s.cursor_x, s.cursor_y, text);
  s.cursor_y = MovedDown(s.cursor_y, TextHeight(text) + 1);
}

void WriteStatusRow(const std::string& text) {
  TextState& s = TextOutputState();
  const int32_t x = WindowWidth() / 2 - TextWidth(text) / 2;
  WriteText(x, s.cursor_y, text);
  s.cursor_y = MovedDown(s.cursor_y, TextHeight(text) + 1);
}

std::string NumberText(int32_t value) { return std::to_string(value); }

void SetWindowCaption(const std::string& text) { host::SetWindowTitle(MainWindowHandle(), text); }

void SelectFont(const std::string& face, const std::string& charset_word, int32_t height, int32_t weight,
                int32_t italic, int32_t angle) {
  host::FontDescription& record = TextOutputState().font;
  record.face_name = UpperCase(face) == "ARIAL" ? "ARIAL" : face.substr(0, kMaxFaceNameBytes);
  const std::string word = UpperCase(charset_word);
  record.char_set = kDefaultCharSet;
  for (const CharSetWord& row : kCharSetWords) {
    if (word == row.word) record.char_set = row.char_set;
  }
  record.height = height;
  record.weight = weight;
  record.escapement = angle;
  record.orientation = angle;
  record.italic = italic == 1 ? 1 : 0;
  SelectFontFromRecord();
}

// This platform has no font dialog of its own, so the user's choice is the
// current record, exactly as when a dialog is cancelled.
void ChooseFontDialog() {
  SelectFontFromRecord();
  WriteStatusRow(TextOutputState().font.face_name);
}

void ReleaseFont() {
  TextState& s = TextOutputState();
  host::DeleteFont(s.selected_font);
  s.selected_font = host::kNoFont;
}

}  // namespace revarovid::platform
