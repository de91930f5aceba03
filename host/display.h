#pragma once
// The display contract: the handful of functions a display backend defines.
// host/sdl/ defines them with a real window, host/headless/ with none; the
// program links exactly one of the two.
#include <cstdint>
#include <string>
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

namespace display {

constexpr uint32_t kWaitForever = 0xFFFFFFFFu;

// Opens the one window of the program at the screen origin, without border.
bool OpenWindow(int32_t width, int32_t height, const std::string& title_utf8);
void CloseWindow();
void SetWindowTitle(const std::string& title_utf8);
// Puts the window's top-left corner at (x, y) on the screen; its size stays.
void MoveWindow(int32_t x, int32_t y);
// Shows the changed rectangle [x1, x2) x [y1, y2) of the window's pixels.
void Present(const Pixel* pixels, int32_t width, int32_t height, int32_t x1, int32_t y1, int32_t x2,
             int32_t y2);
// Turns pending input into messages (through QueueInputMessage), waiting up to
// wait_ms for some to arrive. Returns whether any message was queued.
bool CollectInput(uint32_t wait_ms);
// True once no input can ever arrive again (the headless script ran out).
bool InputEnded();
// The display's clock in milliseconds, wrapping, and a sleep on it.
uint32_t Milliseconds();
void Sleep(uint32_t milliseconds);
int32_t ScreenWidth();
int32_t ScreenHeight();
// A modal box; caption and text as the program gave them (Windows-1253) and as
// UTF-8. Returns the answer number, 0 when no box can be shown.
int32_t ShowMessageBox(const std::string& caption, const std::string& text, const std::string& caption_utf8,
                       const std::string& text_utf8, uint32_t style);
void SetCursor(CursorKind kind, const CursorImage* image);
void CursorPosition(int32_t& x, int32_t& y);
void WarpCursor(int32_t x, int32_t y);
bool CapsLockOn();
std::string KeyboardLayoutName();
// What the screen behind the window shows (the desktop), as w x h pixels into
// out; false when the display cannot tell.
bool DesktopPicture(int32_t width, int32_t height, std::vector<Pixel>& out);

}  // namespace display

// Called by the backends: puts an input message for the program's main window
// at the end of the queue and keeps the key state up to date.
void QueueInputMessage(uint32_t message, uint64_t wparam, int64_t lparam);

}  // namespace host
