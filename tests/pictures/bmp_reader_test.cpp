/*
 * Tests the BMP reader by building files byte by byte in a scratch folder. Each file is either
 * read into the reader's pixel buffer with ReadBmpFile, or copied into the picture store at the
 * load position with LoadBmpPicture, and then checked cell by cell. BmpFile writes the fixed
 * little-endian header, and PixelRows lays out 24-bit rows bottom first with padding, so each test
 * controls every byte. Before each test the fixture resets the headless host, the store cells, the
 * reader and the folder. Message boxes are compared in the order shown, and refused, cut,
 * oversized and byte-buffer loads are checked for the descriptors they register and the cells they
 * leave untouched.
 */
#include "toolkit/pictures/bmp_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/headless/script.h"
#include "tests/support/picture_cells.h"
#include "tests/support/scratch_folder.h"
#include "toolkit/pictures/picture_store.h"
#include "toolkit/platform/colour.h"

namespace pic = revarovid::pictures;
namespace rp = revarovid::platform;

namespace {

using test_support::CellsWrittenOutside;
using test_support::kUntouched;

// One pixel as three 8-bit channels; PixelRows writes them to the file in b, g, r order.
struct Rgb {
  uint8_t r, g, b;
};

// Writes the low count bytes of value at offset, least significant first; for example 54 with
// count 4 gives 36 00 00 00. The string must already hold offset + count bytes.
void PutLe(std::string& bytes, size_t offset, uint32_t value, int count) {
  for (int i = 0; i < count; ++i) bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A 54-byte header followed by the given pixel bytes.
std::string BmpFile(int32_t width, int32_t height, int bits, uint32_t compression, const std::string& pixels) {
  // Fields sit at the standard BMP offsets: the signature at 0, the total size at 2, the pixel
  // data offset at 10, the info header size 40 at 14, width and height at 18 and 22, one plane at
  // 26, the bit count at 28 and compression at 30. Every other header byte stays zero, and
  // negative sizes are stored as their two's-complement bits.
  std::string bytes(54, '\0');
  bytes[0] = 'B';
  bytes[1] = 'M';
  PutLe(bytes, 2, static_cast<uint32_t>(54 + pixels.size()), 4);
  PutLe(bytes, 10, 54, 4);
  PutLe(bytes, 14, 40, 4);
  PutLe(bytes, 18, static_cast<uint32_t>(width), 4);
  PutLe(bytes, 22, static_cast<uint32_t>(height), 4);
  PutLe(bytes, 26, 1, 2);
  PutLe(bytes, 28, static_cast<uint32_t>(bits), 2);
  PutLe(bytes, 30, compression, 4);
  return bytes + pixels;
}

// 24-bit pixel data from rows given top row first; padding bytes are 0xEE so
// that reading them as pixels shows.
std::string PixelRows(const std::vector<std::vector<Rgb>>& top_down) {
  std::string bytes;
  // Walks the rows in reverse, so the bottom row comes first as the file stores it.
  for (auto row = top_down.rbegin(); row != top_down.rend(); ++row) {
    for (const Rgb& p : *row) {
      bytes += static_cast<char>(p.b);
      bytes += static_cast<char>(p.g);
      bytes += static_cast<char>(p.r);
    }
    while (bytes.size() % 4 != 0) bytes += '\xEE';
  }
  return bytes;
}

pic::Colour ColourOf(const Rgb& p) { return rp::MakeColour(p.r, p.g, p.b); }

class BmpReaderTest : public ::testing::Test {
 protected:
  // Each test starts from a 1024 x 768 headless screen and every store cell set to kUntouched, so
  // written cells can be counted.
  void SetUp() override {
    headless::Reset(1024, 768);
    test_support::ResetPictureCells(kUntouched);
    pic::ResetBmpReader();
    ASSERT_TRUE(scratch_.Make("bmp_reader_test"));
    folder_ = scratch_.Path();
  }

  // The stream is a temporary, so the file is closed before its full path is returned.
  std::string Write(const std::string& name, const std::string& bytes) const {
    const std::string path = scratch_.File(name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  // Returns the texts of all boxes shown so far in order, checking on the way that each has the
  // reader's caption and style.
  static std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const auto& box : headless::MessageBoxes()) {
      EXPECT_EQ(box.caption, "Bmp Files");
      EXPECT_EQ(box.style, 0u + 48u + 8192u);
      texts.push_back(box.text);
    }
    return texts;
  }
  // Buffer coordinates are 1-based and inclusive, so this covers the whole buffer.
  static void FillBuffer(pic::Colour c) {
    for (int x = 1; x <= pic::kBmpMaxWidth; ++x) {
      for (int y = 1; y <= pic::kBmpMaxHeight; ++y) pic::SetBmpPixel(x, y, c);
    }
  }

  test_support::ScratchFolder scratch_;
  std::filesystem::path folder_;
};

TEST_F(BmpReaderTest, RowsArePaddedToFourBytes) {
  // Widths 1 to 5 give every padding amount: 3, 6, 9, 12 and 15 bytes need 1, 2, 3, 0 and 1 pad
  // bytes.
  for (int width : {1, 2, 3, 4, 5}) {
    std::vector<std::vector<Rgb>> rows(3);
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < width; ++x) {
        // Red follows the column and green the row, so a misplaced pixel shows as a different
        // colour.
        rows[y].push_back({static_cast<uint8_t>(10 * x + 1), static_cast<uint8_t>(20 * y + 2), 7});
      }
    }
    const std::string pixels = PixelRows(rows);
    // Pad bytes that bring 3 * width up to a multiple of four; the special cases agree with the
    // formula, for example width 3 gives 9 bytes plus 3.
    const size_t padding = width == 3 ? 3 : (width == 4 ? 0 : (4 - 3 * width % 4) % 4);
    ASSERT_EQ(pixels.size(), 3 * (3 * width + padding)) << width;
    pic::ReadBmpFile(Write("padded.bmp", BmpFile(width, 3, 24, 0, pixels)));
    EXPECT_TRUE(headless::MessageBoxes().empty());
    // Buffer row y + 1 is counted from the top, so the reader has to reverse the stored order and
    // skip each row's pad.
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < width; ++x) EXPECT_EQ(pic::GetBmpPixel(x + 1, y + 1), ColourOf(rows[y][x])) << width;
    }
  }
}

TEST_F(BmpReaderTest, BottomRowIsStoredFirst) {
  const Rgb blue{0, 0, 255}, green{0, 255, 0}, red{255, 0, 0}, white{255, 255, 255};
  // Stored rows: blue, green first (the bottom row), then red, white.
  const std::string pixels = std::string("\xFF\x00\x00" "\x00\xFF\x00" "\xEE\xEE", 8) +
                             std::string("\x00\x00\xFF" "\xFF\xFF\xFF" "\xEE\xEE", 8);
  const std::string file = Write("square.bmp", BmpFile(2, 2, 24, 0, pixels));
  pic::ReadBmpFile(file);
  EXPECT_EQ(pic::BmpWidth(), 2);
  EXPECT_EQ(pic::BmpHeight(), 2);
  // Buffer row 2 is the bottom row, which the file stores first.
  EXPECT_EQ(pic::GetBmpPixel(1, 2), ColourOf(blue));
  EXPECT_EQ(pic::GetBmpPixel(2, 2), ColourOf(green));
  EXPECT_EQ(pic::GetBmpPixel(1, 1), ColourOf(red));
  EXPECT_EQ(pic::GetBmpPixel(2, 1), ColourOf(white));

  // With load position (100, 0) the cells start at (101, 1), one past the position on each axis.
  pic::SetLoadPosition(100, 0);
  // The base name is given without extension; the loader adds .bmp.
  pic::LoadBmpPicture((folder_ / "square").string());
  EXPECT_EQ(pic::GetPictureCell(101, 1), ColourOf(red));
  EXPECT_EQ(pic::GetPictureCell(102, 1), ColourOf(white));
  EXPECT_EQ(pic::GetPictureCell(101, 2), ColourOf(blue));
  EXPECT_EQ(pic::GetPictureCell(102, 2), ColourOf(green));
  EXPECT_EQ(CellsWrittenOutside(101, 1, 102, 2), 0);
  // The descriptor holds the base name and the block's corners, 101,1 to 102,2.
  EXPECT_EQ(pic::PictureDescriptor(1), "Picture(" + (folder_ / "square").string() + ",101,1,102,2)");
}

TEST_F(BmpReaderTest, PictureAtLoadPositionLacksItsFirstColumnAndRow) {
  std::vector<std::vector<Rgb>> rows(20, std::vector<Rgb>(40, Rgb{1, 2, 3}));
  Write("wide.bmp", BmpFile(40, 20, 24, 0, PixelRows(rows)));
  const std::string old_directory = std::filesystem::current_path();
  // Loads by a bare name relative to the current directory, which is restored straight after.
  std::filesystem::current_path(folder_);
  pic::SetLoadPosition(100, 0);
  pic::LoadBmpPicture("wide");
  std::filesystem::current_path(old_directory);
  // X is 101 and MAXX 139, with SIZEX 38 = 139 - 101, although the cells written reach column 140.
  EXPECT_EQ(pic::PictureInfo("wide", "X"), 101);
  EXPECT_EQ(pic::PictureInfo("wide", "MAXX"), 139);
  EXPECT_EQ(pic::PictureInfo("wide", "SIZEX"), 38);
  EXPECT_EQ(pic::GetPictureCell(101, 1), rp::MakeColour(1, 2, 3));
  EXPECT_EQ(pic::GetPictureCell(140, 20), rp::MakeColour(1, 2, 3));
  EXPECT_EQ(CellsWrittenOutside(101, 1, 140, 20), 0);
}

TEST_F(BmpReaderTest, RefusalsShowTheirMessagesInOrderAndReadNoPixels) {
  // Oversize is reported first, then compression, then a 1, 4 or 8 bit count, so one file can draw
  // several messages; all of them come before any pixel would be read.
  const struct {
    int32_t width, height;
    int bits;
    uint32_t compression;
    std::vector<std::string> messages;
  } cases[] = {
      {2049, 2, 24, 0, {"This BMP file is very large (2049x2)"}},
      {5, 770, 24, 0, {"This BMP file is very large (5x770)"}},
      {4, 4, 8, 1, {"Cannot load compressed bmp files !", "Cannot load 8 bit bmp files !"}},
      {4, 4, 1, 0, {"Cannot load 1 bit bmp files !"}},
      {4, 4, 4, 2, {"Cannot load compressed bmp files !", "Cannot load 4 bit bmp files !"}},
      {3000, 1000, 8, 1,
       {"This BMP file is very large (3000x1000)", "Cannot load compressed bmp files !",
        "Cannot load 8 bit bmp files !"}},
      {4, 4, 24, 3, {"Cannot load compressed bmp files !"}},
      {2147483647, -2147483647 - 1, 24, 0, {"This BMP file is very large (2147483647x-2147483648)"}},
  };
  for (const auto& c : cases) {
    headless::ClearMessageBoxes();
    FillBuffer(kUntouched);
    // 4096 bytes of 0x11 after the header: enough pixel data that any read would show in the
    // buffer.
    const std::string pixels(4096, '\x11');
    Write("refused.bmp", BmpFile(c.width, c.height, c.bits, c.compression, pixels));
    pic::SetLoadPosition(10, 10);
    pic::LoadBmpPicture((folder_ / "refused").string());
    EXPECT_EQ(Texts(), c.messages) << c.width << " " << c.bits;
    EXPECT_EQ(pic::GetBmpPixel(1, 1), kUntouched);
    // The far corner of the buffer, (2048, 769), is checked as well as the near one.
    EXPECT_EQ(pic::GetBmpPixel(2048, 769), kUntouched);
    // The rectangle (0, 0, 0, 0) holds no store cell, so this checks that the refusal wrote no
    // cell at all.
    EXPECT_EQ(CellsWrittenOutside(0, 0, 0, 0), 0) << c.width << " " << c.bits;
  }
  // Each refused file is still registered, with its header's sizes.
  EXPECT_EQ(pic::PictureCount(), 8);
  // The first case's header declares 2049 x 2, so from load position (10, 10) it is registered as
  // 11,11 to 2059,12 although nothing was read.
  EXPECT_EQ(pic::PictureDescriptor(1), "Picture(" + (folder_ / "refused").string() + ",11,11,2059,12)");
}

TEST_F(BmpReaderTest, OtherBitCountsAreNeitherReadNorReported) {
  // A bit count of 16, 32 or 0 raises no message, yet is not read: no box, no buffer change and no
  // stored cell.
  for (int bits : {16, 32, 0}) {
    FillBuffer(kUntouched);
    pic::ReadBmpFile(Write("other.bmp", BmpFile(2, 2, bits, 0, std::string(16, '\x22'))));
    EXPECT_TRUE(headless::MessageBoxes().empty());
    EXPECT_EQ(pic::GetBmpPixel(1, 1), kUntouched);
    pic::LoadBmpPicture((folder_ / "other").string());
    EXPECT_EQ(CellsWrittenOutside(0, 0, 0, 0), 0);
  }
}

TEST_F(BmpReaderTest, TopDownFileReadsNoRows) {
  FillBuffer(kUntouched);
  std::vector<std::vector<Rgb>> rows(2, std::vector<Rgb>(2, Rgb{9, 9, 9}));
  // Height -2 marks a top-down file; the reader reads none of its rows.
  Write("topdown.bmp", BmpFile(2, -2, 24, 0, PixelRows(rows)));
  pic::SetLoadPosition(10, 10);
  pic::LoadBmpPicture((folder_ / "topdown").string());
  EXPECT_TRUE(headless::MessageBoxes().empty());
  EXPECT_EQ(pic::GetBmpPixel(1, 1), kUntouched);
  EXPECT_EQ(CellsWrittenOutside(0, 0, 0, 0), 0);
  // The negative height stays in the descriptor: from load position (10, 10), y runs from 11 to 10
  // + (-2) = 8.
  EXPECT_EQ(pic::PictureDescriptor(1), "Picture(" + (folder_ / "topdown").string() + ",11,11,12,8)");
}

TEST_F(BmpReaderTest, FileCutShortReadsBlackForWhatIsMissing) {
  std::vector<std::vector<Rgb>> rows(3, std::vector<Rgb>(4, Rgb{200, 100, 50}));
  const std::string whole = BmpFile(4, 3, 24, 0, PixelRows(rows));
  // Cut in the middle of the second stored row: the bottom row is whole, the
  // middle row has two pixels, the top row none.
  pic::ReadBmpFile(Write("short.bmp", whole.substr(0, 54 + 12 + 6)));
  // Bytes missing at the end read as 0, which is black, and no message is shown.
  EXPECT_TRUE(headless::MessageBoxes().empty());
  for (int x = 1; x <= 4; ++x) {
    EXPECT_EQ(pic::GetBmpPixel(x, 3), rp::MakeColour(200, 100, 50));
    // The middle row starts after the bottom row's 12 bytes; the 6 bytes left give its first two
    // pixels.
    EXPECT_EQ(pic::GetBmpPixel(x, 2), x <= 2 ? rp::MakeColour(200, 100, 50) : 0u);
    EXPECT_EQ(pic::GetBmpPixel(x, 1), 0u);
  }
  // Cut at every byte, header included: never a crash, never a stray cell.
  pic::SetLoadPosition(2046, 1222);
  // Every length from 0 to the whole file is tried, cuts inside the header included. Loading at
  // (2046, 1222) puts the 4 x 3 picture partly past the store's edge, so the copy is clipped as
  // well.
  for (size_t cut = 0; cut <= whole.size(); ++cut) {
    // Each load registers a picture, so the table is emptied when it is full and the load position
    // is set again.
    if (pic::PictureCount() == pic::kMaxPictures) {
      pic::ResetPictures();
      pic::SetLoadPosition(2046, 1222);
    }
    Write("cut.bmp", whole.substr(0, cut));
    pic::LoadBmpPicture((folder_ / "cut").string());
  }
  // The last load is the whole file; the store's corner (2048, 1224) is the picture's second
  // column and second row.
  EXPECT_EQ(pic::GetPictureCell(2048, 1224), rp::MakeColour(200, 100, 50));
  EXPECT_EQ(CellsWrittenOutside(2047, 1223, 2048, 1224), 0);
}

TEST_F(BmpReaderTest, LargestFileFillsTheBufferAndIsClippedToTheStore) {
  // Each row is w * 3 bytes; for the 2048-wide buffer that is 6144, a multiple of four, so the
  // pixel string carries no pad.
  const int32_t w = pic::kBmpMaxWidth, h = pic::kBmpMaxHeight;
  std::string pixels(static_cast<size_t>(w) * 3 * h, '\0');
  for (int32_t row = 0; row < h; ++row) {
    for (int32_t x = 0; x < w; ++x) {
      const size_t at = (static_cast<size_t>(row) * w + x) * 3;
      // Blue holds the low byte of x, red its high byte and green the low byte of the stored row,
      // so each position decodes to a colour that can be traced back.
      pixels[at] = static_cast<char>(x & 0xFF);      // blue
      pixels[at + 1] = static_cast<char>(row & 0xFF);  // green
      pixels[at + 2] = static_cast<char>(x >> 8);      // red
    }
  }
  Write("full.bmp", BmpFile(w, h, 24, 0, pixels));
  pic::SetLoadPosition(1000, 1000);
  pic::LoadBmpPicture((folder_ / "full").string());
  EXPECT_TRUE(headless::MessageBoxes().empty());
  // Buffer (x, y) holds stored row h - y.
  EXPECT_EQ(pic::GetBmpPixel(2048, 769), rp::MakeColour(7, 0, 255));
  // Buffer (1, 1) is x 0 of the last stored row, h - 1, so only green is set.
  EXPECT_EQ(pic::GetBmpPixel(1, 1), rp::MakeColour(0, (h - 1) & 0xFF, 0));
  EXPECT_EQ(pic::GetPictureCell(1001, 1001), pic::GetBmpPixel(1, 1));
  // Load position (1000, 1000) puts buffer (1, 1) at cell (1001, 1001). The store's corner (2048,
  // 1224) is then buffer (1048, 224), and the rest of the picture is clipped.
  EXPECT_EQ(pic::GetPictureCell(2048, 1224), pic::GetBmpPixel(1048, 224));
  EXPECT_EQ(CellsWrittenOutside(1001, 1001, 2048, 1224), 0);
}

TEST_F(BmpReaderTest, PixelsAreReadRightAfterTheFixedHeader) {
  // A file whose own data offset says 58 is still read from byte 54.
  std::string file = BmpFile(1, 1, 24, 0, std::string("\x01\x02\x03\x04\x05\x06\x07\x08", 8));
  // Moves the header's data offset to 58; the reader still starts at byte 54.
  PutLe(file, 10, 58, 4);
  pic::ReadBmpFile(Write("offset.bmp", file));
  // Bytes 01 02 03 are read as blue, green, red, giving MakeColour(3, 2, 1); reading from byte 58
  // would have given 05 06 07.
  EXPECT_EQ(pic::GetBmpPixel(1, 1), rp::MakeColour(3, 2, 1));
}

TEST_F(BmpReaderTest, MissingFileIsReportedAndKeepsThePreviousHeader) {
  std::vector<std::vector<Rgb>> rows(3, std::vector<Rgb>(5, Rgb{1, 1, 1}));
  pic::ReadBmpFile(Write("before.bmp", BmpFile(5, 3, 24, 0, PixelRows(rows))));
  // Resets the store, so only writes by the failed load would count.
  pic::FillPictureCells(1, 1, pic::kMemoryWidth, pic::kMemoryHeight, kUntouched);
  const std::string base = (folder_ / "missing").string();
  pic::LoadBmpPicture(base);
  EXPECT_EQ(Texts(), std::vector<std::string>{"Could not open bmp file " + base + ".bmp"});
  EXPECT_EQ(CellsWrittenOutside(0, 0, 0, 0), 0);
  // The failed open still registers a picture, sized from the 5 x 3 header read before it.
  EXPECT_EQ(pic::PictureDescriptor(1), "Picture(" + base + ",1,1,5,3)");
}

// A file larger than the largest picture with its headers cannot be opened,
// however large: a sparse terabyte is refused unread.
TEST_F(BmpReaderTest, AFileLargerThanTheLargestPictureCannotBeOpened) {
  const struct {
    const char* base;
    uint64_t size;
    bool refused;
  } cases[] = {
      {"at_the_limit", pic::kBmpMaxFileBytes, false},
      {"one_byte_over", pic::kBmpMaxFileBytes + 1, true},
      {"terabyte", uint64_t{1} << 40, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.base);
    headless::ClearMessageBoxes();
    const std::string base = (folder_ / c.base).string();
    // resize_file fills the empty file with zeros up to c.size, so even a terabyte holds no
    // written data.
    std::filesystem::resize_file(Write(std::string(c.base) + ".bmp", ""), c.size);
    pic::LoadBmpPicture(base);
    // At exactly kBmpMaxFileBytes the file opens, and its zero bytes raise no box; one byte more
    // gives the open-failure message.
    EXPECT_EQ(Texts(), c.refused ? std::vector<std::string>{"Could not open bmp file " + base + ".bmp"}
                                 : std::vector<std::string>{});
  }
}

TEST_F(BmpReaderTest, BufferAccessOutsideIsHarmless) {
  // Column 0, column 2049 and row 770 fall outside the buffer, so these writes are dropped.
  pic::SetBmpPixel(0, 1, 5);
  pic::SetBmpPixel(2049, 1, 5);
  pic::SetBmpPixel(1, 770, 5);
  pic::SetBmpPixel(1, 1, 6);
  // Reads outside the buffer return 0.
  EXPECT_EQ(pic::GetBmpPixel(0, 1), 0u);
  EXPECT_EQ(pic::GetBmpPixel(1, 770), 0u);
  EXPECT_EQ(pic::GetBmpPixel(1, 1), 6u);
}

// Loading bytes and loading a file of the same bytes leave the same cells,
// table, values, messages and buffer behind.
TEST_F(BmpReaderTest, BytesLoadLikeTheFile) {
  // Two 3-pixel rows of 9 bytes each, plus 3 pad bytes per row.
  const std::vector<std::vector<Rgb>> rows = {{{255, 0, 0}, {0, 255, 0}, {0, 0, 255}}, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}};
  const std::string whole = BmpFile(3, 2, 24, 0, PixelRows(rows));
  const struct {
    const char* label;
    std::string bytes;
  } cases[] = {
      {"24 bit", whole},
      {"cut short", whole.substr(0, 60)},
      {"header cut", whole.substr(0, 20)},
      {"empty", ""},
      {"compressed 8 bit", BmpFile(2, 2, 8, 1, std::string(16, '\x22'))},
      {"very large", BmpFile(3000, 2, 24, 0, "")},
      {"32 bit", BmpFile(2, 2, 32, 0, std::string(16, '\x22'))},
  };
  // The buffer's first two columns, where these pictures go.
  const auto buffer = [] {
    // Collects columns 1 and 2 over the full height, column by column, so two loads can be
    // compared as vectors.
    std::vector<pic::Colour> cells;
    for (int32_t x = 1; x <= 2; ++x) {
      for (int32_t y = 1; y <= pic::kBmpMaxHeight; ++y) cells.push_back(pic::GetBmpPixel(x, y));
    }
    return cells;
  };
  for (const auto& c : cases) {
    // Both paths start from the same reset store, reader, messages and load position (100, 50) and
    // use the same base name, so file against bytes is the only difference.
    const auto load = [&](bool from_file) {
      test_support::ResetPictureCells(kUntouched);
      pic::ResetBmpReader();
      headless::ClearMessageBoxes();
      pic::SetLoadPosition(100, 50);
      const std::string base = (folder_ / "same").string();
      if (from_file) {
        Write("same.bmp", c.bytes);
        pic::LoadBmpPicture(base);
      } else {
        pic::LoadBmpPictureBytes(base, reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size());
      }
    };
    load(true);
    const test_support::LoadOutcome from_file = test_support::CaptureLoadOutcome();
    const std::vector<pic::Colour> buffer_from_file = buffer();
    // Each case registers exactly one picture, even the empty, cut and refused ones.
    EXPECT_EQ(from_file.descriptors.size(), 1u) << c.label;
    load(false);
    EXPECT_TRUE(test_support::CaptureLoadOutcome() == from_file) << c.label;
    EXPECT_EQ(buffer(), buffer_from_file) << c.label;
  }
}

}  // namespace
