#pragma once
// The records and the call types that the test script API (script.h) and the
// backend's state (headless_state.h) share: what was played and shown, and
// the calls a test may hand in.
#include <cstdint>
#include <string>

namespace headless {

// A sound the program asked to play.
struct PlayedSound {
  std::string name;
  uint32_t at = 0;       // the clock when it was asked for
  int32_t volume = 0;    // 0..100, as the output was set then
};

// A message box the program showed and the answer it got.
struct ShownMessageBox {
  std::string caption;  // Windows-1253 bytes, as the program passed them
  std::string text;
  uint32_t style = 0;
  int32_t answer = 0;
  uint32_t shown_at = 0;  // the clock when the box came up
};

// SetPresentObserver's call: the bounds [x1, x2) x [y1, y2) of what changed.
using PresentObserver = void (*)(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// SetClockAlarm's call, with the clock's time.
using ClockAlarm = void (*)(uint32_t now);
// SetExhaustedHandler's call, with why the script cannot go on.
using ExhaustedHandler = void (*)(const char* reason);

}  // namespace headless
