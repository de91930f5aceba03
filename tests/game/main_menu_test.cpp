/*
 * Runs the whole program headlessly against scripted clicks, key presses and closes, then checks
 * the main menu. It checks where the three buttons land in the object table at several window
 * sizes, that a trip to the options screen leaves the menu's pixels unchanged, and that a close
 * from outside ends the program promptly. Capture holds one frame, which CaptureFrame copies from
 * the window as a present observer. TearDown detaches that observer so later tests' presents never
 * write into the shared capture.
 */
#include "game/main_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "game/kelvo_program.h"
#include "host/headless/script.h"
#include "host/message_box.h"
#include "tests/game/program_run.h"
#include "toolkit/objects/object_table.h"
#include "toolkit/pictures/picture_store.h"

namespace ro = revarovid::objects;
namespace pic = revarovid::pictures;

namespace {

using program_run::Point;

// The window at the first present from a given clock time on.
struct Capture {
  // Presents before this clock time are ignored, so the frame is taken only once the scripted
  // events before it have been drawn.
  uint32_t from = 0;
  std::vector<host::Pixel> pixels;
};
Capture capture;

void CaptureFrame(int32_t, int32_t, int32_t, int32_t) {
  // Only the first qualifying present is kept. Its pixels are stored row by row, so index i is x =
  // i % width, y = i / width.
  if (!capture.pixels.empty() || headless::Now() < capture.from) return;
  for (int32_t y = 0; y < headless::WindowHeight(); ++y) {
    for (int32_t x = 0; x < headless::WindowWidth(); ++x) capture.pixels.push_back(headless::WindowPixel(x, y));
  }
}

class MainMenuTest : public program_run::ProgramTest {
 protected:
  void TearDown() override {
    headless::SetPresentObserver(nullptr);
    ProgramTest::TearDown();
  }
};

TEST_F(MainMenuTest, ButtonsAreCentredOneAboveTheOtherAtEverySize) {
  for (const auto& size : {std::pair{1024, 768}, std::pair{800, 600}, std::pair{1920, 1080}}) {
    SCOPED_TRACE(size.first);
    program_run::ResetAll(size.first, size.second);
    // The window is one pixel larger than the screen each way.
    const int32_t w = size.first + 1, h = size.second + 1;
    Point start, options, exit;
    MenuButtonCentres(w, h, start, options, exit);
    // Clicking exit makes RunKelvo return, after which the button measures can be read back.
    headless::Click(MenuTime(), exit.x, exit.y);
    EXPECT_EQ(kelvo::RunKelvo(), 0);
    EXPECT_TRUE(kelvo::Game().QuitRequested);

    // The buttons stay in the table after the menu.
    const int32_t sw = ro::ObjectMeasure("startbutton", "x"), sh = ro::ObjectMeasure("startbutton", "y");
    EXPECT_GT(sw, 0);
    EXPECT_GT(sh, 0);
    // Top margin: half the height left after the three button measures and 60 pixels of gaps. For
    // example, with each measure 100 and h = 769: (769 - 300 - 60) / 2 = 204.
    const int32_t top = (h - ro::ObjectMeasure("exitbutton", "x") - sw - ro::ObjectMeasure("optionsbutton", "x") - 60) / 2;
    EXPECT_EQ(ro::ObjectMeasure("startbutton", "x1"), (w - sw) / 2);
    EXPECT_EQ(ro::ObjectMeasure("startbutton", "y1"), top + 20 + sh);
    EXPECT_EQ(ro::ObjectMeasure("optionsbutton", "x1"), (w - ro::ObjectMeasure("optionsbutton", "x")) / 2);
    EXPECT_EQ(ro::ObjectMeasure("optionsbutton", "y1"), top + 2 * (ro::ObjectMeasure("optionsbutton", "y") + 20));
    EXPECT_EQ(ro::ObjectMeasure("exitbutton", "y1"), top + 3 * (ro::ObjectMeasure("exitbutton", "y") + 20));
    // Left and right margins equal to a pixel: centred.
    const int32_t left = ro::ObjectMeasure("optionsbutton", "x1");
    const int32_t right = w - 1 - ro::ObjectMeasure("optionsbutton", "x2");
    // Halving an odd leftover and the inclusive x2 can each cost a pixel, so up to 2 pixels of
    // imbalance still count as centred.
    EXPECT_LE(std::abs(left - right), 2);
    EXPECT_LT(ro::ObjectMeasure("startbutton", "y2"), ro::ObjectMeasure("optionsbutton", "y1"));
    EXPECT_LT(ro::ObjectMeasure("optionsbutton", "y2"), ro::ObjectMeasure("exitbutton", "y1"));
  }
}

TEST_F(MainMenuTest, AVisitToTheOptionsScreenLeavesTheMenuExactlyAsItWas) {
  Point start, options, exit;
  MenuButtonCentres(1025, 769, start, options, exit);
  // First the menu as it stands before any visit, the pointer resting where
  // it will rest after the visit (the corner dot shows what it rests on).
  headless::MoveMouse(MenuTime() - 100, 5, 5);
  // The pointer was moved 100 ms earlier, so the captured frame already shows it resting at (5,
  // 5), as the second capture will.
  capture = Capture{.from = MenuTime(), .pixels = {}};
  headless::SetPresentObserver(CaptureFrame);
  headless::Click(MenuTime() + 100, exit.x, exit.y);
  ASSERT_EQ(kelvo::RunKelvo(), 0);
  const std::vector<host::Pixel> before = capture.pixels;
  ASSERT_FALSE(before.empty());

  program_run::ResetAll();
  headless::Click(MenuTime(), options.x, options.y);
  // The screen's leave button, left of every menu button.
  const uint32_t leave_at = MenuTime() + 1000;
  // The leave click comes 1000 ms after the options click, giving the screen time to open.
  headless::Click(leave_at, 270, 305);
  headless::MoveMouse(leave_at + 300, 5, 5);
  // Capturing 1000 ms after leaving, 700 ms after the pointer move, compares the menu only once it
  // has been redrawn.
  capture = Capture{.from = leave_at + 1000, .pixels = {}};
  headless::SetPresentObserver(CaptureFrame);
  headless::Click(leave_at + 1100, exit.x, exit.y);
  ASSERT_EQ(kelvo::RunKelvo(), 0);
  ASSERT_EQ(capture.pixels.size(), before.size());
  // The bounding box starts outside every window coordinate, so the first differing pixel sets it.
  // It is printed only when the test fails.
  int32_t differing = 0, x1 = 99999, y1 = 99999, x2 = -1, y2 = -1;
  for (size_t i = 0; i < before.size(); ++i) {
    if (capture.pixels[i] == before[i]) continue;
    ++differing;
    // 1025 is the window width for a 1024-wide screen.
    const int32_t x = static_cast<int32_t>(i) % 1025, y = static_cast<int32_t>(i) / 1025;
    x1 = std::min(x1, x); y1 = std::min(y1, y); x2 = std::max(x2, x); y2 = std::max(y2, y);
  }
  EXPECT_EQ(differing, 0) << x1 << "," << y1 << " - " << x2 << "," << y2;
  // Opening the screen read the file, which was missing and was written.
  ASSERT_EQ(headless::MessageBoxes().size(), 1u);
  EXPECT_TRUE(std::filesystem::exists("options.ini"));
  EXPECT_EQ(ro::ObjectValue("startbutton"), "1");
  EXPECT_EQ(ro::ObjectValue("optionsbutton"), "1");
  EXPECT_TRUE(kelvo::Game().QuitRequested);
}

TEST_F(MainMenuTest, ClosedWithThePointerOutsideEveryButtonEndsAtOnce) {
  const uint32_t close_at = MenuTime() + 2000;
  headless::MoveMouse(MenuTime(), 3, 3);
  headless::CloseFromOutside(close_at);
  EXPECT_EQ(kelvo::RunKelvo(), 0);
  // The program must end within a second of the close.
  EXPECT_LT(headless::Now() - close_at, 1000u);
  EXPECT_TRUE(headless::MessageBoxes().empty());
  // The options screen never opened, so no file was written.
  EXPECT_FALSE(std::filesystem::exists("options.ini"));
  EXPECT_EQ(kelvo::Game().RoundNumber, 0);
}

TEST_F(MainMenuTest, ClosedOnTheOptionsScreenDuringANameEditEndsTheProgram) {
  Point start, options, exit;
  MenuButtonCentres(1025, 769, start, options, exit);
  headless::Click(MenuTime(), options.x, options.y);
  // The first name box.
  headless::Click(MenuTime() + 1000, 190, 95);
  headless::PressKey(MenuTime() + 1100, 'X');
  const uint32_t close_at = MenuTime() + 1200;
  headless::CloseFromOutside(close_at);
  EXPECT_EQ(kelvo::RunKelvo(), 0);
  EXPECT_LT(headless::Now() - close_at, 1000u);
  // Only the box of the file written when the screen opened.
  EXPECT_EQ(headless::MessageBoxes().size(), 1u);
  // The typed X is not kept: the first player's name stays as it was.
  EXPECT_EQ(kelvo::Game().PlayerNames[1], "Doran");
  EXPECT_EQ(kelvo::Game().RoundNumber, 0);
}

}  // namespace
