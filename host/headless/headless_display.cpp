// The display functions without a display: a virtual screen and clock, and
// input that comes from the test's script when its time is due.
#include <time.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>

#include "host/box_keys.h"
#include "host/display.h"
#include "host/input_encoding.h"
#include "host/message_codes.h"
#include "host/pad_events.h"
#include "host/headless/headless_state.h"
#include "host/headless/script.h"

namespace host::display {
namespace {

using headless::EventKind;
using headless::State;

// The character a Latin layout prints on a key, by the key's US position;
// 0 where a non-Latin layout prints a letter of its own. The layouts a test
// can choose differ from the US one only in the places listed.
char LabelOf(uint32_t position, const std::string& layout) {
  const bool letter = position >= 'A' && position <= 'Z';
  if (layout == "00000408" && letter) return 0;
  if (layout == "00000407") {
    if (position == 'Y') return 'Z';
    if (position == 'Z') return 'Y';
  }
  if (layout == "0000040C") {
    switch (position) {
      case 'A': return 'Q';
      case 'Q': return 'A';
      case 'W': return 'Z';
      case 'Z': return 'W';
      case 'M': return ',';
      case 0xBA: return 'M';
      default: break;
    }
  }
  if (letter) return static_cast<char>(position);
  switch (position) {
    case 0xBA: return ';';
    case 0xBC: return ',';
    case 0xBE: return '.';
    case 0xBF: return '/';
    default: return 0;
  }
}

int32_t ModifierBit(uint32_t key) {
  switch (key) {
    case kVkShift: return headless::kWithShift;
    case kVkControl: return headless::kWithControl;
    case kVkMenu: return headless::kWithAlt;
    default: return 0;
  }
}

void SetModifiers(InputEvent& event, int32_t bits) {
  event.shift = (bits & headless::kWithShift) != 0;
  event.control = (bits & headless::kWithControl) != 0;
  event.alt = (bits & headless::kWithAlt) != 0;
}

// Turns a due scripted event into what a display reports, if anything.
void Deliver(const headless::ScriptedEvent& e) {
  auto& s = State();
  InputEvent event;
  switch (e.kind) {
    case EventKind::kCapsLock:
      s.caps_lock = e.a != 0;
      return;
    case EventKind::kKeyDown:
    case EventKind::kKeyUp: {
      const uint32_t key = static_cast<uint32_t>(e.a);
      const bool down = e.kind == EventKind::kKeyDown;
      event.kind = down ? InputKind::kKeyDown : InputKind::kKeyUp;
      event.position = key;
      event.label = LabelOf(key, s.layout);
      event.repeat = (e.c & headless::kRepeated) != 0;
      event.num_lock = s.num_lock;
      // A modifier key's own event reports the modifiers as they were before it.
      SetModifiers(event, s.modifiers_held | e.c);
      if (down) {
        s.modifiers_held |= ModifierBit(key);
      } else {
        s.modifiers_held &= ~ModifierBit(key);
      }
      break;
    }
    case EventKind::kMouseMove:
      s.mouse_x = e.a;
      s.mouse_y = e.b;
      event.kind = InputKind::kPointerMove;
      event.x = e.a;
      event.y = e.b;
      event.buttons_held = s.buttons_held;
      SetModifiers(event, s.modifiers_held);
      break;
    case EventKind::kMouseButton: {
      const int32_t button = (e.a >= 1 && e.a <= 3) ? e.a : 1;
      const uint32_t bit = 1u << (button - 1);
      s.buttons_held = e.b != 0 ? (s.buttons_held | bit) : (s.buttons_held & ~bit);
      event.kind = e.b != 0 ? InputKind::kButtonDown : InputKind::kButtonUp;
      event.button = button;
      event.x = s.mouse_x;
      event.y = s.mouse_y;
      event.buttons_held = s.buttons_held;
      SetModifiers(event, s.modifiers_held | e.c);
      break;
    }
    case EventKind::kActivate:
      event.kind = InputKind::kFocus;
      event.on = e.a != 0;
      break;
    case EventKind::kShow:
      event.kind = InputKind::kShown;
      event.on = e.a != 0;
      break;
    case EventKind::kClose:
      event.kind = InputKind::kCloseRequest;
      break;
    case EventKind::kPadPlug:
    case EventKind::kPadUnplug:
      event.kind = e.kind == EventKind::kPadPlug ? InputKind::kPadPlugged : InputKind::kPadUnplugged;
      event.pad = e.a;
      break;
    case EventKind::kPadButton:
      event.kind = e.c != 0 ? InputKind::kPadButtonDown : InputKind::kPadButtonUp;
      event.pad = e.a;
      event.pad_button = static_cast<PadButton>(e.b);
      break;
    case EventKind::kPadStick:
      event.kind = InputKind::kPadStick;
      event.pad = e.a;
      event.x = e.b;
      event.y = e.c;
      break;
  }
  s.pending.push_back(event);
}

// Moves every scripted event that is due into the pending events.
void DeliverDue() {
  auto& s = State();
  size_t due = 0;
  while (due < s.script.size() && s.script[due].at <= s.now) ++due;
  if (due == 0) return;
  const std::vector<headless::ScriptedEvent> batch(s.script.begin(), s.script.begin() + static_cast<ptrdiff_t>(due));
  s.script.erase(s.script.begin(), s.script.begin() + static_cast<ptrdiff_t>(due));
  for (const auto& e : batch) Deliver(e);
}

bool TakePending(InputEvent& event) {
  auto& s = State();
  DeliverDue();
  if (s.pending.empty()) return false;
  event = s.pending.front();
  s.pending.pop_front();
  return true;
}

// A box answered by the keys and pad buttons the script holds: each event is
// waited for on the clock; plugging and unplugging still reach the pads.
int32_t AnswerFromInput(uint32_t style) {
  host::BoxFocus box = host::StartBoxFocus(style);
  InputEvent event;
  while (NextInputEvent(event, kWaitForever)) {
    if (event.kind == InputKind::kPadPlugged || event.kind == InputKind::kPadUnplugged) {
      host::TakePadEvent(event);
      continue;
    }
    bool changed = false;
    const int32_t answer = host::BoxKey(box, event, changed);
    if (answer != 0) return answer;
  }
  return 0;
}

int32_t DefaultAnswer(uint32_t style) {
  switch (style & 0x0F) {
    case 0: return 1;
    default: return 0;
  }
}

// Whether a box of this style has a button giving the answer.
bool Offers(uint32_t style, int32_t answer) {
  const host::BoxButtons& buttons = host::ButtonsOfStyle(style);
  const int32_t* end = buttons.answers + buttons.count;
  return answer != 0 && std::find(buttons.answers, end, answer) != end;
}

}  // namespace

bool OpenWindow(int32_t width, int32_t height, const std::string&) {
  auto& s = State();
  if (s.no_display) return false;
  s.window_open = true;
  s.window_width = width;
  s.window_height = height;
  s.window_x = s.window_y = 0;
  s.screen.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
  return true;
}

void CloseWindow() {
  auto& s = State();
  s.window_open = false;
  s.window_width = 0;
  s.window_height = 0;
  s.screen.clear();
  s.screen.shrink_to_fit();
}

// The title is the host's to keep (WindowTitle); no window shows it here.
void SetWindowTitle(const std::string&) {}

void MoveWindow(int32_t x, int32_t y) {
  State().window_x = x;
  State().window_y = y;
}

// The changed areas go into the screen copy, as a real display sends them, so
// a test can find what was drawn and never shown.
void Present(const Pixel* pixels, int32_t width, int32_t height, const ChangedAreas& changed) {
  auto& s = State();
  if (pixels != nullptr && !s.screen.empty()) {
    const int32_t right = std::min(width, s.window_width);
    const int32_t bottom = std::min(height, s.window_height);
    for (int32_t i = 0; i < changed.count; ++i) {
      const PixelArea& a = changed.areas[i];
      const int32_t x1 = std::max(a.x1, 0), x2 = std::min(a.x2, right);
      for (int32_t y = std::max(a.y1, 0); y < std::min(a.y2, bottom) && x1 < x2; ++y) {
        const Pixel* from = pixels + static_cast<size_t>(y) * width + x1;
        std::copy(from, from + (x2 - x1), s.screen.begin() + static_cast<ptrdiff_t>(y) * s.window_width + x1);
      }
    }
  }
  if (s.present_observer != nullptr) {
    const PixelArea bounds = changed.Bounds();
    s.present_observer(bounds.x1, bounds.y1, bounds.x2, bounds.y2);
  }
}

bool NextInputEvent(InputEvent& event, uint32_t wait_ms) {
  auto& s = State();
  headless::FollowRealClock();
  if (TakePending(event)) return true;
  if (wait_ms == 0 || s.input_ended) return false;
  if (wait_ms != kWaitForever) {
    // The clock runs on to the first scripted input within the wait, or to
    // the wait's end. It stops at a clock alarm on the way too, which may add
    // input: a wait then ends at the same time as a run of 1 ms polls.
    const uint64_t end = s.now + wait_ms;
    for (;;) {
      uint64_t next = end;
      if (!s.script.empty()) next = std::min(next, s.script.front().at);
      if (s.alarm != nullptr && s.alarm_at > s.now) next = std::min(next, s.alarm_at);
      if (s.real_clock) {
        headless::WaitUntil(next);
      } else {
        headless::MoveClockTo(next);
      }
      if (TakePending(event)) return true;
      if (s.now >= end) return false;
    }
  }
  // Scripted Caps Lock changes are due without being input of their own. A
  // clock alarm still to come is waited for too, since it may add input or
  // look at the window while the program waits.
  while (!s.script.empty() || s.alarm != nullptr) {
    uint64_t next = s.script.empty() ? s.alarm_at : s.script.front().at;
    if (s.alarm != nullptr) next = std::min(next, s.alarm_at);
    if (s.real_clock) {
      headless::WaitUntil(next);
    } else {
      headless::MoveClockTo(next);
    }
    if (TakePending(event)) return true;
  }
  headless::Fail("the program waits for input but the test script holds no more input");
  s.input_ended = true;
  return false;
}

bool InputEnded() { return State().input_ended; }

uint32_t Milliseconds() {
  headless::FollowRealClock();
  return static_cast<uint32_t>(State().now);
}

void Sleep(uint32_t milliseconds) {
  if (!State().real_clock) {
    headless::MoveClockTo(State().now + milliseconds);
    return;
  }
  timespec left{};
  timespec request{static_cast<time_t>(milliseconds / 1000u), static_cast<long>((milliseconds % 1000u) * 1000000u)};
  while (nanosleep(&request, &left) != 0 && errno == EINTR) request = left;
  headless::FollowRealClock();
}

void SetScreenSettings(const ScreenSettings& settings) { State().screen_settings = settings; }

int32_t ScreenWidth() { return State().screen_width; }
int32_t ScreenHeight() { return State().screen_height; }

int32_t ShowMessageBox(const std::string& caption, const std::string& text, const std::string&, uint32_t style,
                       Pixel*, int32_t, int32_t) {
  auto& s = State();
  if (s.no_display) return 0;
  const auto shown_at = static_cast<uint32_t>(s.now);
  int32_t answer = 0;
  // A box that only informs leaves an answer it does not offer to the
  // question it was queued for; an answer by input fits every box.
  const bool informs = DefaultAnswer(style) != 0;
  if (!s.answers.empty() && (!informs || Offers(style, s.answers.front()) ||
                             s.answers.front() == headless::kAnswerFromInput)) {
    answer = s.answers.front();
    s.answers.pop_front();
    if (answer == headless::kAnswerFromInput) answer = AnswerFromInput(style);
  } else {
    answer = DefaultAnswer(style);
    if (answer == 0) {
      s.boxes.push_back({caption, text, style, 0, shown_at});
      headless::Fail("a message box asks a question but the test queued no answer");
      return 0;
    }
  }
  s.boxes.push_back({caption, text, style, answer, shown_at});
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
