/*
 * Tests the picture store. It holds a grid of 2048 by 1224 colour cells kept column by column, and
 * a table of at most kMaxPictures named rectangles, each kept as descriptor text such as
 * "Picture(name,x,y,x2,y2)". A parser splits that text into fields and numbers. Selecting a
 * picture reads its descriptor back into current X, Y, X2 and Y2, with X2 and Y2 one less than
 * registered. PictureInfo answers keywords from that rectangle. Deleting a picture blackens its
 * cells and shifts the later rows up. Each test opens a fresh 800 by 600 window and clears the
 * cells first.
 */
#include "toolkit/pictures/picture_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/headless/script.h"
#include "tests/support/picture_cells.h"
#include "tests/support/test_window.h"
#include "toolkit/platform/main_window.h"

namespace rp = revarovid::platform;
namespace pic = revarovid::pictures;

namespace {

class PictureStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The CENTER keywords depend on the window size, so the size is checked before any test relies
    // on those answers.
    ASSERT_TRUE(test_support::OpenFreshWindow({.name = "StoreTest", .width = 800, .height = 600}));
    ASSERT_EQ(rp::WindowWidth(), 800);
    ASSERT_EQ(rp::WindowHeight(), 600);
    test_support::ResetPictureCells(0);
  }

  // Paints w x h cells at the load position with colours that tell cells
  // apart, and registers them as the APS loader does.
  static void LoadLikeAps(const std::string& name, int32_t w, int32_t h) {
    // The last width and height are set first, so the store's "ALL" size matches the picture just
    // loaded.
    pic::SetLastWidth(w);
    pic::SetLastHeight(h);
    test_support::LoadLikeAps(name, w, h, CellColour);
  }
  // No last size is set here, unlike the APS helper.
  static void LoadLikeBmp(const std::string& name, int32_t w, int32_t h) {
    test_support::LoadLikeBmp(name, w, h, CellColour);
  }
  // Gives each cell its own nonzero colour for i and j below 256. For example, (1,1) gives 0x10101
  // and (40,20) gives 0x12814. A moved, lost or cleared cell therefore shows up.
  static pic::Colour CellColour(int32_t i, int32_t j) { return static_cast<pic::Colour>(0x10000 + i * 256 + j); }
};

TEST_F(PictureStoreTest, CellsOfOneColumnAreAdjacent) {
  // Cell (x, y) sits at index (x - 1) * 1224 + (y - 1). Cell (2,1) is at 1224, and cell
  // (2048,1224) is the last element.
  pic::SetPictureCell(1, 1, 11);
  pic::SetPictureCell(1, 2, 12);
  pic::SetPictureCell(2, 1, 21);
  pic::SetPictureCell(2048, 1224, 99);
  const auto& memory = pic::PictureStoreView().memory;
  EXPECT_EQ(memory[0], 11u);
  EXPECT_EQ(memory[1], 12u);
  EXPECT_EQ(memory[1224], 21u);
  EXPECT_EQ(memory[memory.size() - 1], 99u);
  EXPECT_EQ(pic::GetPictureCell(2, 1), 21u);
}

TEST_F(PictureStoreTest, CellsOutsideTheGridAreSkippedAndReadAsBlack) {
  pic::FillPictureCells(1, 1, 2048, 1224, 7);
  // These cover both edges, zero, negatives, and int64 values beyond int32. If the column stride
  // were ignored, (1,1225) would land on index 1224, which is cell (2,1), and a wrapped value
  // would land inside the grid.
  const struct {
    int64_t x, y;
  } outside[] = {{0, 1}, {1, 0}, {2049, 1}, {1, 1225}, {-5, -5}, {2049, 1224}, {INT32_MAX, INT32_MAX},
                 {INT64_MIN, 3}, {int64_t{INT32_MAX} + 200, 1}};
  for (const auto& c : outside) {
    pic::SetPictureCell(c.x, c.y, 1);
    EXPECT_EQ(pic::GetPictureCell(c.x, c.y), 0u) << c.x << "," << c.y;
  }
  // The cells next to the edges, where a wrong index would land, are untouched.
  EXPECT_EQ(pic::GetPictureCell(1, 1), 7u);
  EXPECT_EQ(pic::GetPictureCell(1, 1224), 7u);
  EXPECT_EQ(pic::GetPictureCell(2, 1), 7u);
  EXPECT_EQ(pic::GetPictureCell(2048, 1224), 7u);
  EXPECT_EQ(pic::GetPictureCell(2048, 1), 7u);
}

TEST_F(PictureStoreTest, FillPictureCellsClipsToTheGrid) {
  // The corners are inclusive and the far corner is clipped to (2048,1224). Column 2039 lies just
  // left of the fill and stays 0.
  pic::FillPictureCells(2040, 1220, 5000, 5000, 3);
  EXPECT_EQ(pic::GetPictureCell(2048, 1224), 3u);
  EXPECT_EQ(pic::GetPictureCell(2040, 1220), 3u);
  EXPECT_EQ(pic::GetPictureCell(2039, 1224), 0u);
  pic::FillPictureCells(-100, -100, 0, 5000, 4);  // wholly outside
  pic::FillPictureCells(10, 10, 5, 5, 4);         // empty
  EXPECT_EQ(pic::GetPictureCell(1, 1), 0u);
  EXPECT_EQ(pic::GetPictureCell(5, 5), 0u);
}

TEST_F(PictureStoreTest, DescriptorTextOfARegistration) {
  // Each registration returns its new table row, counting from 1.
  EXPECT_EQ(pic::RegisterPicture("start0", 100, 0, 140, 20), 1);
  EXPECT_EQ(pic::RegisterPicture("Neg", -3, -40, 0, 7), 2);
  EXPECT_EQ(pic::PictureDescriptor(1), "Picture(start0,100,0,140,20)");
  EXPECT_EQ(pic::PictureDescriptor(2), "Picture(Neg,-3,-40,0,7)");
  EXPECT_EQ(pic::PictureName(2), "Neg");
  EXPECT_EQ(pic::PictureCount(), 2);
  // A lower-case name finds "Neg", and the current rectangle becomes -3, -40, 0 - 1 and 7 - 1.
  EXPECT_EQ(pic::SelectPicture("neg"), 2);
  EXPECT_EQ(pic::CurrentX(), -3);
  EXPECT_EQ(pic::CurrentY(), -40);
  EXPECT_EQ(pic::CurrentX2(), -1);
  EXPECT_EQ(pic::CurrentY2(), 6);
}

TEST_F(PictureStoreTest, ApsPictureAnswersAtLoadPosition100And0) {
  // The load position is set back to (0,0) before the checks, to show that answers come from the
  // stored rectangle, not from the current load position.
  pic::SetLoadPosition(100, 0);
  LoadLikeAps("start0", 40, 20);
  pic::SetLoadPosition(0, 0);
  const struct {
    const char* keyword;
    int32_t answer;
  } cases[] = {
      {"X", 100},        {"Y", 0},         {"MAXX", 139},     {"X2", 139},      {"MAXY", 19},
      {"Y2", 19},        {"SIZEX", 39},    {"SIZEY", 19},     {"CENTERX", 281}, {"CENTERX2", 420},
      {"CENTERY", 291},  {"CENTERY2", 310}, {"sizex", 39},     {"centerX", 281}, {"NUMBER", 1},
      {"WHATEVER", 0},   {"", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(pic::PictureInfo("START0", c.keyword), c.answer) << c.keyword;
  // The picture's cells are 101..140 by 1..20.
  EXPECT_EQ(pic::GetPictureCell(101, 1), CellColour(1, 1));
  EXPECT_EQ(pic::GetPictureCell(140, 20), CellColour(40, 20));
}

TEST_F(PictureStoreTest, BmpAndJpegRegistrationLosesTheFirstColumnAndRow) {
  pic::SetLoadPosition(100, 0);
  // The BMP path registers one cell in on both axes (X 101, Y 1), while X2 stays 139. Each size
  // drops by one: 139 - 101 = 38.
  LoadLikeBmp("photo", 40, 20);
  EXPECT_EQ(pic::PictureInfo("photo", "X"), 101);
  EXPECT_EQ(pic::PictureInfo("photo", "Y"), 1);
  EXPECT_EQ(pic::PictureInfo("photo", "MAXX"), 139);
  EXPECT_EQ(pic::PictureInfo("photo", "SIZEX"), 38);
  EXPECT_EQ(pic::PictureInfo("photo", "SIZEY"), 18);
}

TEST_F(PictureStoreTest, NumberIsTheRowOfTheLookup) {
  pic::RegisterPicture("a", 0, 0, 1, 1);
  pic::RegisterPicture("b", 0, 0, 2, 2);
  // NUMBER is the row the name is found in: "B" is row 2 and an unknown name gives 0. "all"
  // answers 1 even though row 1 holds "a".
  EXPECT_EQ(pic::PictureInfo("B", "number"), 2);
  EXPECT_EQ(pic::PictureInfo("a", "NUMBER"), 1);
  EXPECT_EQ(pic::PictureInfo("missing", "NUMBER"), 0);
  EXPECT_EQ(pic::PictureInfo("all", "NUMBER"), 1);
}

TEST_F(PictureStoreTest, UnknownNameKeepsThePreviousRectangle) {
  pic::RegisterPicture("first", 10, 20, 50, 60);
  EXPECT_EQ(pic::SelectPicture("first"), 1);
  // The failed lookup returns 0 but leaves the rectangle of "first" current: X 10 and Y2 60 - 1 =
  // 59. PictureInfo for the same unknown name answers from it, so SIZEX is 49 - 10 = 39.
  EXPECT_EQ(pic::SelectPicture("nobody"), 0);
  EXPECT_EQ(pic::CurrentX(), 10);
  EXPECT_EQ(pic::CurrentY2(), 59);
  EXPECT_EQ(pic::PictureInfo("nobody", "SIZEX"), 39);
  EXPECT_EQ(pic::PictureInfo("nobody", "X"), 10);
}

TEST_F(PictureStoreTest, AllSelectsTheLastSizeInAnyCase) {
  // "ALL" in any case takes its rectangle from the last size: 1, 1, 64, 32, with no minus one on
  // X2 and Y2. SIZEX is therefore 63.
  pic::SetLastWidth(64);
  pic::SetLastHeight(32);
  for (const char* name : {"all", "All", "ALL"}) {
    EXPECT_EQ(pic::SelectPicture(name), 1) << name;
    EXPECT_EQ(pic::CurrentX(), 1);
    EXPECT_EQ(pic::CurrentY(), 1);
    EXPECT_EQ(pic::CurrentX2(), 64);
    EXPECT_EQ(pic::CurrentY2(), 32);
    EXPECT_EQ(pic::PictureInfo(name, "SIZEX"), 63) << name;
    EXPECT_EQ(pic::PictureInfo(name, "SIZEY"), 31) << name;
  }
}

TEST_F(PictureStoreTest, DuplicateNamesHideTheEarlierUntilDeleted) {
  pic::SetLoadPosition(0, 0);
  LoadLikeAps("twin", 4, 4);
  pic::SetLoadPosition(10, 0);
  // The second load differs only in case, yet it is stored as a second row. Lookups find row 2: X
  // 10, SIZEX (10 + 6 - 1) - 10 = 5.
  LoadLikeAps("TWIN", 6, 3);
  EXPECT_EQ(pic::SelectPicture("twin"), 2);
  EXPECT_EQ(pic::PictureInfo("twin", "X"), 10);
  EXPECT_EQ(pic::PictureInfo("twin", "SIZEX"), 5);

  // Removes row 2 only and blackens its cells 11..16 by 1..3. Lookups then fall back to row 1,
  // with X 0 and SIZEX 3.
  pic::DeletePicture("Twin");
  // The later picture's cells are black, the earlier's untouched.
  EXPECT_EQ(pic::GetPictureCell(11, 1), 0u);
  EXPECT_EQ(pic::GetPictureCell(16, 3), 0u);
  EXPECT_EQ(pic::GetPictureCell(1, 1), CellColour(1, 1));
  EXPECT_EQ(pic::GetPictureCell(4, 4), CellColour(4, 4));
  EXPECT_EQ(pic::PictureCount(), 1);
  EXPECT_EQ(pic::SelectPicture("twin"), 1);
  EXPECT_EQ(pic::PictureInfo("twin", "X"), 0);
  EXPECT_EQ(pic::PictureInfo("twin", "SIZEX"), 3);
}

TEST_F(PictureStoreTest, DeletionShiftsTheRowsAfter) {
  pic::RegisterPicture("A", 0, 0, 10, 10);
  pic::RegisterPicture("B", 20, 0, 30, 5);
  pic::RegisterPicture("C", 40, 3, 45, 9);
  // Deleting row 1 moves B to row 1 and C to row 2, with their rectangles intact: B's Y2 is 5 - 1
  // = 4 and C's X2 is 44.
  pic::DeletePicture("a");
  EXPECT_EQ(pic::PictureCount(), 2);
  EXPECT_EQ(pic::SelectPicture("A"), 0);
  EXPECT_EQ(pic::SelectPicture("B"), 1);
  EXPECT_EQ(pic::CurrentX(), 20);
  EXPECT_EQ(pic::CurrentY2(), 4);
  EXPECT_EQ(pic::SelectPicture("C"), 2);
  EXPECT_EQ(pic::CurrentX(), 40);
  EXPECT_EQ(pic::CurrentY(), 3);
  EXPECT_EQ(pic::CurrentX2(), 44);
  // The next registration takes the row after the last filled one, and a row past the count has an
  // empty name.
  EXPECT_EQ(pic::RegisterPicture("D", 0, 0, 1, 1), 3);
  EXPECT_EQ(pic::PictureName(3), "D");
  EXPECT_EQ(pic::PictureName(4), "");
}

TEST_F(PictureStoreTest, DeletingAnUnknownNameChangesNothing) {
  pic::SetLoadPosition(0, 0);
  LoadLikeAps("keep", 3, 3);
  pic::SelectPicture("keep");
  // An unknown name blackens nothing and removes nothing, so the selected picture's cells stay.
  pic::DeletePicture("gone");
  EXPECT_EQ(pic::PictureCount(), 1);
  EXPECT_EQ(pic::GetPictureCell(1, 1), CellColour(1, 1));
}

TEST_F(PictureStoreTest, DeletingAllPaintsItsRectangleButRemovesNoRow) {
  pic::FillPictureCells(1, 1, 20, 20, 5);
  pic::SetLastWidth(10);
  pic::SetLastHeight(8);
  pic::RegisterPicture("x", 0, 0, 3, 3);
  // "ALL" has no table row, so "x" stays and the count remains 1. Only the last-size rectangle is
  // blackened.
  pic::DeletePicture("ALL");
  EXPECT_EQ(pic::PictureCount(), 1);
  // X = 1, X2 = 10: cells 2..11 by 2..9.
  EXPECT_EQ(pic::GetPictureCell(1, 1), 5u);
  EXPECT_EQ(pic::GetPictureCell(2, 2), 0u);
  EXPECT_EQ(pic::GetPictureCell(11, 9), 0u);
  EXPECT_EQ(pic::GetPictureCell(12, 9), 5u);
  EXPECT_EQ(pic::GetPictureCell(11, 10), 5u);
}

TEST_F(PictureStoreTest, DeletingARectangleBeyondTheGridStaysInside) {
  pic::FillPictureCells(2040, 1, 2048, 5, 9);
  // "edge" blackens columns X + 1 .. X2 + 1, so 2046..2048 after clipping, and rows 1 .. Y2 + 1,
  // so 1..3. That is why (2045,1) and (2048,4) keep 9.
  pic::RegisterPicture("edge", 2045, -10, 3000, 3);
  // Spans the whole int32 range. Deleting it has to clip without overflow and blacken the whole
  // grid.
  pic::RegisterPicture("huge", INT32_MIN + 1, INT32_MIN + 1, INT32_MAX, INT32_MAX);
  pic::DeletePicture("edge");
  EXPECT_EQ(pic::GetPictureCell(2045, 1), 9u);
  EXPECT_EQ(pic::GetPictureCell(2046, 1), 0u);
  EXPECT_EQ(pic::GetPictureCell(2048, 3), 0u);
  EXPECT_EQ(pic::GetPictureCell(2048, 4), 9u);
  pic::DeletePicture("huge");
  EXPECT_EQ(pic::GetPictureCell(2048, 5), 0u);
  EXPECT_EQ(pic::PictureCount(), 0);
}

TEST_F(PictureStoreTest, TheTableRefusesAHundredAndFirstPicture) {
  // Fills every row up to kMaxPictures, which is 100, as the count check below shows.
  for (int32_t n = 1; n <= pic::kMaxPictures; ++n) {
    ASSERT_EQ(pic::RegisterPicture("p" + std::to_string(n), n, 0, n + 1, 1), n);
  }
  // The 101st registration returns 0 and stores nothing, so "extra" cannot be found.
  EXPECT_EQ(pic::RegisterPicture("extra", 5, 5, 6, 6), 0);
  EXPECT_EQ(pic::PictureCount(), 100);
  EXPECT_EQ(pic::SelectPicture("extra"), 0);
  EXPECT_EQ(pic::SelectPicture("p100"), 100);
  EXPECT_EQ(pic::CurrentX(), 100);
  // Store value 5 holds the number of pictures.
  EXPECT_EQ(pic::GetStoreValue(5), 100);
  // A deletion makes room again.
  pic::DeletePicture("p1");
  // Deleting p1 shifts the rows up, so "extra" goes into the freed last row, 100.
  EXPECT_EQ(pic::RegisterPicture("extra", 5, 5, 6, 6), 100);
  EXPECT_EQ(pic::SelectPicture("extra"), 100);
}

TEST_F(PictureStoreTest, ANameTooLongToReadBackIsRefused) {
  // "Picture(" + name + ",1,2,3,4)" is 17 characters around the name.
  const std::string fits(128 - 17, 'n');
  const std::string too_long(128 - 16, 'n');
  EXPECT_EQ(pic::RegisterPicture(fits, 1, 2, 3, 4), 1);
  EXPECT_EQ(pic::PictureDescriptor(1).size(), 128u);
  EXPECT_EQ(pic::RegisterPicture(too_long, 1, 2, 3, 4), 0);
  EXPECT_EQ(pic::PictureCount(), 1);
  EXPECT_EQ(pic::SelectPicture(fits), 1);
  EXPECT_EQ(pic::CurrentX(), 1);
  EXPECT_EQ(pic::CurrentY2(), 3);
}

TEST_F(PictureStoreTest, ANameWithADotReadsBackWrong) {
  pic::RegisterPicture("a.b", 10, 20, 30, 40);
  // The row is still found by its name. X becomes 0 because the field "b" does not convert, Y
  // takes 10, X2 is 20 - 1 and Y2 is 30 - 1.
  EXPECT_EQ(pic::SelectPicture("a.b"), 1);
  // The name's second half takes the place of X; every number moves along.
  EXPECT_EQ(pic::CurrentX(), 0);
  EXPECT_EQ(pic::CurrentY(), 10);
  EXPECT_EQ(pic::CurrentX2(), 19);
  EXPECT_EQ(pic::CurrentY2(), 29);
}

TEST_F(PictureStoreTest, ParseDescriptorFieldsAndNumbers) {
  // Fields split at "(", "," and ")". Field 1 is the name and fields 2 on convert to numbers. A
  // leading "+" is accepted, and a field that is not a number, such as "]", gives 0.
  pic::ParseDescriptor("BK(255,-3,+7)]");
  EXPECT_EQ(pic::DescriptorField(1), "BK");
  EXPECT_EQ(pic::DescriptorNumber(2), 255);
  EXPECT_EQ(pic::DescriptorNumber(3), -3);
  EXPECT_EQ(pic::DescriptorNumber(4), 7);
  EXPECT_EQ(pic::DescriptorField(5), "]");
  EXPECT_EQ(pic::DescriptorNumber(5), 0);

  // A closing "]" glued to the last number keeps it from converting.
  pic::ParseDescriptor("LENGTH(3]");
  EXPECT_EQ(pic::DescriptorField(2), "3]");
  EXPECT_EQ(pic::DescriptorNumber(2), 0);

  const struct {
    const char* field;
    int32_t value;
  } conversions[] = {{"12", 12}, {" 12", 12}, {"12 ", 0}, {"1x", 0}, {"x1", 0}, {"-", 0},
                     {"2147483647", 2147483647}, {"2147483648", 0}, {"-2147483648", INT32_MIN}, {"", 0},
                     // One sign at most.
                     {"+-3", 0}, {"-+3", 0}, {"++3", 0}, {"--3", 0}, {"+", 0}, {" +3", 3}, {"+ 3", 0}};
  for (const auto& c : conversions) {
    pic::ParseDescriptor(std::string("F(") + c.field + ")");
    EXPECT_EQ(pic::DescriptorNumber(2), c.value) << '"' << c.field << '"';
  }
}

TEST_F(PictureStoreTest, ParseDescriptorBoundsFieldsAndLength) {
  pic::ParseDescriptor("x(1,2,3)");
  // Parsing empty text clears every field left by the earlier parse.
  pic::ParseDescriptor("");
  for (int32_t k = 1; k <= 15; ++k) {
    EXPECT_EQ(pic::DescriptorField(k), "") << k;
    EXPECT_EQ(pic::DescriptorNumber(k), 0) << k;
  }

  // Builds "k,2,3,...,20", which has 20 fields. Only 15 are kept, and index 0 gives 0.
  std::string many = "k";
  for (int32_t n = 2; n <= 20; ++n) many += "," + std::to_string(n);
  pic::ParseDescriptor(many);
  EXPECT_EQ(pic::DescriptorNumber(15), 15);
  EXPECT_EQ(pic::DescriptorField(16), "");
  EXPECT_EQ(pic::DescriptorNumber(16), 0);
  EXPECT_EQ(pic::DescriptorNumber(0), 0);

  // Only the first 128 characters count.
  std::string long_text = "L(" + std::string(123, '1') + ",77";
  ASSERT_EQ(long_text.size(), 128u);
  pic::ParseDescriptor(long_text + "8,9");
  EXPECT_EQ(pic::DescriptorNumber(3), 77);
  EXPECT_EQ(pic::DescriptorField(4), "");
  EXPECT_EQ(pic::DescriptorNumber(2), 0);  // 123 digits do not fit
}

TEST_F(PictureStoreTest, CopyPictureCopiesAllButTheLastColumnAndRowOfAnApsPicture) {
  pic::SetLoadPosition(0, 0);
  LoadLikeAps("src", 5, 4);
  // The 5 x 4 APS picture has X 0, X2 4, Y 0, Y2 3, so only 4 x 3 cells are copied. The copy is
  // registered as a new row, with the rectangle shown in the descriptor check.
  pic::CopyPicture("SRC", "dst", 100, 50);
  // X2 - X = 4, Y2 - Y = 3: cells (100 + i, 50 + j) for i = 1..4, j = 1..3.
  for (int32_t i = 1; i <= 4; ++i) {
    for (int32_t j = 1; j <= 3; ++j) EXPECT_EQ(pic::GetPictureCell(100 + i, 50 + j), CellColour(i, j)) << i << j;
  }
  EXPECT_EQ(pic::GetPictureCell(105, 51), 0u);
  EXPECT_EQ(pic::GetPictureCell(101, 54), 0u);
  EXPECT_EQ(pic::PictureDescriptor(2), "Picture(dst,101,51,104,53)");
}

TEST_F(PictureStoreTest, OverlappingCopiesAreExact) {
  const struct {
    int32_t x, y;
  } targets[] = {{2, 0}, {-2, 0}, {0, 2}, {0, -2}, {3, 3}, {-3, -3}};
  for (const auto& t : targets) {
    // Clears the table and the cells in columns up to 512, which covers every cell these copies
    // touch.
    pic::ResetPictures();
    pic::SetLoadPosition(10, 10);
    LoadLikeAps("src", 8, 8);
    pic::CopyPicture("src", "dst", 10 + t.x, 10 + t.y);
    for (int32_t i = 1; i <= 7; ++i) {
      for (int32_t j = 1; j <= 7; ++j) {
        ASSERT_EQ(pic::GetPictureCell(10 + t.x + i, 10 + t.y + j), CellColour(i, j))
            << t.x << "," << t.y << " cell " << i << "," << j;
      }
    }
  }
}

TEST_F(PictureStoreTest, CopyAtTheGridEdgeAndOfAnUnknownName) {
  pic::SetLoadPosition(0, 0);
  LoadLikeAps("src", 10, 10);
  // The 9 x 9 block placed at 2045.. is clipped at column 2048 and row 1224, so source cell (4,4)
  // lands on the corner. The copy is still registered, in row 2.
  pic::CopyPicture("src", "edge", 2044, 1220);
  EXPECT_EQ(pic::GetPictureCell(2048, 1224), CellColour(4, 4));
  EXPECT_EQ(pic::SelectPicture("edge"), 2);

  // An unknown source copies no cells and registers no row.
  pic::CopyPicture("nothing", "ghost", 500, 500);
  EXPECT_EQ(pic::SelectPicture("ghost"), 0);
  EXPECT_EQ(pic::GetPictureCell(501, 501), 0u);
  EXPECT_EQ(pic::PictureCount(), 2);
}

TEST_F(PictureStoreTest, StoreValues) {
  pic::SetLastWidth(40);
  pic::SetLastHeight(20);
  pic::SetBackgroundColour(0x00ABCDEF);
  pic::RegisterPicture("one", 0, 0, 1, 1);
  // Index 1 and 2 hold the last width and height, 3 the background colour and 5 the picture count.
  // The rest are 0 here.
  const int32_t expected[] = {0, 40, 20, 0x00ABCDEF, 0, 1, 0, 0, 0, 0};
  for (int32_t i = 0; i <= 9; ++i) EXPECT_EQ(pic::GetStoreValue(i), expected[i]) << i;
  EXPECT_EQ(pic::PicturesVersion(), "0.625");
}

TEST_F(PictureStoreTest, ResetClearsColumnsUpTo512Only) {
  pic::FillPictureCells(1, 1, 2048, 1224, 0x123456);
  pic::SetLoadPosition(30, 40);
  pic::SetLastWidth(5);
  pic::SetLastHeight(6);
  pic::SetBackgroundColour(9);
  pic::RegisterPicture("gone", 1, 2, 3, 4);
  pic::SelectPicture("gone");

  // Resets only columns 1..512 of the cells, as well as the load position, the current rectangle,
  // store values 1..8 and the table rows.
  pic::ResetPictures();
  EXPECT_EQ(pic::GetPictureCell(1, 1), 0u);
  EXPECT_EQ(pic::GetPictureCell(512, 1224), 0u);
  EXPECT_EQ(pic::GetPictureCell(513, 1), 0x123456u);
  EXPECT_EQ(pic::GetPictureCell(2048, 1224), 0x123456u);
  EXPECT_EQ(pic::GetLoadX(), 0);
  EXPECT_EQ(pic::GetLoadY(), 0);
  EXPECT_EQ(pic::CurrentX(), 0);
  EXPECT_EQ(pic::CurrentY(), 0);
  EXPECT_EQ(pic::CurrentX2(), 0);
  EXPECT_EQ(pic::CurrentY2(), 0);
  for (int32_t i = 1; i <= 8; ++i) EXPECT_EQ(pic::GetStoreValue(i), 0) << i;
  EXPECT_EQ(pic::SelectPicture("gone"), 0);
  EXPECT_EQ(pic::PictureStoreView().table[1].name, "");
  EXPECT_EQ(pic::PictureStoreView().table[1].descriptor, "");
}

TEST_F(PictureStoreTest, StoreResetForgetsEverythingAndTableResetKeepsTheCells) {
  pic::FillPictureCells(1, 1, 2048, 1224, 0x123456);
  pic::SetLoadPosition(5, 6);
  pic::SetLastWidth(3);
  pic::SetPenColour(7);
  LoadLikeAps("kept", 3, 3);
  pic::ParseDescriptor("A(1,2)");

  // Empties the table and zeroes the load position and last width, but leaves the cells. The
  // "kept" picture loaded at (5,6) still has its first cell at (6,7).
  pic::ResetPictureTable();
  EXPECT_EQ(pic::PictureCount(), 0);
  EXPECT_EQ(pic::GetLoadX(), 0);
  EXPECT_EQ(pic::LastWidth(), 0);
  EXPECT_EQ(pic::GetPictureCell(1, 1), 0x123456u);
  EXPECT_EQ(pic::GetPictureCell(6, 7), CellColour(1, 1));

  // Zeroes every cell, the pen colour, the parsed descriptor and the table.
  pic::ResetPictureStore();
  const auto& memory = pic::PictureStoreView().memory;
  EXPECT_EQ(std::count(memory.begin(), memory.end(), 0u), static_cast<std::ptrdiff_t>(memory.size()));
  EXPECT_EQ(pic::PenColour(), 0u);
  EXPECT_EQ(pic::DescriptorField(1), "");
  EXPECT_EQ(pic::DescriptorNumber(2), 0);
  EXPECT_EQ(pic::PictureCount(), 0);
}

// A 5 x 3 block put with the column and the row copies, at places inside the
// grid and across each of its edges: the cells inside get the block, no other
// cell changes.
TEST_F(PictureStoreTest, BlockCopiesAreClippedToTheGrid) {
  constexpr int32_t kW = 5, kH = 3;
  std::vector<pic::Colour> by_rows(kW * kH), by_columns(kW * kH);
  for (int32_t c = 0; c < kW; ++c) {
    for (int32_t r = 0; r < kH; ++r) {
      // Both buffers hold the same colour for column c and row r, one ordered by rows and one by
      // columns, so both write paths should give identical cells.
      by_rows[r * kW + c] = by_columns[c * kH + r] = static_cast<pic::Colour>(0x10000 + c * 256 + r);
    }
  }
  const struct {
    int64_t x, y;
  } places[] = {{1, 1}, {100, 200}, {-2, -1}, {0, 5}, {2046, 1223}, {2048, 1224}, {2049, 1}, {1, 1225},
                {INT32_MIN, 1}, {int64_t{INT32_MAX} + 10, 1}};
  for (const auto& p : places) {
    for (const bool rows : {true, false}) {
      // Marks every cell, so that CellsWrittenOutside can count changed cells outside a box.
      test_support::ResetPictureCells(test_support::kUntouched);
      if (rows) {
        pic::SetPictureCellsFromRows(p.x, p.y, by_rows.data(), kW, kW, kH);
      } else {
        for (int32_t c = 0; c < kW; ++c) pic::SetPictureColumn(p.x + c, p.y, by_columns.data() + c * kH, kH);
      }
      for (int32_t c = 0; c < kW; ++c) {
        for (int32_t r = 0; r < kH; ++r) {
          // Only cells that fall inside the grid are expected to hold the block.
          if (!pic::InPictureMemory(p.x + c, p.y + r)) continue;
          EXPECT_EQ(pic::GetPictureCell(p.x + c, p.y + r), by_rows[r * kW + c]) << p.x << "," << p.y << " " << rows;
        }
      }
      // Clips the block to the grid, for example (2046,1223) gives 2046..2048 by 1223..1224. When
      // nothing is left, the box 0,0 to -1,-1 is empty, so any written cell counts as outside.
      const int64_t x1 = std::max<int64_t>(p.x, 1), y1 = std::max<int64_t>(p.y, 1);
      const int64_t x2 = std::min<int64_t>(p.x + kW - 1, 2048), y2 = std::min<int64_t>(p.y + kH - 1, 1224);
      const bool any = x1 <= x2 && y1 <= y2;
      EXPECT_EQ(test_support::CellsWrittenOutside(any ? static_cast<int>(x1) : 0, any ? static_cast<int>(y1) : 0,
                                                  any ? static_cast<int>(x2) : -1, any ? static_cast<int>(y2) : -1),
                0)
          << p.x << "," << p.y << " " << rows;
    }
  }
}

}  // namespace
