#pragma once
// The buttons of a message box by its style, and what keys do while a box
// shows: Enter presses the default button, Space the focused one; Tab and the
// arrow keys move the focus between the buttons (Shift+Tab, Left and Up to
// the previous one, round the ends); Escape gives the box's escape answer
// where it has one. For backends that take a box's keys themselves.
#include <cstdint>

namespace host {

constexpr int32_t kMaxBoxButtons = 3;

struct BoxButtons {
  int32_t count = 1;
  int32_t answers[kMaxBoxButtons] = {};  // left to right
  const char* labels[kMaxBoxButtons] = {};
  int32_t escape_answer = 0;  // 0 when Escape and closing cannot answer the box
};

// The buttons of a box style (its low 4 bits; unknown codes give OK alone).
const BoxButtons& ButtonsOfStyle(uint32_t style);

struct BoxFocus {
  BoxButtons buttons;
  int32_t default_index = 0;  // from the style's default-button bits
  int32_t focused = 0;
};

// A box of that style, the focus on its default button.
BoxFocus StartBoxFocus(uint32_t style);
// A key pressed while the box shows: the answer it gives, or 0 when the box
// stays (the focus may have moved).
int32_t BoxKey(BoxFocus& box, uint32_t virtual_key, bool shift);

}  // namespace host
