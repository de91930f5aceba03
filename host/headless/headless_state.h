#pragma once
// The state shared by the headless display functions and the test script API.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "host/display.h"
#include "host/file_chooser.h"
#include "host/launch.h"
#include "host/headless/script_types.h"

namespace headless {

enum class EventKind {
  kKeyDown, kKeyUp, kMouseMove, kMouseButton, kActivate, kShow, kClose, kCapsLock,
  kPadPlug, kPadUnplug, kPadButton, kPadStick,
};

// Bits of ScriptedEvent::c for keys and buttons.
constexpr int32_t kWithShift = 1, kWithControl = 2, kWithAlt = 4, kRepeated = 8;

struct ScriptedEvent {
  uint64_t at = 0;  // on the 64-bit virtual clock, so scripts survive the 32-bit wrap
  uint64_t order = 0;
  EventKind kind = EventKind::kKeyDown;
  int32_t a = 0, b = 0;
  int32_t c = 0;  // kWith* and kRepeated bits; pad events: a pad, b button or x, c down or y
};

struct HeadlessState {
  int32_t screen_width = 1024;
  int32_t screen_height = 768;
  uint64_t now = 1000;
  uint64_t next_order = 0;
  std::vector<ScriptedEvent> script;  // kept sorted by (at, order)
  std::deque<host::display::InputEvent> pending;  // due, not yet taken by the host
  std::deque<int32_t> answers;
  std::vector<ShownMessageBox> boxes;
  bool no_display = false;
  bool window_open = false;
  int32_t window_width = 0;
  int32_t window_height = 0;
  int32_t window_x = 0;
  int32_t window_y = 0;
  // What the screen shows, window_width x window_height: only presents write it.
  std::vector<host::Pixel> screen;
  bool caps_lock = false;
  bool num_lock = true;
  // Modifier keys the script holds down, as kWith* bits, and the mouse buttons.
  int32_t modifiers_held = 0;
  uint32_t buttons_held = 0;
  std::string layout = "00000409";
  int32_t mouse_x = 0;
  int32_t mouse_y = 0;
  host::CursorKind cursor_kind = host::CursorKind::kArrow;
  host::CursorImage cursor_image;
  bool input_ended = false;
  ExhaustedHandler exhausted = nullptr;
  // The clock follows the machine's monotonic clock and waits really wait.
  bool real_clock = false;
  PresentObserver present_observer = nullptr;
  ClockAlarm alarm = nullptr;
  uint64_t alarm_at = 0;
  std::vector<host::Launch> launches;
  std::deque<host::FileChoice> chooser_answers;
  std::vector<std::string> chooser_titles;  // UTF-8
  host::ScreenSettings screen_settings;  // as the program asked; the virtual screen keeps its size
  bool no_audio = false;
  bool audio_open = false;
  int32_t audio_volume = 100;
  std::vector<PlayedSound> sounds;
};

HeadlessState& State();
// Reports a script that cannot go on; returns only when a test's handler does.
void Fail(const char* reason);
// With the real clock: brings the clock up to the machine's time.
void FollowRealClock();
// Moves the clock forward to at_ms (never back), calling a due alarm at its
// own time on the way.
void MoveClockTo(uint64_t at_ms);
// With the real clock: sleeps until the machine's clock reaches the time (ms).
void WaitUntil(uint64_t at_ms);

}  // namespace headless
