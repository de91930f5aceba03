/*
 * Builds the test script and runs the virtual clock behind the headless host. Scripted input goes
 * through Add into a list sorted by virtual time and call order, which the display functions drain
 * as the clock passes. MoveClockTo moves the clock forward and fires the single clock alarm on the
 * way. The other functions queue answers, set keyboard state and read back what the program
 * showed, played or launched.
 */
#include "host/headless/script.h"

#include <time.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <png.h>

#include "host/headless/headless_state.h"
#include "host/messages.h"
#include "host/sound.h"
#include "host/surface.h"

namespace headless {
namespace {

// Used when no test handler is set: the reason goes to standard error and is flushed before abort,
// so it is not lost.
void DefaultExhausted(const char* reason) {
  std::fprintf(stderr, "headless: %s\n", reason);
  std::fflush(stderr);
  std::abort();
}

// Script times are 32-bit clock values; a time already past is due at once.
uint64_t ToVirtual(uint32_t at_ms) {
  FollowRealClock();
  const HeadlessState& s = State();
  // The difference is taken in 32 bits and read as signed, so times up to about 24 days ahead
  // count as future across the wrap. Example: with now 1000, at_ms 1500 gives 1500, while at_ms
  // 900 gives ahead -100, so that event is due at 1000.
  const int32_t ahead = static_cast<int32_t>(at_ms - static_cast<uint32_t>(s.now));
  return ahead > 0 ? s.now + static_cast<uint64_t>(ahead) : s.now;
}

void Add(uint32_t at_ms, EventKind kind, int32_t a = 0, int32_t b = 0, int32_t c = 0) {
  HeadlessState& s = State();
  ScriptedEvent e;
  e.at = ToVirtual(at_ms);
  e.order = s.next_order++;
  e.kind = kind;
  e.a = a;
  e.b = b;
  e.c = c;
  // Inserting after every equal key, with order counting up, keeps events of the same time in the
  // order they were added. PressKey's Caps Lock change therefore comes before its key down and key
  // up.
  auto it = std::upper_bound(s.script.begin(), s.script.end(), e, [](const ScriptedEvent& x, const ScriptedEvent& y) {
    return x.at != y.at ? x.at < y.at : x.order < y.order;
  });
  s.script.insert(it, e);
}

int32_t ModifierBits(Modifiers m) {
  return (m.shift ? kWithShift : 0) | (m.control ? kWithControl : 0) | (m.alt ? kWithAlt : 0);
}

host::SurfaceHandle Surface() { return host::WindowSurface(host::DisplayedWindow()); }

}  // namespace

HeadlessState& State() {
  static HeadlessState state;
  return state;
}

void Fail(const char* reason) {
  HeadlessState& s = State();
  (s.exhausted != nullptr ? s.exhausted : DefaultExhausted)(reason);
}

void Reset(int32_t screen_width, int32_t screen_height, uint32_t start_ms) {
  // Windows, the message queue and sound are reset first. The assignment then returns everything
  // else to its defaults, including the script, the queued answers, the alarm, the real clock and
  // the exhausted handler.
  host::ResetWindowsAndQueue();
  host::ResetSound();
  HeadlessState& s = State();
  s = HeadlessState{};
  s.screen_width = screen_width;
  s.screen_height = screen_height;
  s.now = start_ms;
}

void RemoveDisplay() { State().no_display = true; }

void RemoveAudio() { State().no_audio = true; }

const std::vector<PlayedSound>& PlayedSounds() { return State().sounds; }

void FollowRealClock() {
  HeadlessState& s = State();
  // Without the real clock, the virtual clock moves only when told to, so this does nothing.
  if (!s.real_clock) return;
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  // The machine's monotonic milliseconds go through MoveClockTo, so any alarm on the way fires and
  // the clock never moves back.
  MoveClockTo(static_cast<uint64_t>(t.tv_sec) * 1000u + static_cast<uint64_t>(t.tv_nsec) / 1000000u);
}

void MoveClockTo(uint64_t at_ms) {
  HeadlessState& s = State();
  // The alarm sees the clock at its own time even when a sleep or a wait
  // jumps past it; it may set the next alarm, which is then checked too.
  while (s.alarm != nullptr && s.alarm_at <= at_ms) {
    const ClockAlarm alarm = s.alarm;
    // The alarm is cleared before the call so it can set the next one, which the loop then checks.
    // The clock is set to the alarm's time first, never earlier than it already is.
    s.alarm = nullptr;
    s.now = std::max(s.now, s.alarm_at);
    alarm(static_cast<uint32_t>(s.now));
  }
  s.now = std::max(s.now, at_ms);
}

void SetClockAlarm(uint32_t at_ms, ClockAlarm alarm) {
  HeadlessState& s = State();
  s.alarm = alarm;
  s.alarm_at = ToVirtual(at_ms);
  // An alarm that is already due fires at once, at the current time; a null alarm only clears the
  // old one.
  if (alarm != nullptr && s.alarm_at <= s.now) MoveClockTo(s.now);
}

void WaitUntil(uint64_t at_ms) {
  const timespec at{static_cast<time_t>(at_ms / 1000u), static_cast<long>((at_ms % 1000u) * 1000000u)};
  // Sleeps until an absolute time, so a signal that interrupts it only restarts the same wait.
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) == EINTR) {
  }
  FollowRealClock();
}

uint32_t Now() {
  FollowRealClock();
  // Only the low 32 bits of the 64-bit clock are returned.
  return static_cast<uint32_t>(State().now);
}
void AdvanceClock(uint32_t milliseconds) { MoveClockTo(State().now + milliseconds); }

void UseRealClock(bool on) {
  State().real_clock = on;
  // Turning the real clock on jumps the virtual clock up to the machine's monotonic time; turning
  // it off leaves the clock where it is.
  FollowRealClock();
}

void SetPresentObserver(PresentObserver observer) { State().present_observer = observer; }

void PressKey(uint32_t at_ms, uint32_t virtual_key, bool caps_lock) {
  Add(at_ms, EventKind::kCapsLock, caps_lock ? 1 : 0);
  Add(at_ms, EventKind::kKeyDown, static_cast<int32_t>(virtual_key));
  Add(at_ms, EventKind::kKeyUp, static_cast<int32_t>(virtual_key));
}

void PressKeyWith(uint32_t at_ms, uint32_t virtual_key, Modifiers modifiers) {
  // The modifiers travel as bits on both events. Unlike pressing the modifier keys themselves,
  // nothing stays held afterwards.
  Add(at_ms, EventKind::kKeyDown, static_cast<int32_t>(virtual_key), 0, ModifierBits(modifiers));
  Add(at_ms, EventKind::kKeyUp, static_cast<int32_t>(virtual_key), 0, ModifierBits(modifiers));
}

void KeyDown(uint32_t at_ms, uint32_t virtual_key) { Add(at_ms, EventKind::kKeyDown, static_cast<int32_t>(virtual_key)); }
void RepeatKey(uint32_t at_ms, uint32_t virtual_key) {
  Add(at_ms, EventKind::kKeyDown, static_cast<int32_t>(virtual_key), 0, kRepeated);
}
void KeyUp(uint32_t at_ms, uint32_t virtual_key) { Add(at_ms, EventKind::kKeyUp, static_cast<int32_t>(virtual_key)); }
void MoveMouse(uint32_t at_ms, int32_t x, int32_t y) { Add(at_ms, EventKind::kMouseMove, x, y); }

void MouseButton(uint32_t at_ms, int32_t button, bool down, Modifiers modifiers) {
  Add(at_ms, EventKind::kMouseButton, button, down ? 1 : 0, ModifierBits(modifiers));
}

void Click(uint32_t at_ms, int32_t x, int32_t y, int32_t button, Modifiers modifiers) {
  // All three events have the same time, and Add keeps them in this order.
  MoveMouse(at_ms, x, y);
  MouseButton(at_ms, button, true, modifiers);
  MouseButton(at_ms, button, false, modifiers);
}

void PlugPad(uint32_t at_ms, int32_t pad) { Add(at_ms, EventKind::kPadPlug, pad); }
void UnplugPad(uint32_t at_ms, int32_t pad) { Add(at_ms, EventKind::kPadUnplug, pad); }
void PadButtonDown(uint32_t at_ms, int32_t pad, host::display::PadButton button) {
  Add(at_ms, EventKind::kPadButton, pad, static_cast<int32_t>(button), 1);
}
void PadButtonUp(uint32_t at_ms, int32_t pad, host::display::PadButton button) {
  Add(at_ms, EventKind::kPadButton, pad, static_cast<int32_t>(button), 0);
}
void PressPadButton(uint32_t at_ms, int32_t pad, host::display::PadButton button) {
  PadButtonDown(at_ms, pad, button);
  PadButtonUp(at_ms, pad, button);
}
void MovePadStick(uint32_t at_ms, int32_t pad, int32_t x, int32_t y) { Add(at_ms, EventKind::kPadStick, pad, x, y); }

void SetActive(uint32_t at_ms, bool active) { Add(at_ms, EventKind::kActivate, active ? 1 : 0); }
void SetShown(uint32_t at_ms, bool shown) { Add(at_ms, EventKind::kShow, shown ? 1 : 0); }
void CloseFromOutside(uint32_t at_ms) { Add(at_ms, EventKind::kClose); }
void AnswerMessageBox(int32_t answer) { State().answers.push_back(answer); }
void SetKeyboardLayout(const std::string& eight_hex_digits) { State().layout = eight_hex_digits; }
void SetCapsLock(bool on) { State().caps_lock = on; }
void SetNumLock(bool on) { State().num_lock = on; }
size_t PendingInput() { return State().script.size(); }

const std::vector<ShownMessageBox>& MessageBoxes() { return State().boxes; }
void ClearMessageBoxes() { State().boxes.clear(); }
bool WindowOpen() { return State().window_open; }
int32_t WindowWidth() { return State().window_width; }
int32_t WindowHeight() { return State().window_height; }
int32_t WindowX() { return State().window_x; }
int32_t WindowY() { return State().window_y; }
std::string WindowTitle() { return host::WindowTitle(host::DisplayedWindow()); }

host::Pixel WindowPixel(int32_t x, int32_t y) { return host::GetPixel(Surface(), x, y); }

bool SaveScreenshot(const std::string& path) {
  const host::SurfaceHandle surface = Surface();
  // Reads the displayed window's surface rather than the screen copy that Present writes.
  const host::Pixel* pixels = host::SurfacePixels(surface);
  if (pixels == nullptr) return false;
  const int32_t w = host::SurfaceWidth(surface);
  const int32_t h = host::SurfaceHeight(surface);
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(w);
  image.height = static_cast<png_uint_32>(h);
  image.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  for (size_t i = 0; i < static_cast<size_t>(w) * static_cast<size_t>(h); ++i) {
    // The pixel's low byte is taken as red, the next as green and the next as blue; the top byte
    // is ignored, and alpha is always opaque.
    rgba[i * 4 + 0] = static_cast<uint8_t>(pixels[i] & 0xFF);
    rgba[i * 4 + 1] = static_cast<uint8_t>((pixels[i] >> 8) & 0xFF);
    rgba[i * 4 + 2] = static_cast<uint8_t>((pixels[i] >> 16) & 0xFF);
    rgba[i * 4 + 3] = 0xFF;
  }
  // A row stride of 0 tells libpng the rows are packed, w * 4 bytes each.
  return png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr) != 0;
}

host::CursorKind CursorKind() { return State().cursor_kind; }
const std::vector<host::Launch>& Launches() { return State().launches; }
void AnswerFileChooser(host::ChooserOutcome outcome, const std::string& path) {
  State().chooser_answers.push_back(host::FileChoice{outcome, path});
}
const std::vector<std::string>& FileChooserTitles() { return State().chooser_titles; }
const host::CursorImage& CursorImage() { return State().cursor_image; }
void SetExhaustedHandler(ExhaustedHandler handler) { State().exhausted = handler; }

}  // namespace headless
