#pragma once
// The screen as the toolkit sees it: its size, the mouse pointer, the cursor
// picture and the desktop behind the window.
#include <cstdint>
#include <vector>

#include "host/surface.h"

namespace host {

// A cursor picture: straight-alpha ARGB pixels (0xAARRGGBB), rows top to bottom.
struct CursorImage {
  int32_t width = 0;
  int32_t height = 0;
  int32_t hot_x = 0;
  int32_t hot_y = 0;
  std::vector<uint32_t> argb;
};

enum class CursorKind { kArrow, kImage, kNone };

int32_t ScreenWidth();
int32_t ScreenHeight();
constexpr int32_t kBorderWidth = 1;  // one window border, both ways

// The pointer's position in screen coordinates, which are the main window's.
void CursorPosition(int32_t& x, int32_t& y);
void SetCursorPosition(int32_t x, int32_t y);
// The cursor shown over the program's window; image is read only for kImage.
void SetCursorShape(CursorKind kind, const CursorImage* image);
// What the screen behind the window shows (the desktop), as width x height
// pixels into out; false when the display cannot tell.
bool DesktopPicture(int32_t width, int32_t height, std::vector<Pixel>& out);

}  // namespace host
