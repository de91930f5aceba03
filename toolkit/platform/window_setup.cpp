/*
 * Ties the main window's lifetime to the drawing and text state. Opening sets the pen, background
 * colour, background mode and text colour once the window exists. Closing drops the font before
 * the window goes. Clearing paints one wide background line and sends the text cursor home.
 */
#include "toolkit/platform/window_setup.h"

#include "toolkit/platform/colour.h"
#include "toolkit/platform/drawing.h"
#include "toolkit/platform/main_window.h"
#include "toolkit/platform/text_output.h"

namespace revarovid::platform {

bool OpenMainWindow(const std::string& name, int32_t width, int32_t height, int32_t style_code) {
  SetPen(1, 1, 1);
  if (!CreateMainWindow(name, width, height, style_code)) return false;
  SetBackgroundColour(MakeColour(0, 0, 0));
  SetPen(1, 1, 1);
  SetBackgroundMode("TRANSPARENT");
  SetTextColour(MakeColour(255, 255, 255));
  return true;
}

bool CloseMainWindow() {
  ReleaseFont();
  const bool destroyed = DestroyMainWindow();
  // The cursor goes back to (0, 0) even when there was no window to destroy.
  SetTextCursor(0, 0);
  return destroyed;
}

void ClearWindow() {
  RefreshWindow();
  // One line as thick as twice the window's height covers all of it.
  const int32_t pen_width = PenWidth();
  SetPen(1, 1, 2 * WindowHeight());
  DrawLine(0, WindowHeight() / 2, WindowWidth(), WindowHeight() / 2, DrawingView().background_colour);
  // Puts back the caller's pen width, which the wide line replaced.
  SetPen(1, 1, pen_width);
  SetTextCursor(0, 0);
}

}  // namespace revarovid::platform
