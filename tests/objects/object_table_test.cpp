/*
 * Tests the object table. Type words become codes, and created objects get extents from text and
 * picture sizes or are centred in the window. A column map records which object stands in each
 * column at which depth, and lookup by name lets later objects shadow earlier ones. The tests also
 * cover measures and attributes, removal, bounded record copying, reinitialisation, the listing
 * and the map display. The fixture opens a 640×480 window and resets picture cells, the table,
 * drawing and event state and the text cursor. Each test therefore starts with an empty table and
 * writes status rows from the top.
 */
#include "toolkit/objects/object_table.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>

#include "host/headless/script.h"
#include "tests/objects/solid_pictures.h"
#include "tests/support/picture_cells.h"
#include "tests/support/status_rows.h"
#include "tests/support/test_window.h"
#include "toolkit/objects/resource_directory.h"
#include "toolkit/objects/widget_drawing.h"
#include "toolkit/objects/widget_events.h"
#include "toolkit/pictures/picture_store.h"
#include "toolkit/platform/colour.h"
#include "toolkit/platform/text_output.h"

namespace ro = revarovid::objects;
namespace rp = revarovid::platform;
namespace pic = revarovid::pictures;

namespace {

constexpr int32_t kWidth = 640;
constexpr int32_t kHeight = 480;

class ObjectTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test_support::OpenFreshWindow({.width = kWidth, .height = kHeight}));
    test_support::ResetPictureCells(0);
    ro::ResetObjectTable();
    ro::ResetWidgetDrawing();
    ro::ResetWidgetEvents();
    rp::SetTextCursor(0, 0);
  }

  static int32_t Make(const std::string& name, const std::string& type, const std::string& value, int32_t x1,
                      int32_t y1, int32_t x2, int32_t y2, const std::string& owner = "") {
    // The two empty strings fill CreateObject's remaining text arguments; the return is the new
    // 1-based index, or 0 when the object is refused.
    return ro::CreateObject(name, type, value, owner, "", "", x1, y1, x2, y2);
  }
  // Depth of object i in column x, 0 when it is not there.
  static int32_t DepthOf(int32_t i, int32_t x) {
    // Scanning from depth 1 upward returns the shallowest depth if the object appears more than
    // once in the column.
    for (int32_t d = 1; d <= ro::kMapDepths; ++d) {
      if (ro::MapCell(x, d) == i) return d;
    }
    return 0;
  }
  // Columns of 1..2048 holding object i at any depth.
  static int32_t ColumnsHolding(int32_t i) {
    int32_t columns = 0;
    for (int32_t x = 1; x <= ro::kMapColumns; ++x) columns += DepthOf(i, x) != 0 ? 1 : 0;
    return columns;
  }
  // Counts every occupied cell of the whole map; 0 shows that removals cleared all columns.
  static int32_t NonZeroCells() {
    int32_t cells = 0;
    for (int32_t x = 1; x <= ro::kMapColumns; ++x) {
      for (int32_t d = 1; d <= ro::kMapDepths; ++d) cells += ro::MapCell(x, d) != 0 ? 1 : 0;
    }
    return cells;
  }
  // Each status row moves the text cursor down by the text height plus one pixel, as the cursor
  // checks below rely on.
  static int32_t RowHeight() { return rp::TextHeight("A") + 1; }

  objects_test::SolidPictures pictures_;
};

TEST_F(ObjectTableTest, TypeWordsGiveTheirCodesInAnyCase) {
  const struct {
    const char* word;
    int32_t code;
  } cases[] = {{"WINDOW", 1},     {"layer", 2},         {"TextBox", 3},      {"COMMENT", 4},  {"label", 5},
               {"PROGRESSBAR", 6}, {"checkboxl", 7},    {"CHECKBOX", 8},     {"button", 9},   {"BUTTONC", 10},
               {"buttonl", 11},    {"ICON", 12},        {"textbox-password", 13}, {"ButtonAps", 14},
               {"DATA", 0},        {"slider", 0},       {"", 0},             {"BUTTON ", 0}};
  // Words map to codes 1..14 ignoring case but not whitespace; "DATA", unknown words and the empty
  // word all give 0.
  for (const auto& c : cases) EXPECT_EQ(ro::TypeCodeOf(c.word), c.code) << c.word;
  const int32_t i = Make("thing", "Buttonc", "Go", 10, 10, 0, 0);
  // The stored type keeps the caller's spelling while type_code holds the numeric code.
  EXPECT_EQ(ro::Object(i).type_code, ro::kTypeCaptionButton);
  EXPECT_EQ(ro::Object(i).type, "Buttonc");
}

TEST_F(ObjectTableTest, ALaterObjectOfTheSameNameShadowsTheFirst) {
  Make("A", "DATA", "first", 1, 1, 5, 5);
  Make("a", "DATA", "second", 1, 10, 5, 15);
  // Lookup ignores case and takes the last match, so "A" finds record 2. SetObjectAttribute also
  // acts on that last match, and a missing name gives -1 or an empty value.
  EXPECT_EQ(ro::FindObject("A"), 2);
  EXPECT_EQ(ro::ObjectValue("A"), "second");
  ro::SetObjectAttribute("A", "value", "changed", 0);
  EXPECT_EQ(ro::Object(1).value, "first");
  EXPECT_EQ(ro::Object(2).value, "changed");
  EXPECT_EQ(ro::FindObject("nothing"), -1);
  EXPECT_EQ(ro::ObjectValue("nothing"), "");
}

TEST_F(ObjectTableTest, CaptionButtonsAreAtLeast44WideAnd23High) {
  const int32_t small = Make("ok", "BUTTONC", "K", 100, 50, 0, 0);
  // With x2 and y2 at 0, the width is the larger of 44 and caption width + 20, and the height is
  // 23. The caption moves into extra1 and the value becomes "1".
  EXPECT_EQ(ro::ObjectMeasure("ok", "X"), 44);
  EXPECT_EQ(ro::ObjectMeasure("ok", "Y"), 23);
  EXPECT_EQ(ro::Object(small).value, "1");
  EXPECT_EQ(ro::Object(small).extra1, "K");
  const std::string caption = "A rather long caption";
  ASSERT_GT(rp::TextWidth(caption) + 20, 44);
  Make("long", "buttonc", caption, 100, 100, 0, 0);
  EXPECT_EQ(ro::ObjectMeasure("long", "X"), rp::TextWidth(caption) + 20);
  EXPECT_EQ(ro::ObjectMeasure("long", "X1"), 100);
  // The edges follow from the size: x2 = 100 + caption width + 20 and y2 = 100 + 23 = 123.
  EXPECT_EQ(ro::ObjectMeasure("long", "Y2"), 123);
}

TEST_F(ObjectTableTest, ExtentsFollowTextAndPictureSizes) {
  // Picture sizes set the extents of the button and checkbox types as size minus one; e.g. the
  // 30×12 "btns1" button from (10,20) ends at (39,31).
  pictures_.Add("btns1", 30, 12, 0x00112233);
  pictures_.Add("btnl1", 50, 20, 0x00112233);
  pictures_.Add("chks1", 11, 11, 0x00112233);
  pictures_.Add("chkl1", 17, 15, 0x00112233);
  const int32_t h = rp::TextHeight("A");
  const struct {
    const char* type;
    const char* value;
    int32_t x2, y2;
  } cases[] = {
      {"BUTTON", "1", 10 + 29, 20 + 11},
      {"BUTTONL", "1", 10 + 49, 20 + 19},
      {"CHECKBOX", "1", 10 + 10, 20 + 10},
      {"CHECKBOXL", "1", 10 + 16, 20 + 14},
      {"LABEL", "Hello", 10 + rp::TextWidth("Hello"), 20 + rp::TextHeight("Hello")},
      {"COMMENT", "Hi there", 10 + rp::TextWidth("Hi there"), 20 + rp::TextHeight("Hi there")},
      {"TEXTBOX", "x", 300, 20 + 8 + h},
      {"TEXTBOX-PASSWORD", "x", 300, 20 + 8 + h},
      {"PROGRESSBAR", "50", 300, 20 + rp::TextHeight("50")},
      {"LAYER", "1", 300, 400},
      {"DATA", "anything", 300, 400},
  };
  // Labels and comments end at x1 + text width and y1 + text height. Text boxes keep x2 and take 8
  // plus the text height. The progress bar keeps x2 and takes the value's text height. Layers and
  // data keep both given edges.
  for (const auto& c : cases) {
    const int32_t i = Make(c.type, c.type, c.value, 10, 20, 300, 400);
    EXPECT_EQ(ro::Object(i).x2, c.x2) << c.type;
    EXPECT_EQ(ro::Object(i).y2, c.y2) << c.type;
    EXPECT_EQ(ro::Object(i).value, c.value) << c.type;
  }
}

TEST_F(ObjectTableTest, PictureButtonsAndIconsTakeTheSizeOfThePictureAskedLast) {
  pictures_.Add("start1", 80, 30, 0x00112233);
  pictures_.Add("face", 33, 21, 0x00112233);
  // Asking PictureInfo about "start1" makes it the picture asked last, whose 80×30 size gives the
  // button width and height measures 79 and 29.
  pic::PictureInfo("start1", "sizey");
  pic::PictureInfo("start1", "sizex");
  const int32_t button = Make("startbutton", "BUTTONAPS", "start", 100, 200, 0, 0);
  EXPECT_EQ(ro::Object(button).extra1, "start");
  EXPECT_EQ(ro::Object(button).value, "1");
  EXPECT_EQ(ro::ObjectMeasure("startbutton", "X"), 79);
  EXPECT_EQ(ro::ObjectMeasure("startbutton", "Y"), 29);

  pic::PictureInfo("face", "sizex");
  // The icon value "Me(face)" splits into caption "Me" and picture "face"; the size comes from
  // "face", asked last, so 33×21 gives 32 and 20.
  const int32_t icon = Make("me", "ICON", "Me(face)", 10, 10, 0, 0);
  EXPECT_EQ(ro::Object(icon).icon_caption, "Me");
  EXPECT_EQ(ro::Object(icon).extra1, "face");
  EXPECT_EQ(ro::Object(icon).value, "1");
  EXPECT_EQ(ro::ObjectMeasure("me", "X"), 32);
  EXPECT_EQ(ro::ObjectMeasure("me", "Y"), 20);
}

TEST_F(ObjectTableTest, IconSpecificationsSplitAtSeparators) {
  ro::ParseIconSpecification("caption(picture)");
  EXPECT_EQ(ro::IconField(1), "caption");
  EXPECT_EQ(ro::IconField(2), "picture");
  EXPECT_EQ(ro::IconField(3), "");
  // Comma, period and parentheses all separate fields: "a,,12.-7)x" gives a, empty, 12, -7 and x.
  // A field that is not a number reads as 0.
  ro::ParseIconSpecification("a,,12.-7)x");
  EXPECT_EQ(ro::IconField(1), "a");
  EXPECT_EQ(ro::IconField(2), "");
  EXPECT_EQ(ro::IconNumber(3), 12);
  EXPECT_EQ(ro::IconNumber(4), -7);
  EXPECT_EQ(ro::IconField(5), "x");
  EXPECT_EQ(ro::IconNumber(5), 0);
  // Fields past the 15th are dropped.
  ro::ParseIconSpecification("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17");
  EXPECT_EQ(ro::IconNumber(15), 15);
  EXPECT_EQ(ro::IconField(16), "");
  // Fields are numbered from 1, so field 0 is always empty.
  EXPECT_EQ(ro::IconField(0), "");
}

TEST_F(ObjectTableTest, AnEmptyIconSpecificationEndsTheParse) {
  ro::ParseIconSpecification("left(over)");
  // An empty specification clears every field left by the previous parse, so the blank icon below
  // gets no caption or picture.
  ro::ParseIconSpecification("");
  for (int32_t f = 1; f <= ro::kIconFieldCount; ++f) {
    EXPECT_EQ(ro::IconField(f), "") << f;
    EXPECT_EQ(ro::IconNumber(f), 0) << f;
  }
  const int32_t icon = Make("blank", "icon", "", 10, 10, 0, 0);
  EXPECT_EQ(ro::Object(icon).icon_caption, "");
  EXPECT_EQ(ro::Object(icon).extra1, "");
}

TEST_F(ObjectTableTest, CentredObjectsStandInTheMiddleOfTheWindow) {
  // Both x edges at -1 centre the object: x1 = (640 - w) / 2 and x2 = x1 + w. With w = 70, for
  // example, the object spans 285 to 355.
  const int32_t label = Make("title", "LABEL", "Centred", -1, 40, -1, 0);
  const int32_t w = rp::TextWidth("Centred");
  EXPECT_EQ(ro::Object(label).x1, (kWidth - w) / 2);
  EXPECT_EQ(ro::Object(label).x2, (kWidth - w) / 2 + w);
  EXPECT_EQ(DepthOf(label, (kWidth - w) / 2), 1);
  // Only both edges at -1 centre.
  const int32_t left = Make("left", "LABEL", "Centred", -1, 80, 5, 0);
  EXPECT_EQ(ro::Object(left).x1, -1);
}

TEST_F(ObjectTableTest, ACentredObjectAsWideAsTheWindowEntersTheMapFromColumn1) {
  pictures_.Add("btnl1", kWidth + 1, 10, 0x00112233);
  // The picture is one pixel wider than the window, yet PictureInfo reports the window width.
  ASSERT_EQ(pic::PictureInfo("btnl1", "SIZEX"), kWidth);
  const int32_t i = Make("wide", "BUTTONL", "1", -1, 40, -1, 0);
  EXPECT_EQ(ro::Object(i).x1, 0);
  EXPECT_EQ(ro::Object(i).x2, kWidth);
  // Centring gives x1 0 and x2 640, but the map only has columns from 1, so exactly 640 columns
  // hold the object and column 0 stays empty.
  EXPECT_EQ(ColumnsHolding(i), kWidth);
  EXPECT_EQ(DepthOf(i, 1), 1);
  EXPECT_EQ(DepthOf(i, kWidth), 1);
  EXPECT_EQ(ro::MapCell(0, 1), 0);
  EXPECT_TRUE(ro::RemoveObject("wide", "NAME"));
  EXPECT_EQ(NonZeroCells(), 0);
}

TEST_F(ObjectTableTest, OverlappingObjectsStackInDepth) {
  // A new object takes the depth after the deepest object in any of its columns, regardless of y.
  // "three" spans 90..200 and meets depths 1 and 2 at column 100, so it takes depth 3 even in
  // column 90, which was empty.
  const int32_t first = Make("one", "BUTTONC", "One", 100, 10, 0, 0);
  const int32_t second = Make("two", "BUTTONC", "Two", 100, 50, 0, 0);
  const int32_t third = Make("three", "TEXTBOX", "", 90, 90, 200, 0);
  const int32_t apart = Make("apart", "BUTTONC", "Far", 400, 10, 0, 0);
  EXPECT_EQ(DepthOf(first, 100), 1);
  EXPECT_EQ(DepthOf(second, 100), 2);
  EXPECT_EQ(DepthOf(third, 100), 3);
  EXPECT_EQ(DepthOf(third, 90), 3);
  EXPECT_EQ(DepthOf(apart, 400), 1);
  // MapDepth is the deepest depth used anywhere, and ColumnDepth is the deepest in one column, 0
  // when the column is empty.
  EXPECT_EQ(ro::MapDepth(), 3);
  EXPECT_EQ(ro::ColumnDepth(100), 3);
  EXPECT_EQ(ro::ColumnDepth(400), 1);
  EXPECT_EQ(ro::ColumnDepth(300), 0);
}

TEST_F(ObjectTableTest, TheHundredthDepthTakesEveryFurtherObject) {
  // 102 objects share columns 10..20. Depths 1..99 take one object each and depth 100 keeps taking
  // the rest, ending with object 102.
  for (int32_t k = 0; k < 102; ++k) Make("stack" + std::to_string(k), "DATA", "", 10, k, 20, k);
  EXPECT_EQ(ro::MapDepth(), 100);
  EXPECT_EQ(ro::MapCell(10, 99), 99);
  EXPECT_EQ(ro::MapCell(10, 100), 102);
  EXPECT_EQ(ro::ColumnDepth(10), 100);
}

TEST_F(ObjectTableTest, ObjectsReachingPastTheMapKeepTheirEdgesAndEnterOnlyItsColumns) {
  // Stored edges keep their values, and only columns 1..2048 enter the map. "left" fills columns
  // 1..30 (30 columns), "right" fills 2040..2048 (9 columns), and "outside" fills none.
  const int32_t left = Make("left", "DATA", "", -10, 5, 30, 25);
  const int32_t right = Make("right", "DATA", "", 2040, 5, 2100, 25);
  const int32_t outside = Make("outside", "DATA", "", -500, 5, -100, 25);
  EXPECT_EQ(ro::Object(left).x1, -10);
  EXPECT_EQ(ro::Object(right).x2, 2100);
  EXPECT_EQ(ro::FindObject("right"), right);
  EXPECT_EQ(ColumnsHolding(left), 30);
  EXPECT_EQ(ColumnsHolding(right), 9);
  EXPECT_EQ(ColumnsHolding(outside), 0);
  EXPECT_EQ(ro::MapCell(2048, 1), right);
  EXPECT_EQ(ro::MapCell(2049, 1), 0);
  EXPECT_EQ(ro::ColumnDepth(2049), 0);
  EXPECT_TRUE(ro::RemoveObject("left", "name"));
  EXPECT_TRUE(ro::RemoveObject("RIGHT", "name"));
  EXPECT_TRUE(ro::RemoveObject("outside", "name"));
  EXPECT_EQ(NonZeroCells(), 0);
}

TEST_F(ObjectTableTest, HugeEdgesDoNotOverflow) {
  // Adding the button's size to INT_MAX - 10 would overflow, so x2 and y2 stop at INT_MAX and no
  // map column is reached.
  const int32_t i = Make("far", "BUTTONC", "Far", INT_MAX - 10, INT_MAX - 5, 0, 0);
  EXPECT_EQ(ro::Object(i).x2, INT_MAX);
  EXPECT_EQ(ro::Object(i).y2, INT_MAX);
  EXPECT_EQ(ColumnsHolding(i), 0);
  const int32_t wide = Make("wide", "DATA", "", INT_MIN, 0, INT_MAX, 0);
  EXPECT_EQ(ColumnsHolding(wide), ro::kMapColumns);
  // The width INT_MAX - INT_MIN does not fit, so the X measure also stops at INT_MAX.
  EXPECT_EQ(ro::ObjectMeasure("wide", "X"), INT_MAX);
}

TEST_F(ObjectTableTest, The251stObjectIsRefusedWithAStatusRow) {
  for (int32_t k = 1; k <= ro::kMaxObjects; ++k) {
    ASSERT_EQ(Make("o" + std::to_string(k), "DATA", "v", k, 1, k, 1), k);
  }
  EXPECT_EQ(rp::TextCursorY(), 0);
  // A create past kMaxObjects returns 0 and leaves the count and the map untouched. It writes one
  // status row naming CreateObject and none naming the copy routine.
  EXPECT_EQ(Make("extra", "BUTTONC", "No room", 5, 5, 0, 0), 0);
  EXPECT_EQ(ro::ObjectCount(), ro::kMaxObjects);
  EXPECT_EQ(ro::FindObject("extra"), -1);
  EXPECT_EQ(ro::MapCell(5, 1), 5);
  EXPECT_EQ(ro::MapCell(5, 2), 0);
  EXPECT_EQ(ro::MapDepth(), 1);
  EXPECT_EQ(rp::TextCursorY(), RowHeight());
  EXPECT_TRUE(test_support::StatusRowShows(0, "Error Calling CreateObject , out of object array bounds"));
  EXPECT_FALSE(test_support::StatusRowShows(0, "Error Calling copy_object_memory , out of object array bounds"));
}

TEST_F(ObjectTableTest, MeasuresAndAttributes) {
  Make("box", "DATA", "v", 10, 20, 110, 70);
  // Measure names ignore case: X is x2 - x1 = 100 and Y is y2 - y1 = 50. An unknown measure or
  // object gives -1.
  EXPECT_EQ(ro::ObjectMeasure("box", "x"), 100);
  EXPECT_EQ(ro::ObjectMeasure("box", "Y"), 50);
  EXPECT_EQ(ro::ObjectMeasure("box", "x1"), 10);
  EXPECT_EQ(ro::ObjectMeasure("box", "Y1"), 20);
  EXPECT_EQ(ro::ObjectMeasure("box", "X2"), 110);
  EXPECT_EQ(ro::ObjectMeasure("box", "y2"), 70);
  EXPECT_EQ(ro::ObjectMeasure("box", "WIDTH"), -1);
  EXPECT_EQ(ro::ObjectMeasure("nobox", "X"), -1);

  // Numeric fields such as x1 and extra2 take the number argument, and text fields take the string
  // argument.
  ro::SetObjectAttribute("box", "x1", "", 5);
  ro::SetObjectAttribute("box", "EXTRA2", "", 1);
  ro::SetObjectAttribute("box", "sound", "ding", 0);
  ro::SetObjectAttribute("box", "Cursor", "SELECT", 0);
  ro::SetObjectAttribute("box", "extra1", "e1", 0);
  ro::SetObjectAttribute("box", "owningwindow", "w", 0);
  ro::SetObjectAttribute("box", "type", "BUTTONC", 0);
  ro::SetObjectAttribute("box", "colour", "red", 9);
  const ro::ObjectRecord& r = ro::Object(1);
  EXPECT_EQ(r.x1, 5);
  EXPECT_EQ(r.extra2, 1);
  EXPECT_EQ(r.sound, "ding");
  EXPECT_EQ(r.cursor, "SELECT");
  EXPECT_EQ(r.extra1, "e1");
  EXPECT_EQ(r.owning_window, "w");
  EXPECT_EQ(r.type, "BUTTONC");
  EXPECT_EQ(r.type_code, ro::kTypeData);  // the numeric type stays
  // Changing x1 to 5 does not re-enter the map either, so column 8 stays empty.
  EXPECT_EQ(DepthOf(1, 8), 0);            // and so does the map
  // Renaming changes lookup at once: the old name is gone and the new one is found ignoring case.
  ro::SetObjectAttribute("box", "NAME", "renamed", 0);
  EXPECT_EQ(ro::FindObject("box"), -1);
  EXPECT_EQ(ro::FindObject("RENAMED"), 1);
}

TEST_F(ObjectTableTest, RemovalEmptiesTheLastMatchFirstAndClearsItsColumns) {
  const int32_t first = Make("twin", "BUTTONC", "A", 10, 10, 0, 0, "win");
  const int32_t second = Make("twin", "BUTTONC", "B", 30, 40, 0, 0);
  const int32_t other = Make("other", "BUTTONC", "C", 20, 80, 0, 0, "WIN");
  EXPECT_FALSE(ro::RemoveObject("nobody", "NAME"));
  EXPECT_EQ(ro::ObjectCount(), 3);

  // Any field word other than OwningWindow selects by name. Only the last match is emptied, so
  // "second" is cleared along with its columns while "first" remains.
  EXPECT_TRUE(ro::RemoveObject("TWIN", "whatever"));
  EXPECT_EQ(ro::Object(second).name, "");
  EXPECT_EQ(ro::Object(second).type_code, 0);
  EXPECT_EQ(ro::Object(second).x2, 0);
  EXPECT_EQ(ColumnsHolding(second), 0);
  EXPECT_EQ(ro::FindObject("twin"), first);
  // The depths left by a removal stay unused: "other" keeps depth 3 in column 20.
  EXPECT_EQ(DepthOf(other, 20), 3);  // depths are not given back

  // The owner match ignores case, and again only the last match is emptied: "other" (owner "WIN")
  // goes, while "first" (owner "win") stays.
  EXPECT_TRUE(ro::RemoveObject("win", "OwningWindow"));
  EXPECT_EQ(ro::Object(other).name, "");
  EXPECT_EQ(ro::Object(first).name, "twin");
  EXPECT_TRUE(ro::RemoveObject("twin", "NAME"));
  EXPECT_FALSE(ro::RemoveObject("twin", "NAME"));
  EXPECT_EQ(NonZeroCells(), 0);
  // The count and map depth do not shrink after removals.
  EXPECT_EQ(ro::ObjectCount(), 3);
  EXPECT_EQ(ro::MapDepth(), 3);
  // The emptied records are never reused.
  EXPECT_EQ(Make("new", "DATA", "", 1, 1, 2, 2), 4);
}

TEST_F(ObjectTableTest, CopyingRecordsKeepsTypeCodesAndTheMap) {
  Make("r1", "BUTTONC", "One", 10, 10, 0, 0);
  Make("r2", "LABEL", "Two", 10, 40, 0, 0);
  Make("r3", "DATA", "Three", 10, 70, 90, 80);
  ro::SetObjectAttribute("r3", "EXTRA2", "", 7);
  // The copy writes records beyond the object count, visible in the table view. It leaves the
  // count, the map and the status rows unchanged.
  ro::copy_object_memory(1, 5, 2);
  EXPECT_EQ(ro::Object(5).name, "");  // beyond the count: not in use, yet written
  const ro::ObjectTable& t = ro::ObjectTableView();
  EXPECT_EQ(t.records[5].name, "r1");
  EXPECT_EQ(t.records[5].extra1, "One");
  EXPECT_EQ(t.records[6].value, "Two");
  EXPECT_EQ(t.records[7].value, "Three");
  EXPECT_EQ(t.records[7].x2, 90);
  EXPECT_EQ(t.records[7].extra2, 7);
  EXPECT_EQ(t.records[5].type_code, 0);
  EXPECT_EQ(t.records[8].name, "");
  EXPECT_EQ(ro::ObjectCount(), 3);
  EXPECT_EQ(ro::MapCell(10, 4), 0);
  EXPECT_EQ(rp::TextCursorY(), 0);
}

TEST_F(ObjectTableTest, OverlappingCopiesCopyTheRecordsAsTheyWere) {
  Make("r1", "DATA", "One", 1, 1, 2, 2);
  Make("r2", "DATA", "Two", 1, 1, 2, 2);
  Make("r3", "DATA", "Three", 1, 1, 2, 2);
  // Overlapping copies in either direction give the same result as copying from the unchanged
  // source records.
  ro::copy_object_memory(1, 2, 1);
  EXPECT_EQ(ro::Object(2).value, "One");
  EXPECT_EQ(ro::Object(3).value, "Two");
  ro::copy_object_memory(2, 1, 1);
  EXPECT_EQ(ro::Object(1).value, "One");
  EXPECT_EQ(ro::Object(2).value, "Two");
}

TEST_F(ObjectTableTest, CopiesLeavingTheTableAreRefusedWithAStatusRow) {
  for (int32_t k = 1; k <= 30; ++k) Make("o" + std::to_string(k), "DATA", std::to_string(k), 1, 1, 2, 2);
  const struct {
    int32_t from, to, count;
  } cases[] = {{1, 250, 1}, {240, 1, 20}, {0, 5, 1}, {5, 0, 1}, {1, 5, -1}, {INT_MAX, 1, 1}, {1, INT_MAX, 1},
               {1, 1, INT_MAX}, {-5, 10, 3}};
  int32_t rows = 0;
  for (const auto& c : cases) {
    ro::copy_object_memory(c.from, c.to, c.count);
    ++rows;
    EXPECT_EQ(rp::TextCursorY(), rows * RowHeight()) << c.from << " " << c.to << " " << c.count;
  }
  for (int32_t row = 0; row < rows; ++row) {
    EXPECT_TRUE(test_support::StatusRowShows(row * RowHeight(),
                                             "Error Calling copy_object_memory , out of object array bounds"));
  }
  // No refused copy has changed any record.
  for (int32_t k = 1; k <= 30; ++k) EXPECT_EQ(ro::Object(k).value, std::to_string(k));
  // Count 0 stands for the object count: records 1..31 onto 100..130.
  ro::copy_object_memory(1, 100, 0);
  EXPECT_EQ(ro::ObjectTableView().records[129].value, "30");
  // The last record may be reached, not passed.
  ro::copy_object_memory(220, 240, 10);
  EXPECT_EQ(rp::TextCursorY(), rows * RowHeight());
}

TEST_F(ObjectTableTest, InitObjectsEmptiesTheTableAndRemembersTheDirectory) {
  pictures_.Add("kept", 5, 5, 0x00112233);
  Make("a", "BUTTONC", "A", 10, 10, 0, 0);
  ro::SetLabelColour(rp::MakeColour(1, 2, 3), "label");
  ro::SetActiveWindow("main");
  ro::SetAutoAdvance(1);
  ro::SetKeyboardNavigation(1);
  // InitObjects empties the table and map and resets the label colour to white, the active window
  // and auto-advance. It keeps keyboard navigation and records the current directory with a
  // trailing slash.
  ro::InitObjects(0);
  EXPECT_EQ(ro::ObjectCount(), 0);
  EXPECT_EQ(ro::MapDepth(), 0);
  EXPECT_EQ(NonZeroCells(), 0);
  EXPECT_EQ(ro::ObjectTableView().records[1].name, "");
  EXPECT_EQ(ro::LabelColour(), rp::MakeColour(255, 255, 255));
  EXPECT_EQ(ro::ActiveWindow(), "");
  EXPECT_EQ(ro::WidgetEventsView().auto_advance, 0);
  EXPECT_EQ(ro::KeyboardNavigation(), 1);  // a setting of the user, not of the screen
  EXPECT_EQ(ro::ProgramDirectory(), std::filesystem::current_path().string() + "/");
  EXPECT_EQ(pic::SelectPicture("kept"), 1);
  // Argument 0 keeps loaded pictures and argument 1 drops them.
  ro::InitObjects(1);
  EXPECT_EQ(pic::SelectPicture("kept"), 0);
}

TEST_F(ObjectTableTest, ListObjectsWritesOneRowPerRecord) {
  Make("first", "LABEL", "Hello", 10, 300, 0, 0);
  Make("second", "buttonc", "Go", 10, 350, 0, 0);
  // One row per record: name, type as spelled, value. The caption button shows "1" because its
  // caption moved to extra1.
  ro::ListObjects();
  EXPECT_EQ(rp::TextCursorY(), 2 * RowHeight());
  EXPECT_TRUE(test_support::StatusRowShows(0, "first LABEL Hello"));
  EXPECT_TRUE(test_support::StatusRowShows(RowHeight(), "second buttonc 1"));
}

TEST_F(ObjectTableTest, TheObjectMapShowsAsRedStrokesWithItsFigures) {
  // "one" fills columns 100..102 at depth 1 and "two" fills column 101 at depth 2.
  Make("one", "DATA", "", 100, 0, 102, 0);
  Make("two", "DATA", "", 101, 0, 101, 0);
  ro::ShowObjectMap();
  const host::Pixel red = rp::MakeColour(255, 0, 0);
  // Each column is drawn as a red stroke 7 pixels long per used depth: column 100 reaches y 6 and
  // column 101 reaches y 13.
  for (int32_t y = 0; y < 14; ++y) {
    EXPECT_EQ(headless::WindowPixel(100, y), y < 7 ? red : 0) << y;
    EXPECT_EQ(headless::WindowPixel(101, y), red) << y;
    EXPECT_EQ(headless::WindowPixel(103, y), 0u) << y;
  }
  EXPECT_EQ(headless::WindowPixel(101, 14), 0u);
  const int32_t h = rp::TextHeight("A");
  // Three text rows follow at x 5, one text height apart: the object count, the map depth and the
  // resource directory.
  EXPECT_TRUE(test_support::TextShows(5, 5, "2 Objects"));
  EXPECT_FALSE(test_support::TextShows(5, 5, "3 Objects"));
  EXPECT_TRUE(test_support::TextShows(5, 5 + h, "Depth of map is 2"));
  EXPECT_TRUE(test_support::TextShows(5, 5 + 2 * h, "Enviroment directory " + ro::ResourceDirectory()));
}

}  // namespace
