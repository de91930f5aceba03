/*
 * Checks screen scaling arithmetic: the whole factor that divides a screen while keeping at least
 * 1024 x 768, the screen size the program then sees, where a picture sits in a window and how a
 * pointer position maps back to a picture pixel. SCOPED_TRACE names the failing row of each case
 * table.
 */
#include "host/screen_scaling.h"

#include <gtest/gtest.h>

namespace {

namespace scaling = host::scaling;

TEST(ScreenScalingTest, TheProgramSeesTheScreenDividedByTheLargestFactorThatKeeps1024x768) {
  const struct {
    int32_t width, height, asked;
    int32_t factor, program_width, program_height;
  } cases[] = {
      {1024, 768, 0, 1, 1024, 768},
      {1920, 1080, 0, 1, 1920, 1080},
      {2047, 1536, 0, 1, 2047, 1536},  // not twice as wide
      {2048, 1535, 0, 1, 2048, 1535},  // not twice as high
      {2048, 1536, 0, 2, 1024, 768},
      {3840, 2160, 0, 2, 1920, 1080},
      {3840, 2160, 1, 1, 3840, 2160},
      {3840, 2160, 2, 2, 1920, 1080},
      {3840, 2160, 3, 2, 1920, 1080},  // 1280 x 720 would be too small
      {7680, 4320, 0, 5, 1536, 864},
      {7680, 4320, 3, 3, 2560, 1440},
      {20000, 20000, 0, 8, 2500, 2500},
      {800, 600, 0, 1, 1024, 768},     // shown shrunk
      {800, 600, 4, 1, 1024, 768},
      {1280, 600, 0, 1, 1280, 768},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " asked " << c.asked);
    // The factor is the largest k with width / k >= 1024 and height / k >= 768, no more than a
    // nonzero asked value: 7680 x 4320 gives 5 (1536 x 864, while 6 leaves 720), and 20000 x 20000
    // stops at 8 though 9 would still leave 2222.
    EXPECT_EQ(scaling::ScaleFactor(c.width, c.height, c.asked), c.factor);
    int32_t w = 0, h = 0;
    // A screen below 1024 x 768 is raised to it in each direction on its own, so 1280 x 600
    // becomes 1280 x 768.
    scaling::ProgramScreen(c.width, c.height, c.asked, w, h);
    EXPECT_EQ(w, c.program_width);
    EXPECT_EQ(h, c.program_height);
  }
}

TEST(ScreenScalingTest, APictureStandsInTheMiddleAtAWholeFactorOrShrunkInProportion) {
  const struct {
    int32_t width, height, out_width, out_height;
    int32_t x, y, placed_width, placed_height, factor;
  } cases[] = {
      {1024, 768, 1024, 768, 0, 0, 1024, 768, 1},
      {1920, 1080, 3840, 2160, 0, 0, 3840, 2160, 2},
      {1024, 768, 1500, 1000, 238, 116, 1024, 768, 1},  // bars round it
      {1024, 768, 2100, 1600, 26, 32, 2048, 1536, 2},
      {1024, 768, 800, 600, 0, 0, 800, 600, 0},
      {1024, 768, 800, 800, 0, 100, 800, 600, 0},       // bars above and below
      {1024, 768, 1000, 600, 100, 0, 800, 600, 0},      // bars left and right
      {1024, 768, 0, 600, 0, 0, 0, 0, 1},               // no room at all
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " in " << c.out_width << "x" << c.out_height);
    // At a whole factor the picture is centred: 1024 x 768 in 1500 x 1000 leaves (1500 - 1024) / 2
    // = 238 and (1000 - 768) / 2 = 116; when no whole factor fits, factor is 0 and the picture
    // shrinks keeping its proportions.
    const scaling::Placement p = scaling::PlacePicture(c.width, c.height, c.out_width, c.out_height);
    EXPECT_EQ(p.x, c.x);
    EXPECT_EQ(p.y, c.y);
    EXPECT_EQ(p.width, c.placed_width);
    EXPECT_EQ(p.height, c.placed_height);
    EXPECT_EQ(p.factor, c.factor);
  }
}

TEST(ScreenScalingTest, PointerPositionsMapBackToThePixelUnderThem) {
  const scaling::Placement twice = scaling::PlacePicture(1920, 1080, 3840, 2160);
  const struct {
    const scaling::Placement& placement;
    int32_t width, height, x, y, program_x, program_y;
  } cases[] = {
      {twice, 1920, 1080, 0, 0, 0, 0},
      {twice, 1920, 1080, 1, 1, 0, 0},
      {twice, 1920, 1080, 2, 3, 1, 1},
      {twice, 1920, 1080, 3839, 2159, 1919, 1079},
      {twice, 1920, 1080, 5000, -20, 1919, 0},  // off the picture: its nearest edge
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    int32_t x = c.x, y = c.y;
    // At factor 2, point (2, 3) maps to (1, 1) by halving, and points off the picture are clamped
    // to its edge.
    scaling::OutputToPicture(c.placement, c.width, c.height, x, y);
    EXPECT_EQ(x, c.program_x);
    EXPECT_EQ(y, c.program_y);
  }
  // Shrunk into 800 x 600 behind bars of 100 above: the window's middle is the picture's.
  const scaling::Placement shrunk = scaling::PlacePicture(1024, 768, 800, 800);
  int32_t x = 400, y = 400;
  // Taking off the 100-pixel bar leaves (400, 300), and scaling by 1024/800 and 768/600 gives
  // (512, 384).
  scaling::OutputToPicture(shrunk, 1024, 768, x, y);
  EXPECT_EQ(x, 512);
  EXPECT_EQ(y, 384);
  x = 10;
  y = 50;  // on the bar above
  scaling::OutputToPicture(shrunk, 1024, 768, x, y);
  EXPECT_EQ(y, 0);
}

}  // namespace
