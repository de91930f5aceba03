#pragma once
// The buttons of a message box by its style, and what keys and pad buttons
// do while a box shows, for every backend's box: Enter presses the focused
// button (the focus is also the default), Space presses it when it is let go
// after going down in the box; Tab and the arrow keys move the focus between
// the buttons (Shift+Tab, Left and Up to the previous one, round the ends);
// a button's letter presses it; Escape gives the box's escape answer where it
// has one. On a pad the D-pad is the arrows, A is Space and Back is Escape.
#include <cstdint>

#include "host/display.h"

namespace host {

constexpr int32_t kMaxBoxButtons = 3;

struct BoxButtons {
  int32_t count = 1;
  int32_t answers[kMaxBoxButtons] = {};  // left to right
  const char* labels[kMaxBoxButtons] = {};
  // The key that presses each button, with Alt or without (its underlined
  // letter on the original system), 0 for none.
  uint32_t letters[kMaxBoxButtons] = {};
  int32_t escape_answer = 0;  // 0 when Escape and closing cannot answer the box
};

// The buttons of a box style (its low 4 bits; unknown codes give OK alone).
const BoxButtons& ButtonsOfStyle(uint32_t style);

struct BoxFocus {
  BoxButtons buttons;
  int32_t focused = 0;   // starts on the style's default button (256 the second, 512 the third)
  bool pressing = false;  // Space or A went down in the box and is held: the focused button shows pushed in
};

// A box of that style, the focus on its default button.
BoxFocus StartBoxFocus(uint32_t style);
// Takes one key or pad button event while the box shows: the answer it gives,
// or 0 while the box stays. changed is set when the focus or the pushed look
// changed. Other events give 0 and change nothing.
int32_t BoxKey(BoxFocus& box, const display::InputEvent& event, bool& changed);
// The key event a pad button event stands for in a box (D-pad the arrows, A
// Space, Back Escape; down and up alike); false for the other pad buttons.
bool PadKeyInBox(const display::InputEvent& pad_event, display::InputEvent& key);

}  // namespace host
