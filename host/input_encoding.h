#pragma once
// The display's input events turned into the window messages the program's
// window procedure expects, by the original system's rules, and the key state
// they leave behind. Both display backends go through here.
#include <cstdint>

#include "host/display.h"

namespace host {

// Queues the messages of one input event for the displayed window. Alt+M is
// the host's own key: it mutes or unmutes the sound and queues nothing.
void EncodeInputEvent(const display::InputEvent& event);
// Takes the display's pending input, waiting up to wait_ms for the first
// event, and queues its messages. True when any event came.
bool CollectInput(uint32_t wait_ms);
// The virtual-key code a key event stands for: a letter's code follows the
// layout's label when the label is a Latin letter and the key's position
// otherwise; the number pad with Num Lock off gives the navigation keys.
uint32_t VirtualKeyOf(const display::InputEvent& event);
// A window that opens starts shown and active, whatever the last one was told.
void StartWindowInput();
// Queues one mouse move at the pointer's position, as the window system sends
// to a window that appears under the pointer: a program that waits for a
// message right after showing its window is not left waiting.
void QueuePointerPosition();
// Forgets which keys are down and the pads, too: for test backends that start afresh.
void ResetInputState();

}  // namespace host
