#pragma once
// The display's pad events taken into the pads' state (host/pads.h): the
// stick read as four directions, and what pad buttons stand for among the
// keys the program knows. For the input encoder and the backends.
#include <cstdint>

#include "host/display.h"

namespace host {

// The stick's dead zone and hysteresis, in its units (full tilt is 32767): a
// direction counts from kStickPressAt along it, holds until it falls below
// kStickReleaseAt, and gives way to another direction only when that one
// leads it by kStickSwitchMargin, so a stick resting on a diagonal or
// wobbling near its centre turns nothing.
constexpr int32_t kStickPressAt = 16000;
constexpr int32_t kStickReleaseAt = 8000;
constexpr int32_t kStickSwitchMargin = 8000;
// The key events one pad event stands for, in order.
constexpr int32_t kMaxPadKeys = 2;
struct PadKeys {
  int32_t count = 0;
  display::InputEvent keys[kMaxPadKeys];
};

// Takes one pad event (plug, unplug, button, stick) into the pads' state and
// returns the key events it stands for in the window: Start is Pause, Back
// is Escape, A is Enter; each direction of the D-pad is Tab (the focus goes
// on) while the pads do not steer, and gives no keys while they do.
PadKeys TakePadEvent(const display::InputEvent& event);

}  // namespace host
