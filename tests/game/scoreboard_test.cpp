/*
 * Tests kelvo::DrawScoreboard on a fresh headless window by finding the bounding box of each
 * colour inside the board and checking it against row bands. SetUp fixes the font, the defaults,
 * each player's kills and deaths and the round number, then measures the text height h_ that
 * RowTop and ExpectRow use. The tests cover four, one and nine players, the box's border and fill
 * over earlier text, and the text colour and cursor the drawing leaves behind.
 */
#include "game/scoreboard.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/game_state.h"
#include "host/headless/script.h"
#include "tests/support/test_window.h"
#include "toolkit/platform/text_output.h"
#include "toolkit/platform/window_setup.h"

namespace rp = revarovid::platform;

namespace {

using kelvo::Game;

constexpr host::Pixel kWhite = 0xFFFFFF;
constexpr host::Pixel kRed = 0x0000FF;
constexpr host::Pixel kDarkRed = 55;

// The smallest rectangle holding every pixel of exactly that colour inside
// [x1, x2) x [y1, y2); empty when there is none.
struct Bounds {
  // The extreme starting values let the first matching pixel set all four sides; with no match,
  // left stays above right, which is what Empty tests.
  int32_t left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
  bool Empty() const { return left > right; }
};

// Scans row by row with x2 and y2 exclusive; a call like (11, 11, 190, 170) covers only the inside
// of the border drawn at 10 and 190 and at 10 and 170.
Bounds FindColour(host::Pixel colour, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  Bounds b;
  for (int32_t y = y1; y < y2; ++y) {
    for (int32_t x = x1; x < x2; ++x) {
      if (headless::WindowPixel(x, y) != colour) continue;
      b.left = std::min(b.left, x);
      b.right = std::max(b.right, x);
      b.top = std::min(b.top, y);
      b.bottom = std::max(b.bottom, y);
    }
  }
  return b;
}

class ScoreboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test_support::OpenFreshWindow());
    rp::SelectFont("arial", "greek", 16, 0, 0, 0);
    kelvo::SetDefaults();
    rp::ClearWindow();
    // Measured with the font chosen above, so RowTop's band size follows whatever height that font
    // gives.
    h_ = rp::TextHeight("A");
    ASSERT_GT(h_, 0);
    for (int32_t p = 1; p <= 4; ++p) {
      Game().Players[p].kills = 10 * p;
      Game().Players[p].deaths = p;
    }
    Game().RoundNumber = 12;
  }
  // Top of player k's row for a board at (10, 10); k = 0 is the header.
  int32_t RowTop(int32_t k) const { return 20 + k * (10 + h_); }
  // A row's text lies within its band and starts at (or just after) x.
  void ExpectRow(const Bounds& b, int32_t top, int32_t x, const char* what) const {
    // ASSERT only leaves ExpectRow, so the calling test goes on with its remaining checks.
    ASSERT_FALSE(b.Empty()) << what;
    EXPECT_GE(b.top, top) << what;
    EXPECT_LT(b.bottom, top + h_) << what;
    EXPECT_GE(b.left, x) << what;
    // The text may begin up to 7 pixels right of x.
    EXPECT_LT(b.left, x + 8) << what;
  }
  int32_t h_ = 0;
};

TEST_F(ScoreboardTest, FourPlayersInTheirColoursAndTheRoundRowFurtherLeft) {
  Game().CurrentPlayers = 4;
  kelvo::DrawScoreboard(10, 10);
  // Index k is player k's colour; entry 0 is never read.
  const host::Pixel colours[5] = {0, kRed, 0x00FF00, 0xFF0000, 0x09F7F7};

  // The inside of the box, without its red border.
  ExpectRow(FindColour(kWhite, 11, 11, 190, 170), RowTop(0), 20, "header");
  // Players 1 to 3 can be searched over the whole box because no other row shares their colour.
  for (int32_t k = 1; k <= 3; ++k) ExpectRow(FindColour(colours[k], 11, 11, 190, 170), RowTop(k), 20, "player");
  // The round row sits one band below player 4; with h_ = 16 that is 20 + 5 * 26 = 150.
  const int32_t round_top = RowTop(5);
  // Player 4's search stops at round_top so the round row, drawn in the same colour, is not
  // counted.
  ExpectRow(FindColour(colours[4], 11, 11, 190, round_top), RowTop(4), 20, "player 4");
  // The round row, in the last player's colour, is written at x = 10, its text starting with a blank.
  ExpectRow(FindColour(colours[4], 11, round_top, 190, 170), round_top, 10, "round");
  EXPECT_LT(FindColour(colours[4], 11, round_top, 190, 170).left, 20);

  EXPECT_EQ(rp::TextColour(), kWhite);
  EXPECT_EQ(rp::TextCursorX(), 10);
  EXPECT_EQ(rp::TextCursorY(), round_top + h_);
}

TEST_F(ScoreboardTest, OnePlayerListsOneRow) {
  Game().CurrentPlayers = 1;
  kelvo::DrawScoreboard(10, 10);
  ExpectRow(FindColour(kWhite, 11, 11, 190, 170), RowTop(0), 20, "header");
  // With one player the round row moves up to RowTop(2) and takes player 1's colour.
  ExpectRow(FindColour(kRed, 11, 11, 190, RowTop(2)), RowTop(1), 20, "player 1");
  ExpectRow(FindColour(kRed, 11, RowTop(2), 190, 170), RowTop(2), 10, "round");
  for (host::Pixel other : {0x00FF00u, 0xFF0000u, 0x09F7F7u}) {
    EXPECT_TRUE(FindColour(other, 0, 0, 300, 300).Empty()) << other;
  }
  EXPECT_EQ(rp::TextCursorY(), RowTop(2) + h_);
}

TEST_F(ScoreboardTest, BoxIsAlways180By160OverWhatWasThere) {
  rp::SetTextColour(0xFFFF00);
  rp::WriteText(120, 120, "old board");
  rp::SetTextColour(0x00FFFF);  // the header takes the colour in force
  Game().CurrentPlayers = 2;
  kelvo::DrawScoreboard(10, 10);

  // The red border lies on rows 10 and 170 and on columns 10 and 190, with nothing drawn one pixel
  // past it.
  for (int32_t i = 10; i <= 190; ++i) {
    EXPECT_EQ(headless::WindowPixel(i, 10), kRed) << i;
    EXPECT_EQ(headless::WindowPixel(i, 170), kRed) << i;
    EXPECT_EQ(headless::WindowPixel(i, 171), 0u) << i;
  }
  for (int32_t j = 10; j <= 170; ++j) {
    EXPECT_EQ(headless::WindowPixel(10, j), kRed) << j;
    EXPECT_EQ(headless::WindowPixel(190, j), kRed) << j;
    EXPECT_EQ(headless::WindowPixel(191, j), 0u) << j;
  }
  EXPECT_EQ(headless::WindowPixel(185, 165), kDarkRed);
  // The yellow text written before the board must be fully covered by it.
  EXPECT_TRUE(FindColour(0xFFFF00, 11, 11, 190, 170).Empty());
  ExpectRow(FindColour(0x00FFFF, 11, 11, 190, 170), RowTop(0), 20, "header");
  EXPECT_TRUE(FindColour(kWhite, 11, 11, 190, 170).Empty());
  EXPECT_EQ(rp::TextColour(), kWhite);
}

TEST_F(ScoreboardTest, NeverListsMoreThanFourPlayers) {
  Game().CurrentPlayers = 9;
  kelvo::DrawScoreboard(10, 10);
  // Even with nine players, the rows stop at player 4 and the cursor ends below RowTop(5).
  ExpectRow(FindColour(0x09F7F7, 11, 11, 190, RowTop(5)), RowTop(4), 20, "player 4");
  EXPECT_EQ(rp::TextCursorY(), RowTop(5) + h_);
}

}  // namespace
