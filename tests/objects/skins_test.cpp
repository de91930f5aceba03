#include "toolkit/objects/skins.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <string>

#include "host/directories.h"
#include "host/headless/script.h"
#include "tests/support/picture_cells.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_window.h"
#include "toolkit/objects/resource_directory.h"
#include "toolkit/pictures/aps_reader.h"
#include "toolkit/pictures/picture_drawing.h"
#include "toolkit/pictures/picture_store.h"
#include "toolkit/platform/colour.h"

namespace ro = revarovid::objects;
namespace pic = revarovid::pictures;
namespace rp = revarovid::platform;

namespace {

struct PieceSize {
  int32_t width, height;
};
using SizeOfPiece = std::function<PieceSize(int32_t piece)>;

// A colour of its own for every piece, never the key colour.
rp::Colour PieceColour(int32_t piece) { return rp::MakeColour(piece * 7, 200, piece); }

// A solid picture of the piece's colour.
void WriteAps(const std::string& path, PieceSize size, rp::Colour colour) {
  std::ofstream(path, std::ios::binary) << "*=aps1*[BK(" << rp::RedOf(colour) << "," << rp::GreenOf(colour) << ","
                                        << rp::BlueOf(colour) << ")][LENGTH(" << size.width << ")][WIDTH("
                                        << size.height << ")]&}";
}

// The rectangle of cells a loaded picture fills, both corners included.
struct Cells {
  int32_t x1, y1, x2, y2;
};
Cells CellsOf(const std::string& name) {
  EXPECT_NE(pic::SelectPicture(name), 0) << name;
  return {pic::CurrentX() + 1, pic::CurrentY() + 1, pic::CurrentX2() + 1, pic::CurrentY2() + 1};
}
bool Overlap(const Cells& a, const Cells& b) {
  return a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 <= b.y2 && b.y1 <= a.y2;
}
// Cells of the rectangle that do not hold the colour.
int32_t WrongCells(const Cells& c, rp::Colour colour) {
  int32_t wrong = 0;
  for (int32_t x = c.x1; x <= c.x2; ++x) {
    for (int32_t y = c.y1; y <= c.y2; ++y) wrong += pic::GetPictureCell(x, y) != colour;
  }
  return wrong;
}

// Every test has a resource directory of its own, "Resources" in a scratch
// folder, named by the data folder table; it starts in the folder "start".
class SkinsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test_support::OpenFreshWindow());
    test_support::ResetPictureCells(test_support::kUntouched);
    pic::ClearTransparentColour();
    ASSERT_TRUE(folder_.Make("skins_test"));
    root_ = folder_.Path().string();
    resources_ = root_ + "/Resources";
    start_ = root_ + "/start";
    MakeFolder(resources_);
    MakeFolder(start_);
    ASSERT_TRUE(folder_.Enter());
    ASSERT_TRUE(host::ChangeDirectory(start_));
    ro::SetDataFolders(&resources_, 1);
  }
  void TearDown() override { ro::ResetResourceDirectory(); }

  static void MakeFolder(const std::string& path) { ASSERT_EQ(mkdir(path.c_str(), 0755), 0) << path; }

  // Writes the skin's pieces; window_folder empty leaves the "Window" folder out.
  void MakeSkin(const std::string& skin_folder, const SizeOfPiece& size, const std::string& window_folder = "Window") {
    const std::string folder = resources_ + "/" + skin_folder;
    MakeFolder(folder);
    if (!window_folder.empty()) MakeFolder(folder + "/" + window_folder);
    for (int32_t i = 1; i <= ro::kSkinPieceCount; ++i) {
      const bool in_window = i >= ro::kFirstWindowPiece;
      if (in_window && window_folder.empty()) continue;
      const std::string dir = in_window ? folder + "/" + window_folder : folder;
      WriteAps(dir + "/" + ro::kSkinPieceNames[i - 1] + ".aps", size(i), PieceColour(i));
    }
  }

  // Loads the skin and checks that the current directory did not move.
  void Load(const std::string& skin) {
    ro::LoadSkin(skin);
    EXPECT_EQ(host::CurrentDirectory(), start_);
  }

  // Every piece from first to last is registered, as big as its file says
  // and filled with its colour, and no two share a cell.
  void ExpectPiecesLoaded(int32_t first, int32_t last, const SizeOfPiece& size) {
    for (int32_t i = first; i <= last; ++i) {
      const std::string name = ro::kSkinPieceNames[i - 1];
      EXPECT_EQ(pic::PictureInfo(name, "sizex"), size(i).width - 1) << name;
      EXPECT_EQ(pic::PictureInfo(name, "sizey"), size(i).height - 1) << name;
      const Cells c = CellsOf(name);
      EXPECT_EQ(WrongCells(c, PieceColour(i)), 0) << name;
      for (int32_t j = first; j < i; ++j) {
        EXPECT_FALSE(Overlap(c, CellsOf(ro::kSkinPieceNames[j - 1]))) << name << " " << ro::kSkinPieceNames[j - 1];
      }
    }
  }

  test_support::ScratchFolder folder_;
  std::string root_, resources_, start_;
};

PieceSize VariedSize(int32_t piece) { return {10 + piece % 7, 8 + piece % 5}; }

TEST_F(SkinsTest, LoadsEveryPieceUnderItsNameFromTheTopLeft) {
  MakeSkin("skin1", VariedSize);
  Load("skin1");
  EXPECT_TRUE(headless::MessageBoxes().empty());
  ExpectPiecesLoaded(1, ro::kSkinPieceCount, VariedSize);
  EXPECT_EQ(pic::PictureInfo("btnl1", "x"), 2);
  EXPECT_EQ(pic::PictureInfo("btnl1", "y"), 2);
  // The next piece starts two columns after the last cell of the one before.
  EXPECT_EQ(pic::PictureInfo("btnl2", "x"), 2 + VariedSize(1).width + 1);
  EXPECT_EQ(pic::PictureCount(), ro::kSkinPieceCount);
  EXPECT_EQ(pic::GetTransparentColour(), rp::MakeColour(123, 123, 0));
  EXPECT_TRUE(pic::PictureDrawingView().transparency_on);
  EXPECT_EQ(ro::ResourceDirectory(), resources_ + "/");
}

TEST_F(SkinsTest, PiecesWiderThanARowWrapBelowTheTallestSoFar) {
  // 200 wide: ten pieces take columns 1..2010, so each row holds ten.
  const SizeOfPiece size = [](int32_t piece) { return PieceSize{200, piece == 3 ? 30 : 12}; };
  MakeSkin("wide", size);
  Load("wide");
  ExpectPiecesLoaded(1, ro::kSkinPieceCount, size);
  for (int32_t i = 1; i <= ro::kSkinPieceCount; ++i) {
    const std::string name = ro::kSkinPieceNames[i - 1];
    const int32_t column = (i - 1) % 10, row = (i - 1) / 10;
    EXPECT_EQ(pic::PictureInfo(name, "x"), 2 + column * 201) << name;
    // The third piece is 30 high (size 29): every row lies 31 below the one before.
    EXPECT_EQ(pic::PictureInfo(name, "y"), 2 + row * 31) << name;
  }
}

TEST_F(SkinsTest, APictureLoadedAfterTheSkinSharesNoCellWithItsPieces) {
  for (const char* skin : {"onerow", "tworows"}) {
    SCOPED_TRACE(skin);
    const bool two_rows = std::string(skin) == "tworows";
    // The last piece is the tallest, so its bottom row is the one at risk.
    const SizeOfPiece size = [two_rows](int32_t piece) {
      return PieceSize{two_rows ? 100 : 20, piece == ro::kSkinPieceCount ? 25 : 10};
    };
    test_support::ResetPictureCells(test_support::kUntouched);
    MakeSkin(skin, size);
    Load(skin);
    // As wide as the store, so it lies under every piece of the row.
    WriteAps(start_ + "/after.aps", {pic::kMemoryWidth - 1, 10}, rp::MakeColour(1, 2, 3));
    pic::LoadApsPicture("after");
    const Cells after = CellsOf("after");
    EXPECT_EQ(WrongCells(after, rp::MakeColour(1, 2, 3)), 0);
    ExpectPiecesLoaded(1, ro::kSkinPieceCount, size);
    for (const char* piece : ro::kSkinPieceNames) EXPECT_FALSE(Overlap(after, CellsOf(piece))) << piece;
  }
}

TEST_F(SkinsTest, ASkinWithoutItsWindowFolderIsReportedOnceAndLoadsTheRest) {
  MakeSkin("nowindow", VariedSize, "");
  Load("nowindow");
  ASSERT_EQ(headless::MessageBoxes().size(), 1u);
  EXPECT_EQ(headless::MessageBoxes()[0].caption, "Error");
  EXPECT_EQ(headless::MessageBoxes()[0].text, "Could not open skin folder " + resources_ + "/nowindow/Window/");
  ExpectPiecesLoaded(1, ro::kFirstWindowPiece - 1, VariedSize);
  for (int32_t i = ro::kFirstWindowPiece; i <= ro::kSkinPieceCount; ++i) {
    EXPECT_EQ(pic::SelectPicture(ro::kSkinPieceNames[i - 1]), 0) << ro::kSkinPieceNames[i - 1];
  }
  EXPECT_EQ(pic::PictureCount(), ro::kFirstWindowPiece - 1);
}

TEST_F(SkinsTest, AMissingSkinFolderIsReportedOnceAndLoadsNothing) {
  pic::SetLoadPosition(7, 9);
  Load("absent");
  ASSERT_EQ(headless::MessageBoxes().size(), 1u);
  EXPECT_EQ(headless::MessageBoxes()[0].text, "Could not open skin folder " + resources_ + "/absent/");
  EXPECT_EQ(pic::PictureCount(), 0);
  EXPECT_EQ(test_support::CellsWrittenOutside(1, 1, 0, 0), 0);
}

TEST_F(SkinsTest, FoldersAndPiecesAreFoundIgnoringLetterCase) {
  MakeSkin("Skin1", VariedSize, "window");
  Load("SKIN1");
  EXPECT_TRUE(headless::MessageBoxes().empty());
  ExpectPiecesLoaded(1, ro::kSkinPieceCount, VariedSize);
}

TEST_F(SkinsTest, AResourceDirectoryRelativeToTheStartReachesTheWindowFolderToo) {
  MakeSkin("skin1", VariedSize);
  std::ofstream(start_ + "/enviroment.nfo") << "..\\Resources\r\n";
  Load("skin1");
  EXPECT_EQ(ro::ResourceDirectory(), "../Resources/");
  EXPECT_TRUE(headless::MessageBoxes().empty());
  ExpectPiecesLoaded(1, ro::kSkinPieceCount, VariedSize);
}

TEST_F(SkinsTest, AMissingPieceIsReportedByThePictureLoaderAndTheOthersStillLoad) {
  MakeSkin("skin1", VariedSize);
  ASSERT_EQ(std::remove((resources_ + "/skin1/chks2.aps").c_str()), 0);
  Load("skin1");
  EXPECT_EQ(headless::MessageBoxes().size(), 2u);
  ExpectPiecesLoaded(1, 14, VariedSize);
  ExpectPiecesLoaded(16, ro::kSkinPieceCount, VariedSize);
  EXPECT_EQ(pic::PictureCount(), ro::kSkinPieceCount);
}

}  // namespace
