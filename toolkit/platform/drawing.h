#pragma once
// Drawing primitives straight onto the window surface.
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
int32_t PenWidth();
// The pen of one pixel and black colours, as before the window opened: for
// tests and tools that start afresh.
void ResetDrawing();
void SetDrawColour(Colour colour);
Colour DrawColour();
void SetBackgroundColour(Colour colour);
Colour ReadBackgroundColour();
int32_t BackgroundMode();
void SetBackgroundMode(const std::string& word);
void ShowDesktop();

// True only when the box reaches beyond the window on all four sides.
bool IsOffWindow(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

void PutPixel(int32_t x, int32_t y, Colour colour);
void PutPixelFast(int32_t x, int32_t y, Colour colour);
Colour PixelAt(int32_t x, int32_t y);
void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Colour colour);
void DrawLineCurrent(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
void DrawFrame(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Colour colour);
void DrawBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Colour border, Colour fill);
void DrawCircle(int32_t x, int32_t y, int32_t r, Colour colour);
void DrawCircleCurrent(int32_t x, int32_t y, int32_t r);
void FillWindow(Colour colour);
void ClearWindow();

}  // namespace revarovid::platform
