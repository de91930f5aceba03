#pragma once
// The one main window, its window procedure, the window-wide state and the
// message-pumping and timing services.
#include <cstdint>
#include <string>

#include "host/messages.h"
#include "toolkit/platform/colour.h"

namespace revarovid::platform {

// Nothing happened since the value was last consumed.
constexpr int32_t kNoEvent = 608265;
// Written into all three mouse button states when the mouse moves over the window.
constexpr int32_t kCursorOverWindow = 6082650;
// How long a screen's loop that found nothing to do waits for input
// (WaitForInput) before its next pass.
constexpr uint32_t kIdleWaitMs = 10;

struct SavedImage {
  host::SurfaceHandle surface = host::kNoSurface;
};

struct WindowState {
  host::WindowHandle main_window = host::kNoWindow;
  host::SurfaceHandle surface = host::kNoSurface;
  std::string window_name;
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

bool OpenMainWindow(const std::string& name, int32_t width, int32_t height, int32_t style_code);
bool CloseMainWindow();
bool MoveMainWindow(int32_t x, int32_t y);
host::SurfaceHandle MainWindowSurface();
host::WindowHandle MainWindowHandle();
int32_t WindowWidth();
int32_t WindowHeight();
void ReadWindowRect();
void RefreshWindow();
void PumpMessages(int32_t count);
// The window procedure saves the window's picture when the window goes
// inactive or hidden and drops it when the window comes back; the surface
// itself keeps everything drawn meanwhile.
void SaveWindowImage();
void RestoreWindowImage();
void RestoreWindowImageAt(int32_t x, int32_t y, int32_t w, int32_t h);
void Delay(uint32_t milliseconds);
uint32_t TickCount();
void GetDate(uint16_t& day, uint16_t& day_of_week, uint16_t& month, uint16_t& year);
void GetTime(uint16_t& hour, uint16_t& minute, uint16_t& second, uint16_t& millisecond);

int64_t MainWindowProc(host::WindowHandle window, uint32_t message, uint64_t wparam, int64_t lparam);

// True once no input can reach the program again (its window was closed from
// outside, or the display has none left). Every loop that waits for a
// particular key or click ends on it.
bool InputHasEnded();

// Waits up to timeout_ms for input to arrive, without taking it: loops that
// found nothing to do wait here instead of spinning. Returns at once when
// input is waiting or has ended.
void WaitForInput(uint32_t timeout_ms);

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
