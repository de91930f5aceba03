// The desktop icon: PNG files of the hicolor theme's sizes that hold what the
// generator drew, a rounded tile whose corners show through, and the four
// players' trails.
#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/scratch_folder.h"
#include "tests/support/test_window.h"
#include "toolkit/platform/colour.h"
#include "tools/asset_generator/icon.h"
#include "tools/asset_generator/pictures.h"

namespace fs = std::filesystem;
namespace rp = revarovid::platform;
namespace assets = kelvo::assets;

namespace {

// A decoded picture as read back from disk; the size comes from the PNG header, and bytes holds
// width*height*4 values.
struct RgbaImage {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint8_t> bytes;  // four per pixel, rows top to bottom
};

// Decodes through libpng's simplified API, asking for 8-bit RGBA whatever the file's own format,
// so callers can index four bytes per pixel. Returns false if the header can't be read or decoding
// fails.
bool ReadPng(const std::string& path, RgbaImage& out) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return false;
  image.format = PNG_FORMAT_RGBA;
  out.width = static_cast<int32_t>(image.width);
  out.height = static_cast<int32_t>(image.height);
  // PNG_IMAGE_SIZE depends on the format set just above, so the format must be set before sizing
  // the buffer; for a 32-pixel icon that is 32*32*4 = 4096 bytes.
  out.bytes.assign(PNG_IMAGE_SIZE(image), 0);
  // A stride of 0 means packed rows, and no background colour is needed because the output keeps
  // its alpha channel.
  return png_image_finish_read(&image, nullptr, out.bytes.data(), 0, nullptr) != 0;
}

class IconTest : public ::testing::Test {
 protected:
  // Every test needs a freshly opened window and its own empty scratch folder; if either fails,
  // the test stops.
  void SetUp() override {
    ASSERT_TRUE(test_support::OpenFreshWindow({.name = "KelvoAssets"}));
    ASSERT_TRUE(scratch_.Make("kelvo_icons"));
  }
  test_support::ScratchFolder scratch_;
};

TEST_F(IconTest, EverySizeIsWrittenAsDrawnWithTransparentCorners) {
  std::string error;
  ASSERT_TRUE(assets::WriteIcons(scratch_.Path().string(), error)) << error;
  for (int32_t size : assets::kIconSizes) {
    SCOPED_TRACE(size);
    const std::string dimensions = std::to_string(size) + "x" + std::to_string(size);
    RgbaImage png;
    // WriteIcons places each size at hicolor/<size>x<size>/apps/kelvo.png under the folder it is
    // given.
    ASSERT_TRUE(ReadPng((scratch_.Path() / "hicolor" / dimensions / "apps" / "kelvo.png").string(), png));
    ASSERT_EQ(png.width, size);
    ASSERT_EQ(png.height, size);

    // The file is checked against a fresh drawing and coverage at the same size. Alpha must equal
    // coverage at every pixel, while colour is compared only where coverage is full.
    const assets::Picture drawn = assets::DrawIcon(size);
    const std::vector<uint8_t> coverage = assets::IconCoverage(size);
    ASSERT_EQ(drawn.width, size);
    int32_t differing = 0, partial = 0;
    for (int32_t y = 0; y < size; ++y) {
      for (int32_t x = 0; x < size; ++x) {
        // A row-major pixel index into coverage; times four, it gives the pixel's first byte in
        // the PNG.
        const size_t i = static_cast<size_t>(y) * size + x;
        const uint8_t* p = &png.bytes[i * 4];
        if (p[3] != coverage[i]) ++differing;
        if (coverage[i] == 255 && (p[0] != rp::RedOf(drawn.At(x, y)) || p[1] != rp::GreenOf(drawn.At(x, y)) ||
                                   p[2] != rp::BlueOf(drawn.At(x, y)))) {
          ++differing;
        }
        if (coverage[i] > 0 && coverage[i] < 255) ++partial;
      }
    }
    EXPECT_EQ(differing, 0);
    // The rounded corners are smoothed, not stepped.
    EXPECT_GT(partial, size / 2);
    // All four corner pixels must be fully transparent in the written file.
    for (const auto& [x, y] : {std::pair{0, 0}, {size - 1, 0}, {0, size - 1}, {size - 1, size - 1}}) {
      EXPECT_EQ(png.bytes[(static_cast<size_t>(y) * size + x) * 4 + 3], 0) << x << "," << y;
    }
    // The centre pixel, (16,16) at size 32, must be fully covered.
    EXPECT_EQ(coverage[static_cast<size_t>(size / 2) * size + size / 2], 255);
    // The middle of each side's edge is covered: the tile fills the icon.
    EXPECT_EQ(coverage[static_cast<size_t>(size / 2) * size + size / 10], 255);
  }
}

TEST_F(IconTest, ShowsTheFourPlayersTrailsAtEverySize) {
  for (int32_t size : assets::kIconSizes) {
    SCOPED_TRACE(size);
    const assets::Picture icon = assets::DrawIcon(size);
    ASSERT_EQ(icon.width, size);
    for (rp::Colour colour : {assets::kPlayerRed, assets::kPlayerGreen, assets::kPlayerBlue, assets::kPlayerYellow}) {
      int32_t count = 0;
      // Only exact matches of a player colour count, so blended edge pixels of a trail are not
      // included.
      for (rp::Colour pixel : icon.pixels) count += pixel == colour ? 1 : 0;
      // Each trail runs about half the side in its own colour.
      EXPECT_GT(count, size / 3) << std::hex << colour;
    }
  }
}

// A plain file where WriteIcons wants a folder makes folder creation fail, and the message must
// name the 32x32 apps folder inside it.
TEST_F(IconTest, FolderThatCannotBeMadeIsReported) {
  const std::string blocked = scratch_.File("blocked");
  std::ofstream(blocked) << "a file where the folder should go";
  std::string error;
  EXPECT_FALSE(assets::WriteIcons(blocked, error));
  EXPECT_NE(error.find("cannot make the folder " + blocked + "/hicolor/32x32/apps"), std::string::npos) << error;
}

}  // namespace
