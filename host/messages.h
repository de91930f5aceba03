#pragma once
// The message queue of the program's one thread and the windows it serves.
// The numbers they speak in are in host/message_codes.h.
#include <cstdint>
#include <string>

#include "host/message_codes.h"
#include "host/surface.h"

namespace host {

using WindowHandle = int32_t;  // 0 is no window
constexpr WindowHandle kNoWindow = 0;

struct Message {
  WindowHandle window = kNoWindow;
  uint32_t message = kMsgNull;
  uint64_t wparam = 0;
  int64_t lparam = 0;
};

using WindowProcedure = int64_t (*)(WindowHandle, uint32_t, uint64_t, int64_t);

// Window classes: registering the same name with the same procedure again
// succeeds, so a program may open its window more than once in one run.
bool RegisterWindowClass(const std::string& name, WindowProcedure procedure);

// Creates a window of the class with its own surface of width x height at
// (x, y); the display shows it when visible. Sends the create message.
WindowHandle CreateWindow(const std::string& class_name, const std::string& title, uint32_t style,
                          uint32_t ex_style, int32_t x, int32_t y, int32_t width, int32_t height);
// Sends the destroy message, then removes the window and its surface.
bool DestroyWindow(WindowHandle window);
bool WindowExists(WindowHandle window);
// Moves the window; it keeps its size.
bool MoveWindow(WindowHandle window, int32_t x, int32_t y, int32_t width, int32_t height);
void SetWindowTitle(WindowHandle window, const std::string& title);
std::string WindowTitle(WindowHandle window);
uint32_t WindowStyle(WindowHandle window);
uint32_t WindowExStyle(WindowHandle window);
// The window's rectangle on the screen (left, top, right, bottom).
void WindowRectangle(WindowHandle window, int32_t& left, int32_t& top, int32_t& right, int32_t& bottom);
// The client rectangle: (0, 0, width, height) for the borderless windows here.
void ClientRectangle(WindowHandle window, int32_t& left, int32_t& top, int32_t& right, int32_t& bottom);
SurfaceHandle WindowSurface(WindowHandle window);
// kShowHide hides the window, any other show code shows it. Sends the
// show-window message.
void ShowWindow(WindowHandle window, int32_t show_code);
void SetActiveWindow(WindowHandle window);
// Erases the window to black now: what the default paint does with the black brush.
void EraseWindow(WindowHandle window);
// Puts what was drawn on the window surface on the screen (done by the waits
// and polls below; drawing code may call it after a burst).
void FlushWindow(WindowHandle window);
// FlushWindow for the displayed window; nothing when no window is displayed.
void FlushDisplayedWindow();

// The system's default handling; here it returns 0 for every message.
int64_t DefaultWindowProcedure(WindowHandle window, uint32_t message, uint64_t wparam, int64_t lparam);

void PostMessage(WindowHandle window, uint32_t message, uint64_t wparam, int64_t lparam);
// Puts an input message for the displayed window at the end of the queue.
// Mouse messages carry no set-cursor message of their own: taking one from
// the queue sends it to the window first.
void PostInputMessage(uint32_t message, uint64_t wparam, int64_t lparam);
void PostQuitMessage(int32_t exit_code);
// Sends a message straight to the window's procedure; 0 for no window.
int64_t SendMessage(WindowHandle window, uint32_t message, uint64_t wparam, int64_t lparam);
// Looks for a message without waiting. filter = kNoWindow takes any message of
// the thread, otherwise only those of that window. With remove false the
// message stays queued. An empty look may wait up to 1 ms for input first, so
// a polling loop costs almost no processor time.
bool PeekMessage(Message& message, WindowHandle filter, bool remove);
// Waits for a message of the thread. Returns false for the quit message. Once
// the program's last window is gone, waits return at once with an Escape
// key-down for that window, so nothing waits for input that cannot come.
bool GetMessage(Message& message);
// Waits until input is queued or timeout_ms have passed, whichever is first
// (kWaitForever: no limit); true when a message is waiting. Returns at once
// when input has ended.
constexpr uint32_t kWaitForever = 0xFFFFFFFFu;
bool WaitForInput(uint32_t timeout_ms);
// True once no input can ever arrive again: the program's last window is gone
// (closed from outside) or the display has no more input to give.
bool InputHasEnded();
// After the key-down of a character key, queues its character message next.
void TranslateMessage(const Message& message);
int64_t DispatchMessage(const Message& message);

// The 8 hexadecimal digits of the active keyboard layout, such as 00000409.
std::string KeyboardLayoutName();

// The window the display shows (the program's first visible window), or kNoWindow.
WindowHandle DisplayedWindow();
// Forgets every window, class and queued message and the key state, without
// calling any window procedure. For test backends that start each test afresh.
void ResetWindowsAndQueue();

}  // namespace host
