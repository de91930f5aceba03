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

// How the window is shown, set before it opens. Full screen by default, or a
// window of window_width x window_height screen pixels (0 x 0: 1024 x 768).
// scale shows each pixel of the window as scale x scale screen pixels; 0
// lets the display choose from the screen's size.
struct ScreenSettings {
  bool window = false;
  int32_t window_width = 0;
  int32_t window_height = 0;
  int32_t scale = 0;
};
void SetScreenSettings(const ScreenSettings& settings);

// The screen's size as the program sees it: the display's own, or less when
// the display shows each pixel larger.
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
