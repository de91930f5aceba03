#pragma once
// The screen as the toolkit sees it: its size, the mouse pointer, the cursor
// picture and the desktop behind the window.
#include <cstdint>
#include <vector>

#include "host/cursor_image.h"
#include "host/screen_settings.h"
#include "host/surface.h"

namespace host {

// Hands the settings to the display, which takes them when the window opens.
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
