#pragma once
// Fonts found by face name through fontconfig and drawn with FreeType. Texts
// are Windows-1253 bytes; they are converted to Unicode only to be drawn.
#include <cstdint>
#include <string>

#include "host/surface.h"

namespace host {

using FontHandle = int32_t;  // 0 is no font
constexpr FontHandle kNoFont = 0;
constexpr int32_t kMaxFonts = 16;

// The logical font record: the fields the toolkit fills in.
struct FontDescription {
  int32_t height = 0;      // > 0 cell height, < 0 character height, 0 default
  int32_t width = 0;
  int32_t escapement = 0;  // tenths of a degree, counter-clockwise
  int32_t orientation = 0;
  int32_t weight = 0;      // 0 default, 400 normal, 700 bold
  uint8_t italic = 0;
  uint8_t underline = 0;
  uint8_t strike_out = 0;
  uint8_t char_set = 0;    // 161 Greek, 0 ANSI, 1 default, ...
  uint8_t out_precision = 0;
  uint8_t clip_precision = 0;
  uint8_t quality = 0;
  uint8_t pitch_and_family = 0;
  std::string face_name;   // at most 31 bytes
};

// Matches the description to a real face; a face that does not exist falls back
// to fontconfig's closest match, never to nothing. kNoFont only when no font at
// all is installed or the table is full.
FontHandle CreateFont(const FontDescription& description);
void DeleteFont(FontHandle font);
// The file of the face that was matched, for diagnostics and tests.
std::string FontFilePath(FontHandle font);

// Width and height of the text drawn unrotated; the height is the cell height.
void MeasureText(FontHandle font, const std::string& text, int32_t& width, int32_t& height);
// Draws the text with the top-left of its cell at (x, y), rotated by the font's
// escapement about that point, in the surface's text colour; in opaque mode
// the cell is first filled with the surface's background colour.
void DrawText(SurfaceHandle surface, FontHandle font, int32_t x, int32_t y, const std::string& text);
// Called with the bytes of every text DrawText is asked to draw, before it is
// drawn, for tests that check what a player reads; nullptr stops the calls.
using TextObserver = void (*)(const std::string& text);
void SetTextObserver(TextObserver observer);

// Windows-1253 bytes to UTF-8; the code page's two unassigned bytes become U+FFFD.
std::string Cp1253ToUtf8(const std::string& text);

}  // namespace host
