/*
 * Tests the host surface layer against the headless backend: size limits, stale and missing
 * handles, clipped pixel writes and reads, half-open rectangle fills, block copies clipped on both
 * sides (also within one surface), changed-area tracking and device-context attributes. Each
 * SurfaceTest resets the backend and creates a fresh 8×8 surface, then compares drawing results
 * either with '.'/'#' pictures or with a reference copy worked out pixel by pixel from a snapshot.
 * ChangedAreasTest drives the area list on its own, with no surface. Pixel values are read back
 * row-major, width × height.
 */
#include "host/surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/headless/script.h"
#include "tests/support/surface_rows.h"

namespace {

// Any non-zero value shows as '#' in a picture and stands apart from the zero that a new surface
// starts with.
constexpr host::Pixel kInk = 0x00123456;

// The surface as rows of '.' (black) and '#' (anything else), rows joined by '\n'.
std::string Picture(host::SurfaceHandle s) { return test_support::SurfaceRows(s); }

using test_support::Rows;

// The picture of an untouched 8×8 surface: eight rows of eight '.'.
std::string Blank() {
  return Rows({"........", "........", "........", "........", "........", "........", "........", "........"});
}

class SurfaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Resetting first means each test starts from a freshly reset headless backend at 1024 by 768.
    headless::Reset(1024, 768);
    surface_ = host::CreateSurface(8, 8);
    // Every test body uses this surface, so a failed creation stops the test here rather than
    // letting it draw on kNoSurface.
    ASSERT_NE(surface_, host::kNoSurface);
  }
  void TearDown() override { host::DeleteSurface(surface_); }

  // Drops the changed area that creating or drawing left behind.
  void ForgetChanges() { host::TakeChangedArea(surface_); }

  // The fixture's 8×8 surface; it stays kNoSurface until SetUp's creation succeeds.
  host::SurfaceHandle surface_ = host::kNoSurface;
};

TEST_F(SurfaceTest, NewSurfaceIsBlackAndSized) {
  EXPECT_TRUE(host::SurfaceExists(surface_));
  EXPECT_EQ(host::SurfaceWidth(surface_), 8);
  EXPECT_EQ(host::SurfaceHeight(surface_), 8);
  ASSERT_NE(host::SurfacePixels(surface_), nullptr);
  // 64 = 8 × 8 pixels, and every one of them must be zero.
  for (int32_t i = 0; i < 64; ++i) EXPECT_EQ(host::SurfacePixels(surface_)[i], 0u);
}

TEST_F(SurfaceTest, RefusesUnreasonableSizes) {
  // Zero, negative and over-large sides are refused one side at a time; the 1 × 16384 surface
  // created below shows that 16384 is accepted and 16385 is not.
  const int32_t sizes[][2] = {{0, 5}, {5, 0}, {-1, 5}, {5, -1}, {16385, 1}, {1, 16385}, {INT32_MIN, INT32_MIN}};
  for (const auto& size : sizes) {
    EXPECT_EQ(host::CreateSurface(size[0], size[1]), host::kNoSurface) << size[0] << "x" << size[1];
  }
  const host::SurfaceHandle tall = host::CreateSurface(1, 16384);
  EXPECT_NE(tall, host::kNoSurface);
  host::DeleteSurface(tall);
}

TEST_F(SurfaceTest, MissingSurfacesAnswerSafely) {
  // The no-surface value, a negative handle, a number that was never handed out and both extremes
  // of int32.
  const host::SurfaceHandle missing[] = {host::kNoSurface, -1, 12345, INT32_MAX, INT32_MIN};
  for (host::SurfaceHandle s : missing) {
    EXPECT_FALSE(host::SurfaceExists(s));
    EXPECT_EQ(host::SurfaceWidth(s), 0);
    EXPECT_EQ(host::SurfacePixels(s), nullptr);
    EXPECT_EQ(host::GetPixel(s, 0, 0), host::kInvalidPixel);
    // Writes through a missing handle, and copies with it as either source or target, must do
    // nothing; the blank picture at the end shows that surface_ was left untouched.
    host::SetPixel(s, 0, 0, kInk);
    host::FillRectangle(s, 0, 0, 5, 5, kInk);
    host::CopyBlock(s, 0, 0, 5, 5, surface_, 0, 0);
    host::CopyBlock(surface_, 0, 0, 5, 5, s, 0, 0);
  }
  EXPECT_EQ(Picture(surface_), Blank());
}

TEST_F(SurfaceTest, TableFillsUpAndAHandleDiesWithItsSurface) {
  std::vector<host::SurfaceHandle> made;
  // One pass more than kMaxSurfaces guarantees a refusal. Because the fixture's surface already
  // takes a slot, fewer than kMaxSurfaces new surfaces fit.
  for (int32_t i = 0; i <= host::kMaxSurfaces; ++i) {
    const host::SurfaceHandle s = host::CreateSurface(2, 2);
    if (s == host::kNoSurface) break;
    made.push_back(s);
  }
  ASSERT_FALSE(made.empty());
  EXPECT_LT(made.size(), static_cast<size_t>(host::kMaxSurfaces)) << "the table never filled";
  EXPECT_EQ(host::CreateSurface(2, 2), host::kNoSurface);

  // A freed slot is taken again, but the old handle does not reach the new surface.
  const host::SurfaceHandle old = made.back();
  // The handle is removed from made so that the final cleanup loop does not delete it a second
  // time.
  made.pop_back();
  host::DeleteSurface(old);
  EXPECT_FALSE(host::SurfaceExists(old));
  const host::SurfaceHandle fresh = host::CreateSurface(3, 3);
  ASSERT_NE(fresh, host::kNoSurface);
  // Even if fresh reuses the slot that old gave up, its handle value must differ from old.
  EXPECT_NE(fresh, old);
  // A write and a second delete through the stale handle must not reach fresh: it still exists and
  // its pixel (1,1) stays 0.
  host::SetPixel(old, 1, 1, kInk);
  host::DeleteSurface(old);
  EXPECT_TRUE(host::SurfaceExists(fresh));
  EXPECT_EQ(host::GetPixel(fresh, 1, 1), 0u);

  host::DeleteSurface(fresh);
  for (host::SurfaceHandle s : made) host::DeleteSurface(s);
}

TEST_F(SurfaceTest, PixelsOutsideAreNeitherWrittenNorRead) {
  // The four corners and (3,4) lie inside; the rest lie one past an edge or at int32 extremes, so
  // only five pixels may be set.
  const int32_t points[][2] = {{0, 0}, {7, 0}, {0, 7}, {7, 7}, {3, 4}, {-1, 0}, {8, 0}, {0, -1},
                               {0, 8}, {8, 8}, {-1, -1}, {INT32_MIN, 0}, {0, INT32_MAX}};
  for (const auto& p : points) host::SetPixel(surface_, p[0], p[1], kInk);
  EXPECT_EQ(Picture(surface_), Rows({"#......#",
                                     "........",
                                     "........",
                                     "........",
                                     "...#....",
                                     "........",
                                     "........",
                                     "#......#"}));
  EXPECT_EQ(host::GetPixel(surface_, 3, 4), kInk);
  // Reads outside the surface give kInvalidPixel rather than a neighbouring pixel.
  EXPECT_EQ(host::GetPixel(surface_, 8, 0), host::kInvalidPixel);
  EXPECT_EQ(host::GetPixel(surface_, 0, -1), host::kInvalidPixel);
}

TEST_F(SurfaceTest, FillRectangleIsHalfOpenAndClipped) {
  struct Case {
    int32_t x1, y1, x2, y2;
    std::string picture;
  };
  // x2 and y2 are exclusive: {2,1,5,3} fills columns 2–4 of rows 1–2, and {-3,6,2,20} clips to
  // columns 0–1 of rows 6–7. A zero width, an inverted rectangle and one lying wholly past the
  // right edge each fill nothing.
  const Case cases[] = {
      {2, 1, 5, 3, Rows({"........", "..###...", "..###...", "........", "........", "........", "........",
                         "........"})},
      {-3, 6, 2, 20, Rows({"........", "........", "........", "........", "........", "........", "##......",
                           "##......"})},
      {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX,
       Rows({"########", "########", "########", "########", "########", "########", "########", "########"})},
      {5, 5, 5, 8, Blank()},
      {6, 6, 2, 2, Blank()},
      {8, 0, 12, 8, Blank()},
  };
  for (const Case& c : cases) {
    // Clearing to 0 first keeps one case's ink from showing in the next case's picture.
    host::FillRectangle(surface_, 0, 0, 8, 8, 0);
    host::FillRectangle(surface_, c.x1, c.y1, c.x2, c.y2, kInk);
    EXPECT_EQ(Picture(surface_), c.picture) << c.x1 << "," << c.y1 << "," << c.x2 << "," << c.y2;
  }
}

// Every pixel distinct, so that a copy shows exactly where each pixel came from.
void Number(host::SurfaceHandle s) {
  // Each pixel gets 1 + y*100 + x, for example (3,2) → 204. Starting at 1 keeps every value off
  // black, and with sides under 100 no two pixels share a value.
  for (int32_t y = 0; y < host::SurfaceHeight(s); ++y)
    for (int32_t x = 0; x < host::SurfaceWidth(s); ++x) host::SetPixel(s, x, y, static_cast<host::Pixel>(1 + y * 100 + x));
}

// What a copy must give, worked out pixel by pixel from a snapshot of the source.
std::vector<host::Pixel> ExpectedCopy(host::SurfaceHandle target, int32_t dx, int32_t dy, int32_t w, int32_t h,
                                      host::SurfaceHandle source, int32_t sx, int32_t sy) {
  const int32_t tw = host::SurfaceWidth(target), th = host::SurfaceHeight(target);
  const int32_t sw = host::SurfaceWidth(source), sh = host::SurfaceHeight(source);
  // The source is snapshotted before the copy, so when source and target are the same surface the
  // expected result reads the original pixels, as a copy through a temporary buffer would.
  std::vector<host::Pixel> before(host::SurfacePixels(source), host::SurfacePixels(source) + sw * sh);
  std::vector<host::Pixel> result(host::SurfacePixels(target), host::SurfacePixels(target) + tw * th);
  // Walks the target's pixels, not the block's, so huge blocks cost nothing here.
  for (int64_t ty = 0; ty < th; ++ty) {
    for (int64_t tx = 0; tx < tw; ++tx) {
      // (i, j) is the target pixel's offset inside the block. The target takes source (sx+i, sy+j)
      // only when that point lies inside both the block and the source. With dx=3, dy=4, target
      // (5,6) gives i=2, j=2 and takes source (2,2). int64 keeps tx - dx and sx + i from
      // overflowing in the INT32_MIN and INT32_MAX cases.
      const int64_t i = tx - dx, j = ty - dy;
      if (i < 0 || j < 0 || i >= w || j >= h) continue;
      const int64_t fx = sx + i, fy = sy + j;
      if (fx < 0 || fy < 0 || fx >= sw || fy >= sh) continue;
      result[ty * tw + tx] = before[fy * sw + fx];
    }
  }
  return result;
}

TEST_F(SurfaceTest, CopyBlockClipsBothSides) {
  const host::SurfaceHandle source = host::CreateSurface(6, 5);
  ASSERT_NE(source, host::kNoSurface);
  Number(source);
  struct Case {
    int32_t dx, dy, w, h, sx, sy;
  };
  // Exact fit, blocks running past the target's edges, a negative source origin, source areas
  // partly outside, zero and negative sizes, blocks wholly outside, and extremes where int32 sums
  // would overflow.
  const Case cases[] = {
      {0, 0, 6, 5, 0, 0},     {3, 4, 6, 5, 0, 0},    {-2, -3, 6, 5, 0, 0},  {1, 1, 10, 10, -2, -1},
      {0, 0, 3, 3, 4, 3},     {5, 5, 3, 3, 5, 4},    {0, 0, 0, 3, 0, 0},    {0, 0, -5, 3, 0, 0},
      {8, 0, 3, 3, 0, 0},     {0, 0, 3, 3, 6, 0},    {INT32_MIN, 0, 5, 5, 0, 0},
      {INT32_MAX - 2, 0, 5, 5, 0, 0},                {0, 0, INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN},
      {-1, -1, INT32_MAX, INT32_MAX, -1, -1},
  };
  for (const Case& c : cases) {
    // The value 7 marks untouched target pixels: no pixel of the numbered 6×5 source is 7, since
    // its first row holds 1 to 6.
    host::FillRectangle(surface_, 0, 0, 8, 8, 7);
    const std::vector<host::Pixel> expected = ExpectedCopy(surface_, c.dx, c.dy, c.w, c.h, source, c.sx, c.sy);
    host::CopyBlock(surface_, c.dx, c.dy, c.w, c.h, source, c.sx, c.sy);
    const std::vector<host::Pixel> got(host::SurfacePixels(surface_), host::SurfacePixels(surface_) + 64);
    EXPECT_EQ(got, expected) << c.dx << "," << c.dy << " " << c.w << "x" << c.h << " from " << c.sx << "," << c.sy;
  }
  host::DeleteSurface(source);
}

TEST_F(SurfaceTest, CopyWithinOneSurfaceHandlesOverlap) {
  // Overlapping moves in each direction and diagonally, plus a null move; a copy that runs in the
  // wrong order for its direction would read pixels it has already overwritten.
  const int32_t shifts[][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {3, 2}, {-2, 3}, {2, -3}, {-3, -3}, {0, 0}};
  for (const auto& shift : shifts) {
    Number(surface_);
    // The 6×6 block at (1,1) is moved by the shift. ExpectedCopy snapshots the pixels first, so
    // the expected result is the copy made from the untouched original.
    const std::vector<host::Pixel> expected = ExpectedCopy(surface_, 1 + shift[0], 1 + shift[1], 6, 6, surface_, 1, 1);
    host::CopyBlock(surface_, 1 + shift[0], 1 + shift[1], 6, 6, surface_, 1, 1);
    const std::vector<host::Pixel> got(host::SurfacePixels(surface_), host::SurfacePixels(surface_) + 64);
    EXPECT_EQ(got, expected) << "shift " << shift[0] << "," << shift[1];
  }
}

TEST_F(SurfaceTest, DrawingMarksTheUnionOfWhatChanged) {
  // Creating the surface leaves a changed area behind; it is dropped so the first take below is
  // empty.
  ForgetChanges();
  const auto corners = [](const host::PixelArea& a) { return std::vector<int32_t>{a.x1, a.y1, a.x2, a.y2}; };
  EXPECT_TRUE(host::TakeChangedArea(surface_).Empty());

  host::SetPixel(surface_, 5, 1, kInk);
  host::FillRectangle(surface_, 1, 3, 3, 6, kInk);
  // The pixel marks {5,1,6,2} and the fill marks {1,3,3,6}. TakeChangedArea returns their bounding
  // box {1,1,6,6}.
  EXPECT_EQ(corners(host::TakeChangedArea(surface_)), (std::vector<int32_t>{1, 1, 6, 6}));
  EXPECT_TRUE(host::TakeChangedArea(surface_).Empty()) << "taking the area forgets it";

  // Writes that land nowhere change nothing.
  host::SetPixel(surface_, 8, 2, kInk);
  host::FillRectangle(surface_, -5, -5, 0, 3, kInk);
  // A target x of 9 lies past the 8-pixel width, so the whole block is clipped away.
  host::CopyBlock(surface_, 9, 0, 2, 2, surface_, 0, 0);
  EXPECT_TRUE(host::TakeChangedArea(surface_).Empty());

  // The block's target columns -1..1 clip to 0..1 and its rows 6..10 clip to 6..7, giving
  // {0,6,2,8}.
  host::CopyBlock(surface_, -1, 6, 3, 5, surface_, 0, 0);
  EXPECT_EQ(corners(host::TakeChangedArea(surface_)), (std::vector<int32_t>{0, 6, 2, 8}));

  // MarkChanged clips to the surface: {-10,4,3,100} becomes {0,4,3,8}. Together with {6,2,7,3} and
  // the ignored empty area, the bounding box is {0,2,7,8}.
  host::MarkChanged(surface_, {-10, 4, 3, 100});
  host::MarkChanged(surface_, {6, 2, 7, 3});
  host::MarkChanged(surface_, {5, 5, 5, 6});  // empty
  EXPECT_EQ(corners(host::TakeChangedArea(surface_)), (std::vector<int32_t>{0, 2, 7, 8}));
}

// Sorting makes comparisons independent of the order in which the list holds its areas.
std::vector<std::vector<int32_t>> SortedCorners(const host::ChangedAreas& list) {
  std::vector<std::vector<int32_t>> out;
  for (int32_t i = 0; i < list.count; ++i) {
    const host::PixelArea& a = list.areas[i];
    out.push_back({a.x1, a.y1, a.x2, a.y2});
  }
  std::sort(out.begin(), out.end());
  return out;
}

TEST(ChangedAreasTest, AreasStaySeparateUntilTheyTouch) {
  struct Case {
    const char* name;
    std::vector<host::PixelArea> added;
    std::vector<std::vector<int32_t>> expected;
  };
  // Areas that share an edge or only a corner merge; a one-pixel gap keeps them apart. In "a union
  // that reaches a third", {0,2,2,3} touches {0,0,20,2} and makes {0,0,20,3}, which now touches
  // {18,3,22,6}, so all three become {0,0,22,6}. Empty areas are not kept.
  const Case cases[] = {
      {"apart", {{0, 0, 5, 5}, {10, 0, 15, 5}}, {{0, 0, 5, 5}, {10, 0, 15, 5}}},
      {"sharing an edge", {{0, 0, 5, 5}, {5, 0, 10, 5}}, {{0, 0, 10, 5}}},
      {"sharing a corner", {{0, 0, 5, 5}, {5, 5, 10, 10}}, {{0, 0, 10, 10}}},
      {"overlapping", {{0, 0, 5, 5}, {3, 3, 8, 8}}, {{0, 0, 8, 8}}},
      {"one gap apart", {{0, 0, 5, 5}, {6, 0, 10, 5}}, {{0, 0, 5, 5}, {6, 0, 10, 5}}},
      {"inside one listed", {{0, 0, 10, 10}, {2, 2, 4, 4}}, {{0, 0, 10, 10}}},
      {"a bridge joins two", {{0, 0, 5, 5}, {20, 0, 25, 5}, {4, 1, 21, 2}}, {{0, 0, 25, 5}}},
      {"a union that reaches a third", {{0, 0, 20, 2}, {18, 3, 22, 6}, {0, 2, 2, 3}}, {{0, 0, 22, 6}}},
      {"empty areas", {{5, 5, 5, 9}, {3, 3, 1, 4}}, {}},
  };
  for (const Case& c : cases) {
    // Each case uses its own empty list.
    host::ChangedAreas list;
    for (const host::PixelArea& a : c.added) host::AddChangedArea(list, a);
    EXPECT_EQ(SortedCorners(list), c.expected) << c.name;
  }
}

// Scattered areas far past the list's capacity: the list never loses a pixel
// and its areas never touch.
TEST(ChangedAreasTest, FullListMergesWhereItGrowsLeast) {
  host::ChangedAreas list;
  std::vector<host::PixelArea> added;
  // A fixed seed makes the 400 scattered areas the same on every run.
  uint32_t seed = 7;
  for (int32_t n = 0; n < 400; ++n) {
    seed = seed * 1103515245u + 12345u;
    // x and y come from different bit ranges of the same state, and the side is between 1 and 7.
    const int32_t x = static_cast<int32_t>((seed >> 8) % 1000);
    const int32_t y = static_cast<int32_t>((seed >> 20) % 700);
    const int32_t size = 1 + static_cast<int32_t>(seed % 7);
    added.push_back({x, y, x + size, y + size});
    host::AddChangedArea(list, added.back());
    ASSERT_LE(list.count, host::kMaxChangedAreas);
    // After every addition, each area added so far must lie wholly inside one listed area.
    for (const host::PixelArea& a : added) {
      bool covered = false;
      for (int32_t i = 0; i < list.count; ++i) {
        const host::PixelArea& l = list.areas[i];
        covered = covered || (a.x1 >= l.x1 && a.y1 >= l.y1 && a.x2 <= l.x2 && a.y2 <= l.y2);
      }
      ASSERT_TRUE(covered) << "area " << a.x1 << "," << a.y1 << " lost after " << n + 1;
    }
    for (int32_t i = 0; i < list.count; ++i) {
      for (int32_t j = i + 1; j < list.count; ++j) {
        const host::PixelArea& a = list.areas[i];
        const host::PixelArea& b = list.areas[j];
        // Using <= counts a shared edge or corner as touching, the same rule by which areas merge.
        ASSERT_FALSE(a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 <= b.y2 && b.y1 <= a.y2) << "touching areas after " << n + 1;
      }
    }
  }
  // Sixteen 1 x 1 areas on a coarse grid fill the list exactly; a seventeenth
  // far from all joins the nearest one instead of growing the list.
  host::ChangedAreas grid;
  // The 1×1 areas sit at x = 0, 10, …, 150, so gaps of 9 keep them all apart and every slot is
  // filled.
  for (int32_t i = 0; i < host::kMaxChangedAreas; ++i) host::AddChangedArea(grid, {i * 10, 0, i * 10 + 1, 1});
  // The nearest listed area is {150,0,151,1}; merging gives {150,0,153,4}, which sorts last.
  host::AddChangedArea(grid, {152, 3, 153, 4});
  const auto corners = SortedCorners(grid);
  ASSERT_EQ(corners.size(), static_cast<size_t>(host::kMaxChangedAreas));
  EXPECT_EQ(corners.back(), (std::vector<int32_t>{150, 0, 153, 4}));
}

TEST_F(SurfaceTest, DrawingKeepsSeparateChangedAreas) {
  ForgetChanges();
  host::SetPixel(surface_, 0, 0, kInk);
  host::FillRectangle(surface_, 4, 4, 6, 6, kInk);
  // The pixel's area {6,6,7,7} touches the rectangle {4,4,6,6} at a corner, so they merge into
  // {4,4,7,7}; {0,0,1,1} stays separate.
  host::SetPixel(surface_, 6, 6, kInk);  // touches the rectangle's corner
  EXPECT_EQ(SortedCorners(host::TakeChangedAreas(surface_)),
            (std::vector<std::vector<int32_t>>{{0, 0, 1, 1}, {4, 4, 7, 7}}));
  // TakeChangedAreas hands over the list and clears it.
  EXPECT_TRUE(host::TakeChangedAreas(surface_).Empty());
}

TEST_F(SurfaceTest, KeepsDeviceContextAttributes) {
  // A fresh context: white background, opaque, black text.
  EXPECT_EQ(host::SurfaceBackground(surface_), 0x00FFFFFFu);
  EXPECT_EQ(host::SurfaceBackgroundMode(surface_), host::kOpaqueMode);
  EXPECT_EQ(host::SurfaceTextColour(surface_), 0u);

  host::SetSurfaceBackground(surface_, 0x00800000);
  host::SetSurfaceBackgroundMode(surface_, host::kTransparentMode);
  host::SetSurfaceTextColour(surface_, 0x0000FF00);
  // After this call the mode is still kTransparentMode, as the check below confirms.
  host::SetSurfaceBackgroundMode(surface_, 7);  // not a mode: ignored
  EXPECT_EQ(host::SurfaceBackground(surface_), 0x00800000u);
  EXPECT_EQ(host::SurfaceBackgroundMode(surface_), host::kTransparentMode);
  EXPECT_EQ(host::SurfaceTextColour(surface_), 0x0000FF00u);

  // A missing surface answers kInvalidPixel for its background and 0 for its mode.
  EXPECT_EQ(host::SurfaceBackground(host::kNoSurface), host::kInvalidPixel);
  EXPECT_EQ(host::SurfaceBackgroundMode(host::kNoSurface), 0);
}

}  // namespace
