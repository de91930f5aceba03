// The generated game files read back through the toolkit's own readers: every
// picture in the size the generator meant, its pixels as drawn, the skin
// packed into the store and framing windows without gaps, the cursors with
// their hot spots.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "host/cursor_file.h"
#include "host/headless/script.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_window.h"
#include "toolkit/objects/resource_directory.h"
#include "toolkit/objects/skins.h"
#include "toolkit/objects/widget_drawing.h"
#include "toolkit/pictures/aps_reader.h"
#include "toolkit/pictures/jpeg_loader.h"
#include "toolkit/pictures/load_picture.h"
#include "toolkit/pictures/picture_drawing.h"
#include "toolkit/pictures/picture_store.h"
#include "toolkit/platform/drawing.h"
#include "toolkit/platform/window_setup.h"
#include "tools/asset_generator/aps_writer.h"
#include "tools/asset_generator/contact_sheet.h"
#include "tools/asset_generator/cursors.h"
#include "tools/asset_generator/game_files.h"
#include "tools/asset_generator/pictures.h"
#include "tools/asset_generator/skin_pieces.h"
#include "tools/asset_generator/skin_loading.h"

namespace fs = std::filesystem;
namespace pics = revarovid::pictures;
namespace ro = revarovid::objects;
namespace rp = revarovid::platform;
namespace assets = kelvo::assets;

namespace {

using assets::Picture;
using assets::Rgb;

constexpr rp::Colour kKey = assets::kSkinKeyColour;

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The picture's cells in the store equal the generator's pixels, the whole
// picture from cell (X + 1, Y + 1) on.
void ExpectCellsAsDrawn(const Picture& picture) {
  ASSERT_NE(pics::SelectPicture(picture.name), 0) << picture.name;
  const int32_t x = pics::CurrentX(), y = pics::CurrentY();
  int32_t wrong = 0;
  for (int32_t j = 0; j < picture.height; ++j) {
    for (int32_t i = 0; i < picture.width; ++i) {
      if (pics::GetPictureCell(x + 1 + i, y + 1 + j) != picture.At(i, j)) ++wrong;
    }
  }
  EXPECT_EQ(wrong, 0) << picture.name;
}

// Corners, middle and a few points between: drawn at (x, y), picture pixel
// (i, j) lands on window pixel (x + 1 + i, y + 1 + j).
void ExpectDrawnAt(const Picture& picture, int32_t x, int32_t y, rp::Colour under_key, bool key_transparent) {
  const int32_t w = picture.width - 1, h = picture.height - 1;
  const int32_t points[][2] = {{0, 0}, {w, 0}, {0, h}, {w, h}, {w / 2, h / 2}, {w / 3, h / 4}, {2 * w / 3, 3 * h / 4},
                               {w / 2, h / 3}, {w / 4, 2 * h / 3}};
  for (const auto& p : points) {
    const rp::Colour drawn = picture.At(p[0], p[1]);
    const rp::Colour expected = key_transparent && drawn == kKey ? under_key : drawn;
    EXPECT_EQ(headless::WindowPixel(x + 1 + p[0], y + 1 + p[1]), expected)
        << picture.name << " at " << p[0] << "," << p[1];
  }
}

class AssetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test_support::OpenFreshWindow({.name = "KelvoAssets"}));
    pics::ResetPictureStore();
    pics::ResetPictureDrawing();
    ASSERT_TRUE(scratch_.Make("kelvo_assets"));
    folder_ = scratch_.Path();
  }
  void TearDown() override { rp::CloseMainWindow(); }
  void WriteFiles() {
    std::string error;
    ASSERT_TRUE(assets::WriteGameFiles(folder_.string(), error)) << error;
  }
  // The generated files' folder is the current directory until the test ends.
  void EnterFolder() { ASSERT_TRUE(scratch_.Enter()) << folder_; }

  test_support::ScratchFolder scratch_;
  fs::path folder_;
};

TEST_F(AssetsTest, WritesEveryFileTheGameAndTheToolkitLoadByName) {
  WriteFiles();
  std::vector<fs::path> expected = {"snake3.jpg", "winner.aps", "smdanger.aps", "smbdlost.aps", "start0.aps",
                                    "start1.aps", "options0.aps", "options1.aps", "exit0.aps",    "exit1.aps"};
  for (int32_t i = 0; i < assets::kSkinPieceCount; ++i) {
    const fs::path skin = fs::path("Resources") / "skin1";
    const fs::path folder = i + 1 >= assets::kFirstWindowPiece ? skin / "Window" : skin;
    expected.push_back(folder / (std::string(assets::kSkinPieceNames[i]) + ".aps"));
  }
  for (const char* file : {"Arrow.cur", "Wait.cur", "Forward.cur", "Right.cur", "Left.cur", "Down.cur", "Up.cur",
                           "Select.cur", "Type.cur", "Magnify.cur", "Use.cur", "Pick.cur", "Ring.cur"}) {
    expected.push_back(fs::path("Resources") / "Pointers" / file);
  }
  ASSERT_EQ(expected.size(), 10u + 34u + 13u);
  for (const fs::path& file : expected) {
    EXPECT_TRUE(fs::is_regular_file(folder_ / file)) << file;
    EXPECT_GT(fs::file_size(folder_ / file), 0u) << file;
  }
}

// Loaded as start-up and the main menu load them, each moving the load
// position right by the last one's "sizex": so the last column of one lies
// under the first of the next, and every picture must still read back whole.
TEST_F(AssetsTest, StatusPicturesAndMenuButtonsLoadSideBySideWhole) {
  WriteFiles();
  EnterFolder();
  std::vector<Picture> drawn;
  for (const char* name : assets::kStatusPictureNames) {
    drawn.push_back(assets::DrawStatusPicture(name));
    pics::LoadApsPicture(name);
    EXPECT_EQ(pics::PictureInfo(name, "sizex"), assets::kStatusWidth - 1) << name;
    EXPECT_EQ(pics::PictureInfo(name, "sizey"), assets::kStatusHeight - 1) << name;
    pics::SetLoadPosition(pics::GetLoadX() + pics::PictureInfo(name, "sizex"), pics::GetLoadY());
  }
  for (const char* name : {"exit0", "exit1", "start0", "start1", "options0", "options1"}) {
    const std::string base(name, std::string(name).size() - 1);
    drawn.push_back(assets::DrawMenuButton(base, name[base.size()] == '1'));
    pics::LoadPicture(std::string(name) + ".aps");
    EXPECT_EQ(pics::PictureInfo(name, "sizex"), assets::kButtonWidth - 1) << name;
    EXPECT_EQ(pics::PictureInfo(name, "sizey"), assets::kButtonHeight - 1) << name;
    pics::SetLoadPosition(pics::GetLoadX() + pics::PictureInfo(name, "sizex"), pics::GetLoadY());
  }
  EXPECT_TRUE(headless::MessageBoxes().empty());
  // The last picture's last column is still inside the store.
  EXPECT_LE(pics::PictureInfo("options1", "X2") + 1, pics::kMemoryWidth);
  EXPECT_LE(pics::PictureInfo("options1", "Y2") + 1, pics::kMemoryHeight);
  for (const Picture& picture : drawn) ExpectCellsAsDrawn(picture);

  rp::FillWindow(Rgb(0, 0, 0));
  for (size_t i = 0; i < drawn.size(); ++i) {
    const int32_t x = 20 + static_cast<int32_t>(i % 3) * 170, y = 10 + static_cast<int32_t>(i / 3) * 100;
    pics::DrawPicture(drawn[i].name, x, y);
    ExpectDrawnAt(drawn[i], x, y, 0, false);
  }
}

// The menu places its buttons by their widths, not their heights: with the
// chosen sizes the column of three stands in the middle of common screens,
// and the status pictures fit left of the 700-pixel arena.
TEST_F(AssetsTest, PictureSizesSuitTheScreensTheyAreShownOn) {
  const int32_t w = assets::kButtonWidth - 1, h = assets::kButtonHeight - 1;
  for (int32_t screen_height : {600, 768, 1080, 1200}) {
    const int32_t top = (screen_height - 3 * w - 60) / 2;
    const int32_t first = top + 20 + h + 1;
    const int32_t last = top + 3 * (h + 20) + h + 1;
    EXPECT_GE(first, 0) << screen_height;
    EXPECT_LT(last, screen_height) << screen_height;
    EXPECT_LE(std::abs((first + last) / 2 - screen_height / 2), 4) << screen_height;
  }
  EXPECT_LT(5 + assets::kStatusWidth, (1024 - 700) / 2);
  EXPECT_LE(3 * (assets::kStatusWidth - 1) + 6 * (assets::kButtonWidth - 1) + 1, pics::kMemoryWidth);
}

TEST_F(AssetsTest, ApsFilesAreVersion2WithTheCommonestColourAsBackground) {
  WriteFiles();
  for (const char* name : {"winner", "start0", "start1"}) {
    const std::string bytes = ReadBytes(folder_ / (std::string(name) + ".aps"));
    const Picture picture = std::string(name) == "winner" ? assets::DrawStatusPicture(name)
                                                          : assets::DrawMenuButton("start", name[5] == '1');
    std::map<rp::Colour, int32_t> counts;
    for (rp::Colour c : picture.pixels) ++counts[c];
    const auto commonest = std::max_element(counts.begin(), counts.end(),
                                            [](const auto& a, const auto& b) { return a.second < b.second; });
    const rp::Colour bk = commonest->first;
    const std::string header = "*version=aps2*[BK(" + std::to_string(rp::RedOf(bk)) + "," +
                               std::to_string(rp::GreenOf(bk)) + "," + std::to_string(rp::BlueOf(bk)) + ")][LENGTH(" +
                               std::to_string(picture.width) + ")][WIDTH(" + std::to_string(picture.height) + ")]&";
    EXPECT_EQ(bytes.rfind(header, 0), 0u) << name;
    const auto others = std::count_if(picture.pixels.begin(), picture.pixels.end(), [&](rp::Colour c) { return c != bk; });
    // Only the other pixels are written, at four or five bytes each.
    EXPECT_LT(bytes.size(), static_cast<size_t>(others) * 5 + 4096) << name;
    EXPECT_EQ(bytes.back(), '}');
  }
}

// Coordinates whose bytes would be the separator, a command letter, the end
// mark, Ctrl-Z or a line break are written as sums of other bytes.
TEST_F(AssetsTest, ByteSumCoordinatesAvoidEveryByteTheReaderStopsAt) {
  Picture picture{"sums", 300, 130, std::vector<rp::Colour>(300 * 130, Rgb(10, 20, 30))};
  const int32_t columns[] = {1, 10, 13, 26, 44, 99, 105, 112, 125, 254, 255, 256, 299, 300};
  const int32_t rows[] = {1, 10, 13, 26, 44, 99, 105, 112, 125, 130};
  int32_t k = 0;
  for (int32_t x : columns) {
    for (int32_t y : rows) {
      picture.pixels[static_cast<size_t>(y - 1) * 300 + (x - 1)] = Rgb(k % 7 * 30, 200, k % 5 * 50);
      ++k;
    }
  }
  EnterFolder();
  ASSERT_TRUE(assets::WriteApsFile("sums.aps", picture));
  pics::SetLoadPosition(7, 3);
  pics::LoadApsPicture("sums");
  EXPECT_TRUE(headless::MessageBoxes().empty());
  EXPECT_EQ(pics::PictureInfo("sums", "sizex"), 299);
  EXPECT_EQ(pics::PictureInfo("sums", "sizey"), 129);
  ExpectCellsAsDrawn(picture);
}

TEST_F(AssetsTest, SplashIsABaselineJfifFileOfTheIntendedSize) {
  WriteFiles();
  const std::string bytes = ReadBytes(folder_ / "snake3.jpg");
  ASSERT_GT(bytes.size(), 10u);
  EXPECT_EQ(bytes.substr(6, 4), "JFIF");
  EXPECT_NE(bytes.find("\xFF\xC0"), std::string::npos);
  EXPECT_EQ(bytes.find("\xFF\xC2"), std::string::npos);

  EnterFolder();
  pics::ReadJpegSize("snake3.jpg");
  EXPECT_EQ(pics::JpegWidth(), assets::kSplashWidth);
  EXPECT_EQ(pics::JpegHeight(), assets::kSplashHeight);
  pics::SetLoadPosition(0, 0);
  pics::LoadPicture("snake3.jpg");
  EXPECT_TRUE(headless::MessageBoxes().empty());
  EXPECT_EQ(pics::PictureInfo("snake3", "sizex"), assets::kSplashWidth - 2);
  EXPECT_EQ(pics::PictureInfo("snake3", "sizey"), assets::kSplashHeight - 2);

  // Where the drawing is flat, the decoded picture keeps its colours closely.
  const Picture splash = assets::DrawSplash();
  const auto flat = [&](int32_t x, int32_t y) {
    for (int32_t j = -4; j <= 4; ++j) {
      for (int32_t i = -4; i <= 4; ++i) {
        if (splash.At(x + i, y + j) != splash.At(x, y)) return false;
      }
    }
    return true;
  };
  const auto close = [](rp::Colour a, rp::Colour b, int32_t tolerance = 10) {
    return std::abs(rp::RedOf(a) - rp::RedOf(b)) <= tolerance && std::abs(rp::GreenOf(a) - rp::GreenOf(b)) <= tolerance &&
           std::abs(rp::BlueOf(a) - rp::BlueOf(b)) <= tolerance;
  };
  int32_t compared = 0;
  for (int32_t y = 20; y < assets::kSplashHeight - 20; y += 37) {
    for (int32_t x = 20; x < assets::kSplashWidth - 20; x += 41) {
      if (!flat(x, y)) continue;
      ++compared;
      EXPECT_TRUE(close(pics::GetPictureCell(1 + x, 1 + y), splash.At(x, y))) << x << "," << y;
    }
  }
  EXPECT_GT(compared, 30);
  // The players' colours are there, in the ring round each head's white
  // middle; saturated colours lose a little more to the compression.
  struct Head {
    int32_t x, y;
    rp::Colour colour;
  };
  const Head heads[] = {{545, 100, assets::kPlayerRed},
                        {470, 72, assets::kPlayerGreen},
                        {405, 428, assets::kPlayerBlue},
                        {475, 458, assets::kPlayerYellow}};
  for (const Head& head : heads) {
    EXPECT_TRUE(close(pics::GetPictureCell(1 + head.x + 5, 1 + head.y), head.colour, 24)) << head.x << "," << head.y;
  }

  pics::DrawPictureCentred("snake3");
  const int32_t left = pics::PictureInfo("snake3", "CENTERX"), top = pics::PictureInfo("snake3", "CENTERY");
  EXPECT_TRUE(close(headless::WindowPixel(left + 1 + 545 + 5, top + 1 + 100), assets::kPlayerRed, 24));
}

TEST_F(AssetsTest, SkinPiecesPackIntoTheStoreAsTheSkinLoaderPacksThem) {
  WriteFiles();
  const int32_t bottom = assets::LoadSkinPieces((folder_ / "Resources" / "skin1").string(), 1, 1);
  EXPECT_TRUE(headless::MessageBoxes().empty());
  EXPECT_LE(bottom, pics::kMemoryHeight);
  const std::vector<Picture> pieces = assets::DrawSkinPieces();
  ASSERT_EQ(pieces.size(), 34u);
  for (const Picture& piece : pieces) {
    EXPECT_EQ(pics::PictureInfo(piece.name, "SIZEX"), piece.width - 1) << piece.name;
    EXPECT_EQ(pics::PictureInfo(piece.name, "SIZEY"), piece.height - 1) << piece.name;
    EXPECT_LE(pics::PictureInfo(piece.name, "X2") + 1, pics::kMemoryWidth) << piece.name;
    ExpectCellsAsDrawn(piece);
  }

  // Drawn with the key colour on, the background shows where a piece is
  // transparent and nowhere else.
  const rp::Colour under = Rgb(200, 0, 200);
  rp::FillWindow(under);
  int32_t x = 10, y = 10;
  for (const Picture& piece : pieces) {
    if (x + piece.width > 1000) {
      x = 10;
      y += 40;
    }
    pics::DrawPicture(piece.name, x, y);
    ExpectDrawnAt(piece, x, y, under, true);
    x += piece.width + 4;
  }
}

TEST_F(AssetsTest, SkinHasKeyColourWhereRoundedAndThreeLooksPerButton) {
  const std::vector<Picture> pieces = assets::DrawSkinPieces();
  const auto piece = [&](const std::string& name) -> const Picture& {
    return *std::find_if(pieces.begin(), pieces.end(), [&](const Picture& p) { return p.name == name; });
  };
  for (const char* name : {"btnl1", "btns2", "chkl3", "btnexit", "upleft", "up2left"}) {
    const Picture& p = piece(name);
    EXPECT_EQ(p.At(0, 0), kKey) << name;
    EXPECT_NE(p.At(p.width / 2, p.height / 2), kKey) << name;
  }
  EXPECT_EQ(piece("upright").At(piece("upright").width - 1, 0), kKey);
  for (const char* name : {"btnl", "btns", "chkl", "chks"}) {
    const std::string n(name);
    EXPECT_NE(piece(n + "1").pixels, piece(n + "2").pixels) << name;
    EXPECT_NE(piece(n + "2").pixels, piece(n + "3").pixels) << name;
    EXPECT_NE(piece(n + "1").pixels, piece(n + "3").pixels) << name;
  }
  EXPECT_NE(piece("upmiddle").pixels, piece("up2middle").pixels);
}

// A repeated piece ends as it begins, so neighbouring copies, which overlap by
// one column or row, meet without a seam.
TEST_F(AssetsTest, FrameTilesRepeatWithoutSeams) {
  const std::vector<Picture> pieces = assets::DrawSkinPieces();
  for (const assets::SkinTile& tile : assets::kSkinTiles) {
    const auto it = std::find_if(pieces.begin(), pieces.end(), [&](const Picture& p) { return p.name == tile.name; });
    ASSERT_NE(it, pieces.end()) << tile.name;
    const Picture& p = *it;
    if (tile.horizontal) {
      for (int32_t y = 0; y < p.height; ++y) EXPECT_EQ(p.At(0, y), p.At(p.width - 1, y)) << tile.name << " row " << y;
    } else {
      for (int32_t x = 0; x < p.width; ++x) EXPECT_EQ(p.At(x, 0), p.At(x, p.height - 1)) << tile.name << " column " << x;
    }
  }
}

// The frame of a whole window as the toolkit draws it from the skin it
// loads: its outer line runs unbroken down both sides and along the bottom,
// and inside the frame neither the key colour nor the screen behind shows.
TEST_F(AssetsTest, WindowFrameIsClosedAndOpaque) {
  WriteFiles();
  const std::string resources = (folder_ / "Resources").string();
  ro::SetDataFolders(&resources, 1);
  ro::LoadSkin("skin1");
  ro::ResetResourceDirectory();
  ASSERT_TRUE(headless::MessageBoxes().empty());
  const rp::Colour under = Rgb(200, 0, 200);
  const rp::Colour outer = Rgb(8, 10, 22);
  struct Case {
    bool active;
    int32_t width, height;
  };
  const Case cases[] = {{true, 300, 160},  {true, 307, 161},  {false, 314, 162}, {false, 321, 165},
                        {true, 120, 90},   {false, 133, 97},  {true, 900, 600},  {false, 901, 601}};
  for (const auto& [active, width, height] : cases) {
    SCOPED_TRACE(testing::Message() << (active ? "active " : "inactive ") << width << " x " << height);
    rp::FillWindow(under);
    const int32_t x = 60, y = 60;
    ro::DrawWindowFrame("Title", active ? 1 : 0, x, y, width, height);
    // The frame occupies x + 1 .. x + W + 1 by y + 1 .. y + H + 1.
    int32_t right = x + 1, bottom = y + 1;
    while (headless::WindowPixel(right + 1, y + 60) != under) ++right;
    while (headless::WindowPixel(x + 60, bottom + 1) != under) ++bottom;
    EXPECT_GT(right - x, width - 24);
    EXPECT_LE(right - x, width + 1);
    EXPECT_GT(bottom - y, height - 14);
    EXPECT_LE(bottom - y, height + 1);
    for (int32_t j = y + 8; j <= bottom; ++j) {
      EXPECT_EQ(headless::WindowPixel(x + 1, j), outer) << "left, row " << j;
      EXPECT_EQ(headless::WindowPixel(right, j), outer) << "right, row " << j;
    }
    for (int32_t i = x + 1; i <= right; ++i) EXPECT_EQ(headless::WindowPixel(i, bottom), outer) << "bottom " << i;
    int32_t holes = 0;
    for (int32_t j = y + 6; j <= bottom; ++j) {
      for (int32_t i = x + 1; i <= right; ++i) {
        const rp::Colour c = headless::WindowPixel(i, j);
        if (c == under || c == kKey) ++holes;
      }
    }
    EXPECT_EQ(holes, 0);
  }
}

TEST_F(AssetsTest, CursorFilesLoadWithTheirHotSpots) {
  WriteFiles();
  const std::vector<assets::CursorPicture> cursors = assets::DrawCursors();
  ASSERT_EQ(cursors.size(), 13u);
  struct HotSpot {
    const char* file;
    int32_t x, y;
  };
  // The arrow's tip, the pointing finger's tip, the arrows' tips and the
  // middle of the others.
  const HotSpot expected[] = {{"Arrow.cur", 0, 0},    {"Select.cur", 11, 0}, {"Right.cur", 30, 15},
                              {"Left.cur", 0, 15},    {"Up.cur", 15, 0},     {"Down.cur", 15, 30},
                              {"Type.cur", 15, 15},   {"Wait.cur", 16, 16},  {"Ring.cur", 15, 15},
                              {"Pick.cur", 15, 15},   {"Use.cur", 15, 15},   {"Magnify.cur", 12, 12},
                              {"Forward.cur", 27, 15}};
  for (const HotSpot& spot : expected) {
    host::CursorImage image;
    ASSERT_TRUE(host::ReadCursorFile((folder_ / "Resources" / "Pointers" / spot.file).string(), image)) << spot.file;
    EXPECT_EQ(image.width, 32) << spot.file;
    EXPECT_EQ(image.height, 32) << spot.file;
    EXPECT_EQ(image.hot_x, spot.x) << spot.file;
    EXPECT_EQ(image.hot_y, spot.y) << spot.file;
    // The hot spot is on the cursor, not on a see-through pixel.
    EXPECT_EQ(image.argb[static_cast<size_t>(spot.y) * 32 + spot.x] >> 24, 0xFFu) << spot.file;

    const auto drawn = std::find_if(cursors.begin(), cursors.end(),
                                    [&](const assets::CursorPicture& c) { return c.picture.name == spot.file; });
    ASSERT_NE(drawn, cursors.end()) << spot.file;
    int32_t wrong = 0, opaque = 0;
    for (int32_t j = 0; j < 32; ++j) {
      for (int32_t i = 0; i < 32; ++i) {
        const uint32_t argb = image.argb[static_cast<size_t>(j) * 32 + i];
        const rp::Colour c = drawn->picture.At(i, j);
        const uint32_t want = c == drawn->clear ? 0u
                                                : 0xFF000000u | (static_cast<uint32_t>(rp::RedOf(c)) << 16) |
                                                      (static_cast<uint32_t>(rp::GreenOf(c)) << 8) |
                                                      static_cast<uint32_t>(rp::BlueOf(c));
        if (argb != want) ++wrong;
        if (argb >> 24) ++opaque;
      }
    }
    EXPECT_EQ(wrong, 0) << spot.file;
    EXPECT_GT(opaque, 60) << spot.file;
  }
}

TEST_F(AssetsTest, ContactSheetIsRenderedFromTheFiles) {
  WriteFiles();
  ASSERT_TRUE(test_support::OpenFreshWindow({.name = "KelvoAssets",
                                             .screen_width = assets::kContactSheetWidth,
                                             .screen_height = assets::kContactSheetHeight}));
  const std::string png = (folder_ / "sheet.png").string();
  std::string error;
  ASSERT_TRUE(assets::RenderContactSheet(folder_.string(), png, error)) << error;
  EXPECT_TRUE(headless::MessageBoxes().empty());
  const std::string bytes = ReadBytes(png);
  ASSERT_GT(bytes.size(), 8u);
  EXPECT_EQ(bytes.substr(1, 3), "PNG");
  // The first status picture stands at its place, read back from its file.
  const Picture winner = assets::DrawStatusPicture("winner");
  EXPECT_EQ(headless::WindowPixel(846 + 75, 38 + 42), winner.At(75, 42));
}

}  // namespace
