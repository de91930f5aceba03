/*
 * Drives the message box drawn in the window through its module-wide state. OpenBox replaces any
 * box already open, BoxInput feeds it key and pointer events and returns the first answer, and Box
 * exposes its layout, focus, pushed button and pixels. The tests cover layout by style, answers
 * from keys, clicks and the close cross, and frame and focus colours read back from the box's own
 * pixel buffer. They also cover text drawing and wrapping, and check that DrawBoxOver and
 * PutBackBeneath leave the picture beneath unchanged. Each test opens its own box before sending
 * input.
 */
#include "host/drawn_message_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/message_box.h"
#include "host/message_codes.h"

namespace {

using host::display::InputEvent;
using host::display::InputKind;
namespace box = host::drawn_box;

using host::kVkDown;
using host::kVkEscape;
using host::kVkLeft;
using host::kVkReturn;
using host::kVkRight;
using host::kVkSpace;
using host::kVkTab;
using host::kVkUp;
// Marks a key pressed with Shift held in the tables below.
constexpr uint32_t kShiftMark = 0x100;
// The look's colours, 0x00BBGGRR.
constexpr host::Pixel kYellowFrame = 245 | (215 << 8) | (40 << 16);
// The frame drawn round the focused button; the tests look for it on the button's left edge.
constexpr host::Pixel kFocusFrame = 222 | (226 << 8) | (240 << 16);

InputEvent Key(InputKind kind, uint32_t key) {
  InputEvent e;
  e.kind = kind;
  // Only the low byte is the key, so the mark above it is stripped and sent as Shift instead:
  // kVkTab | kShiftMark becomes Shift+Tab.
  e.position = key & 0xFFu;
  e.shift = (key & kShiftMark) != 0;
  return e;
}

InputEvent Pointer(InputKind kind, int32_t x, int32_t y) {
  InputEvent e;
  e.kind = kind;
  e.x = x;
  e.y = y;
  // Button 1 is the one the box answers to. Moves carry no button, and the right-click check swaps
  // in 3.
  e.button = kind == InputKind::kPointerMove ? 0 : 1;
  return e;
}

// Presses the keys in turn (down and up) and returns the first answer, 0 for none.
int32_t AnswerToKeys(uint32_t style, const std::vector<uint32_t>& keys) {
  // Reopening before each case resets the focus and press state left by the previous case.
  EXPECT_TRUE(box::OpenBox("Kelvo 0.81", "Quit kelvo?", style, 1024, 768));
  bool redraw = false;
  for (uint32_t key : keys) {
    if (int32_t answer = box::BoxInput(Key(InputKind::kKeyDown, key), redraw)) return answer;
    if (int32_t answer = box::BoxInput(Key(InputKind::kKeyUp, key), redraw)) return answer;
  }
  return 0;
}

// The integer midpoint of an area, used to aim the pointer at a button or the close cross.
void Centre(const host::PixelArea& a, int32_t& x, int32_t& y) {
  x = (a.x1 + a.x2) / 2;
  y = (a.y1 + a.y2) / 2;
}

// The box's pixels cover only its own area, row by row, so screen coordinates are shifted by the
// area's corner. The point at x1 + 2, y1 + 1 is at index width + 2.
host::Pixel BoxPixel(int32_t x, int32_t y) {
  const box::BoxView& v = box::Box();
  return v.pixels[static_cast<size_t>(y - v.area.y1) * (v.area.x2 - v.area.x1) + (x - v.area.x1)];
}

TEST(DrawnMessageBoxTest, TheBoxStandsInTheMiddleWithTheButtonsOfItsStyle) {
  ASSERT_TRUE(box::OpenBox("Kelvo 0.81", "Quit kelvo?", 36, 1024, 768));
  const box::BoxView& v = box::Box();
  // The tolerance of 1 allows for halving an odd sum, which rounds down.
  EXPECT_NEAR((v.area.x1 + v.area.x2) / 2, 512, 1);
  EXPECT_NEAR((v.area.y1 + v.area.y2) / 2, 384, 1);
  ASSERT_EQ(v.button_count, 2);
  EXPECT_STREQ(v.buttons[0].label, "Yes");
  EXPECT_STREQ(v.buttons[1].label, "No");
  EXPECT_EQ(v.focus, 0);
  // The Yes/No box has no escape answer, which is why Back and Escape leave it open in the key
  // tests.
  EXPECT_EQ(v.escape_answer, host::kAnswerNone);
  for (int32_t i = 0; i < v.button_count; ++i) {
    const host::PixelArea& b = v.buttons[i].area;
    EXPECT_TRUE(b.x1 >= v.area.x1 && b.x2 <= v.area.x2 && b.y1 >= v.area.y1 && b.y2 <= v.area.y2);
  }
  // The buttons lie left to right in label order and do not overlap.
  EXPECT_LE(v.buttons[0].area.x2, v.buttons[1].area.x1);
  // One pixel per point of the area, with no row padding.
  EXPECT_EQ(v.pixels.size(), static_cast<size_t>(v.area.x2 - v.area.x1) * (v.area.y2 - v.area.y1));

  // 256 makes the second button the default one.
  ASSERT_TRUE(box::OpenBox("Kelvo 0.81", "Quit kelvo?", 36 + 256, 1024, 768));
  EXPECT_EQ(box::Box().focus, 1);
  ASSERT_TRUE(box::OpenBox(" ", "Direction Error!", 9, 1024, 768));
  EXPECT_EQ(box::Box().button_count, 1);
  EXPECT_STREQ(box::Box().buttons[0].label, "OK");
}

// A two-button box wraps its focus, so Tab, Shift+Tab, Left and Right from Yes all land on No, and
// two steps lead back to Yes.
TEST(DrawnMessageBoxTest, KeysAnswerAsTheSystemsBoxesDo) {
  const struct {
    uint32_t style;
    std::vector<uint32_t> keys;
    int32_t answer;
  } cases[] = {
      {0, {kVkReturn}, host::kAnswerOk},
      {0, {kVkEscape}, host::kAnswerOk},
      {0, {kVkSpace}, host::kAnswerOk},
      {1, {kVkEscape}, host::kAnswerCancel},
      {1, {kVkTab, kVkReturn}, host::kAnswerCancel},
      {4, {kVkReturn}, host::kAnswerYes},
      {4, {kVkEscape}, 0},
      {4, {kVkEscape, kVkReturn}, host::kAnswerYes},
      {4, {kVkTab, kVkReturn}, host::kAnswerNo},
      {4, {kVkTab | kShiftMark, kVkReturn}, host::kAnswerNo},
      {4, {kVkRight, kVkReturn}, host::kAnswerNo},
      {4, {kVkDown, kVkSpace}, host::kAnswerNo},
      {4, {kVkRight, kVkRight, kVkReturn}, host::kAnswerYes},
      {4, {kVkLeft, kVkReturn}, host::kAnswerNo},
      {4, {kVkUp, kVkUp, kVkSpace}, host::kAnswerYes},
      {4, {'N'}, host::kAnswerNo},
      {4, {'Y'}, host::kAnswerYes},
      {4, {'Q', 'X'}, 0},
      {36 + 256, {kVkReturn}, host::kAnswerNo},
      {3, {kVkEscape}, host::kAnswerCancel},
      {3 + 512, {kVkReturn}, host::kAnswerCancel},
      {2, {kVkEscape}, 0},
      {2, {'I'}, host::kAnswerIgnore},
      {2, {kVkTab, kVkTab, kVkTab, kVkReturn}, host::kAnswerAbort},
      {5, {kVkEscape}, host::kAnswerCancel},
      {5, {'R'}, host::kAnswerRetry},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "style " << c.style << ", " << c.keys.size() << " keys");
    EXPECT_EQ(AnswerToKeys(c.style, c.keys), c.answer);
  }
}

TEST(DrawnMessageBoxTest, SpaceAnswersOnlyWhenItWentDownInTheBox) {
  ASSERT_TRUE(box::OpenBox(" ", "text", 4, 1024, 768));
  bool redraw = false;
  // The release of a Space pressed before the box came up.
  EXPECT_EQ(box::BoxInput(Key(InputKind::kKeyUp, kVkSpace), redraw), 0);
  // The down only pushes the focused button, pushed 0, and asks for a redraw. The repeat after it
  // changes nothing, and the release answers.
  EXPECT_EQ(box::BoxInput(Key(InputKind::kKeyDown, kVkSpace), redraw), 0);
  EXPECT_TRUE(redraw);
  EXPECT_EQ(box::Box().pushed, 0);
  InputEvent repeat = Key(InputKind::kKeyDown, kVkSpace);
  repeat.repeat = true;
  EXPECT_EQ(box::BoxInput(repeat, redraw), 0);
  EXPECT_EQ(box::BoxInput(Key(InputKind::kKeyUp, kVkSpace), redraw), host::kAnswerYes);
}

TEST(DrawnMessageBoxTest, AButtonAnswersWhenTheClickStartsAndEndsOnIt) {
  ASSERT_TRUE(box::OpenBox("Kelvo 0.81", "Quit kelvo?", 36, 1024, 768));
  int32_t yes_x = 0, yes_y = 0, no_x = 0, no_y = 0;
  Centre(box::Box().buttons[0].area, yes_x, yes_y);
  Centre(box::Box().buttons[1].area, no_x, no_y);
  bool redraw = false;

  // A press on a button also moves the focus to it. pushed follows whether the pointer is still
  // over the pressed button: it is -1 while the pointer is 200 pixels below.
  EXPECT_EQ(box::BoxInput(Pointer(InputKind::kButtonDown, no_x, no_y), redraw), 0);
  EXPECT_EQ(box::Box().focus, 1);
  EXPECT_EQ(box::Box().pushed, 1);
  EXPECT_EQ(box::BoxInput(Pointer(InputKind::kPointerMove, no_x, no_y + 200), redraw), 0);
  EXPECT_EQ(box::Box().pushed, -1);
  EXPECT_EQ(box::BoxInput(Pointer(InputKind::kPointerMove, no_x, no_y), redraw), 0);
  EXPECT_EQ(box::Box().pushed, 1);
  EXPECT_EQ(box::BoxInput(Pointer(InputKind::kButtonUp, no_x, no_y), redraw), host::kAnswerNo);

  // Pressed on one button and let go on the other: no answer.
  ASSERT_TRUE(box::OpenBox("Kelvo 0.81", "Quit kelvo?", 36, 1024, 768));
  EXPECT_EQ(box::BoxInput(Pointer(InputKind::kButtonDown, yes_x, yes_y), redraw), 0);
  // Released over No after pressing on Yes: nothing is answered and nothing stays pushed.
  EXPECT_EQ(box::BoxInput(Pointer(InputKind::kButtonUp, no_x, no_y), redraw), 0);
  EXPECT_EQ(box::Box().pushed, -1);
  // A click outside the box does nothing; a right click on a button neither.
  EXPECT_EQ(box::BoxInput(Pointer(InputKind::kButtonDown, 5, 5), redraw), 0);
  EXPECT_EQ(box::BoxInput(Pointer(InputKind::kButtonUp, 5, 5), redraw), 0);
  InputEvent right = Pointer(InputKind::kButtonDown, yes_x, yes_y);
  right.button = 3;
  EXPECT_EQ(box::BoxInput(right, redraw), 0);
  right.kind = InputKind::kButtonUp;
  EXPECT_EQ(box::BoxInput(right, redraw), 0);
  // A left click that starts and ends on Yes still answers, so the ignored events left no state
  // behind.
  EXPECT_EQ(box::BoxInput(Pointer(InputKind::kButtonDown, yes_x, yes_y), redraw), 0);
  EXPECT_EQ(box::BoxInput(Pointer(InputKind::kButtonUp, yes_x, yes_y), redraw), host::kAnswerYes);
}

// The close cross answers with the style's escape answer. Styles 4 and 2 have none, so a click on
// it gives 0.
TEST(DrawnMessageBoxTest, TheCloseCrossGivesTheEscapeAnswerWhereThereIsOne) {
  const struct {
    uint32_t style;
    int32_t answer;
  } cases[] = {{0, host::kAnswerOk}, {1, host::kAnswerCancel}, {4, 0}, {2, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style);
    ASSERT_TRUE(box::OpenBox("Caption", "text", c.style, 1024, 768));
    int32_t x = 0, y = 0;
    Centre(box::Box().close_button, x, y);
    bool redraw = false;
    EXPECT_EQ(box::BoxInput(Pointer(InputKind::kButtonDown, x, y), redraw), 0);
    EXPECT_EQ(box::BoxInput(Pointer(InputKind::kButtonUp, x, y), redraw), c.answer);
  }
}

TEST(DrawnMessageBoxTest, TheFrameTakesTheIconsColourAndTheFocusIsMarked) {
  ASSERT_TRUE(box::OpenBox(" ", "Could not open options.ini!", 48, 1024, 768));
  const box::BoxView& v = box::Box();
  const int32_t middle = (v.area.y1 + v.area.y2) / 2;
  // At mid-height both the leftmost and the rightmost column of the box are frame pixels in the
  // icon's colour.
  EXPECT_EQ(BoxPixel(v.area.x1, middle), kYellowFrame);
  EXPECT_EQ(BoxPixel(v.area.x2 - 1, middle), kYellowFrame);
  const host::PixelArea& ok = v.buttons[0].area;
  EXPECT_EQ(BoxPixel(ok.x1, (ok.y1 + ok.y2) / 2), kFocusFrame);

  ASSERT_TRUE(box::OpenBox("Kelvo 0.81", "Quit kelvo?", 36, 1024, 768));
  const host::PixelArea yes = box::Box().buttons[0].area;
  const host::PixelArea no = box::Box().buttons[1].area;
  EXPECT_EQ(BoxPixel(yes.x1, (yes.y1 + yes.y2) / 2), kFocusFrame);
  EXPECT_NE(BoxPixel(no.x1, (no.y1 + no.y2) / 2), kFocusFrame);
  bool redraw = false;
  // Tab moves the focus frame from Yes to No and asks for a redraw, and the box's pixel buffer
  // already shows the move.
  box::BoxInput(Key(InputKind::kKeyDown, kVkTab), redraw);
  EXPECT_TRUE(redraw);
  EXPECT_NE(BoxPixel(yes.x1, (yes.y1 + yes.y2) / 2), kFocusFrame);
  EXPECT_EQ(BoxPixel(no.x1, (no.y1 + no.y2) / 2), kFocusFrame);
}

// Light pixels (the text colour and its blends) in rows y1..y2 of the box's middle part.
int32_t InkInRows(int32_t y1, int32_t y2) {
  const box::BoxView& v = box::Box();
  int32_t ink = 0;
  for (int32_t y = y1; y < y2; ++y) {
    // The scan starts 60 pixels in from the left and stops 20 short of the right edge.
    for (int32_t x = v.area.x1 + 60; x < v.area.x2 - 20; ++x) {
      // The low byte is red in 0x00BBGGRR, and a value above 150 counts as light ink.
      if ((BoxPixel(x, y) & 0xFF) > 150) ++ink;
    }
  }
  return ink;
}

TEST(DrawnMessageBoxTest, GreekAndLatinTextAreDrawnInTheGamesFont) {
  // "Όνομα παίκτη" in Windows-1253.
  const std::string greek = "\xA2\xED\xEF\xEC\xE1 \xF0\xE1\xDF\xEA\xF4\xE7";
  ASSERT_TRUE(box::OpenBox(" ", greek, 64, 1024, 768));
  const box::BoxView& v = box::Box();
  // Body rows run from 30 below the top of the box to 4 above the buttons.
  const int32_t body_top = v.area.y1 + 30, body_bottom = v.buttons[0].area.y1 - 4;
  const int32_t greek_ink = InkInRows(body_top, body_bottom);
  EXPECT_GT(greek_ink, 60);
  const int32_t greek_width = v.area.x2 - v.area.x1;
  ASSERT_TRUE(box::OpenBox(" ", "", 64, 1024, 768));
  // An empty message gives under half that ink, so the ink counted before comes from the text.
  EXPECT_LT(InkInRows(box::Box().area.y1 + 30, box::Box().buttons[0].area.y1 - 4), greek_ink / 2);
  ASSERT_TRUE(box::OpenBox(" ", "Quit kelvo? Quit kelvo? Quit kelvo? Quit kelvo? Quit kelvo?", 64, 1024, 768));
  // The box widens to fit a longer line of text.
  EXPECT_GT(box::Box().area.x2 - box::Box().area.x1, greek_width);
}

TEST(DrawnMessageBoxTest, LongTextIsWrappedAndCutToFitThePicture) {
  std::string words;
  for (int32_t i = 0; i < 400; ++i) words += "word" + std::to_string(i) + " ";
  ASSERT_TRUE(box::OpenBox(" ", words, 0, 1024, 768));
  const box::BoxView& v = box::Box();
  // 400 words overflow, so the lines stop at kMaxLines while the box stays at most 700 pixels wide
  // and on the screen.
  EXPECT_EQ(v.line_count, box::kMaxLines);
  EXPECT_LE(v.area.x2 - v.area.x1, 700);
  EXPECT_GE(v.area.x1, 0);
  EXPECT_GE(v.area.y1, 0);
  EXPECT_LE(v.area.y2, 768);

  ASSERT_TRUE(box::OpenBox(" ", "one\r\ntwo\nthree\rfour", 0, 1024, 768));
  // \r\n, \n and \r each end exactly one line, so \r\n is not counted twice and the four words
  // make four lines.
  EXPECT_EQ(box::Box().line_count, 4);
  ASSERT_TRUE(box::OpenBox(" ", std::string(300, 'W'), 0, 1024, 768));
  // A word with no spaces and wider than the box is broken over several lines.
  EXPECT_GT(box::Box().line_count, 1);
  EXPECT_LE(box::Box().area.x2 - box::Box().area.x1, 700);

  // On a 320×240 screen the box still fits inside.
  ASSERT_TRUE(box::OpenBox(" ", words, 4, 320, 240));
  EXPECT_GE(box::Box().area.x1, 0);
  EXPECT_LE(box::Box().area.x2, 320);
  EXPECT_LE(box::Box().area.y2, 240);
}

TEST(DrawnMessageBoxTest, ThePictureBeneathIsPutBackWhole) {
  constexpr int32_t w = 800, h = 600;
  std::vector<host::Pixel> picture(static_cast<size_t>(w) * h);
  // Fills the picture with a varied 24-bit pattern, so any changed or misplaced pixel shows up in
  // the comparisons.
  for (size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<host::Pixel>(i * 2654435761u) & 0xFFFFFFu;
  const std::vector<host::Pixel> before = picture;

  ASSERT_TRUE(box::OpenBox("Kelvo 0.81", "Quit kelvo?", 36, w, h));
  // Returns the area it drew, which is the box's area, and keeps what lay beneath for
  // PutBackBeneath.
  const host::PixelArea drawn = box::DrawBoxOver(picture.data(), w, h);
  const box::BoxView& v = box::Box();
  EXPECT_EQ(drawn.x1, v.area.x1);
  EXPECT_EQ(drawn.y2, v.area.y2);
  EXPECT_NE(picture, before);
  // The rounded corner's outermost pixel shows what is beneath; the frame beside it is the box's.
  const auto at = [&](const std::vector<host::Pixel>& p, int32_t x, int32_t y) { return p[size_t(y) * w + x]; };
  EXPECT_EQ(at(picture, v.area.x1, v.area.y1), at(before, v.area.x1, v.area.y1));
  EXPECT_NE(at(picture, v.area.x1 + 4, v.area.y1), at(before, v.area.x1 + 4, v.area.y1));
  // Outside the box nothing changed.
  EXPECT_EQ(at(picture, v.area.x1 - 1, v.area.y1 + 10), at(before, v.area.x1 - 1, v.area.y1 + 10));

  // The box redrawn with another focus, then taken away.
  bool redraw = false;
  box::BoxInput(Key(InputKind::kKeyDown, kVkTab), redraw);
  // Drawing over the box a second time must not replace the saved picture with the box's own
  // pixels, or restoring would leave the box behind.
  box::DrawBoxOver(picture.data(), w, h);
  const host::PixelArea restored = box::PutBackBeneath(picture.data(), w, h);
  EXPECT_EQ(restored.x1, drawn.x1);
  EXPECT_EQ(restored.y1, drawn.y1);
  EXPECT_EQ(picture, before);
  box::CloseBox();
  // After CloseBox the box is marked as closed, and Return no longer gives an answer.
  EXPECT_FALSE(box::Box().open);
  bool unused = false;
  EXPECT_EQ(box::BoxInput(Key(InputKind::kKeyDown, kVkReturn), unused), 0);
}

}  // namespace
