/*
 * Checks the drawing layer against a headless display by reading pixels back from the window after
 * each call. Each test resets the display to 1024 by 768, resets the main window and the drawing
 * state, and reopens the window, so pen width, draw colour and background start from their
 * defaults. Boxes, frames, circles, lines and single pixels are tested for clipping, pen width,
 * reversed corners and extreme coordinates. Colour packing, case changes, background mode and
 * colour, clearing and filling are checked through return values and through what the surface
 * stores. Census and Crop turn the window into colour counts or character pictures, so
 * expectations can be written as numbers or rows of text.
 */
#include "toolkit/platform/drawing.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "host/headless/script.h"
#include "host/surface.h"
#include "tests/support/surface_rows.h"
#include "toolkit/platform/colour.h"
#include "toolkit/platform/main_window.h"
#include "toolkit/platform/text_output.h"
#include "toolkit/platform/window_setup.h"

namespace rp = revarovid::platform;

namespace {

// Census and Crop compare window pixels directly with these packed values, so a drawn colour is
// expected to land on the surface unchanged.
const rp::Colour kRed = rp::MakeColour(255, 0, 0);
const rp::Colour kGreen = rp::MakeColour(0, 255, 0);
const rp::Colour kYellow = rp::MakeColour(255, 255, 0);
const rp::Colour kNavy = rp::MakeColour(0, 0, 128);

class DrawingTest : public ::testing::Test {
 protected:
  // The order matters: the headless display is reset before the window that lives on it, and the
  // drawing state after both. Opening with zero width and height gives a 1025 by 769 window here,
  // one more than the display in each direction. Later tests hard-code those numbers, for example
  // 1026 and 770 as one past the right and bottom edges.
  void SetUp() override {
    headless::Reset(1024, 768);
    rp::ResetMainWindow();
    rp::ResetDrawing();
    ASSERT_TRUE(rp::OpenMainWindow("KelvoGame", 0, 0, 0));
    width_ = rp::WindowWidth();
    height_ = rp::WindowHeight();
    ASSERT_EQ(width_, 1025);
    ASSERT_EQ(height_, 769);
  }

  // How many window pixels have each colour.
  std::map<host::Pixel, int64_t> Census() const {
    // Keyed by colour, so size() is the number of distinct colours. A fresh window is all 0, so a
    // size of 1 with key 0 means nothing was drawn.
    std::map<host::Pixel, int64_t> counts;
    for (int32_t y = 0; y < height_; ++y)
      for (int32_t x = 0; x < width_; ++x) ++counts[headless::WindowPixel(x, y)];
    return counts;
  }

  // A part of the window as rows of characters: '.' black, 'B' border (red),
  // 'F' fill (green), 'o' anything else.
  std::string Crop(int32_t x0, int32_t y0, int32_t w, int32_t h) const {
    // Rows are joined by '\n' with none after the last, so a one-row crop compares against a plain
    // string, as in the ring check of the pen test.
    std::string text;
    for (int32_t y = y0; y < y0 + h; ++y) {
      if (y > y0) text += '\n';
      for (int32_t x = x0; x < x0 + w; ++x) {
        const host::Pixel p = headless::WindowPixel(x, y);
        text += p == 0 ? '.' : p == kRed ? 'B' : p == kGreen ? 'F' : 'o';
      }
    }
    return text;
  }

  // SetUp caches these, and the odd-and-even-size test overwrites them for each window it opens,
  // so Census always walks the current window.
  int32_t width_ = 0;
  int32_t height_ = 0;
};

using test_support::Rows;

// Colours pack red in the low byte and blue in the third, while the hex text stays in
// red-green-blue order. For example (18, 52, 86) packs to 0x563412 and prints as "#123456".
TEST_F(DrawingTest, ColoursAreRedInTheLowByte) {
  struct Case {
    int32_t r, g, b;
    rp::Colour colour;
    const char* hex;
  };
  const Case cases[] = {
      {255, 0, 0, 255, "#FF0000"},          {0, 0, 255, 255u * 65536u, "#0000FF"},
      {0, 255, 0, 0xFF00, "#00FF00"},       {255, 128, 0, 0x0080FF, "#FF8000"},
      {0, 0, 0, 0, "#000000"},              {18, 52, 86, 0x563412, "#123456"},
      {255, 255, 255, 0xFFFFFF, "#FFFFFF"}, {10, 171, 205, 0xCDAB0A, "#0AABCD"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rp::MakeColour(c.r, c.g, c.b), c.colour) << c.hex;
    EXPECT_EQ(rp::RedOf(c.colour), c.r) << c.hex;
    EXPECT_EQ(rp::GreenOf(c.colour), c.g) << c.hex;
    EXPECT_EQ(rp::BlueOf(c.colour), c.b) << c.hex;
    EXPECT_EQ(rp::ColourToHex(c.r, c.g, c.b), c.hex);
  }
  EXPECT_EQ(rp::BlueOf(rp::MakeColour(0, 0, 255)), 255);
  // Only the low 8 bits of each part count, so nothing spills into a neighbour.
  EXPECT_EQ(rp::ColourToHex(256 + 15, -1, 4095), "#0FFFFF");
  // Each part is masked to 8 bits, as the hex string above also shows (271 gives 0F, and -1 and
  // 4095 give FF). So 256 packs to 0, -1 to 255, and 300 to 44 in the blue byte.
  EXPECT_EQ(rp::MakeColour(256, 0, 0), 0u);
  EXPECT_EQ(rp::MakeColour(-1, 0, 0), 255u);
  EXPECT_EQ(rp::MakeColour(0, 0, 300), 44u * 65536u);
  // Bits above the three colour bytes are ignored when a part is read back.
  EXPECT_EQ(rp::RedOf(0xFF123456u), 0x56);
  EXPECT_EQ(rp::BlueOf(0xFF123456u), 0x12);
}

// Only ASCII letters change. The punctuation next to the letter ranges ('@', '[', '{') and any
// byte above 0x7F are kept as they are.
TEST_F(DrawingTest, CaseChangesTouchOnlyLatinLetters) {
  EXPECT_EQ(rp::UpperCase("opaque Mode-9 z{"), "OPAQUE MODE-9 Z{");
  EXPECT_EQ(rp::LowerCase("TRANSPARENT @[Az"), "transparent @[az");
  const std::string greek = "\xe1\xe2\xc1\xc2";  // alpha, beta, Alpha, Beta in Windows-1253
  EXPECT_EQ(rp::UpperCase(greek), greek);
  EXPECT_EQ(rp::LowerCase(greek), greek);
}

// A box counts as off-window only if it encloses the window with a margin on every side: x1 < 0,
// y1 < 0, x2 > 1025 and y2 > 769. Touching the far edge (1025 or 769) is not enough. A box lying
// wholly to one side, or one given with swapped corners, is not reported.
TEST_F(DrawingTest, OffWindowOnlyWhenBeyondEverySide) {
  struct Case {
    int32_t x1, y1, x2, y2;
    bool off;
  };
  const Case cases[] = {
      {-1, -1, 1026, 770, true},  {-1, -1, 1025, 770, false}, {-1, -1, 1026, 769, false},
      {0, -1, 1026, 770, false},  {-1, 0, 1026, 770, false},  {-1, -6, 10, 10, false},
      {-5, -5, -5, -5, false},    {5000, 5000, 5000, 5000, false}, {1026, 770, -1, -1, false},
      {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rp::IsOffWindow(c.x1, c.y1, c.x2, c.y2), c.off) << c.x1 << "," << c.y1 << "," << c.x2 << "," << c.y2;
  }
}

// Frame lines are inclusive at both corners. With (0, 0, 1025, 769) the top row and left column
// give 1025 + 769 - 1 = 1793 red pixels, sharing one corner. The fill covers x and y from 1 to one
// less than the far corner, that is 1024 * 768 pixels.
TEST_F(DrawingTest, BoxOverTheWholeWindow) {
  rp::DrawBox(0, 0, width_, height_, kRed, kGreen);
  // The frame's top and left lines are on the window; its right and bottom
  // lines fall just outside it.
  const auto census = Census();
  EXPECT_EQ(census.at(kRed), int64_t{width_} + height_ - 1);
  EXPECT_EQ(census.at(kGreen), int64_t{width_ - 1} * (height_ - 1));
  EXPECT_EQ(census.size(), 2u);
  EXPECT_EQ(headless::WindowPixel(0, 0), kRed);
  EXPECT_EQ(headless::WindowPixel(width_ - 1, 0), kRed);
  EXPECT_EQ(headless::WindowPixel(0, height_ - 1), kRed);
  // The far corner pixel lies inside the fill, because the frame's right and bottom lines are at x
  // = 1025 and y = 769.
  EXPECT_EQ(headless::WindowPixel(width_ - 1, height_ - 1), kGreen);
  EXPECT_EQ(headless::WindowPixel(1, 1), kGreen);
}

// The fill spans x 0..9 and, after clipping, y 0..9, giving 100 pixels. The border keeps the right
// column x = 10 for rows 0..10 (11 pixels) and the bottom row y = 10 for x 0..10 (11 pixels). They
// share a corner, giving 21.
TEST_F(DrawingTest, BoxPartlyAboveAndLeftIsClipped) {
  rp::DrawBox(-1, -6, 10, 10, kRed, kGreen);
  EXPECT_EQ(Crop(0, 0, 13, 12), Rows({"FFFFFFFFFFB..",
                                      "FFFFFFFFFFB..",
                                      "FFFFFFFFFFB..",
                                      "FFFFFFFFFFB..",
                                      "FFFFFFFFFFB..",
                                      "FFFFFFFFFFB..",
                                      "FFFFFFFFFFB..",
                                      "FFFFFFFFFFB..",
                                      "FFFFFFFFFFB..",
                                      "FFFFFFFFFFB..",
                                      "BBBBBBBBBBB..",
                                      "............."}));
  const auto census = Census();
  EXPECT_EQ(census.at(kGreen), 100);
  EXPECT_EQ(census.at(kRed), 21);
}

// This is the same rule IsOffWindow applies: a box that encloses the window on every side is
// skipped whole.
TEST_F(DrawingTest, BoxBeyondEverySideDrawsNothing) {
  rp::DrawBox(-1, -1, width_ + 1, height_ + 1, kRed, kGreen);
  const auto census = Census();
  EXPECT_EQ(census.size(), 1u);
  EXPECT_EQ(census.begin()->first, 0u);
  // One pixel less on one side and it is drawn, clipped.
  rp::DrawBox(-1, -1, width_, height_ + 1, kRed, kGreen);
  EXPECT_EQ(headless::WindowPixel(500, 400), kGreen);
}

// With inclusive corners, 100..104 gives a 5 by 5 box: one ring of border around a 3 by 3 fill.
TEST_F(DrawingTest, ArenaCellIsAFramedFiveByFiveBox) {
  rp::DrawBox(100, 100, 104, 104, kRed, kGreen);
  EXPECT_EQ(Crop(99, 99, 7, 7), Rows({".......",
                                      ".BBBBB.",
                                      ".BFFFB.",
                                      ".BFFFB.",
                                      ".BFFFB.",
                                      ".BBBBB.",
                                      "......."}));
}

// With x given from 10 to 4, the frame still covers columns 4..10 and rows 5..9, but the fill is
// skipped.
TEST_F(DrawingTest, BoxGivenRightToLeftHasAFrameButNoFill) {
  rp::DrawBox(10, 5, 4, 9, kRed, kGreen);
  EXPECT_EQ(Crop(3, 4, 9, 7), Rows({".........",
                                    ".BBBBBBB.",
                                    ".B.....B.",
                                    ".B.....B.",
                                    ".B.....B.",
                                    ".BBBBBBB.",
                                    "........."}));
}

// The horizontal lines reach both window edges without overflowing, and the fill row between them
// does too. The vertical lines at INT32_MIN and INT32_MAX fall off the window.
TEST_F(DrawingTest, HugeBoxesEndAndStayOnTheWindow) {
  rp::DrawBox(INT32_MIN, 10, INT32_MAX, 12, kRed, kGreen);
  EXPECT_EQ(Crop(0, 9, 4, 5), Rows({"....", "BBBB", "FFFF", "BBBB", "...."}));
  EXPECT_EQ(Crop(width_ - 3, 9, 3, 5), Rows({"...", "BBB", "FFF", "BBB", "..."}));
}

// A width-3 pen thickens each frame line by one pixel on both sides. So the 10..14 box shows
// border from 9 to 15, and only the centre pixel (12, 12) keeps its fill.
TEST_F(DrawingTest, BoxWithAWidePenHasAThickFrame) {
  rp::SetPen(1, 1, 3);
  rp::DrawBox(10, 10, 14, 14, kRed, kGreen);
  EXPECT_EQ(Crop(8, 8, 9, 9), Rows({".........",
                                    ".BBBBBBB.",
                                    ".BBBBBBB.",
                                    ".BBBBBBB.",
                                    ".BBBFBBB.",
                                    ".BBBBBBB.",
                                    ".BBBBBBB.",
                                    ".BBBBBBB.",
                                    "........."}));
  // With the same pen, lines at y = 100 and 104 cover rows 99..101 and 103..105, leaving fill only
  // on row 102.
  rp::DrawBox(INT32_MIN, 100, INT32_MAX, 104, kRed, kGreen);
  EXPECT_EQ(Crop(0, 98, 2, 9), Rows({"..", "BB", "BB", "BB", "FF", "BB", "BB", "BB", ".."}));
}

// Corners are inclusive: columns 2..8 and rows 3..6, with every corner pixel present.
TEST_F(DrawingTest, FrameIsClosed) {
  rp::DrawFrame(2, 3, 8, 6, kRed);
  EXPECT_EQ(Crop(1, 2, 9, 6), Rows({".........",
                                    ".BBBBBBB.",
                                    ".B.....B.",
                                    ".B.....B.",
                                    ".BBBBBBB.",
                                    "........."}));
}

TEST_F(DrawingTest, CircleCrossingTheEdgeShowsItsVisiblePart) {
  rp::DrawCircle(3, 100, 10, kRed);
  // The box is (-7, 90) to (13, 110): columns -7..12 and rows 90..109.
  bool left_edge = false, right_column = false, top_row = false, bottom_row = false;
  for (int32_t y = 0; y < height_; ++y) {
    for (int32_t x = 0; x < width_; ++x) {
      if (headless::WindowPixel(x, y) != kRed) continue;
      // Every red pixel must lie inside the bounding box, and the flags below require the clipped
      // outline to reach its left and right limits and its top and bottom rows.
      EXPECT_TRUE(x <= 12 && y >= 90 && y <= 109) << x << "," << y;
      left_edge |= x == 0;
      right_column |= x == 12;
      top_row |= y == 90;
      bottom_row |= y == 109;
    }
  }
  EXPECT_TRUE(left_edge && right_column && top_row && bottom_row);
  EXPECT_EQ(headless::WindowPixel(3, 100), 0u) << "an outline, not a disc";
}

TEST_F(DrawingTest, CircleCentredLeftOfTheWindowIsDrawn) {
  rp::DrawCircle(-1, 5, 10, kRed);
  // Box (-11, -5) to (9, 15): its rightmost column is 8, its bottom row 14.
  EXPECT_EQ(headless::WindowPixel(8, 4), kRed);
  EXPECT_EQ(headless::WindowPixel(8, 5), kRed);
  EXPECT_EQ(headless::WindowPixel(0, 14), kRed);
  EXPECT_EQ(headless::WindowPixel(9, 5), 0u);
  EXPECT_EQ(headless::WindowPixel(0, 15), 0u);
  rp::DrawCircle(-50, -50, 100, kGreen);
  // count() on the map is 0 or 1, so this only asserts that some green pixel appeared. The
  // circle's box runs from -150 to 50 and its centre is off the window.
  EXPECT_EQ(Census().count(kGreen), 1u) << "a centre never fails the test";
}

TEST_F(DrawingTest, PenWidthAppliesToLinesAndCircles) {
  rp::SetPen(1, 1, 5);
  rp::DrawLine(100, 100, 120, 100, kRed);
  // A width-5 pen covers the two rows above and below a horizontal line, here rows 98..102.
  EXPECT_EQ(Crop(110, 97, 1, 7), Rows({".", "B", "B", "B", "B", "B", "."}));
  EXPECT_EQ(headless::WindowPixel(122, 100), kRed) << "a wide pen's round end";
  EXPECT_EQ(headless::WindowPixel(123, 100), 0u);
  rp::SetPen(1, 1, 3);
  rp::DrawCircle(300, 300, 20, kGreen);
  // The ring straddles the outline at column 280: one pixel either side.
  EXPECT_EQ(Crop(277, 299, 6, 1), "..FFF.");
  rp::SetPen(1, 1, 1);
  rp::DrawLine(100, 200, 120, 200, kRed);
  EXPECT_EQ(Crop(110, 199, 1, 3), Rows({".", "B", "."}));
  EXPECT_EQ(headless::WindowPixel(120, 200), 0u) << "the end point is not drawn";
}

// PutPixel with an off-window position changes nothing, so Census finds black, red and green only.
// PixelAt reports kInvalidPixel for any position outside the window.
TEST_F(DrawingTest, PixelsAndTheCurrentColour) {
  rp::PutPixel(0, 0, kRed);
  rp::PutPixelFast(width_ - 1, height_ - 1, kGreen);
  rp::PutPixel(-1, 5, kRed);
  rp::PutPixel(width_, 5, kRed);
  EXPECT_EQ(rp::PixelAt(0, 0), kRed);
  EXPECT_EQ(rp::PixelAt(width_ - 1, height_ - 1), kGreen);
  EXPECT_EQ(rp::PixelAt(-1, 5), host::kInvalidPixel);
  EXPECT_EQ(rp::PixelAt(width_, 5), host::kInvalidPixel);
  EXPECT_EQ(rp::PixelAt(5, height_), host::kInvalidPixel);
  EXPECT_EQ(Census().size(), 3u);

  EXPECT_EQ(rp::DrawColour(), 0u);
  rp::SetDrawColour(kYellow);
  EXPECT_EQ(rp::DrawColour(), kYellow);
  rp::DrawLineCurrent(10, 10, 15, 10);
  rp::DrawCircleCurrent(50, 50, 5);
  // The line from 10 to 15 stops short of its end point, so 14 is its last pixel. The circle's box
  // 45..55 is exclusive on the right, so 54 is its rightmost column.
  EXPECT_EQ(rp::PixelAt(14, 10), kYellow);
  EXPECT_EQ(rp::PixelAt(54, 50), kYellow);
}

// The two mode words are matched in any case. "grey" and "OPAQUE " with a trailing space still
// select opaque, and an empty word selects transparent.
TEST_F(DrawingTest, BackgroundModeFollowsWordsInAnyCase) {
  EXPECT_EQ(rp::BackgroundMode(), rp::kBackgroundTransparent);
  struct Step {
    const char* word;
    int32_t mode;
  };
  const Step steps[] = {
      {"opaque", rp::kBackgroundOpaque},       {"grey", rp::kBackgroundOpaque},
      {"Transparent", rp::kBackgroundTransparent}, {"", rp::kBackgroundTransparent},
      {"OPAQUE", rp::kBackgroundOpaque},        {"OPAQUE ", rp::kBackgroundOpaque},
      {"TRANSPARENT", rp::kBackgroundTransparent},
  };
  for (const Step& s : steps) {
    rp::SetBackgroundMode(s.word);
    EXPECT_EQ(rp::BackgroundMode(), s.mode) << "after \"" << s.word << "\"";
  }
}

TEST_F(DrawingTest, BackgroundColourIsKeptOnTheSurfaceAndRemembered) {
  EXPECT_EQ(rp::ReadBackgroundColour(), 0u);
  rp::SetBackgroundColour(kNavy);
  // The colour is stored on the host surface itself, and the toolkit also keeps its own copy.
  EXPECT_EQ(host::SurfaceBackground(rp::MainWindowSurface()), kNavy);
  EXPECT_EQ(rp::DrawingView().background_colour, kNavy);
  // The surface's colour changed behind the toolkit's back is what a read finds.
  host::SetSurfaceBackground(rp::MainWindowSurface(), kYellow);
  // A read takes the surface's colour and refreshes the toolkit's copy, as the check after it
  // shows.
  EXPECT_EQ(rp::ReadBackgroundColour(), kYellow);
  EXPECT_EQ(rp::DrawingView().background_colour, kYellow);
}

TEST_F(DrawingTest, ClearWindowErasesToTheBackgroundAndHomesTheTextCursor) {
  rp::DrawBox(10, 10, 300, 200, kRed, kGreen);
  rp::SetTextCursor(50, 60);
  rp::SetPen(1, 1, 4);
  rp::SetBackgroundColour(rp::MakeColour(0, 0, 128));
  // Clearing paints the window in the background colour and homes the text cursor. It leaves the
  // pen width and the window size untouched.
  rp::ClearWindow();
  const auto census = Census();
  ASSERT_EQ(census.size(), 1u);
  EXPECT_EQ(census.begin()->first, kNavy);
  EXPECT_EQ(rp::TextCursorX(), 0);
  EXPECT_EQ(rp::TextCursorY(), 0);
  EXPECT_EQ(rp::DrawingView().pen_width, 4);
  EXPECT_EQ(rp::WindowWidth(), width_);
  EXPECT_EQ(rp::WindowHeight(), height_);
}

TEST_F(DrawingTest, FillWindowPaintsEverythingAndRemembersTheColour) {
  rp::SetPen(1, 1, 7);
  // Filling also sets the draw colour and the remembered background colour, but not the surface's
  // own background.
  rp::FillWindow(kYellow);
  const auto census = Census();
  ASSERT_EQ(census.size(), 1u);
  EXPECT_EQ(census.begin()->first, kYellow);
  EXPECT_EQ(rp::DrawColour(), kYellow);
  EXPECT_EQ(rp::DrawingView().background_colour, kYellow);
  EXPECT_EQ(host::SurfaceBackground(rp::MainWindowSurface()), 0u) << "the surface's own colour is left alone";
  EXPECT_EQ(rp::DrawingView().pen_width, 7);
  // ClearWindow then uses the remembered colour.
  rp::PutPixel(5, 5, kRed);
  rp::ClearWindow();
  // ClearWindow takes the remembered colour (yellow), not the surface's 0.
  EXPECT_EQ(rp::PixelAt(5, 5), kYellow);
}

// Odd sizes and one-pixel-thin windows are covered. The size is read back after opening, because
// it can differ from the one asked for, as SetUp shows.
TEST_F(DrawingTest, FillWindowCoversWindowsOfOddAndEvenSize) {
  const int32_t sizes[][2] = {{640, 480}, {641, 481}, {800, 1}, {1, 600}};
  for (const auto& size : sizes) {
    headless::Reset(1024, 768);
    rp::ResetMainWindow();
    rp::ResetDrawing();
    ASSERT_TRUE(rp::OpenMainWindow("Sized", size[0], size[1], 0));
    width_ = rp::WindowWidth();
    height_ = rp::WindowHeight();
    rp::FillWindow(kGreen);
    const auto census = Census();
    EXPECT_EQ(census.size(), 1u) << size[0] << "x" << size[1];
    EXPECT_EQ(census.begin()->first, kGreen) << size[0] << "x" << size[1];
  }
}

TEST_F(DrawingTest, ShowDesktopPaintsTheWholeWindow) {
  rp::ShowDesktop();
  const auto census = Census();
  ASSERT_EQ(census.size(), 1u);
  // With a single colour in the census, begin() is that colour.
  const rp::Colour colour = census.begin()->first;
  // The headless display cannot show a desktop: the stand-in colour is a teal.
  EXPECT_EQ(rp::RedOf(colour), 0);
  EXPECT_GT(rp::GreenOf(colour), 0);
  EXPECT_GT(rp::BlueOf(colour), 0);
}

TEST_F(DrawingTest, DrawingWithoutAWindowDoesNothing) {
  headless::PressKey(headless::Now(), 'A');  // closing takes one message
  ASSERT_TRUE(rp::CloseMainWindow());
  // With the window closed, every drawing call below leaves nothing to read. PixelAt returns
  // kInvalidPixel, and BackgroundMode stays 0 even after "OPAQUE".
  rp::DrawBox(0, 0, 10, 10, kRed, kGreen);
  rp::DrawCircle(5, 5, 3, kRed);
  rp::PutPixel(1, 1, kRed);
  rp::FillWindow(kRed);
  rp::SetBackgroundMode("OPAQUE");
  rp::ShowDesktop();
  EXPECT_EQ(rp::PixelAt(1, 1), host::kInvalidPixel);
  EXPECT_EQ(rp::BackgroundMode(), 0);
}

}  // namespace
