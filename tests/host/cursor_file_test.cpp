/*
 * Builds cursor files byte by byte and checks that DecodeCursorFile and ReadCursorFile turn them
 * into an ARGB image with a hot spot. A file is a little-endian header, a 16-byte directory entry
 * per picture and then each picture's data. BitmapEntry writes one picture: a 40-byte bitmap
 * header, an optional palette, colour rows bottom row first and a one-bit mask. CursorFile lays
 * the entries out and works out each data offset. BitmapCases gives one 3×2 picture per colour
 * depth with its expected pixels, and later tests pick cases by index, so their order matters.
 */
#include "host/cursor_file.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/scratch_folder.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Writes the low byte first, since the format's fields are little-endian; any bits above 16 are
// dropped.
void Put16(Bytes& b, uint32_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}

void Put32(Bytes& b, uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}

// A bitmap entry; rows are given top row first, as they look.
struct BitmapPicture {
  // The defaults describe a 3×2 uncompressed 24-bit picture; each case in BitmapCases sets all
  // nine fields in declaration order.
  int32_t width = 3;
  int32_t height = 2;
  uint16_t bits = 24;
  uint32_t colours_used = 0;
  uint32_t compression = 0;
  std::vector<uint32_t> palette;  // 0x00RRGGBB
  std::vector<uint32_t> pixels;   // palette indices, 0x00RRGGBB or 0xAARRGGBB
  std::vector<uint8_t> mask;      // 1 where the screen shows through
  // When false no mask rows are written; the decoder accepts that for a 32-bit picture with alpha
  // but refuses it for a 24-bit one.
  bool with_mask = true;
};

Bytes BitmapEntry(const BitmapPicture& s) {
  Bytes b;
  Put32(b, 40);
  Put32(b, static_cast<uint32_t>(s.width));
  // The header's height counts the colour rows and the mask rows together, so it is twice the
  // picture's: 4 for a 3×2 picture.
  Put32(b, static_cast<uint32_t>(s.height * 2));
  Put16(b, 1);
  Put16(b, s.bits);
  Put32(b, s.compression);
  // These five zero fields run the header to 40 bytes, and the resize cuts it back to 32. That
  // puts colours_used at offset 32, followed by one more zero field, which brings the header back
  // to 40 bytes.
  for (int i = 0; i < 5; ++i) Put32(b, 0);
  b.resize(32);
  Put32(b, s.colours_used);
  Put32(b, 0);
  for (uint32_t c : s.palette) Put32(b, c);
  // Each row is padded to a multiple of 4 bytes. Three pixels at 24 bits need 9 bytes and take 12;
  // at 1 bit they take 4.
  const size_t colour_stride = (static_cast<size_t>(s.width) * s.bits + 31) / 32 * 4;
  // Rows are stored bottom row first, so the loop starts from the last row of the top-first pixels
  // list.
  for (int32_t row = s.height - 1; row >= 0; --row) {
    Bytes line(colour_stride, 0);
    for (int32_t x = 0; x < s.width; ++x) {
      const uint32_t v = s.pixels[static_cast<size_t>(row * s.width + x)];
      switch (s.bits) {
        // Lower depths pack pixels from the high bits down: at 1 bit pixel 0 sits in bit 7, and at
        // 4 bits even pixels take the high nibble.
        case 1: line[x / 8] |= static_cast<uint8_t>((v & 1) << (7 - x % 8)); break;
        case 4: line[x / 2] |= static_cast<uint8_t>((v & 15) << (x % 2 == 0 ? 4 : 0)); break;
        case 8: line[x] = static_cast<uint8_t>(v); break;
        case 24:
          // True colour goes out low byte first, so blue, green, red, with alpha as the fourth
          // byte at 32 bits.
          for (int k = 0; k < 3; ++k) line[x * 3 + k] = static_cast<uint8_t>(v >> (8 * k));
          break;
        case 32:
          for (int k = 0; k < 4; ++k) line[x * 4 + k] = static_cast<uint8_t>(v >> (8 * k));
          break;
      }
    }
    b.insert(b.end(), line.begin(), line.end());
  }
  if (s.with_mask) {
    // The mask has one bit per pixel and its own 4-byte row padding, so 3 pixels still take 4
    // bytes a row.
    const size_t mask_stride = (static_cast<size_t>(s.width) + 31) / 32 * 4;
    for (int32_t row = s.height - 1; row >= 0; --row) {
      Bytes line(mask_stride, 0);
      for (int32_t x = 0; x < s.width; ++x) {
        if (s.mask[static_cast<size_t>(row * s.width + x)]) line[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
      }
      b.insert(b.end(), line.begin(), line.end());
    }
  }
  return b;
}

struct DirectoryEntry {
  uint8_t width, height;
  uint16_t hot_x, hot_y;
  Bytes data;
};

// The first entry's data starts after the 6-byte header and 16 bytes of directory per picture: at
// 22 for a single picture. Type 2 is the cursor default; 1 marks an icon file, which the decoder
// refuses.
Bytes CursorFile(const std::vector<DirectoryEntry>& entries, uint16_t type = 2) {
  Bytes b;
  Put16(b, 0);
  Put16(b, type);
  Put16(b, static_cast<uint32_t>(entries.size()));
  uint32_t offset = static_cast<uint32_t>(6 + 16 * entries.size());
  for (const DirectoryEntry& e : entries) {
    b.push_back(e.width);
    b.push_back(e.height);
    b.push_back(0);
    b.push_back(0);
    Put16(b, e.hot_x);
    Put16(b, e.hot_y);
    Put32(b, static_cast<uint32_t>(e.data.size()));
    Put32(b, offset);
    offset += static_cast<uint32_t>(e.data.size());
  }
  for (const DirectoryEntry& e : entries) b.insert(b.end(), e.data.begin(), e.data.end());
  return b;
}

// KELVO_TEST_DATA names the folder of test files; a file that cannot be read gives an empty
// vector.
Bytes ReadFixture(const std::string& name) {
  std::ifstream in(std::string(KELVO_TEST_DATA) + "/" + name, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

// The mask of every bitmap case: top row 0 1 0, bottom row 1 0 1.
const std::vector<uint8_t> kMask = {0, 1, 0, 1, 0, 1};

struct BitmapCase {
  const char* what;
  BitmapPicture picture;
  std::vector<uint32_t> expected;
};

std::vector<BitmapCase> BitmapCases() {
  const std::vector<uint32_t> four = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
  std::vector<uint32_t> sixteen = four;
  sixteen.resize(16, 0);
  // Masked black shows the screen; masked colour would invert it and shows white.
  const std::vector<uint32_t> from_four = {0xFFFF0000, 0, 0xFF00FF00, 0, 0xFF0000FF, 0xFFFFFFFF};
  const std::vector<uint32_t> true_colour = {0xFF112233, 0, 0xFF445566, 0, 0xFF778899, 0xFFFFFFFF};
  std::vector<BitmapCase> cases;
  // Tracing the 1-bit case: the top row's pixels 1,0,1 with mask 0,1,0 give colour, see-through
  // black, colour. The bottom row's pixels 0,1,1 with mask 1,0,1 give see-through, colour, and a
  // masked colour that shows as white.
  cases.push_back({"1 bit", {3, 2, 1, 0, 0, {0x000000, 0x336699}, {1, 0, 1, 0, 1, 1}, kMask, true},
                   {0xFF336699, 0, 0xFF336699, 0, 0xFF336699, 0xFFFFFFFF}});
  // The 4-bit case pads four colours to a full sixteen-entry palette. The 8-bit case instead sets
  // colours_used to 4, so its palette holds only four entries; both must decode to the same
  // pixels.
  cases.push_back({"4 bits, full palette", {3, 2, 4, 0, 0, sixteen, {1, 0, 2, 0, 3, 1}, kMask, true}, from_four});
  cases.push_back({"8 bits, four colours used", {3, 2, 8, 4, 0, four, {1, 0, 2, 0, 3, 1}, kMask, true}, from_four});
  cases.push_back({"24 bits",
                   {3, 2, 24, 0, 0, {}, {0x112233, 0x000000, 0x445566, 0, 0x778899, 0xABCDEF}, kMask, true},
                   true_colour});
  // With every top byte zero the picture carries no alpha, so the mask decides what shows through,
  // as at 24 bits.
  cases.push_back({"32 bits without alpha",
                   {3, 2, 32, 0, 0, {}, {0x112233, 0x000000, 0x445566, 0, 0x778899, 0xABCDEF}, kMask, true},
                   true_colour});
  const std::vector<uint32_t> alpha = {0x80112233, 0x00000000, 0xFF445566, 0x01020304, 0xFF778899, 0x00ABCDEF};
  // With alpha in the pixels, the alpha is taken as it stands. An all-ones mask makes nothing
  // see-through, and with no mask at all the picture is still read.
  cases.push_back({"32 bits with alpha, mask ignored", {3, 2, 32, 0, 0, {}, alpha, {1, 1, 1, 1, 1, 1}, true}, alpha});
  cases.push_back({"32 bits with alpha, no mask", {3, 2, 32, 0, 0, {}, alpha, {}, false}, alpha});
  return cases;
}

TEST(CursorFileTest, DecodesEveryBitmapDepthWithItsMask) {
  for (const BitmapCase& c : BitmapCases()) {
    // The directory gives 3×2 and a hot spot of 2,1, matching the picture.
    const Bytes file = CursorFile({{3, 2, 2, 1, BitmapEntry(c.picture)}});
    host::CursorImage image;
    ASSERT_TRUE(host::DecodeCursorFile(file.data(), file.size(), image)) << c.what;
    EXPECT_EQ(image.width, 3) << c.what;
    EXPECT_EQ(image.height, 2) << c.what;
    EXPECT_EQ(image.hot_x, 2) << c.what;
    EXPECT_EQ(image.hot_y, 1) << c.what;
    EXPECT_EQ(image.argb, c.expected) << c.what;
  }
}

// Pixels come out row by row, top row first, and partial alpha values such as 0x80 and 0x04 are
// kept.
TEST(CursorFileTest, DecodesAPngEntryWithItsHotSpot) {
  const Bytes file = ReadFixture("cursor_png.cur");
  ASSERT_FALSE(file.empty());
  host::CursorImage image;
  ASSERT_TRUE(host::DecodeCursorFile(file.data(), file.size(), image));
  EXPECT_EQ(image.width, 4);
  EXPECT_EQ(image.height, 3);
  EXPECT_EQ(image.hot_x, 2);
  EXPECT_EQ(image.hot_y, 1);
  const std::vector<uint32_t> expected = {
      0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0x00000000,  //
      0x80FFFFFF, 0xFF0A141E, 0x00000000, 0x04010203,  //
      0xFF000000, 0x00000000, 0xFFC86432, 0xFFFFFF00,
  };
  EXPECT_EQ(image.argb, expected);
}

TEST(CursorFileTest, HotSpotOutsideThePictureIsKeptOnIt) {
  // Case 3 is the 24-bit picture. The hot spot 40,9 lies outside it and is clamped to the last
  // column and row, 2 and 1.
  const Bytes file = CursorFile({{3, 2, 40, 9, BitmapEntry(BitmapCases()[3].picture)}});
  host::CursorImage image;
  ASSERT_TRUE(host::DecodeCursorFile(file.data(), file.size(), image));
  EXPECT_EQ(image.hot_x, 2);
  EXPECT_EQ(image.hot_y, 1);
}

TEST(CursorFileTest, EveryCutShortFileIsRefused) {
  // Case 1 is the 4-bit picture with the full palette.
  const Bytes bitmap_file = CursorFile({{3, 2, 1, 1, BitmapEntry(BitmapCases()[1].picture)}});
  const Bytes png_file = ReadFixture("cursor_png.cur");
  for (const Bytes* whole : {&bitmap_file, &png_file}) {
    // Every length from 0 up to one byte short of the whole file must be refused, so cuts in the
    // header, the directory and the picture data are all tried.
    for (size_t length = 0; length < whole->size(); ++length) {
      // A copy of exactly that length, so that reading past it is caught by the sanitizers.
      const Bytes cut(whole->begin(), whole->begin() + static_cast<ptrdiff_t>(length));
      host::CursorImage image;
      EXPECT_FALSE(host::DecodeCursorFile(cut.data(), cut.size(), image)) << length;
      // A refused decode leaves no pixels in the image.
      EXPECT_TRUE(image.argb.empty());
    }
  }
}

// Directory sizes 16, 32 and 48 all describe 3×2 pictures, so the choice can only rest on the
// directory's size. The broken entry sized 32 fails to decode and is passed over.
TEST(CursorFileTest, PicksThePictureClosestTo32AndSkipsBrokenOnes) {
  BitmapPicture small = BitmapCases()[3].picture;
  BitmapPicture large = small;
  large.pixels = {0x010101, 0x020202, 0x030303, 0x040404, 0x050505, 0x060606};
  large.mask = {0, 0, 0, 0, 0, 0};
  Bytes broken = BitmapEntry(large);
  // Offset 16 of the bitmap header is the low byte of the compression field.
  broken[16] = 1;  // compressed pictures are not read
  const Bytes file = CursorFile({{16, 16, 0, 0, BitmapEntry(small)}, {32, 32, 1, 0, broken}, {48, 48, 0, 1, BitmapEntry(large)}});
  host::CursorImage image;
  ASSERT_TRUE(host::DecodeCursorFile(file.data(), file.size(), image));
  // 16 and 48 are equally far from 32; the first listed wins.
  EXPECT_EQ(image.argb, BitmapCases()[3].expected);

  // A readable picture sized 32 wins. Its first pixel has mask 0 and comes out opaque, and the hot
  // spot is taken from that entry.
  const Bytes prefer_large = CursorFile({{16, 16, 0, 0, BitmapEntry(small)}, {32, 32, 0, 1, BitmapEntry(large)}});
  ASSERT_TRUE(host::DecodeCursorFile(prefer_large.data(), prefer_large.size(), image));
  EXPECT_EQ(image.argb[0], 0xFF010101u);
  EXPECT_EQ(image.hot_y, 1);
}

TEST(CursorFileTest, RefusesWhatIsNotAUsableCursor) {
  // Case 2 is the 8-bit picture with four colours: a 72-byte entry made of a 40-byte header, 16
  // bytes of palette, 8 colour bytes and 8 mask bytes.
  BitmapPicture base = BitmapCases()[2].picture;
  struct Case {
    const char* what;
    Bytes file;
  };
  std::vector<Case> cases;
  cases.push_back({"icon type", CursorFile({{3, 2, 0, 0, BitmapEntry(base)}}, 1)});
  cases.push_back({"no pictures", CursorFile({})});
  BitmapPicture s = base;
  s.compression = 1;
  cases.push_back({"compressed", CursorFile({{3, 2, 0, 0, BitmapEntry(s)}})});
  s = base;
  s.colours_used = 0x40000000;
  cases.push_back({"palette larger than the file", CursorFile({{3, 2, 0, 0, BitmapEntry(s)}})});
  s = base;
  s.bits = 16;
  cases.push_back({"16 bits", CursorFile({{3, 2, 0, 0, BitmapEntry(s)}})});
  s = BitmapCases()[3].picture;
  s.with_mask = false;
  cases.push_back({"24 bits without its mask", CursorFile({{3, 2, 0, 0, BitmapEntry(s)}})});
  Bytes wide = BitmapEntry(base);
  // Bytes 4 and 5 are the low bytes of the header's width field, giving 0x0101.
  wide[4] = 0x01;
  wide[5] = 0x01;  // 257 pixels wide
  cases.push_back({"too wide", CursorFile({{0, 2, 0, 0, wide}})});
  Bytes past_end = CursorFile({{3, 2, 0, 0, BitmapEntry(base)}});
  // Byte 18 is the low byte of the entry's data offset, which is 22. Setting it to 0xF0 makes the
  // offset 240, past the end of the 94-byte file.
  past_end[18] = 0xF0;  // the picture's offset points far beyond the file
  cases.push_back({"offset beyond the file", past_end});
  for (const Case& c : cases) {
    host::CursorImage image;
    EXPECT_FALSE(host::DecodeCursorFile(c.file.data(), c.file.size(), image)) << c.what;
  }
}

TEST(CursorFileTest, FilesLargerThanAnyCursorAreNotRead) {
  test_support::ScratchFolder folder;
  ASSERT_TRUE(folder.Make("kelvo_cursor"));
  const std::string path = folder.File("huge.cur");
  Bytes file = CursorFile({{3, 2, 1, 1, BitmapEntry(BitmapCases()[0].picture)}});
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()),
                                              static_cast<std::streamsize>(file.size()));
  host::CursorImage image;
  EXPECT_TRUE(host::ReadCursorFile(path, image));
  // truncate pads the file with zeros to one byte over the limit, so the refusal rests on size
  // alone. The image, filled by the first read, comes back empty.
  ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(host::kMaxCursorFileBytes) + 1), 0);
  EXPECT_FALSE(host::ReadCursorFile(path, image));
  EXPECT_TRUE(image.argb.empty());
}

TEST(CursorFileTest, ReadsAFileWhoseNameDiffersInCase) {
  test_support::ScratchFolder scratch;
  ASSERT_TRUE(scratch.Make("kelvo_cursor"));
  const std::string folder = scratch.Path().string();
  const std::string path = folder + "/Arrow.CUR";
  const Bytes file = CursorFile({{3, 2, 1, 1, BitmapEntry(BitmapCases()[0].picture)}});
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()),
                                              static_cast<std::streamsize>(file.size()));
  host::CursorImage image;
  // The file on disk is named Arrow.CUR; asking for arrow.cur still finds it.
  EXPECT_TRUE(host::ReadCursorFile(std::string(folder) + "/arrow.cur", image));
  EXPECT_EQ(image.argb, BitmapCases()[0].expected);
  EXPECT_FALSE(host::ReadCursorFile(std::string(folder) + "/missing.cur", image));
  EXPECT_FALSE(host::ReadCursorFile(folder, image));  // a folder is no cursor file
}

}  // namespace
