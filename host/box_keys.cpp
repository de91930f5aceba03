/*
 * Turns key and pad events into message-box answers for every backend. ButtonsOfStyle picks a
 * button set from the style's low 4 bits, and StartBoxFocus copies that set and places the focus
 * from bits 8 to 11. BoxKey then takes each event: PadKeyInBox first rewrites a pad button as a
 * key, KeyDown handles key presses, and a Space release answers only while pressing is set. The
 * BoxFocus is the only state, and it is carried between calls by the caller. kAnswerNone means the
 * box stays, and changed tells the caller to redraw.
 */
#include "host/box_keys.h"

#include <iterator>

#include "host/input_encoding.h"
#include "host/message_box.h"
#include "host/messages.h"

namespace host {
namespace {

using display::InputEvent;
using display::InputKind;
using display::PadButton;

// Indexed by the low 4 bits of the style.
constexpr BoxButtons kButtonSets[] = {
    {1, {kAnswerOk}, {"OK"}, {0}, kAnswerOk},
    {2, {kAnswerOk, kAnswerCancel}, {"OK", "Cancel"}, {0, 0}, kAnswerCancel},
    {3, {kAnswerAbort, kAnswerRetry, kAnswerIgnore}, {"Abort", "Retry", "Ignore"}, {'A', 'R', 'I'}, kAnswerNone},
    {3, {kAnswerYes, kAnswerNo, kAnswerCancel}, {"Yes", "No", "Cancel"}, {'Y', 'N', 0}, kAnswerCancel},
    {2, {kAnswerYes, kAnswerNo}, {"Yes", "No"}, {'Y', 'N'}, kAnswerNone},
    {2, {kAnswerRetry, kAnswerCancel}, {"Retry", "Cancel"}, {'R', 0}, kAnswerCancel},
};

void MoveFocus(BoxFocus& box, int32_t step, bool& changed) {
  const int32_t count = box.buttons.count;
  // Adding count before the step keeps the left operand non-negative, so -1 from the first button
  // wraps to the last: focus 0 of 3 gives (0 + 3 - 1) % 3 = 2.
  box.focused = (box.focused + count + step) % count;
  // A one-button box cannot move its focus, so only a set of two or more raises changed; an
  // already raised flag is never cleared here.
  changed = changed || count > 1;
}

int32_t KeyDown(BoxFocus& box, const InputEvent& e, bool& changed) {
  const uint32_t key = VirtualKeyOf(e);
  switch (key) {
    // Enter answers at once with the focused button, unlike Space, which waits for its release.
    case kVkReturn: return box.buttons.answers[box.focused];
    case kVkEscape: return box.buttons.escape_answer;
    case kVkSpace:
      // Auto-repeats and a second press while already held are ignored, so a held Space turns the
      // pushed look on only once.
      if (!e.repeat && !box.pressing) {
        box.pressing = true;
        changed = true;
      }
      return kAnswerNone;
    case kVkTab: MoveFocus(box, e.shift ? -1 : 1, changed); return kAnswerNone;
    case kVkLeft:
    case kVkUp: MoveFocus(box, -1, changed); return kAnswerNone;
    case kVkRight:
    case kVkDown: MoveFocus(box, 1, changed); return kAnswerNone;
    default: break;
  }
  // Control held blocks the letter shortcuts but not the keys handled above.
  if (e.control) return kAnswerNone;
  for (int32_t i = 0; i < box.buttons.count; ++i) {
    // A zero entry means the button has no letter, so it is skipped rather than matched against a
    // key code of 0.
    if (box.buttons.letters[i] != 0 && box.buttons.letters[i] == key) return box.buttons.answers[i];
  }
  return kAnswerNone;
}

}  // namespace

const BoxButtons& ButtonsOfStyle(uint32_t style) {
  const uint32_t kind = style & 0x0Fu;
  // Codes past the table, 6 to 15, fall back to the OK-only set at index 0.
  return kButtonSets[kind < std::size(kButtonSets) ? kind : 0];
}

BoxFocus StartBoxFocus(uint32_t style) {
  BoxFocus box;
  box.buttons = ButtonsOfStyle(style);
  // 0x100 selects the second button and 0x200 the third; an index the set lacks, such as 2 on an
  // OK/Cancel box, falls back to the first.
  const int32_t index = static_cast<int32_t>((style >> 8) & 0x0Fu);
  box.focused = index < box.buttons.count ? index : 0;
  return box;
}

int32_t BoxKey(BoxFocus& box, const InputEvent& event, bool& changed) {
  // Cleared first so that it reports only the effect of this one event.
  changed = false;
  InputEvent key = event;
  // A pad button with no box key ends here; non-pad events pass through unchanged and are filtered
  // below.
  if ((event.kind == InputKind::kPadButtonDown || event.kind == InputKind::kPadButtonUp) &&
      !PadKeyInBox(event, key)) {
    return kAnswerNone;
  }
  if (key.kind == InputKind::kKeyDown) return KeyDown(box, key, changed);
  // Only a Space that went down in the box presses on its release.
  if (key.kind != InputKind::kKeyUp || VirtualKeyOf(key) != kVkSpace || !box.pressing) return kAnswerNone;
  // Clearing pressing before answering means a second release cannot answer again.
  box.pressing = false;
  changed = true;
  return box.buttons.answers[box.focused];
}

bool PadKeyInBox(const InputEvent& pad_event, InputEvent& key) {
  uint32_t position = 0;
  switch (pad_event.pad_button) {
    case PadButton::kUp: position = kVkUp; break;
    case PadButton::kLeft: position = kVkLeft; break;
    case PadButton::kDown: position = kVkDown; break;
    case PadButton::kRight: position = kVkRight; break;
    case PadButton::kA: position = kVkSpace; break;
    case PadButton::kBack: position = kVkEscape; break;
    default: return false;
  }
  // The kind is checked only after the mapping, so a mapped pad_button on a non-button pad event
  // is still refused.
  if (pad_event.kind != InputKind::kPadButtonDown && pad_event.kind != InputKind::kPadButtonUp) return false;
  // Starting from a blank event drops modifiers and repeat, so Shift+Tab and the Control check in
  // KeyDown never apply to pad input.
  key = InputEvent{};
  key.kind = pad_event.kind == InputKind::kPadButtonDown ? InputKind::kKeyDown : InputKind::kKeyUp;
  key.position = position;
  return true;
}

}  // namespace host
