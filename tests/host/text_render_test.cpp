/*
 * Tests text measuring and drawing on the headless backend: cell heights, face matching and
 * fallback, glyphs for 8-bit code-page bytes, the mark drawn for unassigned bytes, widths without
 * kerning, colour and antialiasing, opaque and transparent backgrounds, turned text, clipping, and
 * the font table's capacity. Each test gets a 400×300 surface with white text in transparent mode.
 * Font records every handle it creates so that TearDown deletes them. Drawn and Ink read pixels
 * back after drawing on a surface cleared to black, so any non-black pixel counts as ink.
 */
#include "host/text_render.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "host/code_page.h"
#include "host/headless/script.h"
#include "host/surface.h"

namespace {

constexpr host::Pixel kWhite = 0x00FFFFFF;
constexpr host::Pixel kBlack = 0;

struct Box {
  int32_t x1, y1, x2, y2;  // [x1, x2) x [y1, y2)
};

class TextRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::Reset(1024, 768);
    surface_ = host::CreateSurface(400, 300);
    ASSERT_NE(surface_, host::kNoSurface);
    host::SetSurfaceTextColour(surface_, kWhite);
    host::SetSurfaceBackgroundMode(surface_, host::kTransparentMode);
  }
  void TearDown() override {
    for (host::FontHandle f : fonts_) host::DeleteFont(f);
    host::DeleteSurface(surface_);
  }

  // Orientation is set equal to escapement, so the letters turn together with the line. EXPECT_NE
  // reports a failed creation but still records the handle.
  host::FontHandle Font(const std::string& face, int32_t height, uint8_t char_set = 161, int32_t weight = 0,
                        uint8_t italic = 0, int32_t escapement = 0) {
    host::FontDescription d;
    d.face_name = face;
    d.height = height;
    d.char_set = char_set;
    d.weight = weight;
    d.italic = italic;
    d.escapement = escapement;
    d.orientation = escapement;
    const host::FontHandle f = host::CreateFont(d);
    EXPECT_NE(f, host::kNoFont) << face;
    fonts_.push_back(f);
    return f;
  }

  // Width and Height both call MeasureText; each keeps only one of its two outputs.
  int32_t Width(host::FontHandle f, const std::string& text) {
    int32_t w = 0, h = 0;
    host::MeasureText(f, text, w, h);
    return w;
  }
  int32_t Height(host::FontHandle f, const std::string& text) {
    int32_t w = 0, h = 0;
    host::MeasureText(f, text, w, h);
    return h;
  }

  void Clear() { host::FillRectangle(surface_, 0, 0, 400, 300, kBlack); }

  // The pixels of a block after drawing the text alone with its top-left at (at_x, 10).
  std::vector<host::Pixel> Drawn(host::FontHandle f, const std::string& text, const Box& b = {10, 10, 70, 50},
                                 int32_t at_x = 10) {
    // Clearing first means the block shows this text alone. The block is read row-major, so two
    // blocks compare equal only when every pixel matches.
    Clear();
    host::DrawText(surface_, f, at_x, 10, text);
    std::vector<host::Pixel> block;
    for (int32_t y = b.y1; y < b.y2; ++y) {
      for (int32_t x = b.x1; x < b.x2; ++x) block.push_back(host::GetPixel(surface_, x, y));
    }
    return block;
  }

  // This count is meaningful only after Clear, and only while the ink colour is not black.
  int32_t Ink(const Box& b) {
    int32_t n = 0;
    for (int32_t y = b.y1; y < b.y2; ++y) {
      for (int32_t x = b.x1; x < b.x2; ++x) n += host::GetPixel(surface_, x, y) != kBlack;
    }
    return n;
  }

  host::SurfaceHandle surface_ = host::kNoSurface;
  std::vector<host::FontHandle> fonts_;
};

TEST_F(TextRenderTest, CellHeightIsTheRequestedHeight) {
  // Heights from 1 to 100, and texts ranging from empty to descenders and high bytes: the measured
  // height must equal the requested height whatever the content, even for an empty string.
  for (int32_t height : {1, 7, 16, 32, 100}) {
    const host::FontHandle f = Font("arial", height);
    for (const std::string text : {"", "A", "gjy", "\xC1\xE8\xDE\xED\xE1", "\xAA"}) {
      EXPECT_EQ(Height(f, text), height) << height << " " << text;
    }
  }
}

TEST_F(TextRenderTest, ZeroHeightIsSixteenAndNegativeHeightIsTheLetterHeight) {
  // Height 0 gives a 16-pixel cell. For -em, the cell lies between em+1 and em*13/10+1; for em =
  // 20 that is 21 to 27.
  EXPECT_EQ(Height(Font("arial", 0), "A"), 16);
  for (int32_t em : {10, 20, 40}) {
    const int32_t cell = Height(Font("arial", -em), "A");
    // The cell adds the face's leading to the letters' own height.
    EXPECT_GT(cell, em);
    EXPECT_LE(cell, em * 13 / 10 + 1);
  }
}

TEST_F(TextRenderTest, LettersFillTheCellWithoutLeavingIt) {
  // Capitals with accents reach near the top of the cell, descenders near
  // the bottom; nothing of either goes beyond it.
  const std::string tall = "\xC1\xC9j\xC0g|";
  for (int32_t height : {16, 32, 64}) {
    const host::FontHandle f = Font("arial", height);
    Clear();
    host::DrawText(surface_, f, 10, 100, tall);
    // top starts past the bottom edge and bottom starts above the top edge, so a surface with no
    // ink fails all three checks below.
    int32_t top = 300, bottom = -1;
    for (int32_t y = 0; y < 300; ++y) {
      if (Ink({0, y, 400, y + 1}) > 0) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
    EXPECT_GE(top, 100) << height;
    EXPECT_LT(bottom, 100 + height) << height;
    // The inked rows must span at least 80% of the cell; for height 32 that is 32*8/10 = 25 rows.
    EXPECT_GE(bottom - top + 1, height * 8 / 10) << height;
  }
}

TEST_F(TextRenderTest, ArialIsAMetricCompatibleFaceWithGreek) {
  for (const std::string face : {"arial", "ARIAL", "Arial"}) {
    // The face name is matched regardless of case; the check only looks for the file name inside
    // the returned path.
    const std::string path = host::FontFilePath(Font(face, 16));
    EXPECT_NE(path.find("LiberationSans-Regular"), std::string::npos) << face << " " << path;
  }
  // Weight 700 selects the bold file and italic 1 selects the italic file.
  EXPECT_NE(host::FontFilePath(Font("arial", 16, 161, 700)).find("LiberationSans-Bold"), std::string::npos);
  EXPECT_NE(host::FontFilePath(Font("arial", 16, 161, 0, 1)).find("LiberationSans-Italic"), std::string::npos);
}

TEST_F(TextRenderTest, AFaceThatDoesNotExistFallsBackToARealFace) {
  const host::FontHandle f = Font("No Such Face At All", 20);
  const std::string path = host::FontFilePath(f);
  // The fallback must be a file that exists on disk, and it must draw visible ink.
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(std::filesystem::exists(path)) << path;
  Clear();
  host::DrawText(surface_, f, 10, 10, "Kelvo");
  EXPECT_GT(Ink({10, 10, 110, 30}), 20);
}

TEST_F(TextRenderTest, GreekLettersAreDrawnAsGreekGlyphs) {
  const host::FontHandle f = Font("arial", 32);
  // The picture of a byte this test treats as unassigned, that is, the missing-glyph mark.
  const std::vector<host::Pixel> missing = Drawn(f, "\xAA");
  struct Case {
    const char* greek;
    const char* lookalike;
  };
  // Omega, lambda, capital alpha with tonos, final sigma.
  for (const Case c : {Case{"\xD9", "O"}, Case{"\xEB", "l"}, Case{"\xA2", "A"}, Case{"\xF2", "c"}}) {
    const std::vector<host::Pixel> greek = Drawn(f, c.greek);
    // Each glyph must have some ink, must differ from the mark, and must differ from its Latin
    // lookalike.
    EXPECT_NE(std::count(greek.begin(), greek.end(), kBlack), static_cast<long>(greek.size())) << c.greek;
    EXPECT_NE(greek, missing) << c.lookalike;
    EXPECT_NE(greek, Drawn(f, c.lookalike)) << c.lookalike;
  }
}

TEST_F(TextRenderTest, UnassignedBytesShowAMarkAndTheRestOfTheTextStillShows) {
  const host::FontHandle f = Font("arial", 32);
  for (const std::string bad : {"\xAA", "\xD2"}) {
    // The mark has a width of its own, and widths add: A, then the mark, then B.
    const int32_t mark = Width(f, bad);
    EXPECT_GT(mark, 0);
    EXPECT_EQ(Width(f, "A" + bad + "B"), Width(f, "A") + mark + Width(f, "B"));
    const std::vector<host::Pixel> alone = Drawn(f, bad, {10, 10, 10 + mark, 42});
    EXPECT_LT(std::count(alone.begin(), alone.end(), kBlack), static_cast<long>(alone.size())) << "no mark";

    // The letter after the byte is drawn in full, one mark further on.
    const int32_t b_x = 10 + Width(f, "A") + mark;
    // The box covers B's cell at its expected x. Matching B drawn alone there shows that nothing
    // of A or the mark reaches into it, and that B is placed exactly one mark further on.
    const Box b_box{b_x, 10, b_x + Width(f, "B"), 42};
    EXPECT_EQ(Drawn(f, "A" + bad + "B", b_box), Drawn(f, "B", b_box, b_x));
  }
}

TEST_F(TextRenderTest, CodePageConversion) {
  // ASCII passes through unchanged, while high bytes become multi-byte sequences; the bytes
  // treated as unassigned all give the same three-byte sequence.
  EXPECT_EQ(host::Cp1253ToUtf8("Abc"), "Abc");
  EXPECT_EQ(host::Cp1253ToUtf8("\xD9\xEB"), "\xCE\xA9\xCE\xBB");
  EXPECT_EQ(host::Cp1253ToUtf8("\xA2\xF2"), "\xCE\x86\xCF\x82");
  EXPECT_EQ(host::Cp1253ToUtf8("a\xAA" "b\xD2" "c"), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD" "c");
  // The embedded zero byte survives, so conversion goes by the string's length rather than
  // stopping at the first zero.
  EXPECT_EQ(host::Cp1253ToUtf8(std::string("\0x", 2)), std::string("\0x", 2));
}

TEST_F(TextRenderTest, WidthIsTheSumOfTheLettersWithoutKerning) {
  const host::FontHandle f = Font("arial", 16);
  // An empty string measures 0 wide.
  EXPECT_EQ(Width(f, ""), 0);
  for (const std::string pair : {"AV", "To", "Wa", "\xD4\xEF"}) {
    // These pairs are ones that kerning would pull together; the width must still equal the exact
    // sum of the two letters.
    EXPECT_EQ(Width(f, pair), Width(f, pair.substr(0, 1)) + Width(f, pair.substr(1, 1))) << pair;
  }
  // A larger height and a heavier weight both widen the same text.
  EXPECT_GT(Width(Font("arial", 32), "Kelvo"), Width(f, "Kelvo"));
  EXPECT_GT(Width(Font("arial", 16, 161, 700), "Kelvo"), Width(f, "Kelvo"));
}

TEST_F(TextRenderTest, DrawsInTheTextColourWithAntialiasedEdges) {
  host::SetSurfaceTextColour(surface_, 0x0000FF00);
  Clear();
  host::DrawText(surface_, Font("arial", 48), 10, 10, "O");
  int32_t full = 0, partial = 0, other = 0;
  for (int32_t y = 10; y < 58; ++y) {
    for (int32_t x = 10; x < 60; ++x) {
      const host::Pixel p = host::GetPixel(surface_, x, y);
      // full counts pixels in exactly the text colour. partial counts non-black pixels where the
      // mask 0x00FF00FF leaves nothing, that is, pixels with only the middle byte set, as blending
      // that colour over black gives. Any other colour counts as other, which must stay 0.
      if (p == 0x0000FF00) {
        ++full;
      } else if (p != kBlack && (p & 0x00FF00FF) == 0) {
        ++partial;
      } else if (p != kBlack) {
        ++other;
      }
    }
  }
  EXPECT_GT(full, 50);
  EXPECT_GT(partial, 10);
  EXPECT_EQ(other, 0);
}

TEST_F(TextRenderTest, OpaqueModeFillsTheCellAndTransparentModeKeepsTheBackground) {
  const host::FontHandle f = Font("arial", 20);
  const int32_t w = Width(f, "Hi there");
  for (int32_t mode : {host::kOpaqueMode, host::kTransparentMode}) {
    // A distinct fill colour tells the original pixels apart from the background colour. Mode and
    // background are both set before drawing.
    host::FillRectangle(surface_, 0, 0, 400, 300, 0x00112233);
    host::SetSurfaceBackgroundMode(surface_, mode);
    host::SetSurfaceBackground(surface_, 0x00800000);
    host::DrawText(surface_, f, 30, 40, "Hi there");
    // The cell's top row holds no ink: it shows only what lies behind the text.
    const host::Pixel behind = mode == host::kOpaqueMode ? 0x00800000 : 0x00112233;
    // In opaque mode the cell's top row shows the background colour; in transparent mode it shows
    // the fill.
    for (int32_t x = 30; x < 30 + w; ++x) EXPECT_EQ(host::GetPixel(surface_, x, 40), behind) << mode << " " << x;
    // (30+w-1, 59) is the bottom-right pixel of the 20-high cell.
    EXPECT_EQ(host::GetPixel(surface_, 30 + w - 1, 40 + 19), behind) << mode;
    // The pixels just left of, right of, above and below the cell keep the fill, so opaque mode
    // covers exactly the cell and no more.
    EXPECT_EQ(host::GetPixel(surface_, 29, 45), 0x00112233u);
    EXPECT_EQ(host::GetPixel(surface_, 30 + w, 45), 0x00112233u);
    EXPECT_EQ(host::GetPixel(surface_, 35, 39), 0x00112233u);
    EXPECT_EQ(host::GetPixel(surface_, 35, 60), 0x00112233u);
  }
}

TEST_F(TextRenderTest, TurnedTextDrawsAboutItsTopLeftPoint) {
  const int32_t x = 200, y = 150, h = 20;
  const std::string text = "Turned";
  // The width is measured unturned; each case's box is the w×h cell turned about (x, y).
  const int32_t w = Width(Font("arial", h), text);
  struct Case {
    int32_t escapement;
    Box inside;
  };
  // Counter-clockwise: 900 runs upwards with the letters' tops to the left.
  const Case cases[] = {
      {0, {x, y, x + w, y + h}},
      {900, {x, y - w, x + h, y}},
      {1800, {x - w, y - h, x, y}},
      {2700, {x - h, y, x, y + w}},
      {-900, {x - h, y, x, y + w}},
  };
  // For each escapement, the opaque background makes the whole turned cell non-black. Ink in the
  // box must therefore equal the box's area, and ink over the whole surface must equal ink in the
  // box. Escapements 2700 and -900 give the same box.
  for (const Case& c : cases) {
    Clear();
    host::SetSurfaceBackgroundMode(surface_, host::kOpaqueMode);
    host::SetSurfaceBackground(surface_, 0x00000080);
    // Each case creates a new font, which Font records for TearDown.
    host::DrawText(surface_, Font("arial", h, 161, 0, 0, c.escapement), x, y, text);
    const Box& b = c.inside;
    EXPECT_EQ(Ink(b), (b.x2 - b.x1) * (b.y2 - b.y1)) << c.escapement;
    EXPECT_EQ(Ink({0, 0, 400, 300}), Ink(b)) << c.escapement;
  }

  // A slanted line of text climbs to the right.
  Clear();
  host::SetSurfaceBackgroundMode(surface_, host::kTransparentMode);
  // Escapement 300, a third of the 900 quarter turn, is drawn in transparent mode so that only the
  // letters count as ink.
  host::DrawText(surface_, Font("arial", h, 161, 0, 0, 300), x, y, text);
  // There is ink up and to the right of the start point, and none below the cell or left of x.
  EXPECT_GT(Ink({x + w / 2, y - w / 2 - 5, x + w, y}), 10);
  EXPECT_EQ(Ink({0, y + h + 2, 400, 300}), 0);
  EXPECT_EQ(Ink({0, 0, x - 2, 300}), 0);
}

TEST_F(TextRenderTest, ClipsAtTheEdges) {
  const host::FontHandle f = Font("arial", 32);
  Clear();
  // Text starting left of and above the surface, and running past its right edge, is clipped
  // rather than refused.
  host::DrawText(surface_, f, -10, -12, "Kelvo Kelvo Kelvo Kelvo Kelvo Kelvo");
  host::DrawText(surface_, f, 380, 290, "Kelvo");
  EXPECT_GT(Ink({0, 0, 400, 20}), 50);
  EXPECT_GT(Ink({380, 290, 400, 300}), 5);
  // Drawing with a missing surface or a missing font must return without drawing.
  host::DrawText(host::kNoSurface, f, 0, 0, "nothing");
  host::DrawText(surface_, host::kNoFont, 0, 0, "nothing");
}

TEST_F(TextRenderTest, FontTableHoldsItsCapacityAndDeletingFreesAnEntry) {
  std::vector<host::FontHandle> made;
  host::FontDescription d;
  d.face_name = "arial";
  d.height = 16;
  // All kMaxFonts creations must succeed; the one after them is refused.
  for (int32_t i = 0; i < host::kMaxFonts; ++i) {
    made.push_back(host::CreateFont(d));
    ASSERT_NE(made.back(), host::kNoFont) << i;
  }
  EXPECT_EQ(host::CreateFont(d), host::kNoFont);
  host::DeleteFont(made[3]);
  // A deleted handle gives an empty path, and its table entry can be taken again.
  EXPECT_TRUE(host::FontFilePath(made[3]).empty());
  const host::FontHandle again = host::CreateFont(d);
  EXPECT_NE(again, host::kNoFont);
  made[3] = again;
  for (host::FontHandle f : made) host::DeleteFont(f);
  // A handle beyond the table gives an empty path.
  EXPECT_TRUE(host::FontFilePath(host::kMaxFonts + 1).empty());
}

TEST_F(TextRenderTest, AskingForGreekFindsAFaceWithGreek) {
  // Whatever face is asked for, the Greek character set brings Greek letters:
  // omega never shows as the missing-glyph mark.
  // Droid Sans Fallback, where installed, has neither Latin nor Greek letters.
  for (const std::string face : {"arial", "No Such Face", "Liberation Mono", "Droid Sans Fallback", ""}) {
    const host::FontHandle f = Font(face, 32);
    EXPECT_NE(Drawn(f, "\xD9"), Drawn(f, "\xAA")) << face;
  }
}

}  // namespace
