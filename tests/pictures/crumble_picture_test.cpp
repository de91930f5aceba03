#include "toolkit/pictures/crumble_picture.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "host/headless/script.h"
#include "host/messages.h"
#include "host/random_numbers.h"
#include "host/surface.h"
#include "tests/support/picture_cells.h"
#include "tests/support/screen_check.h"
#include "tests/support/test_window.h"
#include "toolkit/pictures/picture_drawing.h"
#include "toolkit/pictures/picture_store.h"
#include "toolkit/platform/drawing.h"
#include "toolkit/platform/main_window.h"

namespace rp = revarovid::platform;
namespace pic = revarovid::pictures;

namespace {

constexpr int32_t kWidth = 120;
constexpr int32_t kHeight = 200;
constexpr host::Pixel kGround = 0x00303030;
constexpr pic::Colour kBackground = 0x00102030;
constexpr pic::Colour kAbove = 0x00FFFFFF;  // the store row just above the picture

// Each column of the picture has its own colour.
pic::Colour ColumnColour(int32_t i, int32_t) { return 0x00000040u + static_cast<pic::Colour>(i) * 0x00010101u; }

class CrumblePictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test_support::OpenFreshWindow({.name = "Crumble", .width = kWidth, .height = kHeight}));
    test_support::ResetPictureCells(kAbove);
    pic::EndBackBuffer();
    pic::ClearTransparentColour();
    host::FillRectangle(rp::MainWindowSurface(), 0, 0, kWidth, kHeight, kGround);
    host::SetRandomSeed(1234);
  }

  static host::Pixel At(int32_t x, int32_t y) { return headless::WindowPixel(x, y); }

  // Loads a w x h picture at the load position (lx, ly).
  static void Load(const std::string& name, int32_t lx, int32_t ly, int32_t w, int32_t h) {
    pic::SetLoadPosition(lx, ly);
    test_support::LoadLikeAps(name, w, h, ColumnColour);
  }

  // True when the window shows the picture drawn at (x, y) and ground elsewhere.
  static bool ShowsPictureInPlace(int32_t x, int32_t y, int32_t w, int32_t h) {
    for (int32_t py = 0; py < kHeight; ++py) {
      for (int32_t px = 0; px < kWidth; ++px) {
        const bool in = px > x && px <= x + w && py > y && py <= y + h;
        if (At(px, py) != (in ? ColumnColour(px - x, 0) : kGround)) return false;
      }
    }
    return true;
  }

  // Every pixel outside the picture's columns is ground, and in each column
  // everything above the picture is ground while the rest shows ground, the
  // background or that column's colour. The frame-rate marker's corner is
  // left out.
  static void ExpectFallInColumns(int32_t x, int32_t y, int32_t w, const char* what) {
    for (int32_t px = 0; px < kWidth; ++px) {
      for (int32_t py = 0; py < kHeight; ++py) {
        if (px >= kWidth - 4 && py >= kHeight - 4) continue;
        const host::Pixel p = At(px, py);
        if (px <= x || px > x + w || py <= y) {
          ASSERT_EQ(p, kGround) << what << " at " << px << "," << py;
        } else {
          ASSERT_TRUE(p == kGround || p == kBackground || p == ColumnColour(px - x, 0))
              << what << " at " << px << "," << py << ": " << std::hex << p;
        }
      }
    }
  }
};

TEST_F(CrumblePictureTest, FallSpeedsBelowTwoMoveNothingAndEnd) {
  Load("small", 0, 10, 5, 4);
  for (int32_t speed : {1, 0, -3, INT32_MIN}) {
    pic::CrumblePicture("small", 30, 40, 0, 2, speed, kBackground);
    EXPECT_TRUE(ShowsPictureInPlace(30, 40, 5, 4)) << speed;
    EXPECT_EQ(rp::BackgroundMode(), host::kTransparentMode);
  }
}

TEST_F(CrumblePictureTest, FallSpeedTwoLetsPixelsFallInTheirColumnsAndEnds) {
  Load("small", 0, 10, 5, 4);
  pic::CrumblePicture("small", 30, 40, 0, 1, 2, kBackground);
  ExpectFallInColumns(30, 40, 5, "speed 2");
  // The pixels moved: the picture no longer stands where it was drawn.
  EXPECT_FALSE(ShowsPictureInPlace(30, 40, 5, 4));
  // The fall was handed to the display: nothing drawn is left unshown.
  EXPECT_TRUE(host::TakeChangedArea(rp::MainWindowSurface()).Empty());
}

int presents = 0;
void CountPresent(int32_t, int32_t, int32_t, int32_t) { ++presents; }

TEST_F(CrumblePictureTest, EveryPassIsShown) {
  Load("small", 0, 10, 5, 4);
  headless::SetPresentObserver(CountPresent);
  // Fall speed 1: one pass a band, which moves nothing; four bands.
  presents = 0;
  pic::CrumblePicture("small", 30, 40, 0, 1, 1, kBackground);
  EXPECT_EQ(presents, 4);
  // Fall speed 2: bands take several passes.
  presents = 0;
  pic::CrumblePicture("small", 30, 40, 0, 1, 2, kBackground);
  EXPECT_GT(presents, 8);
  headless::SetPresentObserver(nullptr);
}

TEST_F(CrumblePictureTest, AFastFallClearsEveryRowOfThePictureAndNothingAboveIt) {
  // At the top of the store and shorter than a band: no row above the
  // picture is taken, and its last row falls too.
  Load("top", 0, 0, 6, 3);
  pic::CrumblePicture("top", 50, 60, 0, 10, 1000, kBackground);
  for (int32_t px = 0; px < kWidth; ++px) {
    for (int32_t py = 0; py < kHeight; ++py) {
      const bool column = px > 50 && px <= 56;
      const host::Pixel p = At(px, py);
      if (column && py > 60 && py <= 63) {
        ASSERT_EQ(p, kBackground) << px << "," << py;
      } else if (column && py > 63) {
        // Where a pixel stopped on its way down and went on.
        ASSERT_TRUE(p == kGround || p == kBackground) << px << "," << py;
      } else {
        ASSERT_EQ(p, kGround) << px << "," << py;
      }
    }
  }
}

TEST_F(CrumblePictureTest, ThePictureUnderTheFallIsTheOneDrawn) {
  Load("tall", 200, 300, 8, 30);
  pic::CrumblePicture("tall", 10, 5, 0, 3, 2, kBackground);
  ExpectFallInColumns(10, 5, 8, "picture");
}

TEST_F(CrumblePictureTest, TheWindowTargetFallsFromWhereThePictureWasDrawn) {
  Load("shown", 0, 10, 6, 5);
  pic::SelectPicture("shown");
  for (const char* target : {"SCREEN", "no such picture"}) {
    host::FillRectangle(rp::MainWindowSurface(), 0, 0, kWidth, kHeight, kGround);
    // The window's pixels at the picture's place: the picture selected
    // before, drawn there, is what falls.
    pic::CrumblePicture(target, 70, 20, 0, 2, 1, kBackground);
    EXPECT_TRUE(ShowsPictureInPlace(70, 20, 6, 5)) << target;
    host::FillRectangle(rp::MainWindowSurface(), 0, 0, kWidth, kHeight, kGround);
    pic::CrumblePicture(target, 70, 20, 0, 2, 2, kBackground);
    ExpectFallInColumns(70, 20, 6, target);
    EXPECT_FALSE(ShowsPictureInPlace(70, 20, 6, 5)) << target;
  }
}

// Every present of a changed area takes this long on the test clock, as on a
// slow screen; one with nothing to show costs nothing.
uint32_t present_cost_ms = 0;
void SlowPresent(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  if (x2 > x1 && y2 > y1) headless::AdvanceClock(present_cost_ms);
}

TEST_F(CrumblePictureTest, BandsKeepTheScheduleOfTheFrameRateAndTheMarkerTellsWhetherTheyDo) {
  // Four bands of one row at fall speed 1: nothing moves, so each band shows
  // once, after the green marker has shown. The first band falls at once;
  // band n is due 1000 * n div rate ms later. A late band shows red and
  // starts the schedule again from then.
  struct Case {
    int32_t frame_rate;
    uint32_t present_ms;
    host::Pixel marker;
    uint32_t total_ms;
  };
  const Case cases[] = {
      {0, 2, kGround, 8},             // no control: the bands' presents only
      {-30, 2, kGround, 8},           // nor below 0
      {100, 2, 0x0000FF00, 32},       // bands at 0, 10, 20, 30, each shown 2 ms later
      {30, 0, 0x0000FF00, 100},       // 33 1/3 ms apart: at 0, 33, 66, 100
      {300, 0, 0x0000FF00, 10},       // 3 1/3 ms apart: at 0, 3, 6, 10, not 9
      {100, 15, 0x000000FF, 75},      // every band but the first is late; none waits
      {INT32_MAX, 0, 0x0000FF00, 0},  // on a clock that stands still even this is kept
      {INT32_MAX, 1, 0x000000FF, 5},
  };
  Load("small", 0, 10, 5, 4);
  headless::SetPresentObserver(SlowPresent);
  for (const Case& c : cases) {
    host::FillRectangle(rp::MainWindowSurface(), 0, 0, kWidth, kHeight, kGround);
    present_cost_ms = c.present_ms;
    const uint32_t start = headless::Now();
    pic::CrumblePicture("small", 30, 40, c.frame_rate, 1, 1, kBackground);
    EXPECT_EQ(headless::Now() - start, c.total_ms) << c.frame_rate << " at " << c.present_ms << " ms a present";
    EXPECT_EQ(At(kWidth - 2, kHeight - 2), c.marker) << c.frame_rate << " at " << c.present_ms << " ms a present";
    EXPECT_EQ(At(kWidth - 5, kHeight - 5), kGround) << c.frame_rate;
  }
  headless::SetPresentObserver(nullptr);
}

// Every pass of the fall, the frame-rate marker included, reaches the screen.
TEST_F(CrumblePictureTest, EveryPixelOfTheFallIsOnTheScreenAfterEachPresent) {
  Load("wide", 0, 10, 60, 50);
  host::FlushWindow(rp::MainWindowHandle());
  test_support::StartScreenCheck();
  pic::CrumblePicture("wide", 20, 30, 60, 7, 9, kBackground);
  test_support::StopScreenCheck();
  EXPECT_EQ(test_support::ScreenCheckResult().first_fault, "");
  EXPECT_GT(test_support::ScreenCheckResult().presents_with_changes, 10);
  ExpectFallInColumns(20, 30, 60, "checked fall");
}

TEST_F(CrumblePictureTest, RunningSlowGrowsTheFallSpeedWithoutOverflow) {
  Load("small", 0, 10, 5, 4);
  present_cost_ms = 1;
  headless::SetPresentObserver(SlowPresent);
  pic::CrumblePicture("small", 30, 40, 1500, 1, INT32_MAX, kBackground);
  headless::SetPresentObserver(nullptr);
  EXPECT_EQ(At(kWidth - 2, kHeight - 2), 0x000000FFu);
  ExpectFallInColumns(30, 40, 5, "largest speed");
}

TEST_F(CrumblePictureTest, PicturesFarOffTheWindowEnd) {
  Load("small", 0, 10, 5, 4);
  pic::CrumblePicture("small", INT32_MAX, INT32_MAX, 0, 1, 50, kBackground);
  pic::CrumblePicture("small", INT32_MIN, 40, 0, 1, 50, kBackground);
  pic::CrumblePicture("small", 30, kHeight + 5, 30, 1, 50, kBackground);
  pic::RegisterPicture("huge", 0, INT32_MIN, 4, INT32_MAX);
  pic::CrumblePicture("huge", 30, 0, 0, 100, 1000, kBackground);
  for (int32_t px = 0; px < kWidth; ++px) {
    for (int32_t py = 0; py < kHeight; ++py) {
      if (px > 30 && px <= 34) continue;
      ASSERT_EQ(At(px, py), kGround) << px << "," << py;
    }
  }
}

}  // namespace
