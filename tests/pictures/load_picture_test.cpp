/*
 * Tests how LoadPicture turns a file in the scratch folder into a named picture in the picture
 * store. The picture's name drops the last extension and keeps its case. An .rle name reads the
 * .bmp beside it, and any other extension raises one error box and registers nothing. Each test
 * writes its input into the fresh folder SetUp enters, sets the load position, loads, then reads
 * back names, descriptors and cells from the store or pixels from the headless window.
 */
#include "toolkit/pictures/load_picture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "host/headless/script.h"
#include "host/jpeg_encoder.h"
#include "tests/support/picture_cells.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_window.h"
#include "toolkit/pictures/picture_drawing.h"
#include "toolkit/pictures/picture_store.h"
#include "toolkit/platform/main_window.h"

namespace rp = revarovid::platform;
namespace pic = revarovid::pictures;

namespace {

// Store colours keep red in the low byte and blue in the third, so WriteBmp emits (c >> 16) first
// to match the blue, green, red byte order of a BMP pixel.
constexpr pic::Colour kRed = 0x000000FF;
constexpr pic::Colour kGreen = 0x0000FF00;
constexpr pic::Colour kBlue = 0x00FF0000;
constexpr pic::Colour kWhite = 0x00FFFFFF;
// A window pixel, not a store colour: painted over the window before drawing so any pixel a draw
// leaves alone can be told apart.
constexpr host::Pixel kGround = 0x00404040;

// Each test runs in a fresh directory of its own, the loaders' current directory.
class LoadPictureTest : public ::testing::Test {
 protected:
  // A fatal ASSERT here skips the test body, so no test writes files unless the window opened and
  // the fresh folder was entered; cells are cleared to 0 and drawing state reset so earlier
  // pictures can't leak in.
  void SetUp() override {
    ASSERT_TRUE(test_support::OpenFreshWindow({.name = "LoadTest", .width = 800, .height = 600}));
    test_support::ResetPictureCells(0);
    pic::ResetPictureDrawing();
    ASSERT_TRUE(directory_.Make("load_picture_test"));
    ASSERT_TRUE(directory_.Enter());
  }

  static void WriteFile(const std::string& name, const std::string& bytes) {
    // Binary mode so every byte value, including '\n', reaches the file unchanged.
    std::ofstream out(name, std::ios::binary);
    out << bytes;
  }
  // A 24-bit bottom-up file; rows[0] is the top row.
  static void WriteBmp(const std::string& name, const std::vector<std::vector<pic::Colour>>& rows) {
    const int32_t height = static_cast<int32_t>(rows.size());
    // rows must be non-empty and all as long as rows[0], which sets the width.
    const int32_t width = static_cast<int32_t>(rows[0].size());
    // Each stored row is padded to a multiple of 4 bytes: width 3 gives 9 bytes and a pad of 3,
    // width 4 gives 12 bytes and a pad of 0.
    const int32_t pad = (4 - (3 * width) % 4) % 4;
    // The 14-byte file header plus the 40-byte info header; fields left zero mean uncompressed
    // pixels and no palette.
    std::string bytes(54, '\0');
    // Writes v little-endian into the four bytes starting at offset at.
    auto put32 = [&](size_t at, uint32_t v) {
      for (int k = 0; k < 4; ++k) bytes[at + k] = static_cast<char>((v >> (8 * k)) & 0xFF);
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    // Pixel data starts right after the headers; a positive height at offset 22 marks the rows as
    // stored bottom-up.
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<uint32_t>(width));
    put32(22, static_cast<uint32_t>(height));
    // Planes and bits per pixel are 16-bit fields, so their high bytes stay zero.
    bytes[26] = 1;
    bytes[28] = 24;
    // Bottom-up storage: the last entry of rows goes first.
    for (int32_t y = height - 1; y >= 0; --y) {
      for (pic::Colour c : rows[y]) {
        bytes.push_back(static_cast<char>((c >> 16) & 0xFF));
        bytes.push_back(static_cast<char>((c >> 8) & 0xFF));
        bytes.push_back(static_cast<char>(c & 0xFF));
      }
      bytes.append(static_cast<size_t>(pad), '\0');
    }
    // The file size is known only once all rows are appended; a 3 by 3 picture gives 54 + 3 * 12 =
    // 90.
    put32(2, static_cast<uint32_t>(bytes.size()));
    WriteFile(name, bytes);
  }

  test_support::ScratchFolder directory_;
};

constexpr const char* kWorkedExample = "*=aps1*[BK(255,255,255)][LENGTH(3)][WIDTH(2)]&c255,0,0p1,1p3,2}";

TEST_F(LoadPictureTest, ApsNamesKeepTheirCase) {
  WriteFile("exit0.aps", kWorkedExample);
  WriteFile("EXIT0.aps", kWorkedExample);
  pic::SetLoadPosition(10, 20);
  pic::LoadPicture("exit0.aps");
  // The second call spells the extension in capitals; two pictures result rather than one
  // replacing the other.
  pic::LoadPicture("EXIT0.APS");
  EXPECT_TRUE(headless::MessageBoxes().empty());
  ASSERT_EQ(pic::PictureCount(), 2);
  EXPECT_EQ(pic::PictureName(1), "exit0");
  EXPECT_EQ(pic::PictureName(2), "EXIT0");
  // For .aps the rectangle starts at the load position itself and ends 3 and 2 further on, while
  // the cells start one past it at (11, 21).
  EXPECT_EQ(pic::PictureDescriptor(1), "Picture(exit0,10,20,13,22)");
  EXPECT_EQ(pic::GetPictureCell(11, 21), kRed);
  EXPECT_EQ(pic::GetPictureCell(12, 21), kWhite);
  EXPECT_EQ(pic::GetPictureCell(13, 22), kRed);
  // The load position stays where the caller put it.
  EXPECT_EQ(pic::GetLoadX(), 10);
  EXPECT_EQ(pic::GetLoadY(), 20);
}

TEST_F(LoadPictureTest, RleNameReadsTheBmpFile) {
  WriteBmp("pic.bmp", {{kRed, kGreen, kBlue}, {kWhite, kRed, kGreen}, {kBlue, kWhite, kRed}});
  pic::SetLoadPosition(100, 0);
  pic::LoadPicture("pic.rle");
  EXPECT_TRUE(headless::MessageBoxes().empty());
  ASSERT_EQ(pic::PictureCount(), 1);
  EXPECT_EQ(pic::PictureName(1), "pic");
  // For a BMP the rectangle starts one past the load position and ends at 100 + 3 and 0 + 3.
  EXPECT_EQ(pic::PictureDescriptor(1), "Picture(pic,101,1,103,3)");
  // rows[0][0] at the top-left cell shows the bottom-up file is turned back upright; (102, 3) is
  // rows[2][1], white.
  EXPECT_EQ(pic::GetPictureCell(101, 1), kRed);
  EXPECT_EQ(pic::GetPictureCell(103, 3), kRed);
  EXPECT_EQ(pic::GetPictureCell(102, 3), kWhite);
}

TEST_F(LoadPictureTest, LoadedBmpIsDrawnWithoutItsFirstColumnAndRow) {
  WriteBmp("Pic.bmp", {{kRed, kRed, kRed}, {kRed, kGreen, kBlue}, {kRed, kWhite, kGreen}});
  pic::SetLoadPosition(0, 0);
  pic::LoadPicture("Pic.BMP");
  // Painted after loading, so any pixel the draw skips still reads kGround.
  host::FillRectangle(rp::MainWindowSurface(), 0, 0, 800, 600, kGround);
  pic::DrawPicture("pic", 10, 10);
  // Cells 2..3 by 2..3 at pixels 11..12 by 11..12; the red first row and column never show.
  EXPECT_EQ(headless::WindowPixel(11, 11), kGreen);
  EXPECT_EQ(headless::WindowPixel(12, 11), kBlue);
  EXPECT_EQ(headless::WindowPixel(11, 12), kWhite);
  EXPECT_EQ(headless::WindowPixel(12, 12), kGreen);
  // A ring at columns 10 and 13 and rows 10 and 13 around the 2 by 2 drawn square, catching both
  // the red first row or column and any overrun.
  for (int32_t k = 9; k <= 13; ++k) {
    EXPECT_EQ(headless::WindowPixel(k, 10), kGround) << k;
    EXPECT_EQ(headless::WindowPixel(10, k), kGround) << k;
    EXPECT_EQ(headless::WindowPixel(k, 13), kGround) << k;
    EXPECT_EQ(headless::WindowPixel(13, k), kGround) << k;
  }
}

TEST_F(LoadPictureTest, JpegKeepsAllButTheLastExtensionInItsName) {
  std::vector<host::Pixel> pixels(8 * 6, kWhite);
  // JPEG is lossy, so pixel colours are checked later only within a tolerance.
  ASSERT_TRUE(host::WriteJpegFile("a.b.jpg", pixels.data(), 8, 6, 95));
  pic::SetLoadPosition(0, 0);
  pic::LoadPicture("a.b.jpg");
  EXPECT_TRUE(headless::MessageBoxes().empty());
  ASSERT_EQ(pic::PictureCount(), 1);
  EXPECT_EQ(pic::PictureName(1), "a.b");
  // Like the BMP, the rectangle runs from one past the load position (0, 0) to the load position
  // plus the size.
  EXPECT_EQ(pic::PictureDescriptor(1), "Picture(a.b,1,1,8,6)");

  // The load position was not moved by the first load, so this 5 by 4 picture also starts at (1,
  // 1).
  ASSERT_TRUE(host::WriteJpegFile("photo.JPEG", pixels.data(), 5, 4, 95));
  pic::LoadPicture("photo.JPEG");
  EXPECT_EQ(pic::PictureInfo("PHOTO", "SIZEX"), 3);
  // (5, 4) is this image's bottom-right cell; its red byte must come back within 8 of white's 255.
  EXPECT_NEAR(static_cast<int>(pic::GetPictureCell(5, 4) & 0xFF), 255, 8);
}

TEST_F(LoadPictureTest, UnsupportedTypesAreRefusedWithTheExtensionAsWritten) {
  const struct {
    const char* file;
    const char* extension;
  } cases[] = {{"snake3.gif", "gif"}, {"Snake3.GIF", "GIF"}, {"noextension", ""}, {"archive.tar.gz", "gz"},
               {"dot.", ""}};
  for (const auto& c : cases) {
    // Cleared each time so the size check counts only this file's box.
    headless::ClearMessageBoxes();
    pic::LoadPicture(c.file);
    ASSERT_EQ(headless::MessageBoxes().size(), 1u) << c.file;
    const headless::ShownMessageBox& box = headless::MessageBoxes()[0];
    EXPECT_EQ(box.caption, "Error");
    EXPECT_EQ(box.text, std::string(" Cannot open files of filetype \"") + c.extension + "\"");
    EXPECT_EQ(box.style, 48u + 8192u);
    // Zero after every case, since no refused file registers a picture.
    EXPECT_EQ(pic::PictureCount(), 0) << c.file;
  }
}

TEST_F(LoadPictureTest, StripExtension) {
  const struct {
    const char* name;
    const char* stripped;
  } cases[] = {{"snake3.jpg", "snake3"}, {"a.b.jpg", "a.b"}, {"name", "name"}, {".aps", ""}, {"x.", "x"}, {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(pic::StripExtension(c.name), c.stripped) << c.name;
}

}  // namespace
