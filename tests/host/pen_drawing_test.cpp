/*
 * Checks host::DrawPenLine and host::DrawPenEllipse on surfaces the fixture makes and deletes.
 * Small cases are pinned pixel by pixel, comparing SurfaceRows pictures with Rows layouts. Larger
 * sweeps check properties instead: symmetry, 8-connected strokes, outlines with no gap, distance
 * from the ideal line or circle, and clipping that matches the same shape drawn unclipped. Any
 * pixel other than 0 counts as drawn, so every case clears its surface to 0 first. Thin lines
 * leave out their end point, while wide pens stamp a round disc whose size depends on the width.
 * Ellipse boxes exclude their right and bottom edges.
 */
#include "host/pen_drawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/headless/script.h"
#include "tests/support/surface_rows.h"

namespace {

// Non-zero, so every inked pixel differs from the cleared background of 0.
constexpr host::Pixel kInk = 0x00A0B0C0;

std::string Picture(host::SurfaceHandle s) { return test_support::SurfaceRows(s); }

using test_support::Rows;

struct Point {
  int32_t x, y;
  bool operator==(const Point&) const = default;
};

// Lists drawn pixels row by row, top to bottom and left to right within a row.
std::vector<Point> Drawn(host::SurfaceHandle s) {
  std::vector<Point> points;
  for (int32_t y = 0; y < host::SurfaceHeight(s); ++y)
    for (int32_t x = 0; x < host::SurfaceWidth(s); ++x)
      if (host::GetPixel(s, x, y) != 0) points.push_back({x, y});
  return points;
}

// The top-left w x h of a surface, as a picture.
std::string Crop(host::SurfaceHandle s, int32_t x0, int32_t y0, int32_t w, int32_t h) {
  std::string text;
  for (int32_t y = y0; y < y0 + h; ++y) {
    // Rows are joined with newlines and there is no newline after the last row.
    if (y > y0) text += '\n';
    for (int32_t x = x0; x < x0 + w; ++x) text += host::GetPixel(s, x, y) == 0 ? '.' : '#';
  }
  return text;
}

// Whether the drawn pixels form one 8-connected piece.
bool Connected(host::SurfaceHandle s) {
  const std::vector<Point> points = Drawn(s);
  // An empty drawing counts as not connected, so a case that draws nothing fails.
  if (points.empty()) return false;
  const int32_t w = host::SurfaceWidth(s), h = host::SurfaceHeight(s);
  std::vector<bool> seen(static_cast<size_t>(w * h), false);
  std::vector<Point> stack{points.front()};
  // Each pixel is marked when pushed, not when popped, so it is counted once in reached.
  seen[points.front().y * w + points.front().x] = true;
  size_t reached = 0;
  while (!stack.empty()) {
    const Point p = stack.back();
    stack.pop_back();
    ++reached;
    for (int32_t dy = -1; dy <= 1; ++dy) {
      for (int32_t dx = -1; dx <= 1; ++dx) {
        const int32_t x = p.x + dx, y = p.y + dy;
        if (x < 0 || y < 0 || x >= w || y >= h || seen[y * w + x] || host::GetPixel(s, x, y) == 0) continue;
        seen[y * w + x] = true;
        stack.push_back({x, y});
      }
    }
  }
  return reached == points.size();
}

// Whether the undrawn pixel (x, y) can reach the surface's border through
// undrawn pixels, stepping up, down, left or right.
bool EscapesToBorder(host::SurfaceHandle s, int32_t x0, int32_t y0) {
  const int32_t w = host::SurfaceWidth(s), h = host::SurfaceHeight(s);
  std::vector<bool> seen(static_cast<size_t>(w * h), false);
  std::vector<Point> stack{{x0, y0}};
  seen[y0 * w + x0] = true;
  while (!stack.empty()) {
    const Point p = stack.back();
    stack.pop_back();
    // Border pixels return before their neighbours are looked at, so the neighbour indexes below
    // never leave the surface.
    if (p.x == 0 || p.y == 0 || p.x == w - 1 || p.y == h - 1) return true;
    const Point next[] = {{p.x + 1, p.y}, {p.x - 1, p.y}, {p.x, p.y + 1}, {p.x, p.y - 1}};
    for (const Point& q : next) {
      // Drawn pixels are walls; only undrawn ones are entered.
      if (seen[q.y * w + q.x] || host::GetPixel(s, q.x, q.y) != 0) continue;
      seen[q.y * w + q.x] = true;
      stack.push_back(q);
    }
  }
  return false;
}

class PenDrawingTest : public ::testing::Test {
 protected:
  // Each test starts from a reset headless state of 1024 by 768.
  void SetUp() override { headless::Reset(1024, 768); }
  void TearDown() override {
    for (host::SurfaceHandle s : surfaces_) host::DeleteSurface(s);
  }
  // Every surface made here is recorded, so TearDown deletes it even when an assertion ends the
  // test early.
  host::SurfaceHandle Surface(int32_t w, int32_t h) {
    const host::SurfaceHandle s = host::CreateSurface(w, h);
    EXPECT_NE(s, host::kNoSurface);
    surfaces_.push_back(s);
    return s;
  }
  // Fills the whole surface with 0, the colour Drawn and the pictures treat as undrawn.
  void Clear(host::SurfaceHandle s) { host::FillRectangle(s, 0, 0, host::SurfaceWidth(s), host::SurfaceHeight(s), 0); }

  std::vector<host::SurfaceHandle> surfaces_;
};

// With width 1 the end point is left out. 1,2 to 6,2 covers x 1 to 5, while the reverse 6,2 to 1,2
// covers 6 to 2. A zero-length line draws nothing at all.
TEST_F(PenDrawingTest, ThinLinesLeaveOutTheirEndPoint) {
  const host::SurfaceHandle s = Surface(8, 8);
  struct Case {
    int32_t x1, y1, x2, y2;
    std::string picture;
  };
  const Case cases[] = {
      {1, 2, 6, 2, Rows({"........", "........", ".#####..", "........", "........", "........", "........",
                         "........"})},
      {6, 2, 1, 2, Rows({"........", "........", "..#####.", "........", "........", "........", "........",
                         "........"})},
      {3, 0, 3, 7, Rows({"...#....", "...#....", "...#....", "...#....", "...#....", "...#....", "...#....",
                         "........"})},
      {3, 7, 3, 0, Rows({"........", "...#....", "...#....", "...#....", "...#....", "...#....", "...#....",
                         "...#...."})},
      {1, 6, 6, 1, Rows({"........", "........", ".....#..", "....#...", "...#....", "..#.....", ".#......",
                         "........"})},
      {6, 0, 3, 7, Rows({"......#.", "......#.", ".....#..", ".....#..", "....#...", "....#...", "...#....",
                         "........"})},
      {0, 1, 7, 4, Rows({"........", "##......", "..##....", "....##..", "......#.",
                         "........", "........", "........"})},
      {4, 4, 4, 4, Rows({"........", "........", "........", "........", "........", "........", "........",
                         "........"})},
  };
  for (const Case& c : cases) {
    Clear(s);
    host::DrawPenLine(s, c.x1, c.y1, c.x2, c.y2, 1, kInk);
    EXPECT_EQ(Picture(s), c.picture) << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2;
  }
}

TEST_F(PenDrawingTest, ThinLinesInEveryOctantFollowTheIdealLine) {
  const host::SurfaceHandle s = Surface(17, 17);
  // Ten step shapes times four sign pairs give 40 lines from the centre, covering every octant and
  // the axes.
  const int32_t steps[][2] = {{7, 0}, {7, 1}, {7, 3}, {7, 4}, {7, 7}, {4, 7}, {3, 7}, {1, 7}, {0, 7}, {5, 2}};
  const int32_t signs[][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
  for (const auto& step : steps) {
    for (const auto& sign : signs) {
      const int32_t dx = step[0] * sign[0], dy = step[1] * sign[1];
      Clear(s);
      host::DrawPenLine(s, 8, 8, 8 + dx, 8 + dy, 1, kInk);
      const std::vector<Point> points = Drawn(s);
      // The end point is left out, so a line covers exactly one pixel per step along its longer
      // axis.
      const int32_t length = std::max(std::abs(dx), std::abs(dy));
      EXPECT_EQ(points.size(), static_cast<size_t>(length)) << dx << "," << dy;
      EXPECT_NE(host::GetPixel(s, 8, 8), 0u) << "start point " << dx << "," << dy;
      EXPECT_EQ(host::GetPixel(s, 8 + dx, 8 + dy), 0u) << "end point " << dx << "," << dy;
      EXPECT_TRUE(Connected(s)) << dx << "," << dy;
      for (const Point& p : points) {
        // One pixel per step along the longer axis, at most half a pixel off
        // the ideal line along the shorter one.
        const bool x_major = std::abs(dx) >= std::abs(dy);
        // t is the pixel's position along the longer axis, as a fraction of the line. Every pixel
        // must lie in [0, 1) because the end is not drawn.
        const double t = x_major ? double(p.x - 8) / dx : double(p.y - 8) / dy;
        EXPECT_GE(t, 0.0);
        EXPECT_LT(t, 1.0);
        // The distance from the ideal line along the shorter axis. For dx 7, dy 3 at x = 9: t =
        // 1/7, the ideal y is about 8.43, the pixel sits at y = 8, and it is 0.43 off.
        const double off = x_major ? p.y - (8 + t * dy) : p.x - (8 + t * dx);
        EXPECT_LE(std::abs(off), 0.5) << dx << "," << dy << " at " << p.x << "," << p.y;
      }
    }
  }
}

// The reference uses width 1. Zero and negative widths, however large, must draw exactly the same
// pixels.
TEST_F(PenDrawingTest, WidthZeroAndNegativeDrawLikeWidthOne) {
  const host::SurfaceHandle one = Surface(10, 10);
  const host::SurfaceHandle other = Surface(10, 10);
  host::DrawPenLine(one, 1, 2, 8, 7, 1, kInk);
  host::DrawPenEllipse(one, 1, 1, 9, 6, 1, kInk);
  for (int32_t width : {0, -1, -100}) {
    Clear(other);
    host::DrawPenLine(other, 1, 2, 8, 7, width, kInk);
    host::DrawPenEllipse(other, 1, 1, 9, 6, width, kInk);
    EXPECT_EQ(Picture(other), Picture(one)) << width;
  }
}

// The same shape drawn at an offset on a big surface shows what the clipped
// drawing must look like on the small one.
TEST_F(PenDrawingTest, ClippingShowsExactlyThePartOfTheUnclippedShape) {
  const host::SurfaceHandle small = Surface(8, 8);
  const host::SurfaceHandle big = Surface(240, 240);
  // 116 keeps every shifted shape inside the 240 x 240 surface. The widest case, the ellipse from
  // -40 to 48, becomes 76 to 164 there.
  constexpr int32_t kOff = 116;
  struct Case {
    bool ellipse;
    int32_t x1, y1, x2, y2, width;
  };
  const Case cases[] = {
      {false, -50, -20, 40, 30, 1},  {false, 60, 3, -60, 5, 1},   {false, 3, -100, 5, 100, 1},
      {false, -7, 9, 9, -7, 1},      {false, -3, 4, 20, 4, 1},    {false, 5, 20, 5, -2, 1},
      {false, -50, -20, 40, 30, 3},  {false, -9, 2, 14, 6, 4},    {false, 9, 9, -3, -1, 5},
      {false, -20, 3, 30, 3, 6},     {false, 4, -20, 4, 30, 7},   {false, 10, 1, 10, 6, 5},
      {true, -6, -6, 6, 6, 1},       {true, 2, -30, 40, 6, 1},    {true, -10, 1, 15, 7, 1},
      {true, -6, -6, 6, 6, 4},       {true, 3, 3, 30, 30, 5},     {true, -40, -40, 48, 48, 1},
  };
  for (const Case& c : cases) {
    Clear(small);
    Clear(big);
    if (c.ellipse) {
      host::DrawPenEllipse(small, c.x1, c.y1, c.x2, c.y2, c.width, kInk);
      host::DrawPenEllipse(big, c.x1 + kOff, c.y1 + kOff, c.x2 + kOff, c.y2 + kOff, c.width, kInk);
    } else {
      host::DrawPenLine(small, c.x1, c.y1, c.x2, c.y2, c.width, kInk);
      host::DrawPenLine(big, c.x1 + kOff, c.y1 + kOff, c.x2 + kOff, c.y2 + kOff, c.width, kInk);
    }
    // The big surface's 8 x 8 window at the offset shows what the small, clipped drawing must
    // match pixel for pixel.
    EXPECT_EQ(Picture(small), Crop(big, kOff, kOff, 8, 8))
        << (c.ellipse ? "ellipse " : "line ") << c.x1 << "," << c.y1 << "," << c.x2 << "," << c.y2 << " w" << c.width;
  }
}

TEST_F(PenDrawingTest, ExtremeCoordinatesAreClippedWithoutWrapping) {
  const host::SurfaceHandle s = Surface(8, 8);
  // Coordinates this far apart must not overflow. The clipped result is the exact main diagonal.
  host::DrawPenLine(s, INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, 1, kInk);
  EXPECT_EQ(Picture(s), Rows({"#.......", ".#......", "..#.....", "...#....", "....#...", ".....#..", "......#.",
                              ".......#"}));
  Clear(s);
  host::DrawPenLine(s, INT32_MAX, 2, INT32_MIN, 2, 1, kInk);
  // Width 3 centred on x = 6 covers columns 5 to 7. Along with the full row at y = 2, both lines
  // run past the surface on every side.
  host::DrawPenLine(s, 6, INT32_MIN, 6, INT32_MAX, 3, kInk);
  EXPECT_EQ(Picture(s), Rows({".....###", ".....###", "########", ".....###", ".....###", ".....###", ".....###",
                              ".....###"}));
  Clear(s);
  host::DrawPenLine(s, INT32_MIN, 0, INT32_MAX, 1, 1, kInk);
  host::DrawPenLine(s, INT32_MIN, INT32_MAX, INT32_MAX, INT32_MIN, 2, kInk);
  host::DrawPenEllipse(s, INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, 1, kInk);
  host::DrawPenEllipse(s, INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, 9, kInk);
  // Nothing to check beyond reaching here quickly and writing nowhere else:
  // the surface keeps its size and every pixel is either ink or black.
  for (const Point& p : Drawn(s)) EXPECT_EQ(host::GetPixel(s, p.x, p.y), kInk);
}

// A zero-length line at 4,4 stamps the pen alone. Odd widths are centred: width 5 covers 2 to 6.
// Even widths reach one further up and left: width 4 covers 2 to 5 and width 2 covers 3 to 4.
TEST_F(PenDrawingTest, WidePenIsARoundDiscOfItsWidth) {
  const host::SurfaceHandle s = Surface(9, 9);
  struct Case {
    int32_t width;
    std::string picture;
  };
  const Case cases[] = {
      {2, Rows({".........", ".........", ".........", "...##....", "...##....", ".........", ".........",
                ".........", "........."})},
      {3, Rows({".........", ".........", ".........", "...###...", "...###...", "...###...", ".........",
                ".........", "........."})},
      {4, Rows({".........", ".........", "...##....", "..####...", "..####...", "...##....", ".........",
                ".........", "........."})},
      {5, Rows({".........", ".........", "...###...", "..#####..", "..#####..", "..#####..", "...###...",
                ".........", "........."})},
      {7, Rows({".........", "...###...", "..#####..", ".#######.", ".#######.", ".#######.", "..#####..",
                "...###...", "........."})},
  };
  for (const Case& c : cases) {
    Clear(s);
    host::DrawPenLine(s, 4, 4, 4, 4, c.width, kInk);
    EXPECT_EQ(Picture(s), c.picture) << "width " << c.width;
  }
}

TEST_F(PenDrawingTest, WideLinesHaveRoundCapsAtBothEnds) {
  const host::SurfaceHandle s = Surface(12, 9);
  // Unlike a thin line, a wide line stamps both end points. The width-5 disc reaches 2 past each
  // end, so columns 1 to 10 are covered for x 3 to 8.
  host::DrawPenLine(s, 3, 4, 8, 4, 5, kInk);
  const std::string expected = Rows({"............", "............", "..########..", ".##########.", ".##########.",
                                     ".##########.", "..########..", "............", "............"});
  EXPECT_EQ(Picture(s), expected);
  Clear(s);
  host::DrawPenLine(s, 8, 4, 3, 4, 5, kInk);
  EXPECT_EQ(Picture(s), expected) << "drawn backwards";
}

TEST_F(PenDrawingTest, WideStrokesAreSymmetric) {
  const host::SurfaceHandle s = Surface(31, 31);
  const host::SurfaceHandle back = Surface(31, 31);
  // Odd widths on axis-parallel and diagonal lines through the centre: the
  // stroke must look the same mirrored about the centre, and drawn backwards.
  const int32_t ends[][2] = {{9, 0}, {0, 9}, {7, 7}, {7, -7}};
  for (int32_t width : {3, 5, 9}) {
    for (const auto& e : ends) {
      Clear(s);
      Clear(back);
      host::DrawPenLine(s, 15 - e[0], 15 - e[1], 15 + e[0], 15 + e[1], width, kInk);
      host::DrawPenLine(back, 15 + e[0], 15 + e[1], 15 - e[0], 15 - e[1], width, kInk);
      EXPECT_EQ(Picture(s), Picture(back)) << width << " " << e[0] << "," << e[1];
      for (const Point& p : Drawn(s)) {
        // 30 - p is p mirrored through the centre pixel 15,15.
        EXPECT_NE(host::GetPixel(s, 30 - p.x, 30 - p.y), 0u) << width << " " << e[0] << "," << e[1];
        if (e[1] == 0) {
          EXPECT_NE(host::GetPixel(s, p.x, 30 - p.y), 0u) << "mirrored across the line";
        }
        if (e[0] == 0) {
          EXPECT_NE(host::GetPixel(s, 30 - p.x, p.y), 0u) << "mirrored across the line";
        }
      }
    }
  }
}

// The distance from a point to the nearest point of the segment, found by projecting onto the line
// and clamping t to the segment. A zero-length segment would divide by zero, and none is passed.
double DistanceToSegment(double px, double py, double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1, dy = y2 - y1;
  double t = ((px - x1) * dx + (py - y1) * dy) / (dx * dx + dy * dy);
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(px - (x1 + t * dx), py - (y1 + t * dy));
}

TEST_F(PenDrawingTest, WideSlopedLinesCoverTheirBand) {
  const host::SurfaceHandle s = Surface(40, 40);
  const int32_t lines[][4] = {{5, 8, 33, 20}, {30, 4, 12, 35}, {6, 30, 34, 27}, {20, 5, 22, 34}};
  for (int32_t width : {3, 5, 8}) {
    for (const auto& l : lines) {
      Clear(s);
      host::DrawPenLine(s, l[0], l[1], l[2], l[3], width, kInk);
      EXPECT_TRUE(Connected(s));
      for (int32_t y = 0; y < 40; ++y) {
        for (int32_t x = 0; x < 40; ++x) {
          const double d = DistanceToSegment(x, y, l[0], l[1], l[2], l[3]);
          // Within a pixel of half the width the outcome is the stepping's;
          // well inside must be drawn, well outside must not.
          if (d <= width / 2.0 - 1.0) {
            EXPECT_NE(host::GetPixel(s, x, y), 0u) << width << " at " << x << "," << y;
          }
          if (d > width / 2.0 + 1.0) {
            EXPECT_EQ(host::GetPixel(s, x, y), 0u) << width << " at " << x << "," << y;
          }
        }
      }
    }
  }
}

TEST_F(PenDrawingTest, EllipseFillsItsBoxButStopsShortOfRightAndBottom) {
  const host::SurfaceHandle s = Surface(8, 8);
  // The box 0,0 to 8,8 covers pixels 0 to 7, so the right and bottom coordinates are excluded.
  host::DrawPenEllipse(s, 0, 0, 8, 8, 1, kInk);
  EXPECT_EQ(Picture(s), Rows({"..####..",
                              ".#....#.",
                              "#......#",
                              "#......#",
                              "#......#",
                              "#......#",
                              ".#....#.",
                              "..####.."}));
  const host::SurfaceHandle wide = Surface(10, 10);
  host::DrawPenEllipse(wide, 1, 1, 9, 9, 1, kInk);
  // Shifting the box by one shifts the circle by one, and nothing lands on the excluded right and
  // bottom edges or outside the left and top.
  EXPECT_EQ(Crop(wide, 1, 1, 8, 8), Picture(s)) << "moved by one, the same circle";
  for (int32_t i = 0; i < 10; ++i) {
    EXPECT_EQ(host::GetPixel(wide, 9, i), 0u) << "right edge, row " << i;
    EXPECT_EQ(host::GetPixel(wide, i, 9), 0u) << "bottom edge, column " << i;
    EXPECT_EQ(host::GetPixel(wide, 0, i), 0u) << "left of the box, row " << i;
    EXPECT_EQ(host::GetPixel(wide, i, 0), 0u) << "above the box, column " << i;
  }
  const host::SurfaceHandle flat = Surface(8, 8);
  // A box from y 1 to 6 covers rows 1 to 5.
  host::DrawPenEllipse(flat, 0, 1, 8, 6, 1, kInk);
  EXPECT_EQ(Picture(flat), Rows({"........",
                                 "..####..",
                                 "##....##",
                                 "#......#",
                                 "##....##",
                                 "..####..",
                                 "........",
                                 "........"}));
}

TEST_F(PenDrawingTest, ThinEllipsesAreClosedSymmetricAndTouchEveryEdgeOfTheBox) {
  const host::SurfaceHandle s = Surface(24, 24);
  // 256 box sizes from 1 x 1 to 16 x 16, each drawn at 3,4.
  for (int32_t w = 1; w <= 16; ++w) {
    for (int32_t h = 1; h <= 16; ++h) {
      Clear(s);
      host::DrawPenEllipse(s, 3, 4, 3 + w, 4 + h, 1, kInk);
      const std::vector<Point> points = Drawn(s);
      ASSERT_FALSE(points.empty()) << w << "x" << h;
      int32_t x1 = 99, y1 = 99, x2 = -1, y2 = -1;
      for (const Point& p : points) {
        x1 = std::min(x1, p.x), y1 = std::min(y1, p.y), x2 = std::max(x2, p.x), y2 = std::max(y2, p.y);
        // 3 + 3 + w - 1 - x mirrors x within columns 3 to 3 + w - 1. The next check mirrors y the
        // same way within rows 4 to 4 + h - 1.
        EXPECT_NE(host::GetPixel(s, 3 + 3 + w - 1 - p.x, p.y), 0u) << w << "x" << h << " left-right";
        EXPECT_NE(host::GetPixel(s, p.x, 4 + 4 + h - 1 - p.y), 0u) << w << "x" << h << " top-bottom";
        if (w == h) {
          // For a square box, swapping x and y about the box's corner must land on drawn pixels
          // too.
          EXPECT_NE(host::GetPixel(s, p.y - 4 + 3, p.x - 3 + 4), 0u) << w << " circle transposed";
        }
      }
      // The drawn pixels span the box exactly, from its left and top to one before its right and
      // bottom.
      EXPECT_EQ((std::vector<int32_t>{x1, y1, x2, y2}), (std::vector<int32_t>{3, 4, 3 + w - 1, 4 + h - 1}))
          << w << "x" << h;
      EXPECT_TRUE(Connected(s)) << w << "x" << h;
      // Below 3 pixels on a side there is no inside pixel to flood from.
      if (w >= 3 && h >= 3) {
        EXPECT_FALSE(EscapesToBorder(s, 3 + w / 2, 4 + h / 2)) << w << "x" << h << " has a gap";
      }
    }
  }
}

TEST_F(PenDrawingTest, WideCirclesAreRingsCentredOnTheOutline) {
  const host::SurfaceHandle s = Surface(40, 40);
  for (int32_t r : {4, 7, 10}) {
    for (int32_t width : {2, 3, 4, 5}) {
      Clear(s);
      host::DrawPenEllipse(s, 20 - r, 20 - r, 20 + r, 20 + r, width, kInk);
      // A box 20 - r to 20 + r covers pixels 20 - r to 19 + r, so the ring's centre is 19.5,19.5.
      // For r = 4 the outline runs through pixel centres 16 and 23, each 3.5 from it.
      const double radius = r - 0.5;  // between pixel centres, about (19.5, 19.5)
      for (const Point& p : Drawn(s)) {
        const double d = std::hypot(p.x - 19.5, p.y - 19.5);
        EXPECT_LE(d, radius + width / 2.0 + 1.0) << r << " w" << width << " at " << p.x << "," << p.y;
        EXPECT_GE(d, radius - width / 2.0 - 1.0) << r << " w" << width << " at " << p.x << "," << p.y;
        EXPECT_NE(host::GetPixel(s, 39 - p.x, p.y), 0u) << "mirror";
        EXPECT_NE(host::GetPixel(s, p.x, 39 - p.y), 0u) << "mirror";
        EXPECT_NE(host::GetPixel(s, p.y, p.x), 0u) << "transposed";
      }
      for (int32_t y = 0; y < 40; ++y) {
        for (int32_t x = 0; x < 40; ++x) {
          const double d = std::hypot(x - 19.5, y - 19.5);
          // Pixels well inside the pen's band around the circle must all be drawn.
          if (std::abs(d - radius) <= width / 2.0 - 1.0) {
            EXPECT_NE(host::GetPixel(s, x, y), 0u) << x << "," << y;
          }
        }
      }
      EXPECT_FALSE(EscapesToBorder(s, 19, 19)) << r << " w" << width << " has a gap";
      if (width % 2 == 1) {
        // An odd pen reaches (width - 1) / 2 beyond the box on every side.
        const int32_t grow = (width - 1) / 2;
        EXPECT_NE(host::GetPixel(s, 20 - r - grow, 19), 0u);
        EXPECT_EQ(host::GetPixel(s, 20 - r - grow - 1, 19), 0u);
        EXPECT_NE(host::GetPixel(s, 20 + r - 1 + grow, 20), 0u);
        EXPECT_EQ(host::GetPixel(s, 20 + r + grow, 20), 0u);
      }
    }
  }
}

TEST_F(PenDrawingTest, EllipseBoxesAreTakenEitherWayRoundAndEmptyBoxesDrawNothing) {
  const host::SurfaceHandle s = Surface(12, 12);
  const host::SurfaceHandle other = Surface(12, 12);
  host::DrawPenEllipse(s, 2, 1, 10, 9, 1, kInk);
  // The same box given from opposite corners must draw the same ellipse, for thin and wide pens
  // alike.
  host::DrawPenEllipse(other, 10, 9, 2, 1, 1, kInk);
  EXPECT_EQ(Picture(other), Picture(s));
  Clear(other);
  host::DrawPenEllipse(other, 2, 9, 10, 1, 3, kInk);
  Clear(s);
  host::DrawPenEllipse(s, 2, 1, 10, 9, 3, kInk);
  EXPECT_EQ(Picture(other), Picture(s));
  Clear(s);
  // A box with no width draws nothing, and neither does a box with no height, even with a wide
  // pen.
  host::DrawPenEllipse(s, 4, 4, 4, 9, 1, kInk);
  host::DrawPenEllipse(s, 2, 6, 9, 6, 5, kInk);
  EXPECT_TRUE(Drawn(s).empty());
}

TEST_F(PenDrawingTest, StrokesMarkWhatTheyChanged) {
  const host::SurfaceHandle s = Surface(20, 20);
  const auto corners = [](const host::PixelArea& a) { return std::vector<int32_t>{a.x1, a.y1, a.x2, a.y2}; };
  // Takes and discards whatever area earlier drawing left marked.
  host::TakeChangedArea(s);
  host::DrawPenLine(s, 2, 15, 9, 3, 1, kInk);
  // The area runs from x1,y1 up to but not including x2,y2. The line leaves out its end 9,3, so it
  // covers x 2 to 8 and y 4 to 15, which gives 2,4,9,16.
  EXPECT_EQ(corners(host::TakeChangedArea(s)), (std::vector<int32_t>{2, 4, 9, 16}));
  host::DrawPenEllipse(s, 10, 11, 30, 14, 3, kInk);
  // The box x 10 to 29, y 11 to 13, grown by 1 for width 3, becomes x 9 to 30 and y 10 to 14.
  // Clipped to the 20-pixel surface that is 9,10,20,15.
  EXPECT_EQ(corners(host::TakeChangedArea(s)), (std::vector<int32_t>{9, 10, 20, 15}));
  host::DrawPenLine(s, -10, -10, -3, 40, 3, kInk);
  // Width 3 reaches only to x = -2, so no pixel changes and the area is empty.
  EXPECT_TRUE(host::TakeChangedArea(s).Empty()) << "drawn wholly outside";
}

}  // namespace
