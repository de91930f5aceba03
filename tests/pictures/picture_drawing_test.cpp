/*
 * Tests drawing stored pictures onto the 800 by 600 headless window: direct, buffered and
 * back-buffer drawing, centring, in-place drawing, tiling, filling, trail erasing, moving, the
 * transparent key and the back buffer's lifetime. Pictures enter the store through the LoadLikeAps
 * and LoadLikeBmp helpers at a chosen load position. The window is then painted kGround, one
 * drawing call runs, and pixels are read back from the headless window. SetUp and TearDown both
 * end any back buffer, so a buffer left open by one test can't redirect the next test's drawing.
 */
#include "toolkit/pictures/picture_drawing.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "host/headless/script.h"
#include "host/surface.h"
#include "tests/support/picture_cells.h"
#include "tests/support/test_window.h"
#include "toolkit/pictures/picture_store.h"
#include "toolkit/platform/drawing.h"
#include "toolkit/platform/main_window.h"

namespace rp = revarovid::platform;
namespace pic = revarovid::pictures;

namespace {

constexpr host::Pixel kGround = 0x00404040;  // what the window shows before drawing
constexpr pic::Colour kRed = 0x000000FF;
constexpr pic::Colour kGreen = 0x0000FF00;
constexpr pic::Colour kBlue = 0x00FF0000;

using test_support::LoadLikeAps;
using test_support::LoadLikeBmp;

class PictureDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test_support::OpenFreshWindow({.name = "DrawTest", .width = 800, .height = 600}));
    // Asserted because expectations below hard-code this size: centring halves 800 and 600, and
    // tiling and clipping checks use 799 and 599.
    ASSERT_EQ(rp::WindowWidth(), 800);
    ASSERT_EQ(rp::WindowHeight(), 600);
    test_support::ResetPictureCells(0);
    pic::EndBackBuffer();
    pic::ResetPictureDrawing();
    FillWindow(kGround);
  }
  void TearDown() override { pic::EndBackBuffer(); }

  static void FillWindow(host::Pixel colour) {
    host::FillRectangle(rp::MainWindowSurface(), 0, 0, 800, 600, colour);
  }
  static host::Pixel At(int32_t x, int32_t y) { return headless::WindowPixel(x, y); }

  // Gives every cell its own colour, e.g. Distinct(2, 1) = 0x00100201; the 0x10 in the third byte
  // keeps every value away from 0 and from kGround's 0x40 while i and j stay below 256.
  static pic::Colour Distinct(int32_t i, int32_t j) { return static_cast<pic::Colour>(0x00100000 + i * 256 + j); }

  // Every pixel of [x1, x2] x [y1, y2] against an expectation, with margins
  // of background checked around it.
  static void ExpectArea(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t margin,
                         const std::function<host::Pixel(int32_t, int32_t)>& inside, host::Pixel outside,
                         const std::string& what) {
    // An ASSERT inside this void helper returns from it at the first mismatch, so a bad area
    // reports one pixel instead of hundreds.
    for (int32_t x = x1 - margin; x <= x2 + margin; ++x) {
      for (int32_t y = y1 - margin; y <= y2 + margin; ++y) {
        const bool in = x >= x1 && x <= x2 && y >= y1 && y <= y2;
        ASSERT_EQ(At(x, y), in ? inside(x, y) : outside) << what << " at " << x << "," << y;
      }
    }
  }
};

enum class Path { kDirect, kBuffered, kBackBuffer };

void DrawBy(Path path, const std::string& name, int32_t x, int32_t y) {
  switch (path) {
    case Path::kDirect: pic::DrawPicture(name, x, y); break;
    case Path::kBuffered: pic::DrawPictureBuffered(name, x, y); break;
    // Opens, draws and closes at once, so the pixels have reached the window by the time the
    // caller checks.
    case Path::kBackBuffer:
      pic::BeginBackBuffer();
      pic::DrawPictureToBackBuffer(name, x, y);
      pic::EndBackBuffer();
      break;
  }
}

const char* PathName(Path path) {
  switch (path) {
    case Path::kDirect: return "direct";
    case Path::kBuffered: return "buffered";
    case Path::kBackBuffer: return "back buffer";
  }
  // Reached only for a value outside the enum.
  return "";
}

constexpr Path kPaths[] = {Path::kDirect, Path::kBuffered, Path::kBackBuffer};

TEST_F(PictureDrawingTest, ApsPictureLandsOneRightAndOneDownInEveryPath) {
  pic::SetLoadPosition(0, 0);
  // Pixel (11, 21) should show Distinct(1, 1) after drawing at (10, 20): cell (i, j) lands at (10
  // + i, 20 + j).
  LoadLikeAps("tiny", 3, 2, Distinct);
  for (Path path : kPaths) {
    FillWindow(kGround);
    DrawBy(path, "tiny", 10, 20);
    ExpectArea(11, 21, 13, 22, 3, [](int32_t x, int32_t y) { return Distinct(x - 10, y - 20); }, kGround,
               PathName(path));
  }
}

TEST_F(PictureDrawingTest, BmpPictureIsDrawnWithoutItsFirstColumnAndRow) {
  pic::SetLoadPosition(30, 40);
  // The load position (30, 40) does not affect where the picture lands, only the x and y given to
  // the draw.
  LoadLikeBmp("photo", 4, 3, Distinct);
  for (Path path : kPaths) {
    FillWindow(kGround);
    DrawBy(path, "photo", 10, 20);
    // Cells 2..4 by 2..3 of the picture at pixels 11..13 by 21..22.
    ExpectArea(11, 21, 13, 22, 3, [](int32_t x, int32_t y) { return Distinct(x - 9, y - 19); }, kGround,
               PathName(path));
  }
}

TEST_F(PictureDrawingTest, TransparentCellsLeaveTheWindowInEveryPathButBufferedTiling) {
  pic::SetLoadPosition(0, 0);
  // Black where i + j is even.
  auto checker = [](int32_t i, int32_t j) { return (i + j) % 2 == 0 ? pic::Colour{0} : kRed; };
  LoadLikeAps("checker", 4, 4, checker);
  // With key 0, the checker's black cells are skipped and kGround stays visible there.
  pic::SetTransparentColour(0);
  auto shown = [&](int32_t i, int32_t j) { return checker(i, j) == 0 ? kGround : kRed; };
  for (Path path : kPaths) {
    FillWindow(kGround);
    DrawBy(path, "checker", 100, 100);
    ExpectArea(101, 101, 104, 104, 2, [&](int32_t x, int32_t y) { return shown(x - 100, y - 100); }, kGround,
               PathName(path));
  }

  FillWindow(kGround);
  pic::DrawPictureCentred("checker");
  // CENTERX = 400 - 1 - 0, CENTERY = 300 - 1 - 0: cell (i, j) at (399 + i, 299 + j).
  ExpectArea(400, 300, 403, 303, 2, [&](int32_t x, int32_t y) { return shown(x - 399, y - 299); }, kGround,
             "centred");
  FillWindow(kGround);
  pic::DrawPictureCentredBuffered("checker");
  ExpectArea(400, 300, 403, 303, 2, [&](int32_t x, int32_t y) { return shown(x - 399, y - 299); }, kGround,
             "centred buffered");

  // Tiling step 3 by 3 from (1, 1): cell (i, j) of the copy at (tx, ty)
  // lands at (tx + i, ty + j).
  FillWindow(kGround);
  pic::TilePicture("checker");
  EXPECT_EQ(At(2, 2), kGround);
  EXPECT_EQ(At(3, 2), kRed);
  EXPECT_EQ(At(1, 1), kGround);
  FillWindow(kGround);
  pic::TilePictureBuffered("checker");
  // Buffered tiling writes the transparent cell's black instead of skipping it.
  EXPECT_EQ(At(2, 2), 0u);
  EXPECT_EQ(At(3, 2), kRed);
  EXPECT_EQ(At(1, 1), kGround);
}

TEST_F(PictureDrawingTest, ClearingTransparencyKeepsTheKeyColour) {
  pic::SetTransparentColour(kBlue);
  // Clearing turns transparency off but keeps the stored key, so blue is drawn at (5, 5) and still
  // reported afterwards.
  pic::ClearTransparentColour();
  EXPECT_EQ(pic::GetTransparentColour(), kBlue);
  pic::PutPicturePixel(5, 5, kBlue);
  EXPECT_EQ(At(5, 5), kBlue);
  // Setting a key turns transparency back on with that key only; blue is now drawn again.
  pic::SetTransparentColour(kGreen);
  pic::PutPicturePixel(6, 6, kGreen);
  pic::PutPicturePixel(7, 7, kBlue);
  EXPECT_EQ(At(6, 6), kGround);
  EXPECT_EQ(At(7, 7), kBlue);
}

TEST_F(PictureDrawingTest, BufferedDrawingCopiesOnlyThePicturesStrip) {
  pic::SetLoadPosition(0, 0);
  LoadLikeAps("strip", 10, 6, Distinct);
  // Discards the area accumulated by SetUp's fill, so the next take reports only this draw.
  host::TakeChangedArea(rp::MainWindowSurface());
  pic::DrawPictureBuffered("strip", 500, 200);
  const host::PixelArea area = host::TakeChangedArea(rp::MainWindowSurface());
  // The end corner lies one past the last drawn pixel (510, 206): 500 + 10 + 1 and 200 + 6 + 1.
  EXPECT_EQ(area.x1, 501);
  EXPECT_EQ(area.y1, 201);
  EXPECT_EQ(area.x2, 511);
  EXPECT_EQ(area.y2, 207);
  ExpectArea(501, 201, 510, 206, 2, [](int32_t x, int32_t y) { return Distinct(x - 500, y - 200); }, kGround,
             "strip");
}

TEST_F(PictureDrawingTest, BufferedDrawingPartlyOffTheWindow) {
  pic::SetLoadPosition(0, 0);
  LoadLikeAps("edge", 10, 10, Distinct);
  // Cells with i of 5 or more fall at x 800 and beyond and rows up to 4 above the top, so only
  // columns 796 to 799 by rows 0 to 5 are written.
  pic::DrawPictureBuffered("edge", 795, -5);
  // Cell (i, j) at (795 + i, j - 5).
  EXPECT_EQ(At(796, 0), Distinct(1, 5));
  EXPECT_EQ(At(799, 4), Distinct(4, 9));
  EXPECT_EQ(At(799, 5), Distinct(4, 10));
  // (795, 0) would need cell column 0 and (799, 6) row 11, neither of which exists.
  EXPECT_EQ(At(795, 0), kGround);
  EXPECT_EQ(At(799, 6), kGround);
  pic::DrawPictureBuffered("edge", -20, -20);  // wholly off
  EXPECT_EQ(At(0, 0), kGround);
}

TEST_F(PictureDrawingTest, CentredDrawingUsesTheCentringOffsets) {
  pic::SetLoadPosition(100, 0);
  // CENTERX follows the checker's pattern, 400 - 19 - 100 = 281; the load X is subtracted so cells
  // starting at 101 land near the middle.
  LoadLikeAps("start0", 40, 20, Distinct);
  // CENTERX 281, CENTERY 300 - 9 - 0 = 291: cell (100 + i, j) at (381 + i, 291 + j).
  pic::DrawPictureCentred("start0");
  ExpectArea(382, 292, 421, 311, 1, [](int32_t x, int32_t y) { return Distinct(x - 381, y - 291); }, kGround,
             "centred");
  FillWindow(kGround);
  pic::DrawPictureCentredBuffered("START0");
  ExpectArea(382, 292, 421, 311, 1, [](int32_t x, int32_t y) { return Distinct(x - 381, y - 291); }, kGround,
             "centred buffered");
}

TEST_F(PictureDrawingTest, InPlaceDrawingStartsOneColumnAndRowEarlier) {
  // Blue in store column 100 beforehand, where the loader writes nothing, shows which cells the
  // in-place draw copies.
  pic::FillPictureCells(100, 1, 100, 30, kBlue);
  pic::SetLoadPosition(100, 0);
  LoadLikeAps("start0", 40, 20, Distinct);
  pic::DrawPictureInPlace("start0");
  // Cells 100..139 by 0..19; row 0 is outside the store and stays undrawn.
  EXPECT_EQ(At(100, 1), kBlue);
  EXPECT_EQ(At(101, 1), Distinct(1, 1));
  EXPECT_EQ(At(139, 19), Distinct(39, 19));
  EXPECT_EQ(At(140, 19), kGround);
  EXPECT_EQ(At(139, 20), kGround);
  EXPECT_EQ(At(101, 0), kGround);
}

TEST_F(PictureDrawingTest, AnUnknownNameDrawsThePreviousPicture) {
  pic::SetLoadPosition(0, 0);
  LoadLikeAps("known", 2, 2, Distinct);
  // With "known" selected, DrawPicture given a name that is not registered draws the selected
  // picture instead.
  pic::SelectPicture("known");
  pic::DrawPicture("unknown", 50, 50);
  EXPECT_EQ(At(51, 51), Distinct(1, 1));
  EXPECT_EQ(At(52, 52), Distinct(2, 2));
}

TEST_F(PictureDrawingTest, TilingStepsByX2MinusX) {
  pic::SetLoadPosition(0, 0);
  // 41 by 21: X2 - X = 40, Y2 - Y = 20. First column red, first row blue.
  LoadLikeAps("tile", 41, 21, [](int32_t i, int32_t j) { return i == 1 ? kRed : (j == 1 ? kBlue : kGreen); });
  for (bool buffered : {false, true}) {
    FillWindow(kGround);
    if (buffered) {
      pic::TilePictureBuffered("tile");
    } else {
      pic::TilePicture("tile");
    }
    const std::string what = buffered ? "buffered" : "direct";
    // Copies at tx = 1, 41, ..., 761: their first columns at 2, 42, ..., 762.
    for (int32_t x = 0; x < 800; ++x) {
      // Pixels left of 2 precede the first copy; after that every 40th pixel is red, e.g. 42 red
      // and 43 green.
      const host::Pixel expected = x < 2 ? kGround : ((x - 2) % 40 == 0 ? kRed : kGreen);
      ASSERT_EQ(At(x, 300), expected) << what << " x " << x;
    }
    // Rows at ty = 1, 21, ..., 581: first rows at 2, 22, ..., 582.
    for (int32_t y = 0; y < 600; ++y) {
      const host::Pixel expected = y < 2 ? kGround : ((y - 2) % 20 == 0 ? kBlue : kGreen);
      ASSERT_EQ(At(300, y), expected) << what << " y " << y;
    }
  }
}

TEST_F(PictureDrawingTest, TilingAPictureOneCellWideOrHighEnds) {
  pic::SetLoadPosition(0, 0);
  // A one-cell-wide picture must still end the tiling loop; the two pictures load at different
  // positions so their cells don't overlap.
  LoadLikeAps("column", 1, 5, [](int32_t, int32_t) { return kRed; });
  pic::SetLoadPosition(10, 0);
  LoadLikeAps("row", 5, 1, [](int32_t, int32_t) { return kBlue; });
  pic::TilePicture("column");
  // Copies reach the window's far corner, and column 1 stays untouched before the first copy.
  EXPECT_EQ(At(2, 2), kRed);
  EXPECT_EQ(At(799, 599), kRed);
  EXPECT_EQ(At(1, 300), kGround);
  pic::TilePictureBuffered("row");
  EXPECT_EQ(At(2, 2), kBlue);
  EXPECT_EQ(At(799, 599), kBlue);
  EXPECT_EQ(At(300, 1), kGround);
}

TEST_F(PictureDrawingTest, TilingWithoutCellsOrAnUnknownNameDrawsNothing) {
  pic::SetLoadPosition(0, 0);
  LoadLikeAps("real", 3, 3, [](int32_t, int32_t) { return kRed; });
  // A rectangle whose X2 and Y2 lie before X and Y holds no cells to draw.
  pic::RegisterPicture("backwards", 10, 10, 5, 5);
  // "real" is selected, so a fallback like DrawPicture's would put red at (2, 2); the row check
  // shows tiling an unknown name draws nothing.
  pic::SelectPicture("real");
  pic::TilePicture("nobody");
  pic::TilePictureBuffered("nobody");
  pic::TilePicture("backwards");
  pic::TilePictureBuffered("backwards");
  for (int32_t x = 0; x < 20; ++x) EXPECT_EQ(At(x, 2), kGround) << x;
}

TEST_F(PictureDrawingTest, FillPictureAreaStrokesEachColumn) {
  pic::SetLoadPosition(0, 0);
  LoadLikeAps("btn", 4, 3, Distinct);
  // Ignores the cells' colours and strokes kBlue over the picture's footprint at (10, 20).
  pic::FillPictureArea("btn", 10, 20, kBlue);
  // Columns 11..14, strokes from row 20 towards row 22 without their end.
  ExpectArea(11, 20, 14, 21, 3, [](int32_t, int32_t) { return kBlue; }, kGround, "fill");
}

TEST_F(PictureDrawingTest, ErasePictureTrailStrokes) {
  pic::SetLoadPosition(0, 0);
  LoadLikeAps("p", 4, 3, Distinct);  // X2 - X = 3, Y2 - Y = 2
  const struct {
    int32_t dx, dy;
    int32_t x1, y1, x2, y2;  // the black area; x1 > x2 for none
  } cases[] = {
      {-2, 0, 11, 20, 13, 21},
      {3, 0, 10, 20, 13, 21},
      {0, 2, 10, 20, 13, 22},
      {0, -2, 10, 22, 13, 22},
      {0, 0, 1, 1, 0, 0},
      {INT32_MIN + 1, 0, 0, 20, 13, 21},
  };
  for (const auto& c : cases) {
    FillWindow(kGround);
    pic::ErasePictureTrail("p", 10, 20, c.dx, c.dy);
    const std::string what = std::to_string(c.dx) + "," + std::to_string(c.dy);
    for (int32_t x = 0; x < 30; ++x) {
      for (int32_t y = 10; y < 35; ++y) {
        const bool black = x >= c.x1 && x <= c.x2 && y >= c.y1 && y <= c.y2;
        ASSERT_EQ(At(x, y), black ? 0u : kGround) << what << " at " << x << "," << y;
      }
    }
  }
}

TEST_F(PictureDrawingTest, MovePictureErasesThenDrawsSkippingCellsTheStoreAlreadyHolds) {
  pic::SetLoadPosition(0, 0);
  LoadLikeAps("p", 4, 3, Distinct);
  // The store cell at the target of cell (1, 1) already holds its colour.
  pic::SetPictureCell(13, 21, Distinct(1, 1));
  pic::MovePicture("p", 10, 20, 12, 20);
  EXPECT_EQ(At(10, 20), 0u);  // trail
  EXPECT_EQ(At(12, 21), 0u);
  // The skip compares the picture's colour with the store cell at the destination's coordinates,
  // (13, 21), so that pixel keeps kGround.
  EXPECT_EQ(At(13, 21), kGround);  // skipped
  EXPECT_EQ(At(14, 21), Distinct(2, 1));
  EXPECT_EQ(At(16, 23), Distinct(4, 3));
  EXPECT_EQ(At(17, 23), kGround);
}

TEST_F(PictureDrawingTest, BackBufferHoldsDrawingsUntilItEnds) {
  pic::SetLoadPosition(0, 0);
  LoadLikeAps("p", 2, 2, [](int32_t, int32_t) { return kRed; });
  pic::EndBackBuffer();  // without a back buffer: nothing
  EXPECT_EQ(pic::GetBackBufferDC(), host::kNoSurface);

  pic::BeginBackBuffer();
  // The buffer starts as a copy of the window, so its corners read kGround.
  const host::SurfaceHandle buffer = pic::GetBackBufferDC();
  ASSERT_NE(buffer, host::kNoSurface);
  EXPECT_EQ(host::GetPixel(buffer, 0, 0), kGround);
  EXPECT_EQ(host::GetPixel(buffer, 799, 599), kGround);
  pic::DrawPictureToBackBuffer("p", 10, 10);
  pic::DrawPictureBuffered("p", 20, 20);  // goes to the open back buffer
  // Written straight into the buffer handle, not through a picture call.
  host::SetPixel(buffer, 30, 30, kBlue);
  EXPECT_EQ(At(11, 11), kGround);
  EXPECT_EQ(At(21, 21), kGround);
  // Ending copies the whole buffer, the pixel at (30, 30) included, to the window and frees the
  // surface.
  pic::EndBackBuffer();
  EXPECT_EQ(pic::GetBackBufferDC(), host::kNoSurface);
  EXPECT_FALSE(host::SurfaceExists(buffer));
  EXPECT_EQ(At(11, 11), kRed);
  EXPECT_EQ(At(12, 12), kRed);
  EXPECT_EQ(At(21, 21), kRed);
  EXPECT_EQ(At(30, 30), kBlue);
  EXPECT_EQ(At(13, 13), kGround);
  pic::DrawPictureToBackBuffer("p", 40, 40);  // no back buffer: nothing
  EXPECT_EQ(At(41, 41), kGround);
}

TEST_F(PictureDrawingTest, BeginningTwiceLeavesOneBackBuffer) {
  pic::BeginBackBuffer();
  const host::SurfaceHandle first = pic::GetBackBufferDC();
  pic::BeginBackBuffer();
  // Passes when the first handle is gone or is the current one; fails only if two buffers exist
  // together.
  EXPECT_FALSE(host::SurfaceExists(first) && first != pic::GetBackBufferDC());
  pic::EndBackBuffer();
  EXPECT_EQ(pic::GetBackBufferDC(), host::kNoSurface);
}

TEST_F(PictureDrawingTest, HugeRectanglesCostNoMoreThanTheGrid) {
  // Fills more cells than the window has pixels, so the check at (799, 599) reads a cell that was
  // set.
  pic::FillPictureCells(1, 1, 2048, 1224, kGreen);
  // X2 - X here is 2^32 - 2, beyond int32, so each call below must clip to the store or window
  // before looping; the test passes by finishing.
  pic::RegisterPicture("huge", INT32_MIN + 1, INT32_MIN + 1, INT32_MAX, INT32_MAX);
  for (Path path : kPaths) DrawBy(path, "huge", 0, 0);
  pic::DrawPictureInPlace("huge");
  pic::FillPictureArea("huge", 0, 0, kBlue);
  pic::ErasePictureTrail("huge", 0, 0, 5, 5);
  pic::MovePicture("huge", 0, 0, INT32_MAX, INT32_MAX);
  pic::TilePicture("huge");
  pic::TilePictureBuffered("huge");
  // In place, cell (x, y) at its own coordinates: every window pixel is green.
  pic::DrawPictureInPlace("huge");
  EXPECT_EQ(At(1, 1), kGreen);
  EXPECT_EQ(At(799, 599), kGreen);
}

}  // namespace
