#pragma once
// The display contract: the handful of functions a display backend defines.
// host/sdl/ defines them with a real window, host/headless/ with none; the
// program links exactly one of the two. Only the host calls them: backends
// report what happened, and the host turns it into window messages. The
// backends' four seams together: host/README.md.
#include <cstdint>
#include <string>
#include <vector>

#include "host/cursor_image.h"
#include "host/screen_settings.h"
#include "host/surface.h"

namespace host::display {

constexpr uint32_t kWaitForever = 0xFFFFFFFFu;

enum class InputKind : uint8_t {
  kKeyDown,
  kKeyUp,
  kPointerMove,
  kButtonDown,
  kButtonUp,
  kFocus,         // the window gained (on) or lost the keyboard focus
  kShown,         // the window was shown (on) or hidden
  kCloseRequest,  // closed from outside: the window manager, a signal, the session ending
  kPadPlugged,     // a game pad came (also those present at the start)
  kPadUnplugged,
  kPadButtonDown,
  kPadButtonUp,
  kPadStick,       // the left stick's position changed
};

// The pad buttons the program uses, by their place on the usual pad layout;
// the backend's mapping decides which physical button is which.
enum class PadButton : int32_t { kOther, kA, kB, kBack, kStart, kUp, kDown, kLeft, kRight };

// One thing the user did, in the display's own terms.
struct InputEvent {
  InputKind kind = InputKind::kKeyDown;
  // Keys: position names the key by the virtual-key code it has on a US
  // keyboard (number pad keys by the pad codes 0x60..0x69 and 0x6E whatever
  // Num Lock says); label is the character the active layout prints on the
  // key unshifted, a capital for letters, or 0 when it is not plain ASCII.
  uint32_t position = 0;
  char label = 0;
  bool repeat = false;  // the key is held and the system repeats it
  // Modifiers held, and Num Lock's state, when the event happened.
  bool shift = false;
  bool control = false;
  bool alt = false;
  bool num_lock = true;
  // Pointer events: window coordinates; button 1 left, 2 middle, 3 right;
  // the buttons held after the event, bit (button - 1) each.
  int32_t x = 0;
  int32_t y = 0;
  int32_t button = 0;
  uint32_t buttons_held = 0;
  // Focus and shown events.
  bool on = false;
  // Pad events: the backend's number for the pad, unique while it is
  // plugged in; the button; for the stick, its position in x (left -32768 to
  // right 32767) and y (up -32768 to down 32767).
  int32_t pad = 0;
  PadButton pad_button = PadButton::kOther;
};

// Opens the one window of the program at the screen origin, without border.
bool OpenWindow(int32_t width, int32_t height, const std::string& title_utf8);
void CloseWindow();
void SetWindowTitle(const std::string& title_utf8);
// Puts the window's top-left corner at (x, y) on the screen; its size stays.
void MoveWindow(int32_t x, int32_t y);
// Shows the changed areas of the window's pixels (width x height, rows top to
// bottom); only they reach the screen, so every pixel drawn since the last
// call must lie in one of them. An empty list shows nothing new but lets a
// pending picture reach the screen.
void Present(const Pixel* pixels, int32_t width, int32_t height, const ChangedAreas& changed);
// The next input event, waiting up to wait_ms for one; false when none came.
bool NextInputEvent(InputEvent& event, uint32_t wait_ms);
// True once no input can ever arrive again (the headless script ran out).
bool InputEnded();
// The display's clock in milliseconds, wrapping, and a sleep on it.
uint32_t Milliseconds();
void Sleep(uint32_t milliseconds);
// Full screen or a window, and the scaling; taken when the window opens.
void SetScreenSettings(const ScreenSettings& settings);
// The screen as the program sees it (divided by the scaling factor).
int32_t ScreenWidth();
int32_t ScreenHeight();
// A modal box; caption and text as the program gave them (Windows-1253), the
// caption also as UTF-8 (the title of a window of the box's own). picture is
// the shown window's picture (width x height, rows of width; null when no
// window is shown): a display that draws the box over it leaves it as it
// found it. Returns the answer number, 0 when no box can be shown.
int32_t ShowMessageBox(const std::string& caption, const std::string& text, const std::string& caption_utf8,
                       uint32_t style, Pixel* picture, int32_t width, int32_t height);
void SetCursor(CursorKind kind, const CursorImage* image);
void CursorPosition(int32_t& x, int32_t& y);
void WarpCursor(int32_t x, int32_t y);
bool CapsLockOn();
// The 8 hexadecimal digits of the active keyboard layout, such as 00000409.
std::string KeyboardLayoutName();
// What the screen behind the window shows (the desktop), as w x h pixels into
// out; false when the display cannot tell.
bool DesktopPicture(int32_t width, int32_t height, std::vector<Pixel>& out);

}  // namespace host::display
