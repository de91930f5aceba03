#include "host/screen.h"

#include "host/display.h"
#include "host/messages.h"

namespace host {

int32_t ScreenWidth() { return display::ScreenWidth(); }
int32_t ScreenHeight() { return display::ScreenHeight(); }

void CursorPosition(int32_t& x, int32_t& y) {
  // What was drawn is shown before the pointer is read: callers that follow
  // the pointer draw, then ask where it is.
  FlushDisplayedWindow();
  display::CursorPosition(x, y);
}

void SetCursorPosition(int32_t x, int32_t y) { display::WarpCursor(x, y); }

void SetCursorShape(CursorKind kind, const CursorImage* image) { display::SetCursor(kind, image); }

bool DesktopPicture(int32_t width, int32_t height, std::vector<Pixel>& out) {
  return display::DesktopPicture(width, height, out);
}

}  // namespace host
