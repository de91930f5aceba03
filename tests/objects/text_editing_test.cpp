#include "toolkit/objects/text_editing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/headless/script.h"
#include "host/messages.h"
#include "tests/support/test_window.h"
#include "toolkit/objects/text_memory.h"
#include "toolkit/platform/colour.h"
#include "toolkit/platform/input_language.h"
#include "toolkit/platform/keyboard_mouse.h"
#include "toolkit/platform/main_window.h"
#include "toolkit/platform/text_output.h"
#include "toolkit/platform/window_setup.h"

namespace ro = revarovid::objects;
namespace rp = revarovid::platform;

namespace {

using host::kVkF1;
using host::kVkUp;
constexpr int32_t kX0 = 40, kY = 30;

bool IsRed(host::Pixel p) { return rp::RedOf(p) > 0 && rp::GreenOf(p) == 0 && rp::BlueOf(p) == 0; }

int32_t RedPixels() {
  int32_t n = 0;
  for (int32_t y = 0; y < rp::WindowHeight(); ++y) {
    for (int32_t x = 0; x < rp::WindowWidth(); ++x) n += IsRed(headless::WindowPixel(x, y));
  }
  return n;
}

std::vector<host::Pixel> WindowPixels() {
  std::vector<host::Pixel> pixels;
  for (int32_t y = 0; y < rp::WindowHeight(); ++y) {
    for (int32_t x = 0; x < rp::WindowWidth(); ++x) pixels.push_back(headless::WindowPixel(x, y));
  }
  return pixels;
}

// Red pixels on the window when the editor first waits with nothing left to read.
int32_t red_when_waiting = -1;
void CountRedWhenWaiting(const char*) {
  if (red_when_waiting < 0) red_when_waiting = RedPixels();
}

// Each test edits at (kX0, kY) on a small black window with white text,
// English letters and an empty memory.
class EditTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test_support::OpenFreshWindow(
        {.width = 400, .height = 120, .on_exhausted = test_support::FailOnExhaustedScript, .reset_text = true}));
    ro::ResetTextMemory();
    rp::SetInputLanguage("english");
    rp::SetTextColour(rp::MakeColour(255, 255, 255));
    rp::SetTextCursor(kX0, kY);
    // Opening the window leaves messages of its own in the queue.
    host::Message spare;
    while (!rp::PollKey().empty() || host::PeekMessage(spare, host::kNoWindow, false)) {
    }
    at_ = headless::Now() + 10;
    red_when_waiting = -1;
  }
  void TearDown() override { ro::ResetTextMemory(); }

  void Press(uint32_t virtual_key) {
    headless::PressKey(at_, virtual_key, caps_);
    at_ += 10;
  }
  // Letters and digits by their keys.
  void Type(const std::string& keys) {
    for (char c : keys) Press(static_cast<uint32_t>(c >= 'a' && c <= 'z' ? c - 32 : c));
  }
  // Should the editor not end as the test means, closing the window ends it
  // (returning the initial text) instead of leaving it polling for ever.
  std::string Edit(const std::string& initial) {
    headless::CloseFromOutside(at_ + 5000);
    return ro::EditText(initial);
  }

  uint32_t at_ = 0;
  bool caps_ = true;
};

TEST_F(EditTextTest, TypedKeysAreDrawnSideBySideAndEnterEndsTheEdit) {
  caps_ = false;
  Type("hi");
  Press(host::kVkReturn);
  EXPECT_EQ(Edit(""), "hi");
  EXPECT_EQ(rp::TextCursorX(), kX0);
  EXPECT_EQ(rp::TextCursorY(), kY + rp::TextHeight("hi") + 1);

  const std::vector<host::Pixel> edited = WindowPixels();
  rp::ClearWindow();
  rp::WriteText(kX0, kY, "h");
  rp::WriteText(kX0 + rp::TextWidth("h"), kY, "i");
  EXPECT_TRUE(WindowPixels() == edited);
}

TEST_F(EditTextTest, TheInitialTextIsShownAndTypingGoesOnAfterIt) {
  rp::SetTextColour(rp::MakeColour(0, 255, 0));
  Type("X");
  Press(host::kVkReturn);
  EXPECT_EQ(Edit("ab"), "abX");
  const std::vector<host::Pixel> edited = WindowPixels();
  rp::ClearWindow();
  rp::WriteText(kX0, kY, "ab");
  rp::WriteText(kX0 + rp::TextWidth("ab"), kY, "X");
  EXPECT_TRUE(WindowPixels() == edited);
  EXPECT_EQ(rp::TextColour(), rp::MakeColour(0, 255, 0));
}

TEST_F(EditTextTest, EscapeReturnsTheInitialTextAndLeavesTheTypingDrawn) {
  Type("XY");
  Press(host::kVkEscape);
  EXPECT_EQ(Edit("abc"), "abc");
  int32_t ink = 0;
  const int32_t from = kX0 + rp::TextWidth("abc");
  for (int32_t x = from; x < from + rp::TextWidth("XY"); ++x) {
    for (int32_t y = kY; y < kY + rp::TextHeight("X"); ++y) ink += headless::WindowPixel(x, y) != 0;
  }
  EXPECT_GT(ink, 10);
  EXPECT_EQ(rp::TextCursorY(), kY + rp::TextHeight("abc") + 1);
}

TEST_F(EditTextTest, BackspaceErasesTheLastCharacterInBlack) {
  Type("AW");
  Press(host::kVkBack);
  Press(host::kVkBack);
  Press(host::kVkBack);  // nothing left to erase
  Type("B");
  Press(host::kVkReturn);
  EXPECT_EQ(Edit(""), "B");
  const std::vector<host::Pixel> edited = WindowPixels();
  rp::ClearWindow();
  rp::WriteText(kX0, kY, "B");
  EXPECT_TRUE(WindowPixels() == edited);
}

TEST_F(EditTextTest, KeysWithLongerNamesAppendTheirNames) {
  caps_ = false;
  Type("a");
  Press(kVkUp);
  Press(host::kVkReturn);
  EXPECT_EQ(Edit(""), "aup arrow");
}

TEST_F(EditTextTest, F1SwitchesToGreekLettersAndBackAndAddsNothing) {
  caps_ = false;
  Press(kVkF1);
  Type("ab");
  Press(kVkF1);
  Type("a");
  Press(host::kVkReturn);
  EXPECT_EQ(Edit(""), "\xE1\xE2" "a");
  EXPECT_EQ(rp::UpperCase(rp::InputLanguage()), "ENGLISH");
  Press(kVkF1);
  Press(host::kVkReturn);
  EXPECT_EQ(ro::EditText("x"), "x");
  EXPECT_EQ(rp::UpperCase(rp::InputLanguage()), "GREEK");
}

TEST_F(EditTextTest, TheFourthCharacterBringsTheCompletionWhichEnterAccepts) {
  ro::TextMemory("ADD", "Kelvo");
  ro::TextMemory("ADD", "Doran");
  Type("DORA");
  Press(host::kVkReturn);  // accepts the offered "n"
  Press(host::kVkReturn);  // ends the edit
  EXPECT_EQ(Edit(""), "DORAn");
  EXPECT_EQ(RedPixels(), 0);
  // The accepted rest is drawn in the text's own colour after what was typed.
  const std::vector<host::Pixel> edited = WindowPixels();
  rp::ClearWindow();
  int32_t x = kX0;
  for (const char* key : {"D", "O", "R", "A", "n"}) {
    rp::WriteText(x, kY, key);
    x += rp::TextWidth(key);
  }
  EXPECT_TRUE(WindowPixels() == edited);
}

TEST_F(EditTextTest, ThreeCharactersGetNoCompletion) {
  ro::TextMemory("ADD", "Doran");
  Type("DOR");
  Press(host::kVkReturn);
  EXPECT_EQ(Edit(""), "DOR");
}

TEST_F(EditTextTest, TheCompletionShowsInRedWhileTheEditorWaits) {
  headless::SetExhaustedHandler(CountRedWhenWaiting);
  ro::TextMemory("ADD", "Doran");
  Type("ra");
  // Nothing more to read: the wait for the answer to the offer ends as if
  // the window had closed.
  EXPECT_EQ(ro::EditText("Do"), "Do");
  EXPECT_GT(red_when_waiting, 10);
  EXPECT_EQ(RedPixels(), 0);
}

TEST_F(EditTextTest, AnyOtherKeyErasesTheCompletionAndIsHandledAsUsual) {
  ro::TextMemory("ADD", "Doran");
  Type("DORA");
  Press(host::kVkBack);
  Press(host::kVkReturn);
  EXPECT_EQ(Edit(""), "DOR");
  EXPECT_EQ(RedPixels(), 0);
  const std::vector<host::Pixel> edited = WindowPixels();
  rp::ClearWindow();
  int32_t x = kX0;
  for (const char* key : {"D", "O", "R"}) {
    rp::WriteText(x, kY, key);
    x += rp::TextWidth(key);
  }
  EXPECT_TRUE(WindowPixels() == edited);
}

TEST_F(EditTextTest, LettersMatchTheMemoryWhateverTheirCaseGreekIncluded) {
  // Small alpha, beta, gamma, delta in the memory; their capitals typed.
  ro::TextMemory("ADD", "\xE1\xE2\xE3\xE4\xE5");
  Press(kVkF1);
  Type("ABGD");
  Press(host::kVkReturn);
  Press(host::kVkReturn);
  EXPECT_EQ(Edit(""), "\xC1\xC2\xC3\xC4\xE5");
}

TEST_F(EditTextTest, AnEmptyFirstSlotMatchesNothingAndTheNextSlotStillDoes) {
  ro::TextMemory("ADD", "");
  ro::TextMemory("ADD", "Doran");
  Type("DORA");
  Press(host::kVkReturn);
  Press(host::kVkReturn);
  EXPECT_EQ(Edit(""), "DORAn");
  // The empty slot is reported in a status row at the one look into the
  // memory, after "DORA"; the edit then moves the text cursor one row more.
  const int32_t row = rp::TextHeight("A") + 1;
  EXPECT_EQ(rp::TextCursorY(), kY + row + row);
}

TEST_F(EditTextTest, EnterOnATextThatEqualsAnEntryEndsTheEdit) {
  ro::TextMemory("ADD", "Doran");
  Type("DORAN");
  Press(host::kVkReturn);
  EXPECT_EQ(Edit(""), "DORAN");
  EXPECT_EQ(RedPixels(), 0);
}

TEST_F(EditTextTest, WhenInputEndsForGoodTheInitialTextIsReturned) {
  Type("XY");
  headless::CloseFromOutside(at_);
  EXPECT_EQ(ro::EditText("init"), "init");
  EXPECT_TRUE(rp::InputHasEnded());
  EXPECT_EQ(rp::TextCursorY(), kY + rp::TextHeight("init") + 1);
}

}  // namespace

TEST_F(EditTextTest, KeysArrivingAtTheSameMomentAreAllTyped) {
  // A burst faster than anyone types: every key still arrives, Enter last.
  caps_ = false;
  for (char c : std::string("NIKOS")) headless::PressKey(at_, static_cast<uint32_t>(c), caps_);
  headless::PressKey(at_, host::kVkReturn, caps_);
  EXPECT_EQ(Edit(""), "nikos");
}
