/*
 * Tests the JPEG loader. ReadJpegSize takes the width and height from a file's first baseline
 * frame header and keeps them until a later file declares others. LoadJpegPicture scans that size,
 * decodes the file and copies it into the picture store at the load position, bounded by both the
 * size in force and the decoded bitmap. The drawing and tiling calls put decoded pictures on an
 * 800 x 600 headless window. Files come from fixtures or from the host's encoder, and ScanSize
 * first fixes the size in force through a minimal header, so each test knows what is remembered;
 * colours are compared within a small tolerance.
 */
#include "toolkit/pictures/jpeg_loader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "host/headless/script.h"
#include "host/jpeg_encoder.h"
#include "tests/support/picture_cells.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_window.h"
#include "toolkit/pictures/picture_store.h"
#include "toolkit/platform/colour.h"
#include "toolkit/platform/main_window.h"
#include "toolkit/platform/window_setup.h"

namespace pic = revarovid::pictures;
namespace rp = revarovid::platform;

namespace {

using test_support::CellsWrittenOutside;
using test_support::kUntouched;

// How far a decoded channel may stray from the colour that was encoded.
constexpr int kTolerance = 6;

// Fixtures live in the jpeg folder under the test data path.
const std::string kFixtures = std::string(KELVO_TEST_DATA) + "/jpeg";

// True when each channel differs by at most kTolerance and the byte above the three channels is
// zero.
bool Near(pic::Colour actual, pic::Colour expected) {
  return std::abs(rp::RedOf(actual) - rp::RedOf(expected)) <= kTolerance &&
         std::abs(rp::GreenOf(actual) - rp::GreenOf(expected)) <= kTolerance &&
         std::abs(rp::BlueOf(actual) - rp::BlueOf(expected)) <= kTolerance && (actual >> 24) == 0;
}

// The 16 x 16 fixture: red, green over blue, white in 8 x 8 quadrants.
pic::Colour QuadrantColour(int x, int y) {
  // x and y are 0-based picture coordinates, so with load position (0, 0) cell (x + 1, y + 1)
  // holds QuadrantColour(x, y).
  if (y < 8) return x < 8 ? rp::MakeColour(255, 0, 0) : rp::MakeColour(0, 255, 0);
  return x < 8 ? rp::MakeColour(0, 0, 255) : rp::MakeColour(255, 255, 255);
}

std::string ReadBytes(const std::string& path) {
  // Reads the whole file in binary; a missing file gives an empty string.
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Offsets of the byte pair FF C0 from offset 10 on.
std::vector<size_t> BaselineMarkers(const std::string& bytes) {
  std::vector<size_t> found;
  // Starts at 10 because the size scan does not see a marker inside bytes 0 to 9, so only markers
  // the loader could find are returned.
  for (size_t i = 10; i + 1 < bytes.size(); ++i) {
    if (static_cast<uint8_t>(bytes[i]) == 0xFF && static_cast<uint8_t>(bytes[i + 1]) == 0xC0) found.push_back(i);
  }
  return found;
}

// Smooth colours, so that a decoded pixel is close to the one encoded.
std::vector<host::Pixel> Gradient(int32_t w, int32_t h) {
  // Red is x * 255 / w and green is y * 255 / h, while blue stays 128; for example x 299 of 300
  // gives red 254. Pixels are row-major at index y * w + x.
  std::vector<host::Pixel> pixels(static_cast<size_t>(w) * h);
  for (int32_t y = 0; y < h; ++y) {
    for (int32_t x = 0; x < w; ++x) pixels[y * w + x] = rp::MakeColour(x * 255 / w, y * 255 / h, 128);
  }
  return pixels;
}

class JpegLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test opens a fresh 800 x 600 window, marks every store cell kUntouched, resets the
    // loader and remembers the working directory.
    ASSERT_TRUE(test_support::OpenFreshWindow({.name = "JpegTest", .width = 800, .height = 600}));
    test_support::ResetPictureCells(kUntouched);
    pic::ResetJpegLoader();
    ASSERT_TRUE(folder_.Make("jpeg_loader_test"));
    old_directory_ = std::filesystem::current_path();
  }
  // Some tests read the fixtures from their own folder.
  void TearDown() override {
    // Restores the directory changed by tests that load fixtures by bare name, so later tests
    // resolve paths as before.
    rp::CloseMainWindow();
    std::filesystem::current_path(old_directory_);
  }

  // Path names a file in the scratch folder; Write stores the bytes there in binary and returns
  // the same path.
  std::string Path(const std::string& name) const { return folder_.File(name); }
  std::string Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(Path(name), std::ios::binary) << bytes;
    return Path(name);
  }
  // A real baseline file of the gradient, written by the host's encoder.
  std::string WriteGradient(const std::string& name, int32_t w, int32_t h, bool progressive = false,
                            const std::string& comment = "") const {
    // Quality 95 keeps the decoded gradient within kTolerance, as GeneratedFileRoundTrips checks;
    // the comment, when given, is passed to the encoder as well.
    const std::vector<host::Pixel> pixels = Gradient(w, h);
    EXPECT_TRUE(host::WriteJpegFile(Path(name), pixels.data(), w, h, 95, progressive, comment));
    return Path(name);
  }
  // Sets the remembered size through a file that declares it.
  void ScanSize(int32_t w, int32_t h) {
    // Sixteen bytes: start of image, an APP0 segment tagged JFIF, one fill byte, then the baseline
    // frame marker FF C0 with length 17 and precision 8. The marker sits at offset 11, past the
    // ten bytes the scan skips.
    std::string bytes = std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\xFF\xC0\x00\x11\x08", 16);
    // Height, then width, two bytes each, most significant first as the JFIF tag asks; for example
    // height 300 gives 01 2C.
    bytes += static_cast<char>(h >> 8);
    bytes += static_cast<char>(h & 0xFF);
    bytes += static_cast<char>(w >> 8);
    bytes += static_cast<char>(w & 0xFF);
    pic::ReadJpegSize(Write("size.jpg", bytes));
    ASSERT_EQ(pic::JpegWidth(), w);
    ASSERT_EQ(pic::JpegHeight(), h);
  }

  test_support::ScratchFolder folder_;
  std::filesystem::path old_directory_;
};

TEST_F(JpegLoaderTest, RealFileIsCapturedCellForCell) {
  // Switches to the fixtures folder so the file is loaded by bare name, which the descriptor keeps
  // without its extension.
  std::filesystem::current_path(kFixtures);
  pic::LoadJpegPicture("quadrants.jpg");
  // The size in force comes from this file's own frame header.
  EXPECT_EQ(pic::JpegWidth(), 16);
  EXPECT_EQ(pic::JpegHeight(), 16);
  for (int x = 0; x < 16; ++x) {
    for (int y = 0; y < 16; ++y) {
      EXPECT_TRUE(Near(pic::GetPictureCell(x + 1, y + 1), QuadrantColour(x, y)))
          << x << "," << y << ": " << std::hex << pic::GetPictureCell(x + 1, y + 1);
    }
  }
  // A 16 x 16 picture at load position (0, 0) covers cells (1, 1) to (16, 16) and nothing else.
  EXPECT_EQ(CellsWrittenOutside(1, 1, 16, 16), 0);
  EXPECT_EQ(pic::PictureDescriptor(1), "Picture(quadrants,1,1,16,16)");
  EXPECT_TRUE(headless::MessageBoxes().empty());
}

TEST_F(JpegLoaderTest, PictureAtLoadPositionLacksItsFirstColumnAndRow) {
  std::filesystem::current_path(kFixtures);
  pic::SetLoadPosition(100, 50);
  // The name is given in upper case: the descriptor keeps that case, while PictureInfo below finds
  // the picture by the lower-case name.
  pic::LoadJpegPicture("QUADRANTS.JPG");
  // Cells start one past the load position, at (101, 51). MAXX is 115 and SIZEX 14 = 115 - 101,
  // although the cells written reach (116, 66).
  EXPECT_EQ(pic::PictureInfo("quadrants", "X"), 101);
  EXPECT_EQ(pic::PictureInfo("quadrants", "Y"), 51);
  EXPECT_EQ(pic::PictureInfo("quadrants", "MAXX"), 115);
  EXPECT_EQ(pic::PictureInfo("quadrants", "SIZEX"), 14);
  EXPECT_TRUE(Near(pic::GetPictureCell(101, 51), QuadrantColour(0, 0)));
  EXPECT_TRUE(Near(pic::GetPictureCell(116, 66), QuadrantColour(15, 15)));
  EXPECT_EQ(CellsWrittenOutside(101, 51, 116, 66), 0);
  EXPECT_EQ(pic::PictureDescriptor(1), "Picture(QUADRANTS,101,51,116,66)");
}

TEST_F(JpegLoaderTest, GreyscaleFileLoadsInGrey) {
  // A one-channel file comes out with equal red, green and blue.
  pic::LoadJpegPicture(kFixtures + "/grey_9x7.jpg");
  EXPECT_EQ(pic::JpegWidth(), 9);
  EXPECT_EQ(pic::JpegHeight(), 7);
  for (int x = 1; x <= 9; ++x) {
    for (int y = 1; y <= 7; ++y) EXPECT_TRUE(Near(pic::GetPictureCell(x, y), rp::MakeColour(128, 128, 128)));
  }
  EXPECT_EQ(CellsWrittenOutside(1, 1, 9, 7), 0);
}

TEST_F(JpegLoaderTest, GeneratedFileRoundTrips) {
  // Neither 300 nor 260 is a multiple of 16, so partial blocks at the right and bottom edges are
  // checked too.
  const std::string file = WriteGradient("gradient.jpg", 300, 260);
  pic::LoadJpegPicture(file);
  EXPECT_EQ(pic::JpegWidth(), 300);
  EXPECT_EQ(pic::JpegHeight(), 260);
  const std::vector<host::Pixel> pixels = Gradient(300, 260);
  // Counts every cell off by more than kTolerance instead of stopping at the first.
  int far = 0;
  for (int x = 0; x < 300; ++x) {
    for (int y = 0; y < 260; ++y) far += Near(pic::GetPictureCell(x + 1, y + 1), pixels[y * 300 + x]) ? 0 : 1;
  }
  EXPECT_EQ(far, 0);
}

TEST_F(JpegLoaderTest, StartOfFrameAtAnOddOffsetIsMeasured) {
  std::string file;
  // Tries a one-byte and then a two-byte comment and keeps the first file whose frame marker sits
  // at an odd offset; if neither does, the assert below fails the test.
  for (const std::string comment : {"a", "ab"}) {
    file = WriteGradient("odd.jpg", 300, 260, false, comment);
    const std::vector<size_t> markers = BaselineMarkers(ReadBytes(file));
    ASSERT_FALSE(markers.empty());
    if (markers[0] % 2 == 1) break;
    file.clear();
  }
  ASSERT_FALSE(file.empty()) << "no comment length puts the frame header at an odd offset";
  // A distinct 1 x 1 is set first, so a scan that missed the odd-offset marker would leave 1 x 1
  // and fail.
  ScanSize(1, 1);
  pic::ReadJpegSize(file);
  EXPECT_EQ(pic::JpegWidth(), 300);
  EXPECT_EQ(pic::JpegHeight(), 260);
}

TEST_F(JpegLoaderTest, HeaderScanCases) {
  // Ten-byte prefixes: start of image, an APP segment of length 16 and a four-letter tag; the
  // frame marker then follows at offset 10.
  const std::string jfif = std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10);
  const std::string fifj = std::string("\xFF\xD8\xFF\xE0\x00\x10" "FIFJ", 10);
  // Frame header: marker FF C0, length 17, precision 8, then 01 02 as the height and 03 04 as the
  // width.
  const std::string frame = std::string("\xFF\xC0\x00\x11\x08\x01\x02\x03\x04", 9);
  const struct {
    const char* what;
    std::string bytes;
    int32_t width, height;  // -1: the previous size stays
  } cases[] = {
      {"most significant byte first", jfif + frame, 0x0304, 0x0102},
      {"other identifiers too", std::string("\xFF\xD8\xFF\xE1\x00\x10" "Exif", 10) + frame, 0x0304, 0x0102},
      {"FIFJ: least significant byte first", fifj + frame, 0x0403, 0x0201},
      {"fill byte before the marker", jfif + std::string("\x00\xFF", 2) + frame, 0x0304, 0x0102},
      {"the first marker wins", jfif + frame + std::string("\xFF\xC0\x00\x11\x08\x09\x09\x09\x09", 9), 0x0304,
       0x0102},
      {"marker inside bytes 0..9 is not seen", std::string("\xFF\xC0\x00\x11\x08\x01\x02\x03\x04\x00", 10), -1, -1},
      {"progressive frame", jfif + std::string("\xFF\xC2\x00\x11\x08\x01\x02\x03\x04", 9), -1, -1},
      {"file ends inside the size", jfif + frame.substr(0, 8), -1, -1},
      {"file ends after the marker", jfif + "\xFF", -1, -1},
      {"shorter than 10 bytes", std::string("\xFF\xD8\xFF", 3), -1, -1},
      {"empty", "", -1, -1},
  };
  // Each case starts from 77 x 55, so a case that finds no size shows clearly. With the tag FIFJ
  // the same bytes are read low byte first, so width 03 04 gives 0x0403 and height 01 02 gives
  // 0x0201.
  for (const auto& c : cases) {
    ScanSize(77, 55);
    pic::ReadJpegSize(Write("scan.jpg", c.bytes));
    EXPECT_EQ(pic::JpegWidth(), c.width < 0 ? 77 : c.width) << c.what;
    EXPECT_EQ(pic::JpegHeight(), c.height < 0 ? 55 : c.height) << c.what;
  }
  ScanSize(77, 55);
  // A missing file leaves the size alone as well.
  pic::ReadJpegSize(Path("missing.jpg"));
  EXPECT_EQ(pic::JpegWidth(), 77);
}

TEST_F(JpegLoaderTest, ProgressiveFileKeepsThePreviousSize) {
  // A progressive file has the frame marker FF C2 and, as the assert checks, no FF C0, so the scan
  // finds no size.
  const std::string progressive = WriteGradient("progressive.jpg", 40, 30, true);
  ASSERT_TRUE(BaselineMarkers(ReadBytes(progressive)).empty());
  ScanSize(20, 10);
  // LoadJpegPicture scans the size itself, and the 20 x 10 from before stays in force.
  pic::LoadJpegPicture(progressive);
  EXPECT_EQ(pic::JpegWidth(), 20);
  EXPECT_EQ(pic::JpegHeight(), 10);
  // Captured in the previous size: 20 x 10 of its 40 x 30 pixels.
  const std::vector<host::Pixel> pixels = Gradient(40, 30);
  // Cell (20, 10) is gradient pixel x 19, y 9, at index 9 * 40 + 19, so the copy starts at the
  // picture's top left.
  EXPECT_TRUE(Near(pic::GetPictureCell(20, 10), pixels[9 * 40 + 19]));
  EXPECT_EQ(CellsWrittenOutside(1, 1, 20, 10), 0);
  EXPECT_EQ(pic::PictureDescriptor(1), "Picture(" + Path("progressive") + ",1,1,20,10)");
}

TEST_F(JpegLoaderTest, CaptureStopsAtTheBitmapsRealSize) {
  // The progressive fixture is 16 x 16; the size in force is larger.
  ScanSize(40, 30);
  pic::LoadJpegPicture(kFixtures + "/quadrants_progressive.jpg");
  EXPECT_TRUE(Near(pic::GetPictureCell(16, 16), QuadrantColour(15, 15)));
  EXPECT_TRUE(Near(pic::GetPictureCell(1, 16), QuadrantColour(0, 15)));
  // The 16 x 16 decoded bitmap bounds the copy: no cell beyond (16, 16) is written, though the
  // descriptor records 40 x 30.
  EXPECT_EQ(CellsWrittenOutside(1, 1, 16, 16), 0);
  EXPECT_EQ(pic::PictureDescriptor(1), "Picture(" + kFixtures + "/quadrants_progressive,1,1,40,30)");
}

TEST_F(JpegLoaderTest, CaptureIsClippedToTheStore) {
  // From (2040, 1220) the 16 x 16 picture would reach (2056, 1236), but the store stops at (2048,
  // 1224). Only picture pixels (0..7, 0..3) land, the last of them being picture pixel (7, 3).
  pic::SetLoadPosition(2040, 1220);
  pic::LoadJpegPicture(kFixtures + "/quadrants.jpg");
  EXPECT_TRUE(Near(pic::GetPictureCell(2041, 1221), QuadrantColour(0, 0)));
  EXPECT_TRUE(Near(pic::GetPictureCell(2048, 1224), QuadrantColour(7, 3)));
  EXPECT_EQ(CellsWrittenOutside(2041, 1221, 2048, 1224), 0);
  // At (-10, -12), cell (cx, cy) takes picture pixel (cx + 9, cy + 11): pixel (10, 12) at cell (1,
  // 1) through pixel (15, 15) at cell (6, 4).
  pic::SetLoadPosition(-10, -12);
  // Clears the store, so only the second load's cells count.
  pic::FillPictureCells(1, 1, pic::kMemoryWidth, pic::kMemoryHeight, kUntouched);
  pic::LoadJpegPicture(kFixtures + "/quadrants.jpg");
  EXPECT_TRUE(Near(pic::GetPictureCell(1, 1), QuadrantColour(10, 12)));
  EXPECT_EQ(CellsWrittenOutside(1, 1, 6, 4), 0);
}

TEST_F(JpegLoaderTest, NoBitmapMeansNothingToCopy) {
  // Neither the empty handle nor the arbitrary handle 12345 leads to any cell being written.
  pic::CaptureBitmap(host::kNoSurface, 100, 100);
  pic::CaptureBitmap(12345, 100, 100);
  EXPECT_EQ(CellsWrittenOutside(0, 0, 0, 0), 0);
}

TEST_F(JpegLoaderTest, CorruptFilesGiveNoBitmap) {
  const std::string whole = ReadBytes(WriteGradient("whole.jpg", 64, 48));
  std::string garbled = whole;
  // Overwrites from the middle up to two bytes before the end with 0xFF, keeping the file's last
  // two bytes.
  for (size_t i = whole.size() / 2; i < whole.size() - 2; ++i) garbled[i] = static_cast<char>(0xFF);
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"not a JPEG", "this is not a picture at all"},
      {"empty", ""},
      {"cut in half", whole.substr(0, whole.size() / 2)},
      {"header only", whole.substr(0, 200)},
      {"garbled data", garbled},
  };
  // Each corrupt file gives no bitmap, and loading it as a picture writes no cell.
  for (const auto& c : cases) {
    const std::string file = Write("corrupt.jpg", c.bytes);
    const host::SurfaceHandle bitmap = pic::LoadJpegBitmap(file);
    EXPECT_EQ(bitmap, host::kNoSurface) << c.what;
    if (bitmap != host::kNoSurface) host::DeleteSurface(bitmap);
    pic::LoadJpegPicture(file);
  }
  EXPECT_EQ(pic::LoadJpegBitmap(Path("missing.jpg")), host::kNoSurface);
  pic::LoadJpegPicture(Path("missing.jpg"));
  EXPECT_EQ(CellsWrittenOutside(0, 0, 0, 0), 0);
  // Every cut of a real file: a bitmap of the file's size or none, never a crash.
  for (size_t cut = 0; cut < whole.size(); cut += 7) {
    const host::SurfaceHandle bitmap = pic::LoadJpegBitmap(Write("cut.jpg", whole.substr(0, cut)));
    if (bitmap != host::kNoSurface) {
      EXPECT_EQ(host::SurfaceWidth(bitmap), 64) << cut;
      host::DeleteSurface(bitmap);
    }
  }
  // The decoder's surfaces are all released again.
  const host::SurfaceHandle probe = pic::LoadJpegBitmap(Path("whole.jpg"));
  EXPECT_NE(probe, host::kNoSurface);
  host::DeleteSurface(probe);
}

// A file over the decoder's caps, by its bytes (a sparse terabyte) or by the
// size it declares (16384 x 16384), is refused with an error box, never
// silently and never by running out of memory.
TEST_F(JpegLoaderTest, PicturesOverTheCapsAreRefusedAloud) {
  std::string declared = ReadBytes(WriteGradient("declared.jpg", 16, 16));
  const std::vector<size_t> markers = BaselineMarkers(declared);
  ASSERT_EQ(markers.size(), 1u);
  // Five bytes past the marker is the height: 40 00 40 00 sets height and width to 0x4000 = 16384
  // each.
  declared.replace(markers[0] + 5, 4, std::string("\x40\x00\x40\x00", 4));
  const std::string over_pixels = Write("declared.jpg", declared);
  // An empty file resized to 2^40 bytes is over the byte cap without any data having been written.
  const std::string over_bytes = Write("huge.jpg", "");
  std::filesystem::resize_file(over_bytes, uint64_t{1} << 40);
  const std::string fits = WriteGradient("fits.jpg", 16, 16);

  // Each oversized file goes to the bitmap loader, the picture loader and centred drawing; each
  // call shows its own box, three in all.
  for (const std::string& file : {over_pixels, over_bytes}) {
    SCOPED_TRACE(file);
    headless::ClearMessageBoxes();
    EXPECT_EQ(pic::LoadJpegBitmap(file), host::kNoSurface);
    pic::LoadJpegPicture(file);
    pic::DrawJpegCentred(file);
    ASSERT_EQ(headless::MessageBoxes().size(), 3u);
    for (const headless::ShownMessageBox& box : headless::MessageBoxes()) {
      EXPECT_EQ(box.caption, "Error");
      EXPECT_EQ(box.text, "Could not open file " + file + ", the picture is too large");
    }
  }
  EXPECT_EQ(CellsWrittenOutside(0, 0, 0, 0), 0);
  headless::ClearMessageBoxes();
  // A 16 x 16 file is under both caps and decodes without a box.
  const host::SurfaceHandle bitmap = pic::LoadJpegBitmap(fits);
  EXPECT_NE(bitmap, host::kNoSurface);
  host::DeleteSurface(bitmap);
  EXPECT_TRUE(headless::MessageBoxes().empty());
}

TEST_F(JpegLoaderTest, DrawnOnTheWindow) {
  const std::string file = kFixtures + "/quadrants.jpg";
  // Drawn with its top left at (10, 20), the 16 x 16 picture ends at (25, 35); the pixels just
  // past it stay black.
  pic::DrawJpegAt(file, 10, 20);
  EXPECT_TRUE(Near(headless::WindowPixel(10, 20), QuadrantColour(0, 0)));
  EXPECT_TRUE(Near(headless::WindowPixel(25, 35), QuadrantColour(15, 15)));
  EXPECT_EQ(headless::WindowPixel(26, 20), 0u);
  EXPECT_EQ(headless::WindowPixel(10, 36), 0u);

  // Centred in 800 x 600: (800 - 16) / 2 = 392 and (600 - 16) / 2 = 292, so the picture ends at
  // (407, 307).
  pic::DrawJpegCentred(file);
  EXPECT_TRUE(Near(headless::WindowPixel(392, 292), QuadrantColour(0, 0)));
  EXPECT_TRUE(Near(headless::WindowPixel(407, 307), QuadrantColour(15, 15)));
  EXPECT_EQ(headless::WindowPixel(408, 292), 0u);

  // DrawJpegFile uses the size in force: here 4 x 4 of the picture.
  ScanSize(4, 4);
  // With 4 x 4 in force only picture pixels (0..3, 0..3) appear, at (500..503, 100..103).
  pic::DrawJpegFile(file, 500, 100);
  EXPECT_TRUE(Near(headless::WindowPixel(503, 103), QuadrantColour(3, 3)));
  EXPECT_EQ(headless::WindowPixel(504, 100), 0u);
  EXPECT_EQ(headless::WindowPixel(500, 104), 0u);
}

TEST_F(JpegLoaderTest, TilesCoverTheWindow) {
  // Tiling starts at (0, 0), so window pixel (x, y) shows picture pixel (x % 16, y % 16); the
  // check samples every 5th column and 7th row.
  pic::TileJpeg(kFixtures + "/quadrants.jpg");
  for (int y = 0; y < 600; y += 7) {
    for (int x = 0; x < 800; x += 5) {
      ASSERT_TRUE(Near(headless::WindowPixel(x, y), QuadrantColour(x % 16, y % 16))) << x << "," << y;
    }
  }
  // The last pixel shows picture pixel (15, 7): the tiles reach the window's far edge and are cut
  // there.
  EXPECT_TRUE(Near(headless::WindowPixel(799, 599), QuadrantColour(799 % 16, 599 % 16)));
}

TEST_F(JpegLoaderTest, TilingWithNoSizeDrawsNothingAndEnds) {
  // A zero width, then a zero height, each left in force by a progressive file whose scan finds no
  // size; tiling has to return without drawing.
  ScanSize(0, 0);
  pic::TileJpeg(WriteGradient("progressive.jpg", 40, 30, true));
  ScanSize(0, 7);
  pic::TileJpeg(WriteGradient("progressive.jpg", 40, 30, true));
  for (int y = 0; y < 600; y += 10) {
    for (int x = 0; x < 800; x += 10) ASSERT_EQ(headless::WindowPixel(x, y), 0u);
  }
}

// Loading bytes and loading a file of the same bytes leave the same cells,
// table and size behind; so does tiling them.
TEST_F(JpegLoaderTest, BytesLoadLikeTheFile) {
  const std::string quadrants = ReadBytes(kFixtures + "/quadrants.jpg");
  ASSERT_GT(quadrants.size(), 100u);
  const struct {
    const char* label;
    std::string bytes;
  } cases[] = {
      {"baseline", quadrants},
      {"progressive", ReadBytes(kFixtures + "/quadrants_progressive.jpg")},
      {"grey", ReadBytes(kFixtures + "/grey_9x7.jpg")},
      {"cut", quadrants.substr(0, quadrants.size() / 2)},
      {"empty", ""},
  };
  for (const auto& c : cases) {
    // Both paths reset the store, set 5 x 4 in force and use load position (100, 50), so a file
    // whose scan finds no size keeps the same 5 x 4 on either path.
    const auto load = [&](bool from_file) {
      test_support::ResetPictureCells(kUntouched);
      ScanSize(5, 4);
      pic::SetLoadPosition(100, 50);
      if (from_file) {
        pic::LoadJpegPicture(Write("same.jpg", c.bytes));
      } else {
        // The bytes path is named with the scratch base without extension, the name the file path
        // registers.
        pic::LoadJpegPictureBytes(Path("same"), reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size());
      }
      return test_support::CaptureLoadOutcome();
    };
    const test_support::LoadOutcome from_file = load(true);
    const int32_t width = pic::JpegWidth();
    ASSERT_EQ(from_file.descriptors.size(), 1u) << c.label;
    EXPECT_EQ(from_file.descriptors[0].rfind("Picture(" + Path("same") + ",", 0), 0u) << c.label;
    EXPECT_TRUE(load(false) == from_file) << c.label;
    // The width in force after the bytes load matches the width after the file load.
    EXPECT_EQ(pic::JpegWidth(), width) << c.label;
  }
  const auto tile = [&](bool from_file) {
    // Clears the window so each tiling starts from black.
    rp::ClearWindow();
    ScanSize(5, 4);
    if (from_file) {
      pic::TileJpeg(Write("same.jpg", quadrants));
    } else {
      pic::TileJpegBytes(reinterpret_cast<const uint8_t*>(quadrants.data()), quadrants.size());
    }
    const host::SurfaceHandle window = rp::MainWindowSurface();
    const host::Pixel* pixels = host::SurfacePixels(window);
    // Copies the window's pixels, width times height of them, for comparison.
    return std::vector<host::Pixel>(pixels, pixels + host::SurfaceWidth(window) * host::SurfaceHeight(window));
  };
  const std::vector<host::Pixel> tiled = tile(true);
  // At least one pixel is not black, so the match below compares a tiling that actually drew.
  EXPECT_NE(std::count(tiled.begin(), tiled.end(), host::Pixel{0}), static_cast<std::ptrdiff_t>(tiled.size()));
  EXPECT_TRUE(tile(false) == tiled);
}

}  // namespace
