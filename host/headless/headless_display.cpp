// The display functions without a display: a virtual screen and clock, and
// input that comes from the test's script when its time is due.
#include <cstddef>

#include "host/display.h"
#include "host/headless/headless_state.h"
#include "host/messages.h"

namespace host::display {
namespace {

using headless::EventKind;
using headless::State;

int64_t PointParam(int32_t x, int32_t y) {
  return static_cast<int64_t>((static_cast<uint32_t>(y & 0xFFFF) << 16) | static_cast<uint32_t>(x & 0xFFFF));
}

bool IsSystemKey(int32_t vk) { return vk == kVkMenu || vk == kVkF10; }

void Deliver(const headless::ScriptedEvent& e) {
  auto& s = State();
  switch (e.kind) {
    case EventKind::kCapsLock:
      s.caps_lock = e.a != 0;
      break;
    case EventKind::kKeyDown:
      QueueInputMessage(IsSystemKey(e.a) ? kMsgSysKeyDown : kMsgKeyDown, static_cast<uint64_t>(e.a), 1);
      break;
    case EventKind::kKeyUp:
      QueueInputMessage(IsSystemKey(e.a) ? kMsgSysKeyUp : kMsgKeyUp, static_cast<uint64_t>(e.a), 1);
      break;
    case EventKind::kMouseMove:
      s.mouse_x = e.a;
      s.mouse_y = e.b;
      QueueInputMessage(kMsgSetCursor, 0, 0);
      QueueInputMessage(kMsgMouseMove, 0, PointParam(e.a, e.b));
      break;
    case EventKind::kMouseButton: {
      static constexpr uint32_t kDown[] = {kMsgLeftButtonDown, kMsgMiddleButtonDown, kMsgRightButtonDown};
      static constexpr uint32_t kUp[] = {kMsgLeftButtonUp, kMsgMiddleButtonUp, kMsgRightButtonUp};
      const int32_t index = (e.a >= 1 && e.a <= 3) ? e.a - 1 : 0;
      QueueInputMessage(kMsgSetCursor, 0, 0);
      QueueInputMessage(e.b != 0 ? kDown[index] : kUp[index], 0, PointParam(s.mouse_x, s.mouse_y));
      break;
    }
    case EventKind::kActivate:
      QueueInputMessage(kMsgActivate, e.a != 0 ? 1 : 0, 0);
      break;
    case EventKind::kClose:
      QueueInputMessage(kMsgClose, 0, 0);
      break;
  }
}

// Delivers every scripted event that is due; true when any was.
bool DeliverDue() {
  auto& s = State();
  size_t due = 0;
  while (due < s.script.size() && s.script[due].at <= s.now) ++due;
  if (due == 0) return false;
  const std::vector<headless::ScriptedEvent> batch(s.script.begin(), s.script.begin() + static_cast<ptrdiff_t>(due));
  s.script.erase(s.script.begin(), s.script.begin() + static_cast<ptrdiff_t>(due));
  for (const auto& e : batch) Deliver(e);
  return true;
}

int32_t DefaultAnswer(uint32_t style) {
  switch (style & 0x0F) {
    case 0: return 1;
    default: return 0;
  }
}

}  // namespace

bool OpenWindow(int32_t width, int32_t height, const std::string& title_utf8) {
  auto& s = State();
  if (s.no_display) return false;
  s.window_open = true;
  s.window_width = width;
  s.window_height = height;
  s.window_x = s.window_y = 0;
  s.title_utf8 = title_utf8;
  return true;
}

void CloseWindow() {
  auto& s = State();
  s.window_open = false;
  s.window_width = 0;
  s.window_height = 0;
}

void SetWindowTitle(const std::string& title_utf8) { State().title_utf8 = title_utf8; }

void MoveWindow(int32_t x, int32_t y) {
  State().window_x = x;
  State().window_y = y;
}

// The window surface itself is what tests read back, so there is nothing to copy.
void Present(const Pixel*, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {}

bool CollectInput(uint32_t wait_ms) {
  auto& s = State();
  if (DeliverDue()) return true;
  if (wait_ms == 0 || s.input_ended) return false;
  if (wait_ms != kWaitForever) {
    s.now += 1;
    return DeliverDue();
  }
  if (!s.script.empty()) {
    s.now = s.script.front().at;
    return DeliverDue();
  }
  headless::Fail("the program waits for input but the test script holds no more input");
  s.input_ended = true;
  return false;
}

bool InputEnded() { return State().input_ended; }

uint32_t Milliseconds() { return static_cast<uint32_t>(State().now); }

void Sleep(uint32_t milliseconds) { State().now += milliseconds; }

int32_t ScreenWidth() { return State().screen_width; }
int32_t ScreenHeight() { return State().screen_height; }

int32_t ShowMessageBox(const std::string& caption, const std::string& text, const std::string&,
                       const std::string&, uint32_t style) {
  auto& s = State();
  if (s.no_display) return 0;
  int32_t answer = 0;
  if (!s.answers.empty()) {
    answer = s.answers.front();
    s.answers.pop_front();
  } else {
    answer = DefaultAnswer(style);
    if (answer == 0) {
      s.boxes.push_back({caption, text, style, 0});
      headless::Fail("a message box asks a question but the test queued no answer");
      return 0;
    }
  }
  s.boxes.push_back({caption, text, style, answer});
  return answer;
}

void SetCursor(CursorKind kind, const CursorImage* image) {
  auto& s = State();
  s.cursor_kind = kind;
  s.cursor_image = (kind == CursorKind::kImage && image != nullptr) ? *image : CursorImage{};
}

void CursorPosition(int32_t& x, int32_t& y) {
  x = State().mouse_x;
  y = State().mouse_y;
}

void WarpCursor(int32_t x, int32_t y) {
  State().mouse_x = x;
  State().mouse_y = y;
}

bool CapsLockOn() { return State().caps_lock; }
std::string KeyboardLayoutName() { return State().layout; }
bool DesktopPicture(int32_t, int32_t, std::vector<Pixel>&) { return false; }

}  // namespace host::display
