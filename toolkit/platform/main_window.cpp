/*
 * Keeps one window state, made on first use, that every operation here reads and writes.
 * CreateMainWindow registers MainWindowProc, makes and shows the window and reads its rectangle.
 * TakeOneMessage, TakeWaitingMessage and PumpMessages fill the shared message record and dispatch
 * it, so MainWindowProc writes key codes and mouse button events into the state. LastKeyCode and
 * MouseButtonState read those events, and the Forget functions set them back to kNoEvent.
 * Activation and show messages keep or drop a copy of the window's surface. Once DestroyMainWindow
 * has set closed_mark, a destroy message no longer posts the quit message.
 */
#include "toolkit/platform/main_window.h"

#include <algorithm>

#include "host/clock.h"
#include "host/screen.h"
#include "host/message_box.h"

namespace revarovid::platform {
namespace {

using host::kExStyleToolWindow;
using host::kExStyleTransparent;
using host::kStyleBorder;
using host::kStyleMaximize;
using host::kStylePopup;
using host::kStyleThickFrame;

// Style bits for a window style code; codes outside the table are raw style bits.
void StyleForCode(int32_t code, uint32_t& style, uint32_t& ex_style) {
  // ex_style starts at 0, so only codes 4, 5 and 7 get extended bits; style is set in every
  // branch. Code 2 is not in the table and falls to the default, giving raw style bits 2.
  ex_style = 0;
  switch (code) {
    case 0: style = kStylePopup; break;
    case 1: style = kStyleBorder; break;
    case 3: style = kStyleThickFrame; break;
    case 4: style = kStylePopup; ex_style = kExStyleTransparent; break;
    case 5: style = kStylePopup; ex_style = kExStyleToolWindow; break;
    case 6: style = kStyleMaximize | kStyleBorder; break;
    case 7: style = kStylePopup | kStyleMaximize; ex_style = kExStyleTransparent; break;
    default: style = static_cast<uint32_t>(code); break;
  }
  // The visible bit is added for every code, raw ones included, so the window appears as soon as
  // it is made.
  style |= host::kStyleVisible;
}

// Setting the handle back to kNoSurface marks that no picture is kept; RestoreWindowImageAt tests
// for exactly that.
void ReleaseSavedImage(WindowState& w) {
  host::DeleteSurface(w.saved_image.surface);
  w.saved_image.surface = host::kNoSurface;
}

// A function-local static, so there is one state for the whole process and it exists before any
// window does.
WindowState& State() {
  static WindowState state;
  return state;
}

// 2 gives the middle button and 3 the right; any other number (0, 1, 4, -1) gives the left. A
// reference is returned so ForgetMouseButton can write through it.
int32_t& ButtonState(WindowState& w, int32_t button) {
  return button == 2 ? w.mouse_middle : button == 3 ? w.mouse_right : w.mouse_left;
}

}  // namespace

const WindowState& MainWindowView() { return State(); }

// The saved surface is deleted first, because assigning a fresh WindowState would drop its handle
// without deleting it.
void ResetMainWindow() {
  WindowState& w = State();
  ReleaseSavedImage(w);
  w = WindowState{};
}

bool CreateMainWindow(const std::string& name, int32_t width, int32_t height, int32_t style_code) {
  WindowState& w = State();
  w.requested_width = width;
  w.requested_height = height;

  if (!host::RegisterWindowClass(name, MainWindowProc)) {
    host::MessageBox("Orvan`s Graphic System Error", "Could not register new window", host::kWarningStyle);
    return false;
  }

  // Each zero is replaced on its own: width 0 with height 480 gives the screen width plus the
  // border, and height stays 480.
  if (w.requested_width == 0) w.requested_width = host::ScreenWidth() + host::kBorderWidth;
  if (w.requested_height == 0) w.requested_height = host::ScreenHeight() + host::kBorderWidth;
  StyleForCode(style_code, w.style, w.ex_style);
  w.main_window = host::CreateWindow(name, name, w.style, w.ex_style, 0, 0, w.requested_width, w.requested_height);
  if (w.main_window == host::kNoWindow) {
    host::MessageBox("Window Creation failed", "Could not register new window", host::kWarningStyle);
    return false;
  }
  w.surface = host::WindowSurface(w.main_window);
  host::ShowWindow(w.main_window, host::kShowNormal);
  host::SetActiveWindow(w.main_window);
  // WindowWidth and WindowHeight return right and bottom, which equal the size here because the
  // window was made at (0, 0).
  ReadWindowRect();

  // A fresh state holds 0, not kNoEvent, so the buttons are set here so that no event counts as
  // pending.
  w.mouse_left = w.mouse_middle = w.mouse_right = kNoEvent;
  host::SetCursorShape(host::CursorKind::kArrow, nullptr);
  return true;
}

bool DestroyMainWindow() {
  WindowState& w = State();
  // Shows what was drawn before the window goes.
  host::FlushWindow(w.main_window);
  // Takes a pending message if there is one, but never waits for one: a
  // program that is closing must not hang on input that may never come.
  if (host::PeekMessage(w.message, host::kNoWindow, true)) {
    host::TranslateMessage(w.message);
    host::DispatchMessage(w.message);
  }

  ReleaseSavedImage(w);
  const bool destroyed = host::DestroyWindow(w.main_window);

  w.surface = host::kNoSurface;
  w.requested_width = w.requested_height = 0;
  w.style = w.ex_style = 0;
  w.last_key_code = 0;
  // Once set, a destroy message seen by MainWindowProc no longer posts the quit message. Unlike
  // creation, the buttons are left at 0 rather than kNoEvent.
  w.closed_mark = true;
  w.mouse_left = w.mouse_middle = w.mouse_right = 0;
  w.main_window = host::kNoWindow;
  return destroyed;
}

bool MoveMainWindow(int32_t x, int32_t y) {
  WindowState& w = State();
  // The size passed is right and bottom as last read, so the window keeps that size while its
  // corner moves.
  const bool moved = host::MoveWindow(w.main_window, x, y, WindowWidth(), WindowHeight());
  host::FlushWindow(w.main_window);
  return moved;
}

host::SurfaceHandle MainWindowSurface() { return State().surface; }
host::WindowHandle MainWindowHandle() { return State().main_window; }
int32_t WindowWidth() { return State().right; }
int32_t WindowHeight() { return State().bottom; }

void ReadWindowRect() {
  WindowState& w = State();
  host::WindowRectangle(w.main_window, w.left, w.top, w.right, w.bottom);
}

void RefreshWindow() {
  WindowState& w = State();
  host::EraseWindow(w.main_window);
  // Reads the client rectangle into the same four fields, so WindowWidth and WindowHeight
  // afterwards report it rather than the outer rectangle that ReadWindowRect gave.
  host::ClientRectangle(w.main_window, w.left, w.top, w.right, w.bottom);
  host::FlushWindow(w.main_window);
}

void TakeOneMessage() {
  WindowState& w = State();
  // Blocks until a message arrives. Every message goes through the one shared record, and
  // dispatching it is what runs MainWindowProc.
  host::GetMessage(w.message);
  host::TranslateMessage(w.message);
  host::DispatchMessage(w.message);
}

bool InputHasEnded() { return host::InputHasEnded(); }

bool WaitForInput(uint32_t timeout_ms) { return host::WaitForInput(timeout_ms); }

bool TakeWaitingMessage() {
  WindowState& w = State();
  // Only messages of the main window are taken here, whereas DestroyMainWindow peeks with
  // kNoWindow; passing true removes the message from the queue.
  if (!host::PeekMessage(w.message, w.main_window, true)) return false;
  host::TranslateMessage(w.message);
  host::DispatchMessage(w.message);
  return true;
}

int32_t LastKeyCode() { return State().last_key_code; }
void ForgetLastKey() { State().last_key_code = kNoEvent; }
int32_t MouseButtonState(int32_t button) { return ButtonState(State(), button); }
void ForgetMouseButton(int32_t button) { ButtonState(State(), button) = kNoEvent; }

void PumpMessages(int32_t count) {
  // A count of 0 or less takes nothing; otherwise each step waits for its message.
  for (int32_t i = 0; i < count; ++i) TakeOneMessage();
}

void SaveWindowImage() {
  WindowState& w = State();
  // A second deactivation without an activation in between replaces the
  // older image instead of leaking it.
  ReleaseSavedImage(w);
  // At least the screen's size, and the whole window where it reaches past
  // the screen by its border, so the picture comes back exactly.
  w.saved_image.surface = host::CreateSurface(std::max(host::ScreenWidth(), WindowWidth()),
                                              std::max(host::ScreenHeight(), WindowHeight()));
  // Only WindowWidth x WindowHeight from the window's top-left is copied; any further part of a
  // larger saved surface stays unused.
  host::CopyBlock(w.saved_image.surface, 0, 0, WindowWidth(), WindowHeight(), w.surface, 0, 0);
}

void RestoreWindowImage() { RestoreWindowImageAt(0, 0, WindowWidth(), WindowHeight()); }

void RestoreWindowImageAt(int32_t x, int32_t y, int32_t width, int32_t height) {
  WindowState& w = State();
  // With nothing kept, for example after reactivation dropped the picture, nothing is drawn.
  if (w.saved_image.surface == host::kNoSurface) return;
  // The saved picture's top-left goes to (x, y). Dropping it afterwards means a second restore
  // does nothing.
  host::CopyBlock(w.surface, x, y, width, height, w.saved_image.surface, 0, 0);
  ReleaseSavedImage(w);
}

void Delay(uint32_t milliseconds) { host::Delay(milliseconds); }
uint32_t TickCount() { return host::TickCount(); }

void GetDate(uint16_t& day, uint16_t& day_of_week, uint16_t& month, uint16_t& year) {
  // All four fields come from one reading, so they cannot straddle midnight within a call; GetDate
  // and GetTime each take their own reading.
  const host::LocalTime t = host::CurrentLocalTime();
  day = t.day;
  day_of_week = t.day_of_week;
  month = t.month;
  year = t.year;
}

void GetTime(uint16_t& hour, uint16_t& minute, uint16_t& second, uint16_t& millisecond) {
  const host::LocalTime t = host::CurrentLocalTime();
  hour = t.hour;
  minute = t.minute;
  second = t.second;
  millisecond = t.millisecond;
}

int64_t MainWindowProc(host::WindowHandle window, uint32_t message, uint64_t wparam, int64_t lparam) {
  WindowState& w = State();
  switch (message) {
    case host::kMsgDestroy:
      // Only a destroy before closed_mark is set ends the message loop.
      if (!w.closed_mark) host::PostQuitMessage(0);
      break;
    case host::kMsgActivate:
    case host::kMsgShowWindow:
      // No other window ever draws on our surface, so putting the saved
      // picture back would only erase what was drawn while we were away.
      if (wparam == 0) SaveWindowImage(); else ReleaseSavedImage(w);
      break;
    case host::kMsgClose:
      // Destroys the window the message was sent to, not necessarily the stored main window
      // handle.
      host::DestroyWindow(window);
      break;
    case host::kMsgSetCursor:
      // Overwrites all three buttons, so a press or release that was not yet read is lost when the
      // pointer moves over the window.
      w.mouse_left = w.mouse_middle = w.mouse_right = kCursorOverWindow;
      break;
    case host::kMsgKeyDown:
      // The key code travels in wparam and is narrowed to 32 bits.
      w.last_key_code = static_cast<int32_t>(wparam);
      break;
    // 1 means down and 2 means up; a newer event overwrites one that was not yet read.
    case host::kMsgLeftButtonDown: w.mouse_left = 1; break;
    case host::kMsgLeftButtonUp: w.mouse_left = 2; break;
    case host::kMsgMiddleButtonDown: w.mouse_middle = 1; break;
    case host::kMsgMiddleButtonUp: w.mouse_middle = 2; break;
    case host::kMsgRightButtonDown: w.mouse_right = 1; break;
    case host::kMsgRightButtonUp: w.mouse_right = 2; break;
    default: break;
  }
  // Every message, whether handled above or not, also goes to the default procedure.
  return host::DefaultWindowProcedure(window, message, wparam, lparam);
}

}  // namespace revarovid::platform
