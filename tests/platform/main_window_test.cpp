/*
 * Checks the main window: its size and style bits, the limit on registered window classes, failure
 * without a display, moving, the rules of the message pump and what each message records in
 * WindowState. It also covers saving the picture across deactivation or hiding, closing from
 * outside, an exhausted input script, the reset done by closing, and tick counts that wrap. The
 * fixture counts script exhaustion instead of failing, so tests can assert on it. It also takes
 * the window's first pointer move, so the counts of pumped messages in each test start after it.
 */
#include "toolkit/platform/main_window.h"

#include <gtest/gtest.h>

#include "host/headless/script.h"
#include "host/surface.h"
#include "tests/support/test_window.h"
#include "toolkit/platform/keyboard_mouse.h"
#include "toolkit/platform/window_setup.h"

namespace rp = revarovid::platform;

namespace {

// Counts calls of the exhausted-script handler. SetUp and the tests that check it set it back to
// 0.
int g_exhausted = 0;
void CountExhausted(const char*) { ++g_exhausted; }

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_exhausted = 0;
    ASSERT_TRUE(test_support::OpenFreshWindow({.on_exhausted = CountExhausted}));
    // The pointer move a window gets when it appears: the tests count what follows it.
    host::Message first;
    ASSERT_TRUE(host::PeekMessage(first, host::kNoWindow, true));
    ASSERT_EQ(first.message, host::kMsgMouseMove);
    // Clears the button states, so each test starts from kNoEvent.
    rp::ResetMouseButtons();
  }
  // Paints straight into the window surface, right and bottom edges exclusive: Fill(100, 100, 200,
  // 150) colours (199, 149) but not (200, 150).
  void Fill(int32_t x1, int32_t y1, int32_t x2, int32_t y2, host::Pixel colour) {
    host::FillRectangle(rp::MainWindowSurface(), x1, y1, x2, y2, colour);
  }
};

// Builds its own window instead of using the fixture, so the first queued message can be checked
// before anything takes it.
TEST(MainWindowShownTest, AppearingUnderThePointerQueuesOneMoveThere) {
  headless::Reset();
  headless::SetExhaustedHandler(CountExhausted);
  rp::ResetMainWindow();
  rp::MoveCursor(300, 200);
  ASSERT_TRUE(rp::OpenMainWindow("KelvoGame", 0, 0, 0));
  host::Message first;
  ASSERT_TRUE(host::PeekMessage(first, host::kNoWindow, false));
  EXPECT_EQ(first.message, host::kMsgMouseMove);
  // The position is packed x low, y high: 300 | (200 << 16) = 13107500.
  EXPECT_EQ(first.lparam, 300 | (200 << 16));
  // A wait for the mouse right after the window shows takes it instead of
  // waiting for input that may never come.
  g_exhausted = 0;
  // This read is served by the queued move, so the handler count stays at 0.
  EXPECT_EQ(rp::MouseButtonEvent(1), rp::kCursorOverWindow);
  EXPECT_EQ(g_exhausted, 0);
}

TEST_F(MainWindowTest, CoversTheScreenPlusOneBorder) {
  // A requested size of 0 by 0 on the default 1024 by 768 screen gives one extra pixel on each
  // axis. That is why (1024, 768) is a real, black border pixel.
  EXPECT_EQ(rp::WindowWidth(), 1025);
  EXPECT_EQ(rp::WindowHeight(), 769);
  EXPECT_TRUE(headless::WindowOpen());
  EXPECT_EQ(headless::WindowWidth(), 1025);
  EXPECT_EQ(headless::WindowHeight(), 769);
  EXPECT_EQ(headless::WindowTitle(), "KelvoGame");
  EXPECT_EQ(host::WindowStyle(rp::MainWindowHandle()), 0x80000000u | 0x10000000u);
  EXPECT_EQ(headless::WindowPixel(0, 0), 0u);
  EXPECT_EQ(headless::WindowPixel(1024, 768), 0u);
  EXPECT_EQ(rp::MainWindowView().mouse_left, rp::kNoEvent);
  EXPECT_EQ(rp::MainWindowView().mouse_right, rp::kNoEvent);
  EXPECT_EQ(headless::CursorKind(), host::CursorKind::kArrow);
}

// Code 0, above, gives only the two high bits. Each code here is tested on its own fresh 640 by
// 480 host, and every expected style carries the bit that code 0 also has.
TEST_F(MainWindowTest, StyleCodesMapToStyleBits) {
  struct Case {
    int32_t code;
    uint32_t style;
    uint32_t ex_style;
  };
  const Case cases[] = {
      {1, 0x00800000u, 0},           {2, 0x00000002u, 0},           {3, 0x00040000u, 0},
      {4, 0x80000000u, 0x20},        {5, 0x80000000u, 0x80},        {6, 0x01800000u, 0},
      {7, 0x81000000u, 0x20},
  };
  for (const Case& c : cases) {
    headless::Reset(640, 480);
    ASSERT_TRUE(rp::OpenMainWindow("Styled", 0, 0, c.code)) << c.code;
    EXPECT_EQ(host::WindowStyle(rp::MainWindowHandle()), c.style | 0x10000000u) << c.code;
    EXPECT_EQ(host::WindowExStyle(rp::MainWindowHandle()), c.ex_style) << c.code;
  }
}

TEST_F(MainWindowTest, RequestedSizeIsKept) {
  headless::Reset(640, 480);
  ASSERT_TRUE(rp::OpenMainWindow("Small", 300, 200, 0));
  EXPECT_EQ(rp::WindowWidth(), 300);
  EXPECT_EQ(rp::WindowHeight(), 200);
}

TEST_F(MainWindowTest, FullClassTableReportsRegistrationFailure) {
  // With the fixture's window already open, seven more distinct class names register, and the next
  // one fails with the error box below.
  for (int i = 0; i < 7; ++i) ASSERT_TRUE(rp::OpenMainWindow("Other" + std::to_string(i), 10, 10, 0));
  headless::ClearMessageBoxes();
  EXPECT_FALSE(rp::OpenMainWindow("OneTooMany", 10, 10, 0));
  ASSERT_EQ(headless::MessageBoxes().size(), 1u);
  EXPECT_EQ(headless::MessageBoxes()[0].caption, "Orvan`s Graphic System Error");
  EXPECT_EQ(headless::MessageBoxes()[0].text, "Could not register new window");
  EXPECT_EQ(headless::MessageBoxes()[0].style, 48u);
}

// No box can show without a display, so the failure goes to standard error.
TEST_F(MainWindowTest, WithoutADisplayOpeningFailsOnStandardError) {
  // Captures standard error around an open that has no display to show a box on.
  testing::internal::CaptureStderr();
  const bool opened = test_support::OpenFreshWindow({.on_exhausted = CountExhausted, .no_display = true});
  const std::string written = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(opened);
  EXPECT_NE(written.find("Window Creation failed: Could not register new window\n"), std::string::npos) << written;
  EXPECT_TRUE(headless::MessageBoxes().empty());
  EXPECT_EQ(rp::MainWindowHandle(), host::kNoWindow);
  EXPECT_EQ(host::DisplayedWindow(), host::kNoWindow);
  EXPECT_FALSE(headless::WindowOpen());
  // Nothing waits for input that cannot come.
  rp::PumpMessages(1);
  EXPECT_TRUE(rp::InputHasEnded());
  EXPECT_EQ(g_exhausted, 0);
}

TEST_F(MainWindowTest, MoveMovesTheShownWindowAndKeepsItsSize) {
  EXPECT_EQ(headless::WindowX(), 0);
  EXPECT_EQ(headless::WindowY(), 0);
  // Negative positions are accepted. The rectangle keeps the size: 30 + 1025 = 1055 and -40 + 769
  // = 729.
  EXPECT_TRUE(rp::MoveMainWindow(30, -40));
  EXPECT_EQ(headless::WindowX(), 30);
  EXPECT_EQ(headless::WindowY(), -40);
  EXPECT_EQ(headless::WindowWidth(), 1025);
  EXPECT_EQ(headless::WindowHeight(), 769);
  int32_t left, top, right, bottom;
  host::WindowRectangle(rp::MainWindowHandle(), left, top, right, bottom);
  EXPECT_EQ(left, 30);
  EXPECT_EQ(top, -40);
  EXPECT_EQ(right, 1055);
  EXPECT_EQ(bottom, 729);
}

TEST_F(MainWindowTest, PumpingNoneOrANegativeCountTakesNothing) {
  headless::PressKey(headless::Now(), 'A');
  // A count of zero or below takes nothing, so the last key keeps its starting value of 0, which
  // is not kNoEvent.
  rp::PumpMessages(0);
  rp::PumpMessages(-3);
  EXPECT_EQ(rp::MainWindowView().last_key_code, 0);
  EXPECT_EQ(g_exhausted, 0);
  rp::PumpMessages(1);
  EXPECT_EQ(rp::MainWindowView().last_key_code, 'A');
}

TEST_F(MainWindowTest, CharacterMessageDoesNotChangeTheLastKey) {
  headless::PressKey(headless::Now(), 'Q');
  rp::PumpMessages(1);
  EXPECT_EQ(rp::MainWindowView().last_key_code, 'Q');
  // ForgetLastKey sets the last key to kNoEvent, so the next check shows the character message
  // left it untouched.
  rp::ForgetLastKey();
  rp::PumpMessages(1);  // the character message that translation added
  EXPECT_EQ(rp::MainWindowView().message.message, host::kMsgChar);
  EXPECT_EQ(rp::MainWindowView().last_key_code, rp::kNoEvent);
}

TEST_F(MainWindowTest, AltAndF10RecordNothing) {
  // 0x12 is ALT and 0x79 is F10 in the name table. Both arrive as system key messages that record
  // no key.
  for (uint32_t key : {0x12u, 0x79u}) {
    rp::ForgetLastKey();
    headless::PressKey(headless::Now(), key);
    rp::PumpMessages(2);  // system key-down and key-up
    EXPECT_EQ(rp::MainWindowView().last_key_code, rp::kNoEvent) << key;
  }
}

TEST_F(MainWindowTest, MouseMessagesSetButtonStates) {
  headless::MoveMouse(headless::Now(), 10, 10);
  rp::PumpMessages(1);
  // A plain move puts the buttons in the cursor-over state before any click.
  EXPECT_EQ(rp::MainWindowView().mouse_left, rp::kCursorOverWindow);
  EXPECT_EQ(rp::MainWindowView().mouse_middle, rp::kCursorOverWindow);
  headless::MouseButton(headless::Now(), 3, true);
  rp::PumpMessages(3);  // the move message, then set-cursor and button-down
  EXPECT_EQ(rp::MainWindowView().mouse_right, 1);
  headless::MouseButton(headless::Now(), 3, false);
  rp::PumpMessages(2);
  // A down leaves 1 and an up leaves 2.
  EXPECT_EQ(rp::MainWindowView().mouse_right, 2);
}

TEST_F(MainWindowTest, DeactivationAndActivationKeepThePicture) {
  Fill(100, 100, 200, 150, 0x00FF8000);
  headless::SetActive(headless::Now(), false);
  rp::PumpMessages(1);
  // Deactivation copies the picture into saved_image.
  EXPECT_NE(rp::MainWindowView().saved_image.surface, host::kNoSurface);
  headless::SetActive(headless::Now(), true);
  rp::PumpMessages(1);
  EXPECT_EQ(headless::WindowPixel(100, 100), 0x00FF8000u);
  EXPECT_EQ(headless::WindowPixel(199, 149), 0x00FF8000u);
  EXPECT_EQ(headless::WindowPixel(200, 150), 0u);
  EXPECT_EQ(headless::WindowPixel(1024, 768), 0u);
  // Reactivation draws the copy back and frees it.
  EXPECT_EQ(rp::MainWindowView().saved_image.surface, host::kNoSurface);
}

// Trails drawn while the player is in another window must stay on the screen.
TEST_F(MainWindowTest, WhatIsDrawnWhileInactiveOrHiddenSurvivesTheReturn) {
  const struct {
    const char* what;
    bool hide;
  } cases[] = {{"deactivated", false}, {"hidden", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Fill(0, 0, 1025, 769, 0);
    Fill(100, 100, 200, 150, 0x00FF8000);
    if (c.hide) {
      // Hiding saves the image at once, with nothing pumped. The other case saves on the
      // deactivation message.
      host::ShowWindow(rp::MainWindowHandle(), 0);
    } else {
      headless::SetActive(headless::Now(), false);
      rp::PumpMessages(1);
    }
    ASSERT_NE(rp::MainWindowView().saved_image.surface, host::kNoSurface);
    // Drawing done while the window is away must survive the return, so the saved copy must not
    // cover it. This includes the border pixel beyond the screen size.
    Fill(150, 120, 160, 130, 0x000000FF);
    Fill(1020, 760, 1025, 769, 0x00123456);  // the border beyond the screen too
    if (c.hide) {
      host::ShowWindow(rp::MainWindowHandle(), 5);
    } else {
      headless::SetActive(headless::Now(), true);
      rp::PumpMessages(1);
    }
    EXPECT_EQ(headless::WindowPixel(100, 100), 0x00FF8000u);
    EXPECT_EQ(headless::WindowPixel(150, 120), 0x000000FFu);
    EXPECT_EQ(headless::WindowPixel(159, 129), 0x000000FFu);
    // (160, 130) lies just outside the blue fill, so the earlier orange must still show there.
    EXPECT_EQ(headless::WindowPixel(160, 130), 0x00FF8000u);
    EXPECT_EQ(headless::WindowPixel(1024, 768), 0x00123456u);
    EXPECT_EQ(rp::MainWindowView().saved_image.surface, host::kNoSurface);
  }
}

TEST_F(MainWindowTest, ActivationWithoutDeactivationChangesNothing) {
  Fill(5, 5, 15, 15, 0x000000FF);
  // Without a saved image, activation leaves the picture as drawn.
  headless::SetActive(headless::Now(), true);
  rp::PumpMessages(1);
  EXPECT_EQ(headless::WindowPixel(5, 5), 0x000000FFu);
  EXPECT_EQ(headless::WindowPixel(4, 4), 0u);
}

TEST_F(MainWindowTest, RestoreAtCopiesTheTopLeftOfTheImage) {
  Fill(0, 0, 10, 10, 0x0000FF00);
  rp::SaveWindowImage();
  Fill(0, 0, 1025, 769, 0);
  // Copies a 5 by 5 block from the image's top-left (0, 0) to (50, 60), so (55, 65) stays black.
  rp::RestoreWindowImageAt(50, 60, 5, 5);
  EXPECT_EQ(headless::WindowPixel(50, 60), 0x0000FF00u);
  EXPECT_EQ(headless::WindowPixel(54, 64), 0x0000FF00u);
  EXPECT_EQ(headless::WindowPixel(55, 65), 0u);
  EXPECT_EQ(headless::WindowPixel(0, 0), 0u);
}

TEST_F(MainWindowTest, ClosingFromOutsideEndsEveryWait) {
  headless::CloseFromOutside(headless::Now() + 5);
  rp::PumpMessages(1);
  EXPECT_FALSE(host::WindowExists(rp::MainWindowHandle()));
  EXPECT_FALSE(headless::WindowOpen());
  rp::PumpMessages(1);  // the quit message that destruction posted
  EXPECT_EQ(rp::MainWindowView().message.message, host::kMsgQuit);
  // After the quit, each pump of two gives an Escape key-down and its character without touching
  // the script. Waits for a key therefore end instead of reaching exhaustion.
  for (int i = 0; i < 3; ++i) {
    rp::ForgetLastKey();
    rp::PumpMessages(2);  // an Escape key-down and its character
    EXPECT_EQ(rp::MainWindowView().last_key_code, 0x1B);
  }
  EXPECT_EQ(g_exhausted, 0);
}

TEST_F(MainWindowTest, ExhaustedScriptIsReportedInsteadOfHanging) {
  // Nothing is queued, so the pump calls the handler once and records Escape instead of waiting.
  rp::PumpMessages(1);
  EXPECT_EQ(g_exhausted, 1);
  EXPECT_EQ(rp::MainWindowView().last_key_code, 0x1B);
}

TEST_F(MainWindowTest, CloseResetsTheStateAndSetsTheClosedMark) {
  headless::PressKey(headless::Now(), 'A');
  rp::PumpMessages(1);
  EXPECT_TRUE(rp::CloseMainWindow());
  const rp::WindowState& w = rp::MainWindowView();
  EXPECT_TRUE(w.closed_mark);
  EXPECT_EQ(w.main_window, host::kNoWindow);
  EXPECT_EQ(w.surface, host::kNoSurface);
  // Closing puts the key and button fields back to 0, not kNoEvent.
  EXPECT_EQ(w.last_key_code, 0);
  EXPECT_EQ(w.mouse_left, 0);
  EXPECT_FALSE(headless::WindowOpen());

  // The closed mark stays: a window opened again posts no quit message when destroyed.
  ASSERT_TRUE(rp::OpenMainWindow("KelvoGame", 0, 0, 0));
  host::DestroyWindow(rp::MainWindowHandle());
  host::Message m;
  // Passes unless the first queued message is a quit, so the destroy must not have posted one.
  EXPECT_FALSE(host::PeekMessage(m, host::kNoWindow, false) && m.message == host::kMsgQuit);
}

TEST_F(MainWindowTest, DelayAdvancesTheClockAndTicksWrap) {
  // The clock starts 16 ticks below the wrap. Unsigned subtraction still gives 40, while the count
  // itself becomes smaller: 0xFFFFFFF0 + 40 wraps to 24.
  headless::Reset(1024, 768, 0xFFFFFFF0u);
  ASSERT_TRUE(rp::OpenMainWindow("KelvoGame", 0, 0, 0));
  const uint32_t before = rp::TickCount();
  rp::Delay(40);
  EXPECT_EQ(rp::TickCount() - before, 40u);
  EXPECT_LT(rp::TickCount(), before);
}

TEST_F(MainWindowTest, KeysScriptedAcrossTheWrapArriveInOrder) {
  headless::Reset(1024, 768, 0xFFFFFFFEu);
  ASSERT_TRUE(rp::OpenMainWindow("KelvoGame", 0, 0, 0));
  rp::PumpMessages(1);  // the window's own pointer move
  // B is queued at +10 before A at +5, yet A's key-down comes first. The clock then reads
  // 0xFFFFFFFE + 5, which wraps to 3.
  headless::PressKey(headless::Now() + 10, 'B');
  headless::PressKey(headless::Now() + 5, 'A');
  rp::PumpMessages(1);
  EXPECT_EQ(rp::MainWindowView().last_key_code, 'A');
  EXPECT_EQ(rp::TickCount(), 3u);
  // A's character message and key-up come before B's key-down.
  rp::PumpMessages(3);  // character, key-up, then B's key-down
  EXPECT_EQ(rp::MainWindowView().last_key_code, 'B');
}

}  // namespace
