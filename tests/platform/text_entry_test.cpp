/*
 * Drives ReadTextLine with scripted key presses and checks the returned text, the echo drawn at
 * the text cursor, the cursor's move to the next line and the input-language switch. SetUp selects
 * a 16-pixel font, English input and a cursor at (100,200) on a surface filled black. Ink can then
 * count echoed pixels as the non-black ones. Type only schedules presses on the headless script,
 * and the following ReadTextLine consumes them as the clock reaches their times.
 */
#include "toolkit/platform/text_entry.h"

#include <gtest/gtest.h>

#include <string>

#include "host/headless/script.h"
#include "host/messages.h"
#include "host/surface.h"
#include "tests/support/test_window.h"
#include "toolkit/platform/input_language.h"
#include "toolkit/platform/main_window.h"
#include "toolkit/platform/text_output.h"

namespace rp = revarovid::platform;

namespace {

constexpr rp::Colour kBlack = 0;
using host::kVkF1;
// Passed as F2, which text entry is expected to ignore.
constexpr uint32_t kF2 = 0x71;

class TextEntryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test_support::OpenFreshWindow({.on_exhausted = test_support::FailOnExhaustedScript, .reset_text = true}));
    rp::SelectFont("arial", "greek", 16, 0, 0, 0);
    rp::SetInputLanguage("english");
    rp::SetTextCursor(100, 200);
    host::FillRectangle(rp::MainWindowSurface(), 0, 0, rp::WindowWidth(), rp::WindowHeight(), kBlack);
  }
  void TearDown() override { rp::ReleaseFont(); }

  // Presses the keys 20 ms apart, starting soon.
  void Type(std::initializer_list<uint32_t> keys) {
    uint32_t at = headless::Now() + 5;
    for (uint32_t key : keys) {
      headless::PressKey(at, key);
      at += 20;
    }
  }
  // Counts non-black window pixels in [x1,x2) x [y1,y2).
  int32_t Ink(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    int32_t n = 0;
    for (int32_t y = y1; y < y2; ++y) {
      for (int32_t x = x1; x < x2; ++x) n += headless::WindowPixel(x, y) != kBlack;
    }
    return n;
  }
};

// Letters come back lowercase and are drawn left to right from the cursor, with nothing after
// them. After Enter the cursor returns to x 100 and drops by the font height plus one, from 200 to
// 217.
TEST_F(TextEntryTest, TypedLettersAreEchoedSideBySideAndTheCursorMovesDown) {
  Type({'H', 'I', host::kVkReturn});
  EXPECT_EQ(rp::ReadTextLine(), "hi");
  const int32_t h = rp::TextWidth("h");
  const int32_t i = rp::TextWidth("i");
  EXPECT_GT(Ink(100, 200, 100 + h, 216), 5);
  EXPECT_GT(Ink(100 + h, 200, 100 + h + i, 216), 3);
  EXPECT_EQ(Ink(100 + h + i + 2, 200, 300, 216), 0);
  EXPECT_EQ(Ink(0, 0, rp::WindowWidth(), 199), 0);
  EXPECT_EQ(rp::TextCursorX(), 100);
  EXPECT_EQ(rp::TextCursorY(), 200 + 16 + 1);
}

// F1 cycles the language: from empty it goes to ENGLISH, then GREEK, then back to English, as the
// last 'b' shows. InputLanguage reports the name in uppercase.
TEST_F(TextEntryTest, GreekLanguageTypesGreekLettersAndF1Switches) {
  rp::SetInputLanguage("greek");
  Type({'A', 'B', host::kVkReturn});
  EXPECT_EQ(rp::ReadTextLine(), "\xE1\xE2");

  // F1 from the empty language gives English, then Greek; F2 does nothing.
  rp::ResetInputLanguage();
  Type({kVkF1, kF2, 'A', host::kVkReturn});
  EXPECT_EQ(rp::ReadTextLine(), "a");
  EXPECT_EQ(rp::InputLanguage(), "ENGLISH");
  Type({kVkF1, 'A', host::kVkReturn});
  EXPECT_EQ(rp::ReadTextLine(), "\xE1");
  EXPECT_EQ(rp::InputLanguage(), "GREEK");
  Type({kVkF1, 'B', host::kVkReturn});
  EXPECT_EQ(rp::ReadTextLine(), "b");
}

// Backspace on an empty line leaves it empty. Tab adds the word "tab", so x then Tab gives "xtab".
// Backspace then removes one byte of the text, leaving "xta", yet erases the whole drawn word, so
// no ink remains after the x.
TEST_F(TextEntryTest, BackspaceRemovesOneByteAndErasesTheLastName) {
  Type({host::kVkBack, host::kVkReturn});
  EXPECT_EQ(rp::ReadTextLine(), "");

  rp::SetTextCursor(100, 300);
  Type({'X', host::kVkTab, host::kVkBack, host::kVkReturn});
  EXPECT_EQ(rp::ReadTextLine(), "xta");
  const int32_t x = rp::TextWidth("x");
  EXPECT_GT(Ink(100, 300, 100 + x, 316), 5) << "x stays";
  EXPECT_EQ(Ink(100 + x, 300, 100 + x + rp::TextWidth("tab") + 1, 317), 0) << "the whole word is erased";
}

// Closing from outside ends the read with the typed text and leaves InputHasEnded true.
TEST_F(TextEntryTest, ClosingTheWindowEndsTheEntryWithWhatWasTyped) {
  Type({'O', 'K'});
  headless::CloseFromOutside(headless::Now() + 100);
  EXPECT_EQ(rp::ReadTextLine(), "ok");
  EXPECT_TRUE(rp::InputHasEnded());
}

}  // namespace
