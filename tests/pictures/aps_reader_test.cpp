/*
 * Tests for the APS picture loader, which reads a named ".aps" text file or a byte buffer and
 * paints it into the shared picture-cell store. Pixels are placed relative to the load position
 * and a descriptor row is added for the picture. Three file versions are checked: "aps" uses
 * bracketed commands, "aps1" adds a letter stream after "&", and "aps2" adds byte-sum "i"
 * coordinates. Each test starts from reset host messages, cells filled with kUntouched, the pen at
 * kOldPen and a fresh scratch folder. The tests then inspect cells, descriptors,
 * LastWidth/LastHeight, the pen and message boxes.
 */
#include "toolkit/pictures/aps_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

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

const pic::Colour kWhite = rp::MakeColour(255, 255, 255);
const pic::Colour kRed = rp::MakeColour(255, 0, 0);
const pic::Colour kGreen = rp::MakeColour(0, 255, 0);
const pic::Colour kBlue = rp::MakeColour(0, 0, 255);
// kOldPen matches none of the colours the files set, so a cell or pen holding it shows the loader
// never changed the pen.
const pic::Colour kOldPen = rp::MakeColour(1, 2, 3);

// A white 3 by 2 picture with a red pen, painting pixels (1,1) and (3,2).
const std::string kWorkedExample = "*=aps1*[BK(255,255,255)][LENGTH(3)][WIDTH(2)]&c255,0,0p1,1p3,2}";

// Each test runs in a fresh folder of its own, which LoadApsPicture reads as
// the current directory.
class ApsReaderTest : public ::testing::Test {
 protected:
  // Host, cells and pen are reset before the folder is entered, so no state from an earlier test
  // reaches the load; a failed ASSERT here stops the test before any file is written.
  void SetUp() override {
    headless::Reset(1024, 768);
    test_support::ResetPictureCells(kUntouched);
    pic::SetPenColour(kOldPen);
    ASSERT_TRUE(folder_.Make("aps_reader_test"));
    ASSERT_TRUE(folder_.Enter());
  }

  static void WriteFile(const std::string& name, const std::string& bytes) {
    // Binary mode writes bytes such as "\r\n" and "\x1A" to disk unchanged, so the loader sees
    // exactly the test's bytes.
    std::ofstream out(name, std::ios::binary);
    out << bytes;
  }
  // Writes name.aps and loads it.
  static void Load(const std::string& name, const std::string& bytes) {
    WriteFile(name + ".aps", bytes);
    pic::LoadApsPicture(name);
  }
  // The last row's descriptor, as the loader registered it.
  static std::string LastDescriptor() { return pic::PictureDescriptor(pic::PictureCount()); }

  test_support::ScratchFolder folder_;
};

TEST_F(ApsReaderTest, WorkedExampleGivesTwoRedPixelsOnWhite) {
  Load("example", kWorkedExample);
  for (int x = 1; x <= 3; ++x) {
    for (int y = 1; y <= 2; ++y) {
      const bool red = (x == 1 && y == 1) || (x == 3 && y == 2);
      // Picture pixel (x,y) lands at load position plus (x,y); with position (0,0) the picture
      // covers cells (1,1) to (3,2).
      EXPECT_EQ(pic::GetPictureCell(x, y), red ? kRed : kWhite) << x << "," << y;
    }
  }
  EXPECT_EQ(CellsWrittenOutside(1, 1, 3, 2), 0);
  EXPECT_EQ(pic::PictureCount(), 1);
  // The descriptor holds the name, the load position, then position plus length and width: 0+3 and
  // 0+2.
  EXPECT_EQ(LastDescriptor(), "Picture(example,0,0,3,2)");
  EXPECT_TRUE(headless::MessageBoxes().empty());
}

TEST_F(ApsReaderTest, PictureAtLoadPositionAnswersItsRectangle) {
  pic::SetLoadPosition(100, 0);
  Load("start0", "*=aps1*[BK(0,0,0)][LENGTH(40)][WIDTH(20)]&c9,9,9p40,20}");
  // X and Y are the load position. MAXX is 100+40-1=139 and SIZEX is 40-1=39; the Y values follow
  // the same way.
  EXPECT_EQ(pic::PictureInfo("start0", "X"), 100);
  EXPECT_EQ(pic::PictureInfo("start0", "Y"), 0);
  EXPECT_EQ(pic::PictureInfo("start0", "MAXX"), 139);
  EXPECT_EQ(pic::PictureInfo("start0", "MAXY"), 19);
  EXPECT_EQ(pic::PictureInfo("start0", "SIZEX"), 39);
  EXPECT_EQ(pic::PictureInfo("start0", "SIZEY"), 19);
  // Pixel (40,20) sits at (100+40, 0+20).
  EXPECT_EQ(pic::GetPictureCell(140, 20), rp::MakeColour(9, 9, 9));
  // The BK(0,0,0) background makes the cell 0 rather than kUntouched.
  EXPECT_EQ(pic::GetPictureCell(101, 1), 0u);
  EXPECT_EQ(CellsWrittenOutside(101, 1, 140, 20), 0);
}

TEST_F(ApsReaderTest, EveryVersionPaintsTheSamePicture) {
  const struct {
    const char* version;
    std::string text;
  } files[] = {
      {"aps", "*=aps*[BK(0,0,255)][LENGTH(4)][WIDTH(3)][C(255,0,0)][P(1,1)][C(0,255,0)][P(4,3)]}"},
      {"aps1", "*=aps1*[BK(0,0,255)][LENGTH(4)][WIDTH(3)]&c255,0,0p1,1c0,255,0p4,3}"},
      {"aps2", "*=aps2*[BK(0,0,255)][LENGTH(4)][WIDTH(3)]&c255,0,0i\x01,\x01" "c0,255,0i\x02\x02,\x03}"},
  };
  for (const auto& file : files) {
    // The store is refilled before each version so every check judges only that version's
    // painting.
    pic::FillPictureCells(1, 1, pic::kMemoryWidth, pic::kMemoryHeight, kUntouched);
    Load(file.version, file.text);
    for (int x = 1; x <= 4; ++x) {
      for (int y = 1; y <= 3; ++y) {
        const pic::Colour expected = x == 1 && y == 1 ? kRed : (x == 4 && y == 3 ? kGreen : kBlue);
        EXPECT_EQ(pic::GetPictureCell(x, y), expected) << file.version << " " << x << "," << y;
      }
    }
    EXPECT_EQ(CellsWrittenOutside(1, 1, 4, 3), 0) << file.version;
    EXPECT_EQ(LastDescriptor(), std::string("Picture(") + file.version + ",0,0,4,3)");
  }
  EXPECT_TRUE(headless::MessageBoxes().empty());
}

TEST_F(ApsReaderTest, KeywordsIgnoreCaseButStreamLettersDoNot) {
  Load("lower", "*=aps*[length(2)][bk(0,0,255)][width(1)][c(0,255,0)][p(2,1)]}");
  EXPECT_EQ(pic::GetPictureCell(1, 1), kBlue);
  EXPECT_EQ(pic::GetPictureCell(2, 1), kGreen);
  // An upper-case C is a stray character in the stream: the pen keeps its colour.
  pic::SetPenColour(kOldPen);
  // With "C" ignored, "p1,1" paints with the pen left from before the load.
  Load("upper", "*=aps1*&C0,255,0p1,1}");
  EXPECT_EQ(pic::GetPictureCell(1, 1), kOldPen);
  // A stray "P" inside a pixel command is skipped and its digits join the y.
  Load("joined", "*=aps1*&c0,255,0p3,3P4,4}");
  // y collects "3", skips "P", then takes "4", which gives 34; the ",4" that follows is an extra
  // separator and is ignored.
  EXPECT_EQ(pic::GetPictureCell(3, 34), kGreen);
}

TEST_F(ApsReaderTest, PenAndPixelCommandsOnlyWorkInTheFirstVersionsBrackets) {
  Load("header", "*=aps1*[LENGTH(2)][BK(0,0,255)][WIDTH(1)][C(255,0,0)][P(1,1)]&}");
  // In aps1 the bracketed C and P are not applied, so the cell keeps the BK colour and the pen
  // keeps kOldPen.
  EXPECT_EQ(pic::GetPictureCell(1, 1), kBlue);
  EXPECT_EQ(pic::PenColour(), kOldPen);
}

TEST_F(ApsReaderTest, ArgumentsMustBeClosedInTheHeaderOfTheStreamVersions) {
  // The "]" is part of the command, so an argument it closes does not convert.
  Load("closed", "*=aps1*[LENGTH(7)][WIDTH(5]&}");
  // LENGTH feeds LastWidth and WIDTH feeds LastHeight. "5]" does not convert, so the height
  // becomes 0.
  EXPECT_EQ(pic::LastWidth(), 7);
  EXPECT_EQ(pic::LastHeight(), 0);
  Load("open", "*=aps*[LENGTH(9][WIDTH(4]}");
  // In version "aps" the argument converts even without ")".
  EXPECT_EQ(pic::LastWidth(), 9);
  EXPECT_EQ(pic::LastHeight(), 4);
}

TEST_F(ApsReaderTest, BracketNumbersTakeOneSignAtMost) {
  Load("signs", "*=aps*[LENGTH(+-3)][WIDTH(+2)]}");
  // "+-3" has two signs and yields 0, while "+2" yields 2.
  EXPECT_EQ(pic::LastWidth(), 0);
  EXPECT_EQ(pic::LastHeight(), 2);
}

TEST_F(ApsReaderTest, ByteSumCoordinates) {
  pic::SetLoadPosition(10, 20);
  // x = 200 + 100, y = 7.
  Load("sums", std::string("*=aps2*&c0,0,255i\xC8\x64,\x07}"));
  EXPECT_EQ(pic::GetPictureCell(310, 27), kBlue);
  // The digit "5" adds 53 and a line break 10; "i" is a stray letter in "aps1".
  Load("digits", std::string("*=aps2*&c255,0,0i5\n,\x01}"));
  // '5' is byte 53 and '\n' is byte 10, so x is 63 and y is 1.
  EXPECT_EQ(pic::GetPictureCell(10 + 63, 21), kRed);
  pic::SetPenColour(kOldPen);
  Load("stray", std::string("*=aps1*&i\x05,\x06p1,2}"));
  // In aps1 the "i" and its bytes paint nothing; only "p1,2" paints, at (11,22).
  EXPECT_EQ(pic::GetPictureCell(15, 26), kUntouched);
  EXPECT_EQ(pic::GetPictureCell(11, 22), kOldPen);
}

TEST_F(ApsReaderTest, PixelBeforeColourUsesTheOldPen) {
  Load("pen", "*=aps1*&p5,6c0,0,255p7,8}");
  EXPECT_EQ(pic::GetPictureCell(5, 6), kOldPen);
  EXPECT_EQ(pic::GetPictureCell(7, 8), kBlue);
  // The pen colour set by the file stays in force after the load returns.
  EXPECT_EQ(pic::PenColour(), kBlue);
}

TEST_F(ApsReaderTest, StreamSyntaxDetails) {
  const struct {
    const char* stream;
    int x, y;
  } cases[] = {
      {"p 1 2 , 3 4}", 12, 34},         // spaces inside a number are ignored
      {"p-3,+4}", 3, 4},                // so are signs
      {"p,5}", 0, 5},                   // an empty argument is 0
      {"p6}", 6, 0},                    // a missing one too
      {"p7,8,9,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15}", 7, 8},  // over-many separators
      {"p\r\n9,\r\n10}", 9, 10},
  };
  for (const auto& c : cases) {
    // Position and cells are reset for each case, so the expected cell is always (100+x, 100+y).
    pic::SetLoadPosition(100, 100);
    pic::FillPictureCells(1, 1, pic::kMemoryWidth, pic::kMemoryHeight, kUntouched);
    Load("syntax", std::string("*=aps1*&c0,255,0") + c.stream);
    EXPECT_EQ(pic::GetPictureCell(100 + c.x, 100 + c.y), kGreen) << c.stream;
    // A rectangle of a single cell checks that the case painted that one cell and nothing else.
    EXPECT_EQ(CellsWrittenOutside(100 + c.x, 100 + c.y, 100 + c.x, 100 + c.y), 0) << c.stream;
  }
}

TEST_F(ApsReaderTest, IdsAreComparedExactly) {
  // Ids differing in case, version, emptiness, a trailing space or length are all refused.
  const char* bad_ids[] = {"APS1", "Aps", "aps3", "", "aps1 ", "aps1aps1aps1aps1aps1aps1aps1aps1aps1aps1aps1"};
  pic::SetLastWidth(4);
  pic::SetLastHeight(5);
  pic::SetLoadPosition(30, 40);
  for (const char* id : bad_ids) {
    headless::ClearMessageBoxes();
    const int before = pic::PictureCount();
    Load("bad", std::string("*=") + id + "*[BK(1,1,1)][LENGTH(2)][WIDTH(2)]&c255,0,0p1,1}");
    ASSERT_EQ(headless::MessageBoxes().size(), 1u) << id;
    EXPECT_EQ(headless::MessageBoxes()[0].caption, "Error");
    EXPECT_EQ(headless::MessageBoxes()[0].text, "Could not open file bad.aps,it contains an invalid id");
    // The style is checked as the same sum in every case.
    EXPECT_EQ(headless::MessageBoxes()[0].style, 0u + 48u + 8192u);
    // Even a refused file adds a descriptor row. It is built from the load position and the last
    // width and height: 30+4=34 and 40+5=45.
    EXPECT_EQ(pic::PictureCount(), before + 1);
    EXPECT_EQ(LastDescriptor(), "Picture(bad,30,40,34,45)") << id;
  }
  // A rectangle around cell (0,0) only checks that nothing was painted anywhere in the store.
  EXPECT_EQ(CellsWrittenOutside(0, 0, 0, 0), 0);
}

TEST_F(ApsReaderTest, IdMarkerSkipsToTheEqualsSign) {
  // Bytes before the first "*" are skipped, even "{", "[" and "&"; after that "*", everything up
  // to "=" is skipped.
  Load("marker", "lead-in {[&] without effect\n*header text=aps1*[LENGTH(1)][WIDTH(1)]&c0,0,255p1,1}");
  EXPECT_EQ(pic::GetPictureCell(1, 1), kBlue);
  EXPECT_TRUE(headless::MessageBoxes().empty());
}

TEST_F(ApsReaderTest, WidthBeforeLengthFillsWithThePreviousLength) {
  Load("first", "*=aps1*[LENGTH(5)][WIDTH(2)]&}");
  pic::FillPictureCells(1, 1, pic::kMemoryWidth, pic::kMemoryHeight, kUntouched);
  // WIDTH(3) comes before LENGTH(2), so the background fill uses length 5 from the previous load
  // and covers 5 by 3 cells. The descriptor still records length 2.
  Load("second", "*=aps1*[BK(255,0,0)][WIDTH(3)][LENGTH(2)]&}");
  for (int x = 1; x <= 5; ++x) {
    for (int y = 1; y <= 3; ++y) EXPECT_EQ(pic::GetPictureCell(x, y), kRed) << x << "," << y;
  }
  EXPECT_EQ(CellsWrittenOutside(1, 1, 5, 3), 0);
  EXPECT_EQ(LastDescriptor(), "Picture(second,0,0,2,3)");
}

TEST_F(ApsReaderTest, CtrlZAfterACommandEndsThePicture) {
  // The pixel command ends at the "c", which is the last byte before Ctrl-Z.
  Load("stream", std::string("*=aps1*&c255,0,0p1,1p2,2c\x1A" "0,0,255p3,3}"));
  EXPECT_EQ(pic::GetPictureCell(1, 1), kRed);
  EXPECT_EQ(pic::GetPictureCell(2, 2), kRed);
  EXPECT_EQ(pic::GetPictureCell(3, 3), kUntouched);
  Load("brackets", std::string("*=aps*[C(0,255,0)][P(4,4)]\x1A[P(5,5)]}"));
  EXPECT_EQ(pic::GetPictureCell(4, 4), kGreen);
  EXPECT_EQ(pic::GetPictureCell(5, 5), kUntouched);
  // Ctrl-Z inside a command is an ordinary stray byte.
  Load("inside", std::string("*=aps1*&c0,0,255p6,\x1A" "6}"));
  EXPECT_EQ(pic::GetPictureCell(6, 6), kBlue);
}

TEST_F(ApsReaderTest, MissingFileShowsTwoMessagesAndRegistersTheName) {
  pic::SetLastWidth(7);
  pic::SetLastHeight(8);
  pic::SetLoadPosition(3, 4);
  // LoadApsPicture is called directly with no file written, so the open fails.
  pic::LoadApsPicture("nothere");
  const auto& boxes = headless::MessageBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  // The second message names the file by its full path under the current folder.
  const std::string directory = std::filesystem::current_path().string() + "/";
  EXPECT_EQ(boxes[0].caption, "Error");
  EXPECT_EQ(boxes[0].text, "Could not open file nothere.aps");
  EXPECT_EQ(boxes[1].caption, "Error");
  EXPECT_EQ(boxes[1].text, "This error might be caused by the patch to apsfiles! (" + directory + "nothere.aps)");
  EXPECT_EQ(boxes[1].style, 0u + 48u + 8192u);
  EXPECT_EQ(pic::PictureCount(), 1);
  // The name is still registered: 3+7=10 and 4+8=12.
  EXPECT_EQ(LastDescriptor(), "Picture(nothere,3,4,10,12)");
  EXPECT_EQ(CellsWrittenOutside(0, 0, 0, 0), 0);
}

// A file larger than any picture the store can hold is refused unread, with
// the messages of a file that cannot be opened; a sparse terabyte too.
TEST_F(ApsReaderTest, AFileLargerThanTheStoreCanTakeCannotBeOpened) {
  // The sizes are one byte past kApsMaxFileBytes and 2^40 bytes.
  for (const uint64_t size : {uint64_t{pic::kApsMaxFileBytes} + 1, uint64_t{1} << 40}) {
    SCOPED_TRACE(size);
    headless::ClearMessageBoxes();
    WriteFile("winner.aps", "");
    // resize_file extends the empty file without writing data, so even the 2^40-byte case stays
    // cheap on disk.
    std::filesystem::resize_file("winner.aps", size);
    pic::LoadApsPicture("winner");
    const auto& boxes = headless::MessageBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "Could not open file winner.aps");
    // rfind at position 0 checks the text as a prefix only, so the path is not compared.
    EXPECT_EQ(boxes[1].text.rfind("This error might be caused by the patch to apsfiles! (", 0), 0u);
  }
}

TEST_F(ApsReaderTest, FileNamesIgnoreLetterCase) {
  WriteFile("Exit0.aps", kWorkedExample);
  // The lower- and mixed-case name on disk is found from an upper-case request. The descriptor
  // keeps the name as requested.
  pic::LoadApsPicture("EXIT0");
  EXPECT_TRUE(headless::MessageBoxes().empty());
  EXPECT_EQ(pic::GetPictureCell(3, 2), kRed);
  EXPECT_EQ(LastDescriptor(), "Picture(EXIT0,0,0,3,2)");
}

TEST_F(ApsReaderTest, FilesWithoutAnIdAreReportedUnlessTheLeadInEnds) {
  const struct {
    std::string text;
    bool message;
  } cases[] = {
      {"", true},       {"no id at all", true}, {"*", true},  {"*=aps1", true},
      {"}*=aps1*&p1,1}", false},  // "}" in the lead-in ends the file quietly
  };
  pic::SetLastWidth(2);
  // The descriptor for every case is built from position (0,0) and these sizes.
  pic::SetLastHeight(2);
  for (const auto& c : cases) {
    headless::ClearMessageBoxes();
    Load("noid", c.text);
    EXPECT_EQ(headless::MessageBoxes().size(), c.message ? 1u : 0u) << c.text;
    EXPECT_EQ(LastDescriptor(), "Picture(noid,0,0,2,2)");
  }
  EXPECT_EQ(CellsWrittenOutside(0, 0, 0, 0), 0);
}

TEST_F(ApsReaderTest, CommandsTooLongOrEmptyAreSkipped) {
  const std::string padding(130, ' ');
  // "LENGTH(4" plus 130 spaces and ")" is 139 characters, so it is skipped along with the empty
  // "[]", and LastWidth stays 3.
  Load("long", "*=aps*[LENGTH(3)][LENGTH(4" + padding + ")][][WIDTH(1)]}");
  EXPECT_EQ(pic::LastWidth(), 3);
  // 128 characters is still a command.
  const std::string exact = "LENGTH(6)" + std::string(128 - 9, ' ');
  ASSERT_EQ(exact.size(), 128u);
  Load("exact", "*=aps*[" + exact + "]}");
  EXPECT_EQ(pic::LastWidth(), 6);
  // In the stream versions the closing "]" counts.
  Load("exact1", "*=aps1*[LENGTH(8)" + std::string(128 - 10, ' ') + "][LENGTH(9)" + std::string(128 - 9, ' ') + "]&}");
  EXPECT_EQ(pic::LastWidth(), 8);
}

TEST_F(ApsReaderTest, VersionZeroCommandBoundaries) {
  // Text between two "]" counts as a command; "[" restarts collection; "}" drops
  // the command being read.
  Load("bounds", "*=aps*[C(255,0,0)]P(1,1)]junk[ignored[P(2,2)][P(3,3)}");
  EXPECT_EQ(pic::GetPictureCell(1, 1), kRed);
  EXPECT_EQ(pic::GetPictureCell(2, 2), kRed);
  EXPECT_EQ(pic::GetPictureCell(3, 3), kUntouched);
}

TEST_F(ApsReaderTest, CoordinatesBeyondTheStoreAreSkipped) {
  pic::SetLoadPosition(2040, 1220);
  Load("edge",
       "*=aps1*[BK(0,255,0)][LENGTH(100000)][WIDTH(100000)]&c255,0,0p8,4p9,5p99999999999,1p4294967295,1}");
  EXPECT_EQ(pic::GetPictureCell(2048, 1224), kRed);
  EXPECT_EQ(pic::GetPictureCell(2041, 1221), kGreen);
  EXPECT_EQ(CellsWrittenOutside(2041, 1221, 2048, 1224), 0);
  // The descriptor keeps the unclipped size: 2040+100000 and 1220+100000.
  EXPECT_EQ(LastDescriptor(), "Picture(edge,2040,1220,102040,101220)");
  pic::SetLoadPosition(0, 0);
  // Negative, zero and minimum-int coordinates at position (0,0) add no writes outside the earlier
  // rectangle.
  Load("negative", "*=aps*[C(1,1,1)][P(-1,5)][P(0,0)][P(-2147483648,-2147483648)]}");
  EXPECT_EQ(CellsWrittenOutside(2041, 1221, 2048, 1224), 0);
}

// Every prefix of a valid file loads without hanging and paints nothing but
// what the whole file paints, inside the picture.
TEST_F(ApsReaderTest, FileCutAtAnyByte) {
  const std::string files[] = {
      "lead*=aps*[BK(0,0,255)][LENGTH(6)][WIDTH(5)][C(255,0,0)][P(1,1)][P(6,5)][C(0,255,0)][P(3,4)]}",
      "*=aps1*[BK(0,0,255)][LENGTH(6)][WIDTH(5)]&c255,0,0p1,1p6,5c0,255,0p3,4p2,5}",
      "*=aps2*[BK(0,0,255)][LENGTH(6)][WIDTH(5)]&c255,0,0i\x01,\x01p6,5c0,255,0i\x03,\x04p2,5}",
  };
  const int x0 = 20, y0 = 30;
  pic::SetLoadPosition(x0, y0);
  for (const std::string& file : files) {
    for (size_t cut = 0; cut <= file.size(); ++cut) {
      // Every load adds a row, so the table is reset before it fills; resetting also moves the
      // load position, which is set again.
      if (pic::PictureCount() >= pic::kMaxPictures - 1) {
        pic::ResetPictures();
        pic::SetLoadPosition(x0, y0);
      }
      const int before = pic::PictureCount();
      pic::FillPictureCells(1, 1, 64, 64, kUntouched);
      // These sizes make a file cut before LENGTH/WIDTH register the same descriptor as a whole
      // file: 20+6=26 and 30+5=35.
      pic::SetLastWidth(6);
      pic::SetLastHeight(5);
      pic::SetPenColour(kOldPen);
      headless::ClearMessageBoxes();
      Load("cut", file.substr(0, cut));
      EXPECT_EQ(pic::PictureCount(), before + 1) << cut;
      EXPECT_EQ(LastDescriptor(), "Picture(cut,20,30,26,35)") << cut;
      for (int x = 1; x <= 64; ++x) {
        for (int y = 1; y <= 64; ++y) {
          const pic::Colour c = pic::GetPictureCell(x, y);
          // Picture pixels 1..6 and 1..5 map to cells x0+1..x0+6 and y0+1..y0+5.
          const bool inside = x > x0 && x <= x0 + 6 && y > y0 && y <= y0 + 5;
          if (!inside) {
            ASSERT_EQ(c, kUntouched) << file << " cut at " << cut << " cell " << x << "," << y;
          } else {
            ASSERT_TRUE(c == kUntouched || c == kBlue || c == kRed || c == kGreen)
                << file << " cut at " << cut << " cell " << x << "," << y;
          }
        }
      }
      if (cut == file.size()) {
        EXPECT_EQ(pic::GetPictureCell(x0 + 1, y0 + 1), kRed);
        EXPECT_EQ(pic::GetPictureCell(x0 + 6, y0 + 5), kRed);
        EXPECT_EQ(pic::GetPictureCell(x0 + 3, y0 + 4), kGreen);
        // Pixel (2,2) is never painted, so it shows the blue background.
        EXPECT_EQ(pic::GetPictureCell(x0 + 2, y0 + 2), kBlue);
      }
    }
  }
}

// Loading bytes and loading a file of the same bytes leave the same cells,
// table, values and messages behind.
TEST_F(ApsReaderTest, BytesLoadLikeTheFile) {
  const struct {
    const char* label;
    std::string bytes;
  } cases[] = {
      {"aps1", kWorkedExample},
      {"aps", "*=aps*[BK(0,0,255)][LENGTH(4)][WIDTH(3)][C(1,2,3)][P(2,2)][P(-1,1)]}"},
      {"aps2", "*=aps2*[LENGTH(5)][WIDTH(5)]&c0,255,0i\x01\x01,\x02p3,3}"},
      {"invalid id", "*=aps3*[LENGTH(2)][WIDTH(2)]&p1,1}"},
      {"quiet lead-in", "}*=aps1*"},
      {"no id", ""},
      {"cut", kWorkedExample.substr(0, 40)},
      {"ctrl-z", "*=aps1*[LENGTH(3)][WIDTH(2)]&p1,1\x1ap2,2}"},
  };
  for (const auto& c : cases) {
    // Each load starts from the same cells, messages, pen and position, so the two outcomes can be
    // compared whole.
    const auto load = [&](bool from_file) {
      test_support::ResetPictureCells(kUntouched);
      headless::ClearMessageBoxes();
      pic::SetPenColour(kOldPen);
      pic::SetLoadPosition(100, 50);
      if (from_file) {
        Load("same", c.bytes);
      } else {
        pic::LoadApsPictureBytes("same", reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size());
      }
      return test_support::CaptureLoadOutcome();
    };
    const test_support::LoadOutcome from_file = load(true);
    // Every case leaves exactly one descriptor, failures included.
    EXPECT_EQ(from_file.descriptors.size(), 1u) << c.label;
    EXPECT_TRUE(load(false) == from_file) << c.label;
  }
  // The invalid id is reported under the file name the bytes stand for.
  test_support::ResetPictureCells(kUntouched);
  headless::ClearMessageBoxes();
  pic::LoadApsPictureBytes("named", reinterpret_cast<const uint8_t*>("*=x*"), 4);
  ASSERT_EQ(headless::MessageBoxes().size(), 1u);
  EXPECT_EQ(headless::MessageBoxes()[0].text, "Could not open file named.aps,it contains an invalid id");
  // A null pointer with zero length is accepted and registers a row whose position and size are
  // all zero here.
  pic::LoadApsPictureBytes("nothing", nullptr, 0);
  EXPECT_EQ(LastDescriptor(), "Picture(nothing,0,0,0,0)");
}

}  // namespace
