#pragma once
// The display's input events turned into the window messages the program's
// window procedure expects, by the original system's rules, and the key state
// they leave behind. Both display backends go through here.
#include <cstdint>

#include "host/display.h"
#include "host/pad_events.h"

namespace host {

// One window message for the displayed window, as the encoder gives it.
struct InputMessage {
  uint32_t message = 0;
  uint64_t wparam = 0;
  int64_t lparam = 0;
};
// The messages one input event stands for, in order: one at most, or one per
// key for a pad event's keys.
constexpr int32_t kMaxInputMessages = kMaxPadKeys;
struct InputMessages {
  int32_t count = 0;
  InputMessage messages[kMaxInputMessages];
};

// The messages of one input event, for the queue to post. Alt+M is the host's
// own key: it mutes or unmutes the sound and stands for no message.
InputMessages EncodeInputEvent(const display::InputEvent& event);
// The virtual-key code a key event stands for: a letter's code follows the
// layout's label when the label is a Latin letter and the key's position
// otherwise; the number pad with Num Lock off gives the navigation keys.
uint32_t VirtualKeyOf(const display::InputEvent& event);
// A window that opens starts shown and active, whatever the last one was told.
void StartWindowInput();
// One mouse move at the pointer's position, as the window system sends to a
// window that appears under the pointer: a program that waits for a message
// right after showing its window is not left waiting.
InputMessage PointerPositionMessage();
// Forgets which keys are down and the pads, too: for test backends that start afresh.
void ResetInputState();

// The key state the input left: low bit pressed since the last query, high
// bit down now; the query clears the low bit.
int16_t AsyncKeyState(uint32_t virtual_key);
// The toggle state of a key as the system reports it: 1 when Caps Lock is on
// and not held, 0 when off, other values while held.
int16_t KeyState(uint32_t virtual_key);

}  // namespace host
