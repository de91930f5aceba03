/*
 * Checks that exporting a picture writes text that rebuilds it. The output is a `var` declaration
 * of an array sized to the picture, a nested loop that sets every element to the given common
 * colour, then one assignment for each cell that differs, column by column, with CRLF line ends.
 * Each test loads cells through the support helper at a set load position, exports into a scratch
 * folder, and compares the whole file text. A file that cannot be written ends the export without
 * showing a message box.
 */
#include "toolkit/pictures/picture_export.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "host/headless/script.h"
#include "tests/support/picture_cells.h"
#include "tests/support/scratch_folder.h"
#include "toolkit/pictures/picture_store.h"

namespace pic = revarovid::pictures;

namespace {

// Opens in binary so the CRLF line ends reach the comparison unchanged.
std::string FileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

class PictureExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every cell starts at 0, so cells from an earlier test cannot turn up as differing cells in
    // an export.
    test_support::ResetPictureCells(0);
    // The export files are placed inside this folder, so a failure here ends the test before any
    // export runs.
    ASSERT_TRUE(folder_.Make("export"));
  }
  test_support::ScratchFolder folder_;
};

TEST_F(PictureExportTest, ATwoByOnePictureGivesFiveRows) {
  // Cell (1,1) of the 2 x 1 picture is 0xFF and cell (2,1) is the common colour 0. Only the first
  // gets its own row. The indices are the picture's own 1..2, not grid columns 41..42.
  pic::SetLoadPosition(40, 7);
  test_support::LoadLikeAps("redblack", 2, 1, [](int32_t i, int32_t) { return i == 1 ? 0x000000FFu : 0u; });
  const std::string file = folder_.File("pic.pas");
  pic::ExportPictureSource("redblack", file, "pic", 0);
  EXPECT_EQ(FileText(file),
            "var\r\n"
            "pic:array[1..2,1..1] of integer;\r\n"
            "for x:=1 to 2 do \r\n"
            " for y:=1 to 1 do pic[x,y]:=0;\r\n"
            "pic[1,1]:=255;\r\n");
}

TEST_F(PictureExportTest, APictureOfTheCommonColourGivesFourRows) {
  pic::SetLoadPosition(0, 0);
  test_support::LoadLikeAps("plain", 3, 2, [](int32_t, int32_t) { return 0x00123456u; });
  const std::string file = folder_.File("plain.pas");
  // The upper-case name still finds "plain", so the lookup ignores case. Every cell equals the
  // common colour 0x00123456, written in decimal as 1193046, so no assignment rows follow the
  // loop.
  pic::ExportPictureSource("PLAIN", file, "p", 0x00123456);
  EXPECT_EQ(FileText(file),
            "var\r\n"
            "p:array[1..3,1..2] of integer;\r\n"
            "for x:=1 to 3 do \r\n"
            " for y:=1 to 2 do p[x,y]:=1193046;\r\n");
}

TEST_F(PictureExportTest, CellsGoColumnByColumnAndAnUnknownNameExportsTheLastPicture) {
  pic::SetLoadPosition(10, 20);
  // Cell (1,1) is 11, the common colour, so it gets no row. Cell (2,2), 0xFF000000, is written as
  // a signed integer, -16777216.
  test_support::LoadLikeAps("grid", 2, 2, [](int32_t i, int32_t j) {
    return i == 2 && j == 2 ? 0xFF000000u : static_cast<pic::Colour>(i * 10 + j);
  });
  pic::SelectPicture("grid");
  const std::string file = folder_.File("grid.pas");
  // The name matches nothing, so the export uses the picture selected just before, "grid".
  pic::ExportPictureSource("no such picture", file, "g", 11);
  EXPECT_EQ(FileText(file),
            "var\r\n"
            "g:array[1..2,1..2] of integer;\r\n"
            "for x:=1 to 2 do \r\n"
            " for y:=1 to 2 do g[x,y]:=11;\r\n"
            "g[1,2]:=12;\r\n"
            "g[2,1]:=21;\r\n"
            "g[2,2]:=-16777216;\r\n");
}

TEST_F(PictureExportTest, FilesThatCannotBeWrittenEndTheExportQuietly) {
  headless::Reset();
  pic::SetLoadPosition(0, 0);
  test_support::LoadLikeAps("some", 4, 4, [](int32_t i, int32_t j) { return static_cast<pic::Colour>(i + j); });
  // The parent folder does not exist, and the export must not create it.
  pic::ExportPictureSource("some", folder_.File("no folder/x.pas"), "v", 0);
  EXPECT_FALSE(std::filesystem::exists(folder_.File("no folder")));
  // Every write to this device fails.
  pic::ExportPictureSource("some", "/dev/full", "v", 0);
  // Neither failed write may put up a message box.
  EXPECT_TRUE(headless::MessageBoxes().empty());
}

}  // namespace
