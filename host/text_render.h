#pragma once
// Fonts found by face name through fontconfig and drawn with FreeType. Texts
// are Windows-1253 bytes; they are converted to Unicode only to be drawn.
#include <cstdint>
#include <string>

#include "host/font_description.h"
#include "host/surface.h"

namespace host {

using FontHandle = int32_t;  // 0 is no font
constexpr FontHandle kNoFont = 0;
constexpr int32_t kMaxFonts = 16;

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

}  // namespace host
