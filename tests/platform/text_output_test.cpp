/*
 * Checks text measuring and drawing on the main window surface. It covers font selection and its
 * record, text colour and background mode, the text cursor and how WriteTextRow and WriteStatusRow
 * move it, and clipping at the window edges. It also checks what CloseMainWindow does to the font
 * and cursor. SetUp opens a fresh window with the text state reset, and TearDown releases any font
 * a case selected. Measurements go through Ink, which counts non-black pixels in a half-open Box,
 * so cases draw on black and compare counts with TextWidth and TextHeight.
 */
#include "toolkit/platform/text_output.h"

#include <gtest/gtest.h>

#include <climits>

#include "host/headless/script.h"
#include "host/surface.h"
#include "tests/support/test_window.h"
#include "toolkit/platform/drawing.h"
#include "toolkit/platform/main_window.h"
#include "toolkit/platform/window_setup.h"

namespace rp = revarovid::platform;

namespace {

constexpr rp::Colour kBlack = 0;
// Opaque background colour, so a text cell's full extent shows up as ink.
constexpr rp::Colour kNavy = 0x00800000;

struct Box {
  int32_t x1, y1, x2, y2;  // [x1, x2) x [y1, y2)
};

class TextOutputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test_support::OpenFreshWindow({.reset_text = true}));
  }
  void TearDown() override { rp::ReleaseFont(); }

  int32_t Ink(const Box& b) {
    int32_t n = 0;
    for (int32_t y = b.y1; y < b.y2; ++y) {
      for (int32_t x = b.x1; x < b.x2; ++x) n += headless::WindowPixel(x, y) != kBlack;
    }
    return n;
  }
  // Non-black pixels over the whole window.
  int32_t InkAnywhere() { return Ink({0, 0, rp::WindowWidth(), rp::WindowHeight()}); }
  // Paints the surface black so the next count sees only new drawing.
  void Blank() { host::FillRectangle(rp::MainWindowSurface(), 0, 0, rp::WindowWidth(), rp::WindowHeight(), kBlack); }
};

// TextHeight is the selected font's height for every text tried, including the empty one.
TEST_F(TextOutputTest, TextHeightIsTheFontHeight) {
  for (int32_t height : {16, 32, 12}) {
    rp::SelectFont("arial", "greek", height, 0, 0, 0);
    for (const std::string text : {"", "A", "Wg", "\xCA\xE1\xEB\xE7\xEC\xDD\xF1\xE1"}) {
      EXPECT_EQ(rp::TextHeight(text), height) << text;
    }
  }
}

// With no font selected, text measures at height 16 and still draws.
TEST_F(TextOutputTest, WithoutASelectedFontTextStillMeasuresAndDraws) {
  EXPECT_EQ(rp::TextHeight("A"), 16);
  EXPECT_GT(rp::TextWidth("Kelvo"), 0);
  rp::WriteText(10, 10, "Kelvo");
  EXPECT_GT(Ink({10, 10, 10 + rp::TextWidth("Kelvo"), 26}), 10);
}

// With a window 1025 wide, status rows are centred on column 512 whatever the cursor's x, so the
// row starts at 512 - w / 2. Each row moves the cursor down 17, the height 16 plus one, and leaves
// x at 77.
TEST_F(TextOutputTest, StatusRowsAreCentredOnTheWindow) {
  rp::SelectFont("arial", "greek", 16, 0, 0, 0);
  rp::SetBackgroundMode("OPAQUE");
  rp::SetBackgroundColour(kNavy);
  ASSERT_EQ(rp::WindowWidth(), 1025);
  rp::SetTextCursor(77, 100);
  for (const std::string text : {"Loading Skin", "Starting Kelvo v0.81", "X", ""}) {
    const int32_t w = rp::TextWidth(text);
    const int32_t y = rp::TextCursorY();
    rp::WriteStatusRow(text);
    const int32_t x = 512 - w / 2;
    // The opaque cell shows exactly where the text went; its top row has no ink.
    for (int32_t i = x; i < x + w; ++i) EXPECT_EQ(headless::WindowPixel(i, y), kNavy) << text << " " << i;
    // One pixel beyond each side stays black, so the cell is exactly TextWidth wide.
    EXPECT_EQ(headless::WindowPixel(x - 1, y), kBlack) << text;
    EXPECT_EQ(headless::WindowPixel(x + w, y), kBlack) << text;
    EXPECT_EQ(rp::TextCursorY(), y + 17);
    EXPECT_EQ(rp::TextCursorX(), 77);
  }
}

// A row wider than the window starts left of 0 and is clipped at both edges. The cursor still
// moves by 32 + 1, from 100 to 133.
TEST_F(TextOutputTest, AStatusRowWiderThanTheWindowShowsItsMiddle) {
  rp::SelectFont("arial", "greek", 32, 0, 0, 0);
  std::string text;
  while (rp::TextWidth(text) <= 1200) text += "Kelvo ";
  const int32_t x = 512 - rp::TextWidth(text) / 2;
  ASSERT_LT(x, 0);
  rp::SetTextCursor(0, 100);
  rp::WriteStatusRow(text);
  EXPECT_GT(Ink({0, 100, 40, 132}), 10);
  EXPECT_GT(Ink({985, 100, 1025, 132}), 10);
  EXPECT_EQ(rp::TextCursorY(), 133);
}

// Starting 5 pixels above the bottom, the first row keeps only the top five rows of its navy cell,
// and the next two draw nothing. The cursor still advances 17 for each row, ending at bottom - 5 +
// 51.
TEST_F(TextOutputTest, StatusRowsBelowTheBottomAreLostButTheCursorMovesOn) {
  rp::SelectFont("arial", "greek", 16, 0, 0, 0);
  rp::SetBackgroundMode("opaque");
  rp::SetBackgroundColour(kNavy);
  const int32_t bottom = rp::WindowHeight();
  rp::SetTextCursor(0, bottom - 5);
  rp::WriteStatusRow("Loading User Data");
  rp::WriteStatusRow("Loading Skin");
  rp::WriteStatusRow("Ready");
  EXPECT_EQ(rp::TextCursorY(), bottom - 5 + 3 * 17);
  const int32_t w = rp::TextWidth("Loading User Data");
  const Box shown{512 - w / 2, bottom - 5, 512 - w / 2 + w, bottom};
  // The top five rows of the first row's cell are there, nothing else is.
  EXPECT_EQ(Ink(shown), w * 5);
  // Nothing else was drawn anywhere.
  EXPECT_EQ(InkAnywhere(), w * 5);
}

// WriteTextRow draws at the cursor and moves it down 17, keeping x. Rows below the window are lost
// and never wrap to the top. Near the limit the cursor is held: INT32_MAX - 3 plus 17 ends at
// INT32_MAX.
TEST_F(TextOutputTest, TextRowsWriteAtTheCursorAndNeverWrapToTheTop) {
  rp::SelectFont("arial", "greek", 16, 0, 0, 0);
  rp::SetTextCursor(20, 30);
  rp::WriteTextRow("First");
  rp::WriteTextRow("Second");
  EXPECT_EQ(rp::TextCursorX(), 20);
  EXPECT_EQ(rp::TextCursorY(), 30 + 2 * 17);
  EXPECT_GT(Ink({20, 30, 20 + rp::TextWidth("First"), 46}), 10);
  EXPECT_GT(Ink({20, 47, 20 + rp::TextWidth("Second"), 63}), 10);

  Blank();
  rp::SetTextCursor(20, rp::WindowHeight() + 10);
  for (int32_t i = 1; i <= 3; ++i) {
    rp::WriteTextRow("Lost");
    EXPECT_EQ(rp::TextCursorY(), rp::WindowHeight() + 10 + i * 17);
  }
  EXPECT_EQ(InkAnywhere(), 0);

  rp::SetTextCursor(0, INT32_MAX - 3);
  rp::WriteTextRow("End");
  EXPECT_EQ(rp::TextCursorY(), INT32_MAX);
}

// SetTextCursor stores any point unchanged, including negative and extreme values.
TEST_F(TextOutputTest, TextCursorTakesAnyPoint) {
  const struct {
    int32_t x, y;
  } points[] = {{-1, 10}, {0, 0}, {5000, -7}, {INT32_MIN, INT32_MAX}};
  for (const auto& p : points) {
    rp::SetTextCursor(p.x, p.y);
    EXPECT_EQ(rp::TextCursorX(), p.x);
    EXPECT_EQ(rp::TextCursorY(), p.y);
  }
}

// WriteText puts the text's top-left corner at the point. At (-5,-6) the 16-high opaque cell keeps
// 10 rows and w - 5 columns on screen. Three and four pixels in from the right and bottom edges,
// only a 3 by 4 corner remains.
TEST_F(TextOutputTest, WriteTextPlacesTheTopLeftCornerAndClips) {
  rp::SelectFont("arial", "greek", 16, 0, 0, 0);
  rp::SetBackgroundMode("OPAQUE");
  rp::SetBackgroundColour(kNavy);
  const int32_t w = rp::TextWidth("Kelvo");
  rp::WriteText(-5, -6, "Kelvo");
  EXPECT_EQ(Ink({0, 0, w - 5, 10}), (w - 5) * 10);
  EXPECT_EQ(InkAnywhere(), (w - 5) * 10);

  Blank();
  rp::WriteText(rp::WindowWidth() - 3, rp::WindowHeight() - 4, "Kelvo");
  EXPECT_EQ(InkAnywhere(), 3 * 4);
}

// The first TakeChangedArea empties any earlier mark. After WriteText, every non-black pixel must
// lie inside the area it returns.
TEST_F(TextOutputTest, DrawnTextIsMarkedForTheDisplay) {
  rp::SelectFont("arial", "greek", 16, 0, 0, 0);
  host::TakeChangedArea(rp::MainWindowSurface());
  rp::WriteText(300, 200, "Kelvo");
  const host::PixelArea area = host::TakeChangedArea(rp::MainWindowSurface());
  ASSERT_FALSE(area.Empty());
  const int32_t x1 = area.x1, y1 = area.y1, x2 = area.x2, y2 = area.y2;
  for (int32_t y = 0; y < rp::WindowHeight(); ++y) {
    for (int32_t x = 0; x < rp::WindowWidth(); ++x) {
      if (headless::WindowPixel(x, y) == kBlack) continue;
      EXPECT_TRUE(x >= x1 && x < x2 && y >= y1 && y < y2) << x << "," << y;
    }
  }
}

// The text colour starts at 0x00FFFFFF. A set colour is stored both in the platform state and on
// the surface, and text is drawn in it.
TEST_F(TextOutputTest, TextColourIsRememberedAndUsed) {
  EXPECT_EQ(rp::TextColour(), 0x00FFFFFFu);
  const rp::Colour yellow = rp::MakeColour(255, 255, 0);
  rp::SetTextColour(yellow);
  EXPECT_EQ(rp::TextColour(), yellow);
  EXPECT_EQ(host::SurfaceTextColour(rp::MainWindowSurface()), yellow);
  rp::SelectFont("arial", "greek", 32, 0, 0, 0);
  rp::WriteText(10, 10, "I");
  int32_t solid = 0;
  for (int32_t y = 10; y < 42; ++y) {
    for (int32_t x = 10; x < 30; ++x) solid += headless::WindowPixel(x, y) == yellow;
  }
  // A 32-high "I" must leave more than 30 pixels in exactly the set colour.
  EXPECT_GT(solid, 30);
}

TEST_F(TextOutputTest, GreekTextShowsGreekLetters) {
  rp::SelectFont("arial", "greek", 32, 0, 0, 0);
  // Blanks the surface, draws at (10,10) and returns the 40 by 32 block, so two texts can be
  // compared pixel by pixel.
  auto drawn = [this](const std::string& text) {
    Blank();
    rp::WriteText(10, 10, text);
    std::vector<host::Pixel> block;
    for (int32_t y = 10; y < 42; ++y) {
      for (int32_t x = 10; x < 50; ++x) block.push_back(headless::WindowPixel(x, y));
    }
    return block;
  };
  const auto missing = drawn("\xAA");
  // Each of these bytes must draw ink that differs from the block drawn for the byte the test
  // calls missing.
  for (const std::string greek : {"\xD9", "\xEB", "\xC4", "\xDE"}) {
    const auto pixels = drawn(greek);
    EXPECT_GT(InkAnywhere(), 10) << greek;
    EXPECT_NE(pixels, missing) << greek;
  }
  EXPECT_NE(drawn("\xD9"), drawn("O"));
  EXPECT_NE(drawn("\xEB"), drawn("l"));
}

// Character-set words match in any letter case. An unknown word, the empty word and a word with a
// trailing space fall back to 1, and a font is selected every time.
TEST_F(TextOutputTest, CharacterSetWordsInAnyCase) {
  const struct {
    const char* word;
    uint8_t char_set;
  } cases[] = {{"greek", 161}, {"GREEK", 161}, {"Greek", 161}, {"arabic", 178}, {"Russian", 204},
               {"ansi", 0},    {"SYMBOL", 2},  {"latin", 1},   {"", 1},         {"greek ", 1}};
  for (const auto& c : cases) {
    rp::SelectFont("arial", c.word, 16, 0, 0, 0);
    EXPECT_EQ(rp::TextOutputView().font.char_set, c.char_set) << c.word;
    EXPECT_NE(rp::TextOutputView().selected_font, host::kNoFont) << c.word;
  }
}

// "arial" in any case is stored as ARIAL, while "Liberation Serif" keeps its spelling. Names are
// cut to 31 characters, and a font file is found even for the empty name.
TEST_F(TextOutputTest, FaceNames) {
  const struct {
    std::string face, record;
  } cases[] = {{"arial", "ARIAL"},
               {"aRiAl", "ARIAL"},
               {"Liberation Serif", "Liberation Serif"},
               {"", ""},
               {std::string(40, 'f'), std::string(31, 'f')}};
  for (const auto& c : cases) {
    rp::SelectFont(c.face, "greek", 16, 0, 0, 0);
    EXPECT_EQ(rp::TextOutputView().font.face_name, c.record) << c.face;
    EXPECT_FALSE(host::FontFilePath(rp::TextOutputView().selected_font).empty()) << c.face;
  }
}

// Only flag 1 sets italic, and the chosen font file's path contains "Italic" exactly when it does.
TEST_F(TextOutputTest, ItalicOnlyForFlagOne) {
  const struct {
    int32_t flag;
    uint8_t italic;
  } cases[] = {{0, 0}, {1, 1}, {2, 0}, {-1, 0}};
  for (const auto& c : cases) {
    rp::SelectFont("arial", "greek", 16, 0, c.flag, 0);
    EXPECT_EQ(rp::TextOutputView().font.italic, c.italic) << c.flag;
    const std::string path = host::FontFilePath(rp::TextOutputView().selected_font);
    EXPECT_EQ(path.find("Italic") != std::string::npos, c.italic == 1) << c.flag << " " << path;
  }
}

// SelectFont writes the height, the weight, and the escapement, copying the escapement into the
// orientation too. It keeps fields it does not take, such as underline and quality. Weight 700
// with italic picks a BoldItalic file.
TEST_F(TextOutputTest, SelectFontFillsTheRecordAndKeepsTheOtherFields) {
  host::FontDescription record = rp::TextOutputView().font;
  record.underline = 1;
  record.quality = 3;
  rp::SetFontRecord(record);
  rp::SelectFont("arial", "greek", 24, 700, 1, 450);
  const host::FontDescription& f = rp::TextOutputView().font;
  EXPECT_EQ(f.height, 24);
  EXPECT_EQ(f.weight, 700);
  EXPECT_EQ(f.escapement, 450);
  EXPECT_EQ(f.orientation, 450);
  EXPECT_EQ(f.underline, 1);
  EXPECT_EQ(f.quality, 3);
  EXPECT_NE(host::FontFilePath(rp::TextOutputView().selected_font).find("BoldItalic"), std::string::npos);
}

// Three times host::kMaxFonts selections in a row still each take effect, with the new height
// measured every time.
TEST_F(TextOutputTest, SelectingAgainAndAgainReplacesTheFont) {
  for (int32_t i = 0; i < 3 * host::kMaxFonts; ++i) {
    rp::SelectFont("arial", "greek", 10 + i, 0, 0, 0);
    ASSERT_EQ(rp::TextHeight("A"), 10 + i) << i;
  }
}

// Escapement 900 runs text upward. Drawn at (100,400), its ink lies only in a column 20 wide, the
// font height, from 400 - w up to 400.
TEST_F(TextOutputTest, VerticalTextRunsUpwardsFromItsPoint) {
  rp::SelectFont("arial", "greek", 20, 0, 0, 900);
  const int32_t w = rp::TextWidth("Vertical");
  rp::WriteText(100, 400, "Vertical");
  const Box expected{100, 400 - w, 120, 400};
  EXPECT_GT(Ink(expected), 50);
  EXPECT_EQ(InkAnywhere(), Ink(expected));
}

// Plain decimal text, including both int32 limits.
TEST_F(TextOutputTest, NumberText) {
  const struct {
    int32_t value;
    const char* text;
  } cases[] = {{-42, "-42"}, {0, "0"}, {7, "7"}, {INT32_MIN, "-2147483648"}, {INT32_MAX, "2147483647"}};
  for (const auto& c : cases) EXPECT_EQ(rp::NumberText(c.value), c.text);
}

// The caption's bytes reach the window title unchanged.
TEST_F(TextOutputTest, WindowCaption) {
  rp::SetWindowCaption("Kelvo \xCA\xE1\xEB\xE7\xEC\xDD\xF1\xE1");
  EXPECT_EQ(headless::WindowTitle(), "Kelvo \xCA\xE1\xEB\xE7\xEC\xDD\xF1\xE1");
}

// ChooseFontDialog keeps the record and a selected font and shows no box. It writes the face name
// as a centred status row at the cursor, moving the cursor from 300 to 317 with nothing drawn
// above.
TEST_F(TextOutputTest, FontChoiceKeepsTheRecordAndWritesItsFaceName) {
  rp::SelectFont("arial", "greek", 16, 0, 0, 0);
  const host::FontDescription before = rp::TextOutputView().font;
  rp::SetTextCursor(0, 300);
  rp::ChooseFontDialog();
  const host::FontDescription& after = rp::TextOutputView().font;
  EXPECT_EQ(after.face_name, before.face_name);
  EXPECT_EQ(after.height, before.height);
  EXPECT_EQ(after.char_set, before.char_set);
  EXPECT_NE(rp::TextOutputView().selected_font, host::kNoFont);
  EXPECT_EQ(rp::TextCursorY(), 317);
  const int32_t w = rp::TextWidth("ARIAL");
  EXPECT_GT(Ink({512 - w / 2, 300, 512 - w / 2 + w, 316}), 20);
  EXPECT_EQ(Ink({0, 0, rp::WindowWidth(), 300}), 0);
  EXPECT_TRUE(headless::MessageBoxes().empty());
}

// CloseMainWindow releases the selected font, so the host no longer knows its file path, and it
// resets the cursor to (0,0).
TEST_F(TextOutputTest, ClosingTheWindowReleasesTheFont) {
  rp::SelectFont("arial", "greek", 32, 0, 0, 0);
  const host::FontHandle font = rp::TextOutputView().selected_font;
  rp::SetTextCursor(5, 6);
  rp::CloseMainWindow();
  EXPECT_EQ(rp::TextOutputView().selected_font, host::kNoFont);
  EXPECT_TRUE(host::FontFilePath(font).empty());
  EXPECT_EQ(rp::TextCursorX(), 0);
  EXPECT_EQ(rp::TextCursorY(), 0);
}

}  // namespace
