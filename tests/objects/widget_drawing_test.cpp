/*
 * Tests the widget drawers by the pixels they leave on a 640 x 480 headless window. The drawers
 * covered are caption, skin, check and picture buttons, text and password boxes, progress bars,
 * labels, icons, skinned window frames, backgrounds, and the object table's drawing by index, name
 * and owner. Skin pieces come from SolidPictures, which lays one-colour pictures into the picture
 * store, so a probed colour names the piece drawn there. Checks either probe single pixels or
 * redraw the expected result with platform calls and compare areas. SetUp resets the window,
 * picture cells, transparent colour, object table, widget state and text cursor, and sets white
 * text.
 */
#include "toolkit/objects/widget_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "host/headless/script.h"
#include "host/surface.h"
#include "tests/objects/solid_pictures.h"
#include "tests/support/picture_cells.h"
#include "tests/support/status_rows.h"
#include "tests/support/test_window.h"
#include "toolkit/objects/object_table.h"
#include "toolkit/objects/widget_events.h"
#include "toolkit/pictures/picture_drawing.h"
#include "toolkit/pictures/picture_store.h"
#include "toolkit/platform/colour.h"
#include "toolkit/platform/drawing.h"
#include "toolkit/platform/main_window.h"
#include "toolkit/platform/text_output.h"

namespace ro = revarovid::objects;
namespace rp = revarovid::platform;
namespace pic = revarovid::pictures;

namespace {

constexpr int32_t kWidth = 640;
constexpr int32_t kHeight = 480;
// The colour the window is cleared to, so untouched pixels read as 0.
constexpr host::Pixel kBlack = 0;
const host::Pixel kWhite = rp::MakeColour(255, 255, 255);
// Bevel greys: face, light inner highlight and dark inner shadow, placed as RaisedEdges shows.
const host::Pixel kFace = rp::MakeColour(192, 192, 192);
const host::Pixel kLight = rp::MakeColour(223, 223, 223);
const host::Pixel kDark = rp::MakeColour(128, 128, 128);
// Caption colour of a caption button in state 2.
const host::Pixel kHoverCaption = rp::MakeColour(255, 230, 23);
// Frame colour of text boxes.
const host::Pixel kBoxFrame = rp::MakeColour(44, 0, 255);
const host::Pixel kRed = rp::MakeColour(255, 0, 0);
const host::Pixel kGreen = rp::MakeColour(0, 255, 0);
// Body colour of window frames and of the plate under icon captions.
const host::Pixel kPlate = rp::MakeColour(208, 219, 241);

host::Pixel At(int32_t x, int32_t y) { return headless::WindowPixel(x, y); }

class WidgetDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test_support::OpenFreshWindow({.width = kWidth, .height = kHeight}));
    test_support::ResetPictureCells(0);
    pic::ClearTransparentColour();
    ro::ResetObjectTable();
    ro::ResetWidgetDrawing();
    ro::ResetWidgetEvents();
    rp::SetTextCursor(0, 0);
    rp::SetTextColour(kWhite);
  }
  // Fills the whole window, black by default, so a colour count over the window can be compared
  // with kWidth * kHeight.
  static void Clear(host::Pixel colour = kBlack) {
    host::FillRectangle(rp::MainWindowSurface(), 0, 0, kWidth, kHeight, colour);
  }
  // The window's pixels in [x1, x2] x [y1, y2].
  static std::vector<host::Pixel> Area(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    std::vector<host::Pixel> pixels;
    for (int32_t y = y1; y <= y2; ++y) {
      for (int32_t x = x1; x <= x2; ++x) pixels.push_back(At(x, y));
    }
    return pixels;
  }
  // Counts pixels equal to colour in the rectangle, both corners included.
  static int32_t CountIn(int32_t x1, int32_t y1, int32_t x2, int32_t y2, host::Pixel colour) {
    int32_t n = 0;
    for (host::Pixel p : Area(x1, y1, x2, y2)) n += p == colour ? 1 : 0;
    return n;
  }
  static std::vector<host::Pixel> Whole() { return Area(0, 0, kWidth - 1, kHeight - 1); }

  objects_test::SolidPictures pictures_;
};

struct Probe {
  int32_t x, y;
  host::Pixel colour;
};

// Every probe is checked and each mismatch is reported with its label and coordinates.
void ExpectProbes(const std::vector<Probe>& probes, const std::string& what) {
  for (const Probe& p : probes) EXPECT_EQ(At(p.x, p.y), p.colour) << what << " at " << p.x << "," << p.y;
}

// The raised and sunken bevels of a caption button at (10, 20)-(70, 43).
const std::vector<Probe>& RaisedEdges() {
  // Raised: outer edge white at top and left and black at bottom and right, inner edge light at
  // top and left and dark at bottom and right, face inside, and black just outside on every side.
  static const std::vector<Probe> probes = {
      {30, 20, kWhite}, {30, 21, kLight}, {30, 42, kDark}, {30, 43, kBlack}, {10, 30, kWhite}, {11, 30, kLight},
      {69, 30, kDark},  {70, 30, kBlack}, {10, 43, kBlack}, {70, 20, kBlack}, {69, 20, kWhite}, {13, 25, kFace},
      {9, 30, kBlack},  {71, 30, kBlack}, {30, 19, kBlack}, {30, 44, kBlack}};
  return probes;
}
const std::vector<Probe>& SunkenEdges() {
  // Sunken: outer edge black and inner edge dark at top and left, inner edge dark and outer edge
  // black at bottom and right.
  static const std::vector<Probe> probes = {
      {30, 20, kBlack}, {30, 21, kDark}, {30, 42, kDark},  {30, 43, kBlack}, {10, 30, kBlack}, {11, 30, kDark},
      {69, 30, kDark},  {70, 30, kBlack}, {13, 25, kFace}, {9, 30, kBlack},  {71, 30, kBlack}};
  return probes;
}

// States 1 and 4 draw raised with a black caption, 2 raised with the hover caption, and 3 sunken.
// The green text colour is never used for the caption, the text colour is white afterwards, and
// the cursor never moves.
TEST_F(WidgetDrawingTest, CaptionButtonLooksByState) {
  const struct {
    const char* state;
    bool sunken;
    host::Pixel caption;
  } cases[] = {{"1", false, kBlack}, {"2", false, kHoverCaption}, {"3", true, kBlack}, {"4", false, kBlack}};
  for (const auto& c : cases) {
    Clear();
    rp::SetTextColour(kGreen);
    ro::DrawCaptionButton(c.state, "Go", 10, 20, 70, 43);
    ExpectProbes(c.sunken ? SunkenEdges() : RaisedEdges(), std::string("state ") + c.state);
    EXPECT_GT(CountIn(13, 22, 67, 41, c.caption), 2) << c.state;
    EXPECT_EQ(CountIn(13, 22, 67, 41, kGreen), 0) << c.state;
    if (c.caption != kHoverCaption) {
      EXPECT_EQ(CountIn(13, 22, 67, 41, kHoverCaption), 0) << c.state;
    }
    EXPECT_EQ(rp::TextColour(), kWhite) << c.state;
  }
  EXPECT_EQ(rp::TextCursorY(), 0);
}

// Masks of black caption pixels: state 3's mask read one column to the right equals state 1's, and
// unshifted it differs, so pressing moves the caption exactly one pixel right.
TEST_F(WidgetDrawingTest, ThePressedCaptionSitsOnePixelRightOfThePlainOne) {
  auto caption_mask = [](int32_t shift) {
    std::vector<bool> mask;
    for (int32_t y = 23; y <= 40; ++y) {
      for (int32_t x = 14; x <= 60; ++x) mask.push_back(At(x + shift, y) == kBlack);
    }
    return mask;
  };
  ro::DrawCaptionButton("1", "Go", 10, 20, 70, 43);
  const std::vector<bool> plain = caption_mask(0);
  Clear();
  ro::DrawCaptionButton("3", "Go", 10, 20, 70, 43);
  EXPECT_EQ(caption_mask(1), plain);
  EXPECT_NE(caption_mask(0), plain);
}

// State 5 writes the error row at the cursor in the current text colour, draws the caption in that
// colour on a raised button, and still leaves the text colour white.
TEST_F(WidgetDrawingTest, AnUnknownCaptionButtonStateIsReportedAndDrawnRaisedInTheTextColour) {
  rp::SetTextColour(kGreen);
  rp::SetTextCursor(0, 300);
  ro::DrawCaptionButton("5", "Go", 10, 20, 70, 43);
  ExpectProbes(RaisedEdges(), "state 5");
  EXPECT_GT(CountIn(13, 22, 67, 41, kGreen), 2);
  EXPECT_EQ(rp::TextColour(), kWhite);
  EXPECT_TRUE(test_support::StatusRowShows(300, "Error in value of button !", kGreen));
}

// The 44-wide button cannot centre the longer caption, so it is written from x1 at y1 + 2 over
// face grey; only the inside of the bevel is compared.
TEST_F(WidgetDrawingTest, ACaptionWiderThanItsButtonStartsAtTheLeftEdge) {
  const std::string caption = "A caption far too wide";
  ASSERT_GT(rp::TextWidth(caption), 44);
  ro::DrawCaptionButton("1", caption, 100, 20, 144, 43);
  const std::vector<host::Pixel> shown = Area(102, 22, 142, 41);
  Clear();
  rp::DrawBox(100, 20, 144, 43, kFace, kFace);
  rp::SetTextColour(kBlack);
  rp::WriteText(100, 22, caption);
  EXPECT_EQ(Area(102, 22, 142, 41), shown);
}

// The frame lies at x1, x2, y1 and y1 + 8 + h, with black inside. The text is in the current
// colour from (24, 34), four pixels in and four down. The given bottom of 999 is ignored, and the
// pen width ends at 1.
TEST_F(WidgetDrawingTest, TextBoxesAreFramedBlackBoxesOneRowHigh) {
  const int32_t h = rp::TextHeight("A");
  rp::SetTextColour(kGreen);
  Clear(rp::MakeColour(9, 9, 9));
  ro::DrawTextBox("abc", 20, 30, 200, 999);
  EXPECT_EQ(At(20, 35), kBoxFrame);
  EXPECT_EQ(At(200, 35), kBoxFrame);
  EXPECT_EQ(At(100, 30), kBoxFrame);
  EXPECT_EQ(At(100, 30 + 8 + h), kBoxFrame);
  EXPECT_EQ(At(150, 35), kBlack);
  EXPECT_GT(CountIn(24, 34, 60, 34 + h, kGreen), 5);
  // The given bottom edge is not used: the box ends below one row of text.
  EXPECT_EQ(At(100, 30 + 8 + h + 4), rp::MakeColour(9, 9, 9));
  EXPECT_EQ(rp::PenWidth(), 1);
}

// Expected: an empty text box with one "*" per character at 24 + k * TextWidth("A"), row 34.
// Drawing the real text instead must differ.
TEST_F(WidgetDrawingTest, PasswordBoxesShowOneStarPerCharacterALetterApart) {
  ro::DrawPasswordBox("abc", 20, 30, 200, 0);
  const std::vector<host::Pixel> shown = Whole();
  Clear();
  ro::DrawTextBox("", 20, 30, 200, 0);
  const int32_t step = rp::TextWidth("A");
  for (int32_t k = 0; k < 3; ++k) rp::WriteText(24 + k * step, 34, "*");
  EXPECT_EQ(Whole(), shown);
  Clear();
  ro::DrawTextBox("abc", 20, 30, 200, 0);
  EXPECT_NE(Whole(), shown);
}

// The last red column at y1 + 3 is x1 + (x2 - x1) * n / 100 - 4, with n capped at 100. For 50 on
// this 200-wide bar that is 100 + 100 - 4 = 196; for 1 it is 98, before the fill's first column at
// 104.
TEST_F(WidgetDrawingTest, ProgressBarsFillByTheirNumberUpTo100) {
  const int32_t h = rp::TextHeight("A");
  const int32_t x1 = 100, y1 = 50, x2 = 300;
  // The bar's top row lies above the text, so it shows the fill alone.
  auto filled_to = [&](const std::string& text) {
    Clear();
    ro::DrawProgressBar(text, x1, y1, x2, 0);
    int32_t last = -1;
    for (int32_t x = x1 + 4; x < x2; ++x) {
      if (At(x, y1 + 3) == kRed) last = x;
    }
    return last;
  };
  EXPECT_EQ(filled_to("50"), x1 + 100 - 4);
  EXPECT_EQ(filled_to("100"), x2 - 4);
  EXPECT_EQ(filled_to("150"), x2 - 4);
  EXPECT_EQ(filled_to("99999999999999999999999999"), x2 - 4);
  EXPECT_EQ(filled_to("1"), -1);  // the bar would end before it starts
  for (const char* nothing : {"-5", "abc", "", "12abc", "-99999999999999999999"}) {
    EXPECT_EQ(filled_to(nothing), -1) << nothing;
    EXPECT_EQ(CountIn(x1, y1, x2, y1 + 8 + h, kRed), 0) << nothing;
  }
  // The text with "%" stands centred over the bar, in white.
  Clear();
  rp::SetTextColour(kGreen);
  ro::DrawProgressBar("150", x1, y1, x2, 0);
  const std::string text = "150%";
  const int32_t tx = x1 + 4 + ((x2 - x1) - rp::TextWidth(text)) / 2;
  const std::vector<host::Pixel> shown = Area(tx, y1 + 4, tx + rp::TextWidth(text) - 1, y1 + 3 + h);
  EXPECT_EQ(rp::TextColour(), kGreen);
  rp::DrawBox(tx, y1 + 4, tx + rp::TextWidth(text), y1 + 4 + h, kRed, kRed);
  rp::SetTextColour(kWhite);
  rp::WriteText(tx, y1 + 4, text);
  EXPECT_EQ(Area(tx, y1 + 4, tx + rp::TextWidth(text) - 1, y1 + 3 + h), shown);
}

// Only "comment" and "label", in any case, set the label colour; "button" leaves it green. Labels
// draw in that colour and leave the text colour unchanged.
TEST_F(WidgetDrawingTest, LabelsAndCommentsUseTheLabelColour) {
  ro::SetLabelColour(kGreen, "comment");
  ro::SetLabelColour(kRed, "button");
  EXPECT_EQ(ro::LabelColour(), kGreen);
  rp::SetTextColour(kBoxFrame);
  ro::DrawLabelText("Label", 10, 10);
  EXPECT_GT(CountIn(10, 10, 10 + rp::TextWidth("Label"), 10 + rp::TextHeight("Label"), kGreen), 10);
  EXPECT_EQ(CountIn(10, 10, 10 + rp::TextWidth("Label"), 10 + rp::TextHeight("Label"), kBoxFrame), 0);
  EXPECT_EQ(rp::TextColour(), kBoxFrame);
  ro::SetLabelColour(kRed, "Label");
  EXPECT_EQ(ro::LabelColour(), kRed);
}

// The skin's button and check pictures, each of its own colour.
host::Pixel SkinColour(const std::string& name) {
  // Twelve colours of their own by position; any other name gives 0, which reads as black.
  const std::string names[] = {"btns1", "btns2", "btns3", "btnl1", "btnl2", "btnl3",
                               "chks1", "chks2", "chks3", "chkl1", "chkl2", "chkl3"};
  for (int32_t k = 0; k < 12; ++k) {
    if (names[k] == name) return rp::MakeColour(20 + k * 10, 100, 200 - k * 10);
  }
  return 0;
}

// "small" or "large", in any case, picks the s or l pieces, and states 1 to 3 pick the piece
// number. A bad state falls back to piece 1 and a bad size to small; each writes one error row at
// the cursor and moves it one row down. The piece's top-left cell lands at (x + 1, y + 1) over
// black, so the corner and the column past the piece stay black.
TEST_F(WidgetDrawingTest, SkinAndCheckButtonsShowThePieceOfTheirSizeAndState) {
  for (const char* name : {"btns1", "btns2", "btns3", "chks1", "chks2", "chks3"}) pictures_.Add(name, 10, 8, SkinColour(name));
  for (const char* name : {"btnl1", "btnl2", "btnl3", "chkl1", "chkl2", "chkl3"}) pictures_.Add(name, 16, 12, SkinColour(name));
  const struct {
    bool check;
    const char* size;
    const char* state;
    const char* shown;
    const char* error;
  } cases[] = {
      {false, "small", "1", "btns1", nullptr},
      {false, "SMALL", "2", "btns2", nullptr},
      {false, "large", "3", "btnl3", nullptr},
      {false, "Large", "4", "btnl1", "Error in value of button !"},
      {false, "medium", "2", "btns2", "Error in size of button !"},
      {true, "small", "3", "chks3", nullptr},
      {true, "large", "1", "chkl1", nullptr},
      {true, "large", "", "chkl1", "Error in value of check-button !"},
      {true, "huge", "2", "chks2", "Error in size of check-button !"},
  };
  for (const auto& c : cases) {
    Clear();
    rp::SetTextCursor(0, 300);
    if (c.check) ro::DrawCheckButton(c.size, c.state, 50, 60);
    else ro::DrawSkinButton(c.size, c.state, 50, 60);
    // Piece names are "btns1"-style, so index 3 holds the size letter.
    const bool large = c.shown[3] == 'l';
    const std::string what = std::string(c.size) + " " + c.state;
    EXPECT_EQ(At(51, 61), SkinColour(c.shown)) << what;
    EXPECT_EQ(At(50 + (large ? 16 : 10), 61 + (large ? 11 : 7)), SkinColour(c.shown)) << what;
    EXPECT_EQ(At(50, 60), kBlack) << what;
    EXPECT_EQ(At(51 + (large ? 16 : 10), 61), kBlack) << what;
    if (c.error != nullptr) {
      EXPECT_EQ(rp::TextCursorY(), 300 + rp::TextHeight("A") + 1) << what;
      EXPECT_TRUE(test_support::StatusRowShows(300, c.error)) << what;
    } else {
      EXPECT_EQ(rp::TextCursorY(), 300) << what;
    }
  }
}

// Both pictures hold the key colour in one cell. Once the key is transparent, that cell shows
// black, not the green background, because the button's area is blackened from its corner before
// the piece is drawn; pixels outside the area stay green.
TEST_F(WidgetDrawingTest, SkinButtonsBlackenTheirAreaBeneathTransparentCells) {
  const host::Pixel key = rp::MakeColour(123, 123, 0);
  pic::SetLoadPosition(0, 0);
  test_support::LoadLikeAps("btns1", 6, 6, [key](int32_t i, int32_t j) { return i == 3 && j == 3 ? key : kRed; });
  pic::SetLoadPosition(0, 10);
  test_support::LoadLikeAps("chks1", 6, 6, [key](int32_t i, int32_t j) { return i == 3 && j == 3 ? key : kRed; });
  pic::SetTransparentColour(key);
  Clear(kGreen);
  ro::DrawSkinButton("small", "1", 10, 10);
  ro::DrawCheckButton("small", "1", 30, 10);
  EXPECT_EQ(At(13, 13), kBlack);
  EXPECT_EQ(At(12, 13), kRed);
  EXPECT_EQ(At(33, 13), kBlack);
  EXPECT_EQ(At(30, 10), kBlack);  // the check button's box starts at its corner
  EXPECT_EQ(At(9, 9), kGreen);
}

// State 1 shows "<base>0", states 2 to 4 show "<base>1", and any other state, empty or "11"
// included, draws nothing. The 8-cell picture covers 41..48.
TEST_F(WidgetDrawingTest, PictureButtonsShowBaseZeroOrBaseOneByState) {
  pictures_.Add("go0", 8, 8, kGreen);
  pictures_.Add("go1", 8, 8, kRed);
  const struct {
    const char* state;
    host::Pixel shown;
  } cases[] = {{"1", kGreen}, {"2", kRed}, {"3", kRed}, {"4", kRed}, {"5", kWhite}, {"", kWhite}, {"11", kWhite}};
  for (const auto& c : cases) {
    Clear(kWhite);
    ro::DrawPictureButton(c.state, "go", 40, 40);
    EXPECT_EQ(At(41, 41), c.shown) << c.state;
    EXPECT_EQ(At(48, 48), c.shown) << c.state;
    EXPECT_EQ(At(49, 49), kWhite) << c.state;
  }
}

// The 20-cell picture (SIZEX 19) is centred over a plate as wide as " Me ": left = 100 + (w - 19)
// / 2, drawn from left + 1. The plate starts 24 below the top and is one text row high, with the
// caption in black, and the text colour ends white.
TEST_F(WidgetDrawingTest, IconsStandAboveACaptionPlate) {
  pictures_.Add("face", 20, 20, kGreen);
  const int32_t h = rp::TextHeight("A");
  rp::SetTextColour(kRed);
  ro::DrawIcon("face", "Me", 100, 100);
  const int32_t w = rp::TextWidth(" Me ");
  const int32_t left = 100 + (w - 19) / 2;
  EXPECT_EQ(At(left + 1, 101), kGreen);
  EXPECT_EQ(At(left + 20, 120), kGreen);
  EXPECT_EQ(At(left, 101), kBlack);
  EXPECT_EQ(At(100, 100 + 5 + 19), kPlate);
  EXPECT_EQ(At(100 + w - 1, 100 + 5 + 19 + h - 1), kPlate);
  EXPECT_GT(CountIn(100, 124, 100 + w, 124 + h, kBlack), 2);
  EXPECT_EQ(rp::TextColour(), kWhite);
}

// A small skin of one colour per piece. Cells: corners 5 x 5, title tiles
// 4 x 5, join 3 x 5, button-area tiles 3 x 5, side tiles 5 x 3, bottom tiles
// 3 x 5, title-bar buttons 2 x 2 (each SIZEX and SIZEY one less).
struct Piece {
  const char* name;
  int32_t w, h;
  host::Pixel colour;
};
// Each piece has a colour of its own; the pieces named with "2" replace their plain ones when the
// frame is inactive.
const std::vector<Piece>& SmallSkin() {
  static const std::vector<Piece> pieces = {
      {"upleft", 5, 5, 0x000001}, {"upmiddle", 4, 5, 0x000002},     {"uptransection", 3, 5, 0x000003},
      {"upmiddle2", 3, 5, 0x000004}, {"upright", 5, 5, 0x000005},   {"middleright", 5, 3, 0x000006},
      {"middleleft", 5, 3, 0x000007}, {"downleft", 5, 5, 0x000008}, {"downmiddle", 3, 5, 0x000009},
      {"downright", 5, 5, 0x00000A}, {"btnminimize", 2, 2, 0x00000B}, {"btnmaximize", 2, 2, 0x00000C},
      {"btnexit", 2, 2, 0x00000D}, {"up2left", 5, 5, 0x000011},   {"up2middle", 4, 5, 0x000012},
      {"up2transection", 3, 5, 0x000013}, {"middle2left", 5, 3, 0x000017}, {"down2left", 5, 5, 0x000018}};
  return pieces;
}

// Pieces start at (x + 1, y + 1). The title row runs upleft, title tiles, join, button-area tiles
// with the three title-bar buttons over them, then upright. Side tiles run down both edges, and
// the bottom row runs between the lower corners. Plate fills the body, and black stays around the
// frame. Inactive frames change only the five "2" pieces.
TEST_F(WidgetDrawingTest, WindowFramesTileTheSkinsPiecesAroundALightBody) {
  for (const Piece& p : SmallSkin()) pictures_.Add(p.name, p.w, p.h, p.colour);
  // At (100, 50), 60 x 40: 4 button-area tiles, 14 title tiles, 16 right
  // and 17 left side tiles, 26 bottom tiles; the size fits whole tiles.
  ro::DrawWindowFrame("", 1, 100, 50, 60, 40);
  ExpectProbes({{101, 51, 0x000001},  {105, 51, 0x000002}, {120, 53, 0x000002}, {144, 55, 0x000002},
                {148, 51, 0x000003},  {150, 51, 0x000004}, {155, 55, 0x000004}, {151, 52, 0x00000B},
                {152, 53, 0x00000B},  {154, 52, 0x00000C}, {157, 53, 0x00000D}, {160, 51, 0x000005},
                {161, 54, 0x000005},  {161, 56, 0x000006}, {157, 86, 0x000006}, {101, 56, 0x000007},
                {105, 86, 0x000007},  {101, 88, 0x000008}, {104, 91, 0x000008}, {106, 88, 0x000009},
                {156, 91, 0x000009},  {157, 87, 0x00000A}, {161, 91, 0x00000A}, {106, 56, kPlate},
                {156, 86, kPlate},    {130, 70, kPlate},   {100, 70, kBlack},   {162, 70, kBlack},
                {130, 50, kBlack},    {130, 92, kBlack},   {162, 91, kBlack}},
               "active frame");
  Clear();
  ro::DrawWindowFrame("", 0, 100, 50, 60, 40);
  ExpectProbes({{101, 51, 0x000011}, {120, 53, 0x000012}, {148, 51, 0x000013}, {101, 56, 0x000017},
                {101, 88, 0x000018}, {150, 51, 0x000004}, {160, 51, 0x000005}, {157, 87, 0x00000A}},
               "inactive frame");
  // A request between whole tiles is rounded down: 62 x 41 draws as 60 x 40.
  const std::vector<host::Pixel> whole = Whole();
  Clear();
  ro::DrawWindowFrame("", 0, 100, 50, 62, 41);
  EXPECT_EQ(Whole(), whole);
}

// Each expected window is drawn with the already cut title, so whole-window equality proves the
// cut text. The empty title differing proves the title is drawn at all.
TEST_F(WidgetDrawingTest, ALongTitleIsCutWithTwoDots) {
  for (const Piece& p : SmallSkin()) pictures_.Add(p.name, p.w, p.h, p.colour);
  const std::string title = "ABCDEFGHIJ";
  const int32_t letter = rp::TextWidth("A");
  // The title space is the width less the corners (4 each), the join (2)
  // and four button-area tiles (2 each): cut exactly two letters' worth.
  const int32_t space = rp::TextWidth(title) - 2 * letter;
  ASSERT_LE(rp::TextWidth("ABCDEF.."), space);
  ro::DrawWindowFrame(title, 1, 10, 10, space + 18, 100);
  const std::vector<host::Pixel> cut = Whole();
  Clear();
  ro::DrawWindowFrame("ABCDEF..", 1, 10, 10, space + 18, 100);
  EXPECT_EQ(Whole(), cut);
  Clear();
  ro::DrawWindowFrame("", 1, 10, 10, space + 18, 100);
  EXPECT_NE(Whole(), cut);
  // With room for hardly anything only the dots are left.
  Clear();
  ro::DrawWindowFrame(title, 1, 10, 10, 18 + letter, 100);
  const std::vector<host::Pixel> dots = Whole();
  Clear();
  ro::DrawWindowFrame("..", 1, 10, 10, 18 + letter, 100);
  EXPECT_EQ(Whole(), dots);
}

// With every piece 1 x 1, all pieces land on the corner cell and the bottom-right one, drawn last,
// is what remains.
TEST_F(WidgetDrawingTest, PiecesOfNoSizeAreNotRepeated) {
  // Pieces one cell wide or high have SIZEX or SIZEY 0.
  for (const Piece& p : SmallSkin()) pictures_.Add(p.name, 1, 1, p.colour);
  ro::DrawWindowFrame("Title", 1, 100, 50, 300, 200);
  EXPECT_EQ(At(101, 51), 0x00000Au);  // every piece lands on the corner cell; the bottom right comes last
  EXPECT_EQ(CountIn(0, 0, kWidth - 1, kHeight - 1, 0x000002), 0);
  Clear();
  // Only the title tile has no width: the title row holds no tiles, the rest still frames.
  pictures_.Add("upmiddle", 1, 5, 0x000002);
  for (const Piece& p : SmallSkin()) {
    if (std::string(p.name) != "upmiddle") pictures_.Add(p.name, p.w, p.h, p.colour);
  }
  ro::DrawWindowFrame("", 1, 100, 50, 60, 40);
  EXPECT_EQ(At(101, 51), 0x000001u);
  EXPECT_EQ(At(105, 51), 0x000003u);
  EXPECT_EQ(CountIn(0, 0, kWidth - 1, kHeight - 1, 0x000002), 0);
  EXPECT_EQ(At(101, 60), 0x000007u);
}

// With no pictures loaded, the body's plate is at most 6 pixels, and everything from row 60 down
// stays black even for a frame of INT_MAX size from a negative origin.
TEST_F(WidgetDrawingTest, AWindowFrameWithoutASkinDrawsOnlyItsBody) {
  // Every piece answers size 0: no tiles, and the body shrinks to the
  // outline of a box turned inside out.
  ro::DrawWindowFrame("Nothing loaded", 1, 100, 50, 300, 200);
  EXPECT_LE(CountIn(0, 0, kWidth - 1, kHeight - 1, kPlate), 6);
  EXPECT_EQ(CountIn(0, 60, kWidth - 1, kHeight - 1, kBlack), kWidth * (kHeight - 60));
  ro::DrawWindowFrame("Nothing loaded", 0, -50, -50, INT_MAX, INT_MAX);
  EXPECT_EQ(CountIn(0, 60, kWidth - 1, kHeight - 1, kBlack), kWidth * (kHeight - 60));
}

// Tiles 2 x 2. From (-1000000, -1000000) nothing lands on the window, and from INT_MIN only column
// 0 may change. From (100, 100) the title tiles reach the right window edge and the left side
// tiles reach the bottom.
TEST_F(WidgetDrawingTest, HugeFramesCostNoMoreThanTheWindow) {
  for (const Piece& p : SmallSkin()) pictures_.Add(p.name, 2, 2, p.colour);
  // Tiles by the billion, every one off the window, and a body larger than
  // the window on all sides, which drawing boxes leave out.
  ro::DrawWindowFrame("Huge", 1, -1000000, -1000000, INT_MAX, INT_MAX);
  EXPECT_EQ(CountIn(0, 0, kWidth - 1, kHeight - 1, kBlack), kWidth * kHeight);
  // From the far left the frame's right edge ends at the window's left edge.
  ro::DrawWindowFrame("Huge", 1, INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  EXPECT_EQ(CountIn(1, 0, kWidth - 1, kHeight - 1, kBlack), (kWidth - 1) * kHeight);
  Clear();
  ro::DrawWindowFrame("Huge", 1, 100, 100, INT_MAX, INT_MAX);
  EXPECT_EQ(At(101, 101), SmallSkin()[0].colour);
  EXPECT_EQ(At(kWidth - 1, 101), SmallSkin()[1].colour);
  EXPECT_EQ(At(101, kHeight - 1), SmallSkin()[6].colour);
}

// Each type must draw exactly what its direct call draws. The value serves as the text, state,
// number or base; "ICON" takes "caption(picture)"; and BUTTONC, given x2 0, ends at max(text width
// + 20, 44). Type words match in any case.
TEST_F(WidgetDrawingTest, DrawObjectDispatchesByType) {
  for (const char* name : {"btns1", "btns3", "chks1", "chks3"}) pictures_.Add(name, 10, 8, SkinColour(name));
  for (const char* name : {"btnl1", "btnl3", "chkl1", "chkl3"}) pictures_.Add(name, 16, 12, SkinColour(name));
  pictures_.Add("go0", 8, 8, kGreen);
  pictures_.Add("face", 8, 8, kRed);
  const std::function<void()> direct[] = {
      [] { ro::DrawTextBox("text", 10, 20, 200, 0); },
      [] { ro::DrawLabelText("label", 10, 20); },
      [] { ro::DrawLabelText("comment", 10, 20); },
      [] { ro::DrawProgressBar("40", 10, 20, 200, 0); },
      [] { ro::DrawCheckButton("large", "3", 10, 20); },
      [] { ro::DrawCheckButton("small", "1", 10, 20); },
      [] { ro::DrawSkinButton("small", "3", 10, 20); },
      [] { ro::DrawCaptionButton("1", "OK", 10, 20, 10 + std::max(rp::TextWidth("OK") + 20, 44), 43); },
      [] { ro::DrawSkinButton("large", "1", 10, 20); },
      [] { ro::DrawIcon("face", "Me", 10, 20); },
      [] { ro::DrawPasswordBox("secret", 10, 20, 200, 0); },
      [] { ro::DrawPictureButton("1", "go", 10, 20); },
  };
  const struct {
    const char* type;
    const char* value;
    int32_t x2;
  } objects[] = {{"TEXTBOX", "text", 200},   {"label", "label", 0},     {"COMMENT", "comment", 0},
                 {"PROGRESSBAR", "40", 200}, {"CHECKBOXL", "3", 0},     {"checkbox", "1", 0},
                 {"BUTTON", "3", 0},         {"BUTTONC", "OK", 0},      {"BUTTONL", "1", 0},
                 {"ICON", "Me(face)", 0},    {"TEXTBOX-PASSWORD", "secret", 200}, {"BUTTONAPS", "go", 0}};
  for (size_t k = 0; k < std::size(objects); ++k) {
    ro::ResetObjectTable();
    pic::PictureInfo("face", "sizex");
    const int32_t i = ro::CreateObject("o", objects[k].type, objects[k].value, "", "", "", 10, 20, objects[k].x2, 0);
    Clear();
    direct[k]();
    const std::vector<host::Pixel> expected = Whole();
    Clear();
    ro::DrawObject(i);
    EXPECT_EQ(Whole(), expected) << objects[k].type;
  }
  // DATA, LAYER, index 0 and indexes past the table draw nothing.
  ro::ResetObjectTable();
  Clear();
  ro::CreateObject("d", "DATA", "x", "", "", "", 10, 20, 200, 100);
  ro::CreateObject("l", "LAYER", "1", "", "", "", 10, 20, 200, 100);
  for (int32_t i : {0, 1, 2, 3, -1, 251}) ro::DrawObject(i);
  EXPECT_EQ(CountIn(0, 0, kWidth - 1, kHeight - 1, kBlack), kWidth * kHeight);
}

// Names match in any case and the first object of the name is drawn. A missing name writes the
// "REACHES END+1 PROBLEM!!" row at the cursor.
TEST_F(WidgetDrawingTest, DrawingByNameTakesTheFirstOfThatName) {
  ro::CreateObject("twin", "BUTTONC", "One", "", "", "", 10, 10, 0, 0);
  ro::CreateObject("twin", "BUTTONC", "Two", "", "", "", 10, 100, 0, 0);
  rp::SetTextCursor(0, 300);
  ro::DrawObjectNamed("TWIN");
  EXPECT_EQ(At(30, 10), kWhite);
  EXPECT_EQ(At(30, 100), kBlack);
  EXPECT_EQ(rp::TextCursorY(), 300);
  ro::DrawObjectNamed("nobody");
  EXPECT_TRUE(test_support::StatusRowShows(300, "REACHES END+1 PROBLEM!!"));
}

// Owner names match in any case, so "Main" and "MAIN" belong to "main". DrawAllObjects draws every
// object whatever its owner.
TEST_F(WidgetDrawingTest, WindowContentsAreTheObjectsItOwns) {
  ro::CreateObject("inside", "BUTTONC", "In", "Main", "", "", 10, 10, 0, 0);
  ro::CreateObject("outside", "BUTTONC", "Out", "other", "", "", 10, 100, 0, 0);
  ro::CreateObject("also", "LABEL", "Also", "MAIN", "", "", 10, 200, 0, 0);
  ro::DrawWindowContents("main");
  EXPECT_EQ(At(30, 10), kWhite);
  EXPECT_EQ(At(30, 100), kBlack);
  EXPECT_GT(CountIn(10, 200, 60, 220, kWhite), 5);
  Clear();
  ro::DrawAllObjects();
  EXPECT_EQ(At(30, 100), kWhite);
}

// Each button ends 44 past its left edge, not at the given x2, and is drawn whole at x = -10 and
// past column 2000 alike.
TEST_F(WidgetDrawingTest, ObjectsPastTheMapsColumnsAreDrawnWhole) {
  ASSERT_TRUE(test_support::OpenFreshWindow({.width = 2200, .height = 100, .screen_width = 2200, .screen_height = 200}));
  ro::CreateObject("left", "BUTTONC", "L", "", "", "", -10, 10, 30, 0);
  ro::CreateObject("right", "BUTTONC", "R", "", "", "", 2040, 50, 2100, 0);
  ro::DrawAllObjects();
  EXPECT_EQ(At(0, 10), kWhite);   // top edge from x = -10
  EXPECT_EQ(At(34, 20), kBlack);  // right edge at -10 + 44
  EXPECT_EQ(At(33, 20), kDark);
  EXPECT_EQ(At(2080, 50), kWhite);
  EXPECT_EQ(At(2084, 60), kBlack);  // right edge at 2040 + 44
}

// Mode 3 at 480 high gives s = 1 + 10 = 11. Mode 0 fills the window with the background colour and
// moves the text cursor up to row 0; mode 1 moves it to (0, 0). Pen width ends at 1.
TEST_F(WidgetDrawingTest, BackgroundsAndTheWindowFrame) {
  // Mode 3: bands s = H div 256 + 10 apart, band k with blue k.
  ro::PaintBackground(3);
  const int32_t s = kHeight / 256 + 10;
  for (int32_t k = 1; (k - 1) * s < kHeight; ++k) {
    EXPECT_EQ(At(kWidth / 2, (k - 1) * s), rp::MakeColour(0, 0, k)) << k;
    EXPECT_EQ(At(0, (k - 1) * s), rp::MakeColour(0, 0, k)) << k;
  }
  EXPECT_EQ(rp::PenWidth(), 1);
  // Any other mode than 0, 1 and 3 leaves the window alone.
  const std::vector<host::Pixel> bands = Whole();
  ro::PaintBackground(2);
  ro::PaintBackground(-1);
  EXPECT_EQ(Whole(), bands);
  rp::SetBackgroundColour(rp::MakeColour(0, 0, 128));
  rp::SetTextCursor(5, 5);
  ro::PaintBackground(0);
  EXPECT_EQ(CountIn(0, 0, kWidth - 1, kHeight - 1, rp::MakeColour(0, 0, 128)), kWidth * kHeight);
  EXPECT_EQ(rp::TextCursorY(), 0);
  rp::SetTextCursor(5, 5);
  ro::PaintBackground(1);
  EXPECT_EQ(rp::TextCursorX(), 0);
  EXPECT_EQ(rp::TextCursorY(), 0);

  Clear();
  // The frame is blue near all four edges, and the middle and row 10 stay black.
  ro::FrameWindow();
  const host::Pixel blue = rp::MakeColour(0, 0, 255);
  ExpectProbes({{kWidth / 2, 1, blue},
                {kWidth - 4, kHeight / 2, blue},
                {kWidth / 2, kHeight - 4, blue},
                {1, kHeight / 2, blue},
                {kWidth / 2, kHeight / 2, kBlack},
                {kWidth / 2, 10, kBlack}},
               "frame");
  EXPECT_EQ(rp::PenWidth(), 1);
}

}  // namespace
