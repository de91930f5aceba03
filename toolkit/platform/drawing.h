#pragma once
// Drawing primitives straight onto the window surface.
#include <cstdint>
#include <string>

#include "toolkit/platform/colour.h"

namespace revarovid::platform {

constexpr int32_t kBackgroundTransparent = 1;
constexpr int32_t kBackgroundOpaque = 2;

void SetPen(int32_t first, int32_t second, int32_t width);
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
