#pragma once
// The one main window, its window procedure, the window-wide state and the
// message-pumping and timing services. Opening and closing it together with
// the drawing and text state stand above, in window_setup.h.
#include <cstdint>
#include <string>

#include "host/messages.h"

namespace revarovid::platform {

// Nothing happened since the value was last consumed.
constexpr int32_t kNoEvent = 608265;
// Written into all three mouse button states when the mouse moves over the window.
constexpr int32_t kCursorOverWindow = 6082650;

// The window's picture kept while it is inactive or hidden; no surface when none is kept.
struct SavedImage {
  host::SurfaceHandle surface = host::kNoSurface;
};

// The main window, its size as asked for and as read back (left, top, right,
// bottom), the last key and mouse button events the procedure recorded, the
// message record the pump fills and whether CloseMainWindow has finished once.
struct WindowState {
  host::WindowHandle main_window = host::kNoWindow;
  host::SurfaceHandle surface = host::kNoSurface;
  int32_t requested_width = 0;
  int32_t requested_height = 0;
  uint32_t style = 0;
  uint32_t ex_style = 0;
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  int32_t last_key_code = 0;
  int32_t mouse_left = 0, mouse_middle = 0, mouse_right = 0;
  bool closed_mark = false;
  host::Message message;
  SavedImage saved_image;
};

// The window state as it stands, for reading; only the operations below write it.
const WindowState& MainWindowView();
// Forgets the window state and the saved image without touching any window:
// for tests and tools that start afresh after resetting the host.
void ResetMainWindow();

// The window part of OpenMainWindow: makes the one main window at the
// screen's top-left corner, named and titled name, width x height pixels (0 for
// either: the screen's size and a border), with the style of style_code (see
// OpenMainWindow), shows it, reads its rectangle, forgets the mouse buttons and
// shows the arrow cursor. False, after a box saying so, when the window cannot
// be made.
bool CreateMainWindow(const std::string& name, int32_t width, int32_t height, int32_t style_code);
// The window part of CloseMainWindow: shows what was drawn, takes one waiting
// message, drops the saved picture and destroys the window; false when there
// was none to destroy.
bool DestroyMainWindow();
// Puts the window's top-left corner at (x, y) on the screen; false without a window.
bool MoveMainWindow(int32_t x, int32_t y);
// The window's surface and handle; host::kNoSurface and host::kNoWindow when none is open.
host::SurfaceHandle MainWindowSurface();
host::WindowHandle MainWindowHandle();
// The window's size in pixels as last read (ReadWindowRect, RefreshWindow); 0 before.
int32_t WindowWidth();
int32_t WindowHeight();
// Reads the window's rectangle on the screen into the window state.
void ReadWindowRect();
// Erases the window to black, reads its client rectangle and shows it.
void RefreshWindow();
// Takes count messages one by one, waiting for each (TakeOneMessage).
void PumpMessages(int32_t count);
// The window procedure saves the window's picture when the window goes
// inactive or hidden and drops it when the window comes back; the surface
// itself keeps everything drawn meanwhile.
void SaveWindowImage();
// Copy the saved picture back, whole or the w x h block at (x, y) from its
// top-left corner, and drop it; nothing without a saved picture.
void RestoreWindowImage();
void RestoreWindowImageAt(int32_t x, int32_t y, int32_t w, int32_t h);
// Shows what was drawn, then sleeps; returns at once once input has ended.
void Delay(uint32_t milliseconds);
// Milliseconds on the display's clock, wrapping round at 2^32.
uint32_t TickCount();
// The local date and time: day 1..31, day_of_week 0 (Sunday)..6, month 1..12,
// the year in full; hour 0..23, minute and second 0..59, millisecond 0..999.
void GetDate(uint16_t& day, uint16_t& day_of_week, uint16_t& month, uint16_t& year);
void GetTime(uint16_t& hour, uint16_t& minute, uint16_t& second, uint16_t& millisecond);

// The main window's procedure: records key presses and mouse button events
// into the window state, saves the window's picture when it goes inactive or
// hidden, and posts the quit message when a window is destroyed before
// CloseMainWindow has ever finished.
int64_t MainWindowProc(host::WindowHandle window, uint32_t message, uint64_t wparam, int64_t lparam);

// True once no input can reach the program again (its window was closed from
// outside, or the display has none left). Every loop that waits for a
// particular key or click ends on it.
bool InputHasEnded();

// Waits up to timeout_ms (kWaitForever: no limit) for input to arrive, without
// taking it: loops that found nothing to do sleep here instead of polling.
// Returns at once when input is waiting or has ended; true when a message is
// waiting.
constexpr uint32_t kWaitForever = 0xFFFFFFFFu;
bool WaitForInput(uint32_t timeout_ms);

// Waits for one message into the shared message record, translates and dispatches it.
void TakeOneMessage();
// Takes one message of the main window if one is waiting, without waiting,
// and translates and dispatches it; false when none was waiting.
bool TakeWaitingMessage();

// The last key code the window procedure recorded (kNoEvent when none), and
// forgetting it, so that a wait or poll reports each key once.
int32_t LastKeyCode();
void ForgetLastKey();
// The event value of mouse button 1 (left), 2 (middle) or 3 (right): 1 down,
// 2 up, kCursorOverWindow, or kNoEvent; and forgetting it.
int32_t MouseButtonState(int32_t button);
void ForgetMouseButton(int32_t button);

}  // namespace revarovid::platform
