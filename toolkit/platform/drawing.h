#pragma once
// Drawing primitives straight onto the window surface. Coordinates are window
// pixels, (0, 0) the top-left corner; colours are Colour values. Without an
// open window nothing is drawn and reads give what the host gives for no
// surface.
#include <cstdint>
#include <string>

#include "host/surface.h"
#include "toolkit/platform/colour.h"

namespace revarovid::platform {

// BackgroundMode's answers: text drawn over what is there, or over a box of
// the background colour.
constexpr int32_t kBackgroundTransparent = host::kTransparentMode;
constexpr int32_t kBackgroundOpaque = host::kOpaqueMode;

// The pen's three parameters, the drawing colour and the remembered
// background colour.
struct DrawingState {
  int32_t pen_first = 1, pen_second = 1, pen_width = 1;
  Colour draw_colour = 0;
  Colour background_colour = 0;
};

// The drawing state as it stands, for reading.
const DrawingState& DrawingView();

// The pen for lines, frames and circles: first and second are kept as given
// and change nothing here; width is the stroke width in pixels (0 or 1 draws
// one-pixel lines without their end point).
void SetPen(int32_t first, int32_t second, int32_t width);
// The pen's stroke width as last set.
int32_t PenWidth();
// The pen of one pixel and black colours, as before the window opened: for
// tests and tools that start afresh.
void ResetDrawing();
// The colour of DrawLineCurrent and DrawCircleCurrent; FillWindow sets it too.
void SetDrawColour(Colour colour);
Colour DrawColour();
// The colour behind opaque text, and the one ClearWindow paints with.
void SetBackgroundColour(Colour colour);
// The window's background colour; without a window, the last one set.
Colour ReadBackgroundColour();
// kBackgroundTransparent or kBackgroundOpaque; 0 without a window.
int32_t BackgroundMode();
// "OPAQUE" or "TRANSPARENT" (any letter case) sets the mode text is drawn in;
// any other word changes nothing.
void SetBackgroundMode(const std::string& word);
// Covers the window with what the screen behind it shows (the desktop); a
// dark teal when the display cannot tell.
void ShowDesktop();

// True only when the box reaches beyond the window on all four sides.
bool IsOffWindow(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

// Sets one pixel; a pixel outside the window is left alone. The fast form
// draws the same pixel.
void PutPixel(int32_t x, int32_t y, Colour colour);
void PutPixelFast(int32_t x, int32_t y, Colour colour);
// The pixel's colour; host::kInvalidPixel outside the window surface.
Colour PixelAt(int32_t x, int32_t y);
// A line from (x1, y1) towards (x2, y2) in the pen's width, without its end
// point. Like the frame and the box, nothing is drawn when IsOffWindow holds
// for the two corners.
void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Colour colour);
// DrawLine in the draw colour.
void DrawLineCurrent(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// The four sides of the rectangle with corners (x1, y1) and (x2, y2), each a DrawLine.
void DrawFrame(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Colour colour);
// The rectangle filled, then framed in the border colour: corners (x1, y1)
// and (x2, y2), the right column included.
void DrawBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Colour border, Colour fill);
// The outline of the circle of radius r around (x, y) in the pen's width.
void DrawCircle(int32_t x, int32_t y, int32_t r, Colour colour);
// DrawCircle in the draw colour.
void DrawCircleCurrent(int32_t x, int32_t y, int32_t r);
// Paints the whole window in the colour, which becomes the draw colour and
// the remembered background colour; the pen keeps its width.
void FillWindow(Colour colour);

}  // namespace revarovid::platform
