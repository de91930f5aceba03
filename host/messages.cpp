/*
 * Emulates a single-threaded window system: a fixed table of window classes and windows, one
 * message queue, and at most one window that the display backend actually shows. Windows are
 * created from registered classes, each with its own surface. The first visible window that the
 * display opens becomes the displayed window, and only it receives input. PeekMessage, GetMessage
 * and WaitForInput flush that window's drawing and pull display events through the input encoder
 * into the queue; PeekMessage and GetMessage also return queued messages. Once the last window is
 * destroyed or display input ends, PeekMessage and GetMessage hand back a synthesized Escape
 * key-down for the ended window instead of waiting for input.
 */
#include "host/messages.h"

#include <array>
#include <deque>

#include "host/code_page.h"
#include "host/display.h"
#include "host/input_encoding.h"

// The value the waits pass through to the display must mean "no limit" on both sides.
static_assert(host::kWaitForever == host::display::kWaitForever);

namespace host {
namespace {

// Freed slots are reused; registering or creating a ninth while all eight slots are taken fails.
constexpr int32_t kMaxClasses = 8;
constexpr int32_t kMaxWindows = 8;
// A queue this long means nobody reads it; later messages are dropped.
constexpr size_t kMaxQueuedMessages = 10000;

// A slot with a null procedure is free.
struct WindowClass {
  std::string name;
  WindowProcedure procedure = nullptr;
};

// A slot is free when its handle is kNoWindow. visible is the show state last reported to the
// procedure; displayed is whether the display backend shows this window.
struct WindowRecord {
  WindowHandle handle = kNoWindow;
  WindowProcedure procedure = nullptr;
  std::string title;
  uint32_t style = 0;
  uint32_t ex_style = 0;
  int32_t x = 0, y = 0, width = 0, height = 0;
  SurfaceHandle surface = kNoSurface;
  bool visible = false;
  bool displayed = false;
};

struct HostWindows {
  std::array<WindowClass, kMaxClasses> classes;
  std::array<WindowRecord, kMaxWindows> windows;
  // Handles count up from 1 and are not reused, so a destroyed window's handle never matches a
  // newer window until ResetWindowsAndQueue restarts the count.
  WindowHandle next_handle = 1;
  WindowHandle active = kNoWindow;
  WindowHandle displayed = kNoWindow;
  // The last window destroyed and its procedure: once no window is left, the
  // waits deliver an Escape key-down to it so a program never waits in vain.
  WindowHandle ended_window = kNoWindow;
  WindowProcedure ended_procedure = nullptr;
  std::deque<Message> queue;
};

HostWindows& State() {
  static HostWindows state;
  return state;
}

// kNoWindow is rejected first because free slots carry that handle.
WindowRecord* FindWindow(WindowHandle handle) {
  if (handle == kNoWindow) return nullptr;
  for (WindowRecord& w : State().windows) {
    if (w.handle == handle) return &w;
  }
  return nullptr;
}

bool AnyWindowLeft() {
  for (const WindowRecord& w : State().windows) {
    if (w.handle != kNoWindow) return true;
  }
  return false;
}

// True when the program had a window, has none now, or input can no longer come.
bool InputCannotArrive() {
  HostWindows& s = State();
  if (display::InputEnded()) return true;
  // ended_window stays kNoWindow until some window is destroyed, so a program that has not yet
  // opened a window is not treated as finished.
  return s.ended_window != kNoWindow && !AnyWindowLeft();
}

Message EscapeForEndedWindow() {
  HostWindows& s = State();
  Message m;
  // While a window remains (only display input ended), the Escape goes to the displayed window;
  // otherwise it goes to the last destroyed one, which DispatchMessage still routes to its saved
  // procedure.
  m.window = AnyWindowLeft() ? s.displayed : s.ended_window;
  m.message = kMsgKeyDown;
  m.wparam = kVkEscape;
  return m;
}

bool Matches(const Message& m, WindowHandle filter) {
  return filter == kNoWindow || m.window == filter;
}

// Relies on the mouse message numbers lying in the one range 0x0200..0x0208.
bool IsMouseMessage(uint32_t message) { return message >= kMsgMouseMove && message <= kMsgMiddleButtonUp; }

// The hit-test code of a window's client area, which is all of ours.
constexpr int64_t kHitClient = 1;

// Takes the first message matching the filter and leaves the others in order; with remove false it
// only copies, and no set-cursor message is sent.
bool TakeFromQueue(Message& message, WindowHandle filter, bool remove) {
  auto& queue = State().queue;
  for (auto it = queue.begin(); it != queue.end(); ++it) {
    if (!Matches(*it, filter)) continue;
    message = *it;
    if (!remove) return true;
    queue.erase(it);
    // The window is asked for its cursor as a mouse message is taken, so the
    // two arrive as one: a caller that takes one message sees both.
    if (IsMouseMessage(message.message)) {
      // lparam holds the hit-test code in its low 16 bits and the mouse message above them: a
      // left-button-down gives 1 | 0x0201 << 16 = 0x02010001.
      SendMessage(message.window, kMsgSetCursor, static_cast<uint64_t>(message.window),
                  kHitClient | (static_cast<int64_t>(message.message) << 16));
    }
    return true;
  }
  return false;
}

// The character a key-down produces, or 0 for keys that produce none. Shift
// plays no part; Caps Lock chooses the case of letters.
uint32_t CharacterOfKey(uint32_t vk) {
  // 'A' (0x41) gives 'a' (0x61) unless Caps Lock is on.
  if (vk >= 'A' && vk <= 'Z') return display::CapsLockOn() ? vk : vk + ('a' - 'A');
  if (vk >= '0' && vk <= '9') return vk;
  // 0x60..0x69 are the numeric keypad digits: 0x63 gives '3'.
  if (vk >= 0x60 && vk <= 0x69) return '0' + (vk - 0x60);
  switch (vk) {
    case kVkBack: return 0x08;
    case kVkTab: return 0x09;
    case kVkReturn: return 0x0D;
    case kVkEscape: return 0x1B;
    case kVkSpace: return ' ';
    case 0x6A: return '*';
    case 0x6B: return '+';
    case 0x6D: return '-';
    case 0x6E: return '.';
    case 0x6F: return '/';
    default: return 0;
  }
}

// Takes the display's pending input, waiting up to wait_ms for the first
// event, and posts its messages. True when any event came.
bool CollectInput(uint32_t wait_ms) {
  display::InputEvent event;
  bool any = false;
  // Only the first event may be waited for; after one arrives the wait drops to 0, so the loop
  // just drains what is pending.
  uint32_t wait = wait_ms;
  while (display::NextInputEvent(event, wait)) {
    const InputMessages encoded = EncodeInputEvent(event);
    for (int32_t i = 0; i < encoded.count; ++i) {
      const InputMessage& m = encoded.messages[i];
      PostInputMessage(m.message, m.wparam, m.lparam);
    }
    any = true;
    wait = 0;
  }
  return any;
}

}  // namespace

// An empty name or null procedure is refused.
bool RegisterWindowClass(const std::string& name, WindowProcedure procedure) {
  if (name.empty() || procedure == nullptr) return false;
  HostWindows& s = State();
  for (WindowClass& c : s.classes) {
    // A name already registered succeeds only with the same procedure; a different procedure is
    // refused, not swapped in.
    if (c.procedure != nullptr && c.name == name) return c.procedure == procedure;
  }
  for (WindowClass& c : s.classes) {
    if (c.procedure == nullptr) {
      c.name = name;
      c.procedure = procedure;
      return true;
    }
  }
  return false;
}

WindowHandle CreateWindow(const std::string& class_name, const std::string& title, uint32_t style,
                          uint32_t ex_style, int32_t x, int32_t y, int32_t width, int32_t height) {
  HostWindows& s = State();
  WindowProcedure procedure = nullptr;
  for (const WindowClass& c : s.classes) {
    if (c.procedure != nullptr && c.name == class_name) procedure = c.procedure;
  }
  if (procedure == nullptr) return kNoWindow;
  WindowRecord* slot = nullptr;
  for (WindowRecord& w : s.windows) {
    if (w.handle == kNoWindow) {
      slot = &w;
      break;
    }
  }
  if (slot == nullptr) return kNoWindow;
  // The surface is made before the slot is filled, so a failed surface leaves the slot free.
  const SurfaceHandle surface = CreateSurface(width, height);
  if (surface == kNoSurface) return kNoWindow;
  *slot = WindowRecord{};
  slot->handle = s.next_handle++;
  slot->procedure = procedure;
  slot->title = title;
  slot->style = style;
  slot->ex_style = ex_style;
  slot->x = x;
  slot->y = y;
  slot->width = width;
  slot->height = height;
  slot->surface = surface;
  const WindowHandle handle = slot->handle;
  // The record is complete before kMsgCreate is sent, so the procedure may query or even destroy
  // the window; the handle is looked up again below for that reason.
  SendMessage(handle, kMsgCreate, 0, 0);
  if ((style & kStyleVisible) != 0) ShowWindow(handle, kShowNormal);
  const WindowRecord* created = FindWindow(handle);
  // A window meant to be the one on the screen that the display cannot show
  // could never be seen nor given input: it is not made.
  if (created != nullptr && (style & kStyleVisible) != 0 && !created->displayed && s.displayed == kNoWindow) {
    DestroyWindow(handle);
    return kNoWindow;
  }
  return created != nullptr ? handle : kNoWindow;
}

bool DestroyWindow(WindowHandle window) {
  WindowRecord* w = FindWindow(window);
  if (w == nullptr) return false;
  HostWindows& s = State();
  const WindowProcedure procedure = w->procedure;
  // The procedure runs before anything is freed, so during kMsgDestroy the window, its title and
  // its surface still exist.
  procedure(window, kMsgDestroy, 0, 0);
  w = FindWindow(window);
  if (w == nullptr) return true;  // destroyed again from inside its procedure
  if (w->displayed) {
    display::CloseWindow();
    s.displayed = kNoWindow;
  }
  DeleteSurface(w->surface);
  *w = WindowRecord{};
  if (s.active == window) s.active = kNoWindow;
  // Kept so the waits can deliver a last Escape and DispatchMessage can still reach the procedure
  // once the record is gone.
  s.ended_window = window;
  s.ended_procedure = procedure;
  return true;
}

bool WindowExists(WindowHandle window) { return FindWindow(window) != nullptr; }

bool MoveWindow(WindowHandle window, int32_t x, int32_t y, int32_t width, int32_t height) {
  WindowRecord* w = FindWindow(window);
  if (w == nullptr) return false;
  w->x = x;
  w->y = y;
  // Only the position reaches the display backend.
  if (w->displayed) display::MoveWindow(x, y);
  // The surface keeps its size: the window is never resized on this platform.
  (void)width;
  (void)height;
  return true;
}

void SetWindowTitle(WindowHandle window, const std::string& title) {
  WindowRecord* w = FindWindow(window);
  if (w == nullptr) return;
  w->title = title;
  if (w->displayed) display::SetWindowTitle(Cp1253ToUtf8(title));
}

std::string WindowTitle(WindowHandle window) {
  const WindowRecord* w = FindWindow(window);
  return w != nullptr ? w->title : std::string();
}

uint32_t WindowStyle(WindowHandle window) {
  const WindowRecord* w = FindWindow(window);
  return w != nullptr ? w->style : 0;
}

uint32_t WindowExStyle(WindowHandle window) {
  const WindowRecord* w = FindWindow(window);
  return w != nullptr ? w->ex_style : 0;
}

void WindowRectangle(WindowHandle window, int32_t& left, int32_t& top, int32_t& right, int32_t& bottom) {
  const WindowRecord* w = FindWindow(window);
  if (w == nullptr) {
    left = top = right = bottom = 0;
    return;
  }
  left = w->x;
  top = w->y;
  // Right and bottom are edges just past the window: x = 10 and width = 640 give right = 650.
  right = w->x + w->width;
  bottom = w->y + w->height;
}

void ClientRectangle(WindowHandle window, int32_t& left, int32_t& top, int32_t& right, int32_t& bottom) {
  const WindowRecord* w = FindWindow(window);
  left = top = 0;
  right = w != nullptr ? w->width : 0;
  bottom = w != nullptr ? w->height : 0;
}

SurfaceHandle WindowSurface(WindowHandle window) {
  const WindowRecord* w = FindWindow(window);
  return w != nullptr ? w->surface : kNoSurface;
}

void ShowWindow(WindowHandle window, int32_t show_code) {
  WindowRecord* w = FindWindow(window);
  if (w == nullptr) return;
  HostWindows& s = State();
  const bool show = show_code != kShowHide;
  // A window is opened on the display only while no other is displayed; later shows and hides only
  // change visible.
  if (show && !w->displayed && s.displayed == kNoWindow) {
    if (display::OpenWindow(w->width, w->height, Cp1253ToUtf8(w->title))) {
      w->displayed = true;
      s.displayed = window;
      StartWindowInput();
      // The whole surface is marked changed so the next flush presents it entire, and the
      // pointer's current position is queued so the window learns where the mouse is.
      MarkChanged(w->surface, PixelArea{0, 0, w->width, w->height});
      const InputMessage move = PointerPositionMessage();
      PostInputMessage(move.message, move.wparam, move.lparam);
    }
  }
  // kMsgShowWindow is sent only when visible changes, so a repeated show sends nothing.
  if (show == w->visible) return;
  w->visible = show;
  SendMessage(window, kMsgShowWindow, show ? 1 : 0, 0);
}

void SetActiveWindow(WindowHandle window) {
  HostWindows& s = State();
  // Unknown windows and the already active window are ignored; otherwise the previous window gets
  // wparam 0 before the new one gets 1.
  if (FindWindow(window) == nullptr || s.active == window) return;
  const WindowHandle previous = s.active;
  s.active = window;
  if (previous != kNoWindow) SendMessage(previous, kMsgActivate, 0, 0);
  SendMessage(window, kMsgActivate, 1, 0);
}

void EraseWindow(WindowHandle window) {
  const WindowRecord* w = FindWindow(window);
  if (w == nullptr) return;
  FillRectangle(w->surface, 0, 0, w->width, w->height, 0);
}

void FlushWindow(WindowHandle window) {
  const WindowRecord* w = FindWindow(window);
  if (w == nullptr || !w->displayed) return;
  display::Present(SurfacePixels(w->surface), w->width, w->height, TakeChangedAreas(w->surface));
}

void FlushDisplayedWindow() { FlushWindow(State().displayed); }

int64_t DefaultWindowProcedure(WindowHandle, uint32_t, uint64_t, int64_t) { return 0; }

void PostMessage(WindowHandle window, uint32_t message, uint64_t wparam, int64_t lparam) {
  auto& queue = State().queue;
  // Past 10000 queued messages new ones are dropped, a quit message included.
  if (queue.size() >= kMaxQueuedMessages) return;
  Message m;
  m.window = window;
  m.message = message;
  m.wparam = wparam;
  m.lparam = lparam;
  queue.push_back(m);
}

void PostQuitMessage(int32_t exit_code) {
  // The exit code's 32 bits are kept unsigned in wparam: -1 becomes 0xFFFFFFFF.
  PostMessage(kNoWindow, kMsgQuit, static_cast<uint64_t>(static_cast<uint32_t>(exit_code)), 0);
}

int64_t SendMessage(WindowHandle window, uint32_t message, uint64_t wparam, int64_t lparam) {
  const WindowRecord* w = FindWindow(window);
  if (w == nullptr) return 0;
  return w->procedure(window, message, wparam, lparam);
}

void PostInputMessage(uint32_t message, uint64_t wparam, int64_t lparam) {
  HostWindows& s = State();
  // Input is dropped while no window is displayed.
  if (s.displayed == kNoWindow) return;
  // Only the pointer's latest position counts: a move right behind another
  // move replaces it.
  if (message == kMsgMouseMove && !s.queue.empty()) {
    Message& last = s.queue.back();
    if (last.message == kMsgMouseMove && last.window == s.displayed) {
      last.wparam = wparam;
      last.lparam = lparam;
      return;
    }
  }
  PostMessage(s.displayed, message, wparam, lparam);
}

bool PeekMessage(Message& message, WindowHandle filter, bool remove) {
  FlushDisplayedWindow();
  // First looks without waiting; only when nothing matches and input may still come does it wait
  // up to 1 ms and look once more.
  CollectInput(0);
  if (TakeFromQueue(message, filter, remove)) return true;
  if (InputCannotArrive()) {
    // The Escape is not queued, so every peek while input cannot arrive yields a fresh one; the
    // result says whether it matches the filter.
    message = EscapeForEndedWindow();
    return Matches(message, filter);
  }
  CollectInput(1);
  return TakeFromQueue(message, filter, remove);
}

bool GetMessage(Message& message) {
  for (;;) {
    FlushDisplayedWindow();
    CollectInput(0);
    // A quit message is removed and reported as false, with its exit code left in message.wparam.
    if (TakeFromQueue(message, kNoWindow, true)) return message.message != kMsgQuit;
    if (InputCannotArrive()) {
      message = EscapeForEndedWindow();
      return true;
    }
    // Waits for display input without limit; an event that produces no message leads only to
    // another round of the loop.
    CollectInput(display::kWaitForever);
  }
}

bool InputHasEnded() { return InputCannotArrive(); }

bool WaitForInput(uint32_t timeout_ms) {
  FlushDisplayedWindow();
  // A message already queued counts at once, without collecting display input.
  if (!State().queue.empty()) return true;
  if (InputCannotArrive()) return false;
  CollectInput(timeout_ms);
  return !State().queue.empty();
}

void TranslateMessage(const Message& message) {
  if (message.message != kMsgKeyDown) return;
  // Only the low byte of wparam is taken as the key code.
  const uint32_t character = CharacterOfKey(static_cast<uint32_t>(message.wparam & 0xFF));
  if (character == 0) return;
  Message m = message;
  m.message = kMsgChar;
  m.wparam = character;
  // Pushed to the front so the character is the very next message taken, ahead of anything queued
  // earlier.
  State().queue.push_front(m);
}

int64_t DispatchMessage(const Message& message) {
  // Thread messages, such as the quit message, go to no procedure.
  if (message.window == kNoWindow) return 0;
  const WindowRecord* w = FindWindow(message.window);
  if (w != nullptr) return w->procedure(message.window, message.message, message.wparam, message.lparam);
  HostWindows& s = State();
  // The last destroyed window's procedure still receives its messages, such as the synthesized
  // Escape.
  if (message.window == s.ended_window && s.ended_procedure != nullptr) {
    return s.ended_procedure(message.window, message.message, message.wparam, message.lparam);
  }
  return 0;
}

std::string KeyboardLayoutName() { return display::KeyboardLayoutName(); }

WindowHandle DisplayedWindow() { return State().displayed; }

// No kMsgDestroy is sent: the displayed window is closed and each surface freed before all state,
// classes included, is replaced with defaults.
void ResetWindowsAndQueue() {
  HostWindows& s = State();
  for (WindowRecord& w : s.windows) {
    if (w.handle == kNoWindow) continue;
    if (w.displayed) display::CloseWindow();
    DeleteSurface(w.surface);
    w = WindowRecord{};
  }
  s = HostWindows{};
  ResetInputState();
}

}  // namespace host
