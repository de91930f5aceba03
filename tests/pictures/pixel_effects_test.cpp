/*
 * Tests pixel effects that work on a named picture's cells or on the window: channel scaling,
 * colour replacement, inversion and mirroring, row darkening, smoothing, and blacking out. SetUp
 * opens a 64 x 48 window filled with a ground colour, marks every cell with kOutside so that
 * writes past a picture show, ends any back buffer and clears the transparent colour. Pictures are
 * loaded as the APS loader does, and results are compared with colours worked out from the loaded
 * ones. For darkening and blacking out, "SCREEN" in any case, or a name with no picture, targets
 * the window.
 */
#include "toolkit/pictures/pixel_effects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "host/headless/script.h"
#include "host/surface.h"
#include "tests/support/picture_cells.h"
#include "tests/support/test_window.h"
#include "toolkit/pictures/picture_drawing.h"
#include "toolkit/pictures/picture_store.h"
#include "toolkit/platform/drawing.h"
#include "toolkit/platform/main_window.h"

namespace rp = revarovid::platform;
namespace pic = revarovid::pictures;

namespace {

constexpr int32_t kWidth = 64;
constexpr int32_t kHeight = 48;
// A ground colour that is not black, so window pixels an effect left alone can be told apart from
// blackened ones.
constexpr host::Pixel kGround = 0x00405060;
constexpr pic::Colour kOutside = test_support::kUntouched;

pic::Colour Rgb(int32_t r, int32_t g, int32_t b) { return rp::MakeColour(r, g, b); }

// A colour of its own for every cell, with all three channels in use.
pic::Colour Distinct(int32_t i, int32_t j) { return Rgb(10 * i + j, 200 - 7 * j, 3 * i + 5 * j); }

class PixelEffectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test_support::OpenFreshWindow({.name = "Effects", .width = kWidth, .height = kHeight}));
    test_support::ResetPictureCells(kOutside);
    // Both states are put back before each test, and the back buffer is ended again in TearDown,
    // so one test cannot leave them set for the next.
    pic::EndBackBuffer();
    pic::ClearTransparentColour();
    FillWindow(kGround);
  }
  void TearDown() override { pic::EndBackBuffer(); }

  static void FillWindow(host::Pixel colour) {
    host::FillRectangle(rp::MainWindowSurface(), 0, 0, kWidth, kHeight, colour);
  }

  // Loads a w x h picture at (lx, ly) as the APS loader does: its cells are
  // (lx + i, ly + j) for i = 1..w, j = 1..h.
  static void Load(const std::string& name, int32_t lx, int32_t ly, int32_t w, int32_t h,
                   const test_support::CellColours& colour) {
    pic::SetLoadPosition(lx, ly);
    test_support::LoadLikeAps(name, w, h, colour);
  }

  // The picture's cells as they stand, column by column.
  static std::vector<pic::Colour> Cells(int32_t lx, int32_t ly, int32_t w, int32_t h) {
    // Visits cells column by column, in the same order Load assigns them, so two calls compare
    // element by element.
    std::vector<pic::Colour> cells;
    for (int32_t i = 1; i <= w; ++i) {
      for (int32_t j = 1; j <= h; ++j) cells.push_back(pic::GetPictureCell(lx + i, ly + j));
    }
    return cells;
  }

  static std::vector<host::Pixel> WindowPixels() {
    std::vector<host::Pixel> pixels;
    for (int32_t y = 0; y < kHeight; ++y) {
      for (int32_t x = 0; x < kWidth; ++x) pixels.push_back(headless::WindowPixel(x, y));
    }
    return pixels;
  }
};

TEST_F(PixelEffectsTest, ScalingRoundsHalvesToEvenAndKeepsWithinRange) {
  struct Case {
    const char* word;
    double percent;
    pic::Colour before;
    pic::Colour after;
  };
  const Case cases[] = {
      {"red", 50.0, Rgb(3, 3, 3), Rgb(2, 3, 3)},        // 1.5 goes to 2
      {"red", 50.0, Rgb(5, 7, 9), Rgb(2, 7, 9)},        // 2.5 goes to 2
      {"RED", 50.0, Rgb(255, 0, 0), Rgb(128, 0, 0)},    // 127.5 goes to 128
      {"red", 200.0, Rgb(200, 1, 1), Rgb(255, 1, 1)},   // capped
      {"Green", 150.0, Rgb(1, 3, 5), Rgb(1, 4, 5)},     // 4.5 goes to 4
      {"blue", 10.0, Rgb(9, 9, 25), Rgb(9, 9, 2)},      // 2.5 goes to 2
      {"ALL", 50.0, Rgb(7, 9, 11), Rgb(4, 4, 6)},       // 3.5, 4.5, 5.5
      {"all", -20.0, Rgb(7, 9, 11), Rgb(0, 0, 0)},      // below 0 becomes 0
      {"cyan", 50.0, Rgb(7, 9, 11), Rgb(7, 9, 11)},     // selects no channel
      {"", 0.0, Rgb(7, 9, 11), Rgb(7, 9, 11)},
      {"red", std::numeric_limits<double>::quiet_NaN(), Rgb(7, 9, 11), Rgb(0, 9, 11)},
      {"all", std::numeric_limits<double>::infinity(), Rgb(0, 9, 0), Rgb(0, 255, 0)},  // 0 x infinity is no number
  };
  // Each case reloads the 3 x 2 picture at (10,20) and checks its six cells. It then checks the
  // cells just left of, right of and below it. In the NaN and infinity cases, 7 × NaN and 0 ×
  // infinity come out as 0, while 9 × infinity is capped at 255.
  for (const Case& c : cases) {
    Load("scaled", 10, 20, 3, 2, [&](int32_t, int32_t) { return c.before; });
    pic::ScaleChannels("scaled", c.word, c.percent);
    for (pic::Colour cell : Cells(10, 20, 3, 2)) ASSERT_EQ(cell, c.after) << c.word << " " << c.percent;
    EXPECT_EQ(pic::GetPictureCell(10, 21), kOutside);
    EXPECT_EQ(pic::GetPictureCell(14, 21), kOutside);
    EXPECT_EQ(pic::GetPictureCell(11, 23), kOutside);
    test_support::ResetPictureCells(kOutside);
  }
}

TEST_F(PixelEffectsTest, ReplacingAColourMatchesAllThirtyTwoBits) {
  Load("spots", 0, 0, 4, 1, [](int32_t i, int32_t) {
    // The matching cells differ from the others only in the top byte or the lowest bit.
    const pic::Colour row[] = {0x00112233, 0x01112233, 0x00112234, 0x00112233};
    return row[i - 1];
  });
  pic::ReplaceColour("spots", 0x00112233, 0x00FF00FF);
  EXPECT_EQ(Cells(0, 0, 4, 1), (std::vector<pic::Colour>{0x00FF00FF, 0x01112233, 0x00112234, 0x00FF00FF}));
}

TEST_F(PixelEffectsTest, InvertingColoursTwiceRestoresThePicture) {
  Load("photo", 5, 5, 6, 4, Distinct);
  const std::vector<pic::Colour> before = Cells(5, 5, 6, 4);
  // "color" sets each channel to 255 - c. Cell (6,6) is Distinct(1,1), which is (11,193,8).
  pic::InvertPicture("photo", "color");
  EXPECT_EQ(pic::GetPictureCell(6, 6), Rgb(255 - 11, 255 - 193, 255 - 8));
  pic::InvertPicture("PHOTO", "COLOR");
  EXPECT_EQ(Cells(5, 5, 6, 4), before);
  // "colour" is not a word the effect knows, so nothing changes.
  pic::InvertPicture("photo", "colour");  // no such word
  EXPECT_EQ(Cells(5, 5, 6, 4), before);
  EXPECT_EQ(pic::GetPictureCell(5, 6), kOutside);
  EXPECT_EQ(pic::GetPictureCell(12, 6), kOutside);
}

TEST_F(PixelEffectsTest, MirroringSwapsTheBlockAndKeepsTheLastColumnAndRow) {
  // A 4 x 3 picture: the block is columns 1..3 and rows 1..2.
  Load("mirror", 0, 0, 4, 3, Distinct);
  // The block is every column but the last and every row but the last. With 4 columns, 1 and 3
  // swap and 2 is the middle. Row 3 and column 4 stay.
  pic::InvertPicture("mirror", "horizontaly");
  for (int32_t j = 1; j <= 3; ++j) {
    const bool block_row = j <= 2;
    EXPECT_EQ(pic::GetPictureCell(1, j), block_row ? Distinct(3, j) : Distinct(1, j)) << j;
    EXPECT_EQ(pic::GetPictureCell(2, j), Distinct(2, j)) << j;
    EXPECT_EQ(pic::GetPictureCell(3, j), block_row ? Distinct(1, j) : Distinct(3, j)) << j;
    EXPECT_EQ(pic::GetPictureCell(4, j), Distinct(4, j)) << j;
  }

  // A 5 x 5 picture: rows 1..4 reverse in columns 1..4.
  test_support::ResetPictureCells(kOutside);
  Load("tall", 100, 200, 5, 5, Distinct);
  // Within columns 1..4, rows 1..4 reverse, so row j takes the colour of row 5 - j. Column 5 and
  // row 5 keep theirs.
  pic::InvertPicture("tall", "VERTICALY");
  for (int32_t i = 1; i <= 5; ++i) {
    for (int32_t j = 1; j <= 5; ++j) {
      const bool block = i <= 4 && j <= 4;
      EXPECT_EQ(pic::GetPictureCell(100 + i, 200 + j), block ? Distinct(i, 5 - j) : Distinct(i, j)) << i << "," << j;
    }
  }
  EXPECT_EQ(pic::GetPictureCell(100, 201), kOutside);
  EXPECT_EQ(pic::GetPictureCell(101, 200), kOutside);
}

TEST_F(PixelEffectsTest, MirroringAcrossTheGridsEdgeReadsBlackAndWritesNothingOutside) {
  // Registered so that the block's columns run from -1 to 2: cells 1 and 2
  // swap with the columns left of the grid, which read as black.
  pic::SetPictureCell(1, 1, Rgb(1, 1, 1));
  pic::SetPictureCell(2, 1, Rgb(2, 2, 2));
  pic::RegisterPicture("edge", -2, 0, 3, 3);
  pic::InvertPicture("edge", "HORIZONTALY");
  EXPECT_EQ(pic::GetPictureCell(1, 1), 0u);
  EXPECT_EQ(pic::GetPictureCell(2, 1), 0u);
  // Column 3 lies past the block, so it keeps its marker.
  EXPECT_EQ(pic::GetPictureCell(3, 1), kOutside);
}

TEST_F(PixelEffectsTest, DarkeningAPictureBlackensEveryGapPlusOnethRow) {
  struct Case {
    int32_t gap;
    std::vector<int32_t> black_rows;
  };
  // A gap of zero or less blackens every row. A gap g blackens rows 1, 1 + (g + 1) and so on, so
  // gap 2 gives 1, 4, 7. A gap of 6 or more leaves only row 1 in a 7-row picture. INT32_MAX checks
  // that the step does not overflow.
  const Case cases[] = {
      {0, {1, 2, 3, 4, 5, 6, 7}},
      {-1, {1, 2, 3, 4, 5, 6, 7}},
      {INT32_MIN, {1, 2, 3, 4, 5, 6, 7}},
      {1, {1, 3, 5, 7}},
      {2, {1, 4, 7}},
      {5, {1, 7}},
      {6, {1}},
      {INT32_MAX, {1}},
  };
  for (const Case& c : cases) {
    Load("rows", 30, 40, 3, 7, Distinct);
    pic::DarkenRows("rows", c.gap);
    for (int32_t j = 1; j <= 7; ++j) {
      const bool black = std::find(c.black_rows.begin(), c.black_rows.end(), j) != c.black_rows.end();
      for (int32_t i = 1; i <= 3; ++i) {
        EXPECT_EQ(pic::GetPictureCell(30 + i, 40 + j), black ? 0u : Distinct(i, j)) << c.gap << " " << i << "," << j;
      }
    }
    EXPECT_EQ(pic::GetPictureCell(30, 41), kOutside);
    EXPECT_EQ(pic::GetPictureCell(34, 41), kOutside);
    EXPECT_EQ(pic::GetPictureCell(31, 48), kOutside);
    // The pen width must be back at 1 after the effect.
    EXPECT_EQ(rp::PenWidth(), 1);
    test_support::ResetPictureCells(kOutside);
  }
}

TEST_F(PixelEffectsTest, DarkeningAPictureReachingFarAboveTheGridEnds) {
  // Y is INT32_MIN, so the rows run from far above the grid. The effect still has to reach rows
  // 1..4 (Y2 3 plus one) and stop there, without touching column 4 or row 5.
  pic::RegisterPicture("far", 0, INT32_MIN, 3, 4);
  pic::DarkenRows("far", 0);
  EXPECT_EQ(pic::GetPictureCell(1, 1), 0u);
  EXPECT_EQ(pic::GetPictureCell(3, 4), 0u);
  EXPECT_EQ(pic::GetPictureCell(4, 1), kOutside);
  EXPECT_EQ(pic::GetPictureCell(1, 5), kOutside);
}

TEST_F(PixelEffectsTest, DarkeningTheWindowWithGapZeroBlackensEveryRow) {
  for (const char* target : {"SCREEN", "screen", "no such picture"}) {
    FillWindow(kGround);
    pic::DarkenRows(target, 0);
    // Lines from (1, j) to (WindowWidth, j), each without its end point.
    for (int32_t y = 0; y < kHeight; ++y) {
      for (int32_t x = 0; x < kWidth; ++x) {
        const bool black = x >= 1 && y >= 1;
        ASSERT_EQ(headless::WindowPixel(x, y), black ? 0u : kGround) << target << " " << x << "," << y;
      }
    }
    EXPECT_EQ(rp::PenWidth(), 1);
  }
}

TEST_F(PixelEffectsTest, DarkeningTheWindowWithAGapDrawsStripesOfThatWidth) {
  // With gap 3, every fourth row from 1 has a black stripe. Only columns 10..53 are checked, away
  // from the line ends.
  pic::DarkenRows("SCREEN", 3);
  // Stripes three pixels wide centred on rows 1, 5, 9 ...: each row from 1 on
  // is black or ground all along its middle.
  int32_t black_rows = 0;
  for (int32_t y = 1; y < kHeight; ++y) {
    const host::Pixel first = headless::WindowPixel(20, y);
    for (int32_t x = 10; x < kWidth - 10; ++x) {
      ASSERT_EQ(headless::WindowPixel(x, y), first) << x << "," << y;
    }
    if (first == 0) ++black_rows;
    if ((y - 1) % 4 == 0) {
      EXPECT_EQ(first, 0u) << y;
    }
  }
  EXPECT_GT(black_rows, kHeight / 4);
  EXPECT_LT(black_rows, kHeight - 4);

  // The widest pen paints the first row's stripe over the whole window.
  FillWindow(kGround);
  // A pen width of INT32_MAX makes the first row's stripe cover the whole window.
  pic::DarkenRows("SCREEN", INT32_MAX);
  EXPECT_EQ(headless::WindowPixel(kWidth / 2, kHeight / 2), 0u);
  EXPECT_EQ(rp::PenWidth(), 1);
}

TEST_F(PixelEffectsTest, SmoothingAUniformPictureOrWindowChangesNothing) {
  Load("flat", 0, 0, 8, 6, [](int32_t, int32_t) { return Rgb(17, 130, 251); });
  pic::SmoothTarget("flat");
  for (pic::Colour cell : Cells(0, 0, 8, 6)) ASSERT_EQ(cell, Rgb(17, 130, 251));
  const std::vector<host::Pixel> window = WindowPixels();
  pic::SmoothTarget("screen");
  EXPECT_EQ(WindowPixels(), window);
}

// The filter worked out from the unchanged picture: what the in-place scan
// must give, since each point's neighbours lie right of and below it.
pic::Colour Expected(const std::vector<std::vector<pic::Colour>>& p, int32_t i, int32_t j) {
  pic::Colour result = 0;
  for (int shift : {0, 8, 16}) {
    auto c = [&](int32_t a, int32_t b) { return (p[a][b] >> shift) & 0xFF; };
    const uint32_t sum = (c(i, j) + c(i + 1, j)) / 2 + (c(i, j) + c(i, j + 1)) / 2 + (c(i, j) + c(i + 1, j + 1)) / 2;
    result |= (sum / 3) << shift;
  }
  return result;
}

TEST_F(PixelEffectsTest, SmoothingAPictureAveragesTowardsTheOriginalNeighbours) {
  constexpr int32_t w = 7, h = 5;
  Load("rough", 50, 60, w, h, Distinct);
  std::vector<std::vector<pic::Colour>> original(w + 1, std::vector<pic::Colour>(h + 1));
  for (int32_t i = 1; i <= w; ++i) {
    for (int32_t j = 1; j <= h; ++j) original[i][j] = Distinct(i, j);
  }
  pic::SmoothTarget("rough");
  for (int32_t i = 1; i <= w; ++i) {
    for (int32_t j = 1; j <= h; ++j) {
      // Columns w - 1 and w and rows h - 1 and h stay.
      const bool smoothed = i <= w - 2 && j <= h - 2;
      EXPECT_EQ(pic::GetPictureCell(50 + i, 60 + j), smoothed ? Expected(original, i, j) : original[i][j])
          << i << "," << j;
    }
  }
  EXPECT_EQ(pic::GetPictureCell(50, 61), kOutside);
  EXPECT_EQ(pic::GetPictureCell(51, 60), kOutside);
}

TEST_F(PixelEffectsTest, SmoothingTheWindowLeavesItsFirstAndLastTwoColumnsAndRows) {
  std::vector<std::vector<pic::Colour>> original(kWidth, std::vector<pic::Colour>(kHeight));
  for (int32_t x = 0; x < kWidth; ++x) {
    for (int32_t y = 0; y < kHeight; ++y) {
      original[x][y] = Distinct(x, y);
      host::SetPixel(rp::MainWindowSurface(), x, y, original[x][y]);
    }
  }
  pic::SmoothTarget("SCREEN");
  for (int32_t x = 0; x < kWidth; ++x) {
    for (int32_t y = 0; y < kHeight; ++y) {
      // Only pixels from 1 to kWidth - 2 across and 1 to kHeight - 2 down are expected to change,
      // and each takes the value worked out from the original neighbours.
      const bool smoothed = x >= 1 && y >= 1 && x <= kWidth - 2 && y <= kHeight - 2;
      ASSERT_EQ(headless::WindowPixel(x, y), smoothed ? Expected(original, x, y) : original[x][y]) << x << "," << y;
    }
  }
}

TEST_F(PixelEffectsTest, BlackingOutNothingChangesNothing) {
  Load("keep", 0, 0, 20, 10, Distinct);
  const std::vector<pic::Colour> cells = Cells(0, 0, 20, 10);
  const std::vector<host::Pixel> window = WindowPixels();
  // Zero percent must change neither the window nor the picture.
  pic::BlackOutPixels("SCREEN", 0);
  EXPECT_EQ(WindowPixels(), window);
  pic::BlackOutPixels("keep", 0);
  EXPECT_EQ(Cells(0, 0, 20, 10), cells);
}

TEST_F(PixelEffectsTest, BlackingOutAllOfTheWindowBlackensItsArea) {
  // An unknown name targets the window, and 100 percent blackens every pixel from (1,1) on.
  pic::BlackOutPixels("nothing by this name", 100);
  for (int32_t y = 0; y < kHeight; ++y) {
    for (int32_t x = 0; x < kWidth; ++x) {
      const bool area = x >= 1 && y >= 1;
      ASSERT_EQ(headless::WindowPixel(x, y), area ? 0u : kGround) << x << "," << y;
    }
  }
}

TEST_F(PixelEffectsTest, BlackingOutHalfOfAPictureBlackensAboutHalfOfItsCells) {
  constexpr int32_t w = 40, h = 30;
  Load("half", 200, 100, w, h, [](int32_t, int32_t) { return Rgb(9, 9, 9); });
  // The chosen cells are not exact, so the test only checks that between 40 and 60 percent of the
  // cells turn black. Every other cell must keep its colour, and nothing outside cells 201..240 by
  // 101..130 may be written.
  pic::BlackOutPixels("half", 50);
  int32_t black = 0;
  for (pic::Colour cell : Cells(200, 100, w, h)) {
    ASSERT_TRUE(cell == 0 || cell == Rgb(9, 9, 9));
    if (cell == 0) ++black;
  }
  EXPECT_GT(black, w * h * 4 / 10);
  EXPECT_LT(black, w * h * 6 / 10);
  EXPECT_EQ(test_support::CellsWrittenOutside(201, 101, 200 + w, 100 + h), 0);
}

}  // namespace
