#include "host/box_keys.h"

#include <iterator>

#include "host/message_box.h"
#include "host/messages.h"

namespace host {
namespace {

constexpr uint32_t kVkLeft = 0x25, kVkUp = 0x26, kVkRight = 0x27, kVkDown = 0x28;

// Indexed by the low 4 bits of the style.
constexpr BoxButtons kButtonSets[] = {
    {1, {kAnswerOk}, {"OK"}, kAnswerOk},
    {2, {kAnswerOk, kAnswerCancel}, {"OK", "Cancel"}, kAnswerCancel},
    {3, {kAnswerAbort, kAnswerRetry, kAnswerIgnore}, {"Abort", "Retry", "Ignore"}, kAnswerNone},
    {3, {kAnswerYes, kAnswerNo, kAnswerCancel}, {"Yes", "No", "Cancel"}, kAnswerCancel},
    {2, {kAnswerYes, kAnswerNo}, {"Yes", "No"}, kAnswerNone},
    {2, {kAnswerRetry, kAnswerCancel}, {"Retry", "Cancel"}, kAnswerCancel},
};

}  // namespace

const BoxButtons& ButtonsOfStyle(uint32_t style) {
  const uint32_t kind = style & 0x0Fu;
  return kButtonSets[kind < std::size(kButtonSets) ? kind : 0];
}

BoxFocus StartBoxFocus(uint32_t style) {
  BoxFocus box;
  box.buttons = ButtonsOfStyle(style);
  const int32_t index = static_cast<int32_t>((style >> 8) & 0x0Fu);
  box.default_index = index < box.buttons.count ? index : 0;
  box.focused = box.default_index;
  return box;
}

int32_t BoxKey(BoxFocus& box, uint32_t virtual_key, bool shift) {
  const int32_t count = box.buttons.count;
  switch (virtual_key) {
    case kVkReturn: return box.buttons.answers[box.default_index];
    case kVkSpace: return box.buttons.answers[box.focused];
    case kVkEscape: return box.buttons.escape_answer;
    case kVkLeft:
    case kVkUp: box.focused = (box.focused + count - 1) % count; return 0;
    case kVkRight:
    case kVkDown: box.focused = (box.focused + 1) % count; return 0;
    case kVkTab: box.focused = (box.focused + (shift ? count - 1 : 1)) % count; return 0;
    default: return 0;
  }
}

}  // namespace host
