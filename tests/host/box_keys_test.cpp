// What keys and pad buttons do in a message box, checked on the shared table
// and on the box drawn in the window, so that every backend's box answers
// the keyboard and a pad alike.
#include "host/box_keys.h"

#include <gtest/gtest.h>

#include <vector>

#include "host/drawn_message_box.h"
#include "host/message_box.h"
#include "host/messages.h"

namespace {

using host::display::InputEvent;
using host::display::InputKind;
using host::display::PadButton;

using host::kVkDown;
using host::kVkLeft;
using host::kVkRight;
using host::kVkUp;

// One press in a box: a key (with Shift or Control) or a pad button.
struct Press {
  uint32_t key = 0;
  PadButton button = PadButton::kOther;
  bool shift = false;
  bool control = false;
};
// The helpers fill the aggregate in field order key, button, shift, control. Pad leaves key at 0,
// so EventOf sends it as a pad button.
Press Key(uint32_t key) { return {key, PadButton::kOther, false, false}; }
Press ShiftKey(uint32_t key) { return {key, PadButton::kOther, true, false}; }
Press ControlKey(uint32_t key) { return {key, PadButton::kOther, false, true}; }
Press Pad(PadButton button) { return {0, button, false, false}; }

// Turns a press into the down or up event a backend would deliver. Any nonzero key takes the key
// path, and Shift and Control travel only with keys.
InputEvent EventOf(const Press& p, bool down) {
  InputEvent e;
  if (p.key != 0) {
    e.kind = down ? InputKind::kKeyDown : InputKind::kKeyUp;
    e.position = p.key;
    e.shift = p.shift;
    e.control = p.control;
  } else {
    e.kind = down ? InputKind::kPadButtonDown : InputKind::kPadButtonUp;
    e.pad = 7;
    e.pad_button = p.button;
  }
  return e;
}

// Each press goes down and up; the first answer, 0 for none.
int32_t AnswerOfSharedTable(uint32_t style, const std::vector<Press>& presses) {
  // Focus starts where the style puts it: as the cases show, Enter answers Yes for style 36 but No
  // for 36 + 256.
  host::BoxFocus box = host::StartBoxFocus(style);
  for (const Press& p : presses) {
    for (bool down : {true, false}) {
      bool changed = false;
      // A nonzero answer ends the run at once, so later presses are never sent; changed is not
      // checked here.
      if (const int32_t answer = host::BoxKey(box, EventOf(p, down), changed)) return answer;
    }
  }
  return 0;
}

int32_t AnswerOfDrawnBox(uint32_t style, const std::vector<Press>& presses) {
  // EXPECT is used instead of ASSERT because gtest's fatal assertions only work in functions
  // returning void. Each call reopens the drawn box, replacing the one left from the previous
  // case.
  EXPECT_TRUE(host::drawn_box::OpenBox("Kelvo 0.81", "Quit kelvo?", style, 1024, 768));
  for (const Press& p : presses) {
    for (bool down : {true, false}) {
      bool redraw = false;
      // The drawn box keeps its own focus and press state, so this path checks that it reaches the
      // same answers as the shared table.
      if (const int32_t answer = host::drawn_box::BoxInput(EventOf(p, down), redraw)) return answer;
    }
  }
  return 0;
}

// A case expecting 0 means no press gave an answer. With style 36, Back answers nothing because
// that box has no escape answer, and focus stays on Yes, so a later Enter answers Yes.
TEST(BoxKeysTest, KeysAndPadButtonsAnswerEveryBoxAlike) {
  const int32_t yes = host::kAnswerYes, no = host::kAnswerNo, cancel = host::kAnswerCancel;
  const uint32_t enter = host::kVkReturn, space = host::kVkSpace, tab = host::kVkTab, escape = host::kVkEscape;
  const struct {
    uint32_t style;
    std::vector<Press> presses;
    int32_t answer;
  } cases[] = {
      // Yes/No with the question icon: the quit question.
      {36, {Pad(PadButton::kA)}, yes},
      {36, {Pad(PadButton::kRight), Pad(PadButton::kA)}, no},
      {36, {Pad(PadButton::kDown), Pad(PadButton::kA)}, no},
      {36, {Pad(PadButton::kUp), Pad(PadButton::kA)}, no},
      {36, {Pad(PadButton::kRight), Pad(PadButton::kLeft), Pad(PadButton::kA)}, yes},
      {36, {Pad(PadButton::kBack)}, 0},
      {36, {Pad(PadButton::kBack), Key(enter)}, yes},
      {36, {Pad(PadButton::kB), Pad(PadButton::kStart), Pad(PadButton::kOther)}, 0},
      {36, {Pad(PadButton::kRight), Key(enter)}, no},
      {36, {Key(kVkRight), Pad(PadButton::kA)}, no},
      {36, {Pad(PadButton::kDown), Key(space)}, no},
      {36, {Key(tab), Key(enter)}, no},
      {36, {Key(kVkRight), Key(kVkRight), Key(enter)}, yes},
      {36, {Key(kVkUp), Key(kVkUp), Key(space)}, yes},
      {36, {Key('N')}, no},
      {36, {Pad(PadButton::kRight), Key('Y')}, yes},
      {36, {ControlKey('N'), Key('Q')}, 0},
      {36 + 256, {Key(enter)}, no},
      {36 + 256, {Pad(PadButton::kA)}, no},
      // Yes/No/Cancel: Escape and Back give Cancel; Shift+Tab goes back.
      {3, {Pad(PadButton::kBack)}, cancel},
      {3, {Key(escape)}, cancel},
      {3, {Pad(PadButton::kLeft), Pad(PadButton::kA)}, cancel},
      {3, {ShiftKey(tab), Key(enter)}, cancel},
      {3, {Key(tab), ShiftKey(tab), Key(enter)}, yes},
      {3 + 512, {Key(enter)}, cancel},
      {0x103, {Pad(PadButton::kRight), Key(enter)}, cancel},
      // Abort/Retry/Ignore has no escape answer.
      {2, {Pad(PadButton::kBack), Key(escape)}, 0},
      {2, {Pad(PadButton::kLeft), Pad(PadButton::kA)}, host::kAnswerIgnore},
      {2, {Key(tab), Key(tab), Key(tab), Key(enter)}, host::kAnswerAbort},
      {2, {Key('I')}, host::kAnswerIgnore},
      {5, {Key('R')}, host::kAnswerRetry},
      // OK alone, and an unknown button code that stands for it.
      {0, {Pad(PadButton::kBack)}, host::kAnswerOk},
      {0, {Pad(PadButton::kDown), Pad(PadButton::kA)}, host::kAnswerOk},
      {0x30F, {Key(escape)}, host::kAnswerOk},
  };
  // Both paths get the same presses and must give the same answer; the trace names the style and
  // the number of presses of a failing case.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "style " << c.style << ", " << c.presses.size() << " presses");
    EXPECT_EQ(AnswerOfSharedTable(c.style, c.presses), c.answer);
    EXPECT_EQ(AnswerOfDrawnBox(c.style, c.presses), c.answer);
  }
}

TEST(BoxKeysTest, SpaceAndAPressOnlyWhenTheyWentDownInTheBox) {
  for (const Press& press : {Key(host::kVkSpace), Pad(PadButton::kA)}) {
    host::BoxFocus box = host::StartBoxFocus(36);
    // Starts true so the first check proves that BoxKey clears it when it ignores the event.
    bool changed = true;
    // The release of a press that began before the box came up.
    EXPECT_EQ(host::BoxKey(box, EventOf(press, false), changed), 0);
    EXPECT_FALSE(changed);
    // The down only marks the button pressed; the answer waits for the release.
    EXPECT_EQ(host::BoxKey(box, EventOf(press, true), changed), 0);
    EXPECT_TRUE(changed);
    EXPECT_TRUE(box.pressing);
    // Moved while held: the release presses the button focused then.
    EXPECT_EQ(host::BoxKey(box, EventOf(Pad(PadButton::kRight), true), changed), 0);
    EXPECT_TRUE(changed);
    // Focus moved to No while the press was held, so the release answers No and clears pressing.
    EXPECT_EQ(host::BoxKey(box, EventOf(press, false), changed), host::kAnswerNo);
    EXPECT_FALSE(box.pressing);
  }
}

// The four directions become arrows, A becomes Space and Back becomes Escape; Start, B and kOther
// give no key.
TEST(BoxKeysTest, OnlyTheBoxsButtonsOfAPadStandForKeys) {
  const struct {
    PadButton button;
    uint32_t key;  // 0: none
  } rows[] = {{PadButton::kUp, kVkUp},
              {PadButton::kLeft, kVkLeft},
              {PadButton::kDown, kVkDown},
              {PadButton::kRight, kVkRight},
              {PadButton::kA, host::kVkSpace},
              {PadButton::kBack, host::kVkEscape},
              {PadButton::kStart, 0},
              {PadButton::kB, 0},
              {PadButton::kOther, 0}};
  for (const auto& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.button));
    for (bool down : {true, false}) {
      InputEvent key;
      // The return says whether a key came out. key is only read when one did, and it keeps the
      // button's down or up.
      EXPECT_EQ(host::PadKeyInBox(EventOf(Pad(row.button), down), key), row.key != 0);
      if (row.key == 0) continue;
      EXPECT_EQ(key.kind, down ? InputKind::kKeyDown : InputKind::kKeyUp);
      EXPECT_EQ(key.position, row.key);
    }
  }
  // A stick event carrying kUp in pad_button still gives no key, so the event's kind is checked,
  // not only its button.
  InputEvent stick;
  stick.kind = InputKind::kPadStick;
  stick.pad_button = PadButton::kUp;
  InputEvent key;
  EXPECT_FALSE(host::PadKeyInBox(stick, key));
}

}  // namespace
