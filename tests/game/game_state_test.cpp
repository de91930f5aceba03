/*
 * Checks the shared game state that Game() returns: SetDefaults refilling every table and printing
 * four centred status rows, ResetScores and ClearArena clearing only their own fields or cells,
 * and how DrawCell, the head anchors and DrawArena map arena cells to window pixels. Each test
 * starts with a fresh window, a selected font and the text cursor at the origin, because the pixel
 * and cursor checks depend on all three. The arena's origin follows the window size, so tests that
 * reopen the window see it move.
 */
#include "game/game_state.h"

#include <gtest/gtest.h>

#include "host/headless/script.h"
#include "tests/support/test_window.h"
#include "toolkit/platform/text_output.h"
#include "toolkit/platform/window_setup.h"

namespace rp = revarovid::platform;

namespace {

using kelvo::Game;

// Background of a freshly cleared window, so any pixel that differs from it was drawn.
constexpr host::Pixel kBlack = 0;
constexpr host::Pixel kRed = 0x0000FF;
// The value DrawArena is expected to leave over the area where text had been written before it.
constexpr host::Pixel kDarkRed = 55;

class GameStateTest : public ::testing::Test {
 protected:
  void SetUp() override { OpenWindow(1024, 768); }
  void OpenWindow(int32_t width, int32_t height) {
    ASSERT_TRUE(test_support::OpenFreshWindow({.screen_width = width, .screen_height = height}));
    // The font must be chosen before any text is measured, since TextHeight in the row test
    // depends on it.
    rp::SelectFont("arial", "greek", 16, 0, 0, 0);
    rp::SetTextCursor(0, 0);
  }
};

TEST_F(GameStateTest, DefaultsFillEveryTable) {
  // Fields are dirtied first, so the checks prove SetDefaults overwrites them rather than relying
  // on zero-initialised storage.
  Game().Players[2].kills = 7;
  Game().Players[3].deaths = 5;
  Game().Arena[10][20] = 3;
  Game().RoundNumber = 9;
  kelvo::SetDefaults();
  const kelvo::GameState& g = Game();

  struct Start {
    const char* name;
    int32_t x, y, direction;
  };
  // The four starts lie four cells from (70, 70), each on a different side; player p is starts[p -
  // 1].
  const Start starts[] = {{"Doran", 66, 70, 4}, {"Tiko", 74, 70, 6}, {"Orvan", 70, 66, 8}, {"4th player", 70, 74, 2}};
  for (int32_t p = 1; p <= 4; ++p) {
    const kelvo::PlayerRecord& r = g.Players[p];
    EXPECT_EQ(g.PlayerNames[p], starts[p - 1].name);
    EXPECT_EQ(r.x, starts[p - 1].x);
    EXPECT_EQ(r.y, starts[p - 1].y);
    EXPECT_EQ(r.direction, starts[p - 1].direction);
    // The OR is zero only if every one of these fields is zero; streaming p names the failing
    // player.
    EXPECT_EQ(r.spare3 | r.spare5 | r.dead | r.turned | r.kills | r.deaths, 0) << p;
  }
  EXPECT_EQ(g.Arena[10][20], 0);
  EXPECT_EQ(g.CurrentPlayers, 4);
  EXPECT_EQ(g.PlayersAlive, 4);
  EXPECT_EQ(g.SpareOption, 1);
  EXPECT_EQ(g.PlaySpeed, 50);
  EXPECT_EQ(g.RoundNumber, 0);
  // Index 0 is never checked because the tables are indexed from 1.
  const uint32_t colours[9] = {0, 255, 65280, 16711680, 653303, 123, 31488, 8060928, 123 + 123 * 256 + 9 * 65536};
  for (int32_t c = 1; c <= 8; ++c) EXPECT_EQ(g.PlayerColours[c], colours[c]) << c;
  // Four keys per player, so player p owns entries 4p - 3 to 4p; player 1 has the arrows.
  const char* keys[17] = {"",  "UP ARROW", "DOWN ARROW", "RIGHT ARROW", "LEFT ARROW", "W", "S", "D", "A",
                          "U", "J",        "K",          "H",           "G",          "B", "N", "V"};
  for (int32_t k = 1; k <= 16; ++k) EXPECT_EQ(g.PlayerKeys[k], keys[k]) << k;
}

TEST_F(GameStateTest, DefaultsWriteFourStatusRows) {
  // One row is the text height plus one pixel; if the height is 18, four rows leave the cursor at
  // 4 * 19 = 76.
  const int32_t row = rp::TextHeight("Clearing Arrays") + 1;
  kelvo::SetDefaults();
  EXPECT_EQ(rp::TextCursorY(), 4 * row);
  // Each row is centred, so something is drawn near the middle of each row band.
  for (int32_t r = 0; r < 4; ++r) {
    int32_t lit = 0;
    for (int32_t y = r * row; y < (r + 1) * row; ++y) {
      // The band 400..624 straddles the window's middle column, 512, where centred text must land.
      for (int32_t x = 400; x < 625; ++x) lit += headless::WindowPixel(x, y) != kBlack;
    }
    EXPECT_GT(lit, 20) << "row " << r;
  }
}

TEST_F(GameStateTest, ResetScoresTouchesOnlyKillsAndDeaths) {
  kelvo::SetDefaults();
  for (int32_t p = 1; p <= 4; ++p) {
    Game().Players[p].kills = 10 + p;
    Game().Players[p].deaths = 20 + p;
    // Dead is set so the check below shows ResetScores leaves it alone.
    Game().Players[p].dead = 1;
  }
  kelvo::ResetScores();
  for (int32_t p = 1; p <= 4; ++p) {
    EXPECT_EQ(Game().Players[p].kills, 0);
    EXPECT_EQ(Game().Players[p].deaths, 0);
    EXPECT_EQ(Game().Players[p].dead, 1);
  }
  EXPECT_EQ(Game().Players[1].x, 66);
}

TEST_F(GameStateTest, ClearArenaEmptiesOnePlayerOrAll) {
  // Zero clears the whole arena; a positive argument clears only the cells holding that player's
  // number.
  kelvo::ClearArena(0);
  for (int32_t p = 1; p <= 4; ++p) {
    Game().Arena[p][1] = p;
    // Cells at both ends of the 1..140 range, one per player.
    Game().Arena[140][141 - p] = p;
  }
  kelvo::ClearArena(3);
  for (int32_t p = 1; p <= 4; ++p) {
    EXPECT_EQ(Game().Arena[p][1], p == 3 ? 0 : p);
    EXPECT_EQ(Game().Arena[140][141 - p], p == 3 ? 0 : p);
  }
  kelvo::ClearArena(0);
  for (int32_t x = 1; x <= 140; ++x) {
    // ASSERT stops at the first leftover cell instead of reporting up to 19600 failures.
    for (int32_t y = 1; y <= 140; ++y) ASSERT_EQ(Game().Arena[x][y], 0);
  }
}

// Whether exactly the square [x1, x2] x [y1, y2] has the colour, with the ring
// of pixels around it free of it.
void ExpectSquare(int32_t x1, int32_t y1, int32_t x2, int32_t y2, host::Pixel colour) {
  // The loop spans one pixel beyond each edge, so a square that is too large also fails.
  for (int32_t y = y1 - 1; y <= y2 + 1; ++y) {
    for (int32_t x = x1 - 1; x <= x2 + 1; ++x) {
      const bool inside = x >= x1 && x <= x2 && y >= y1 && y <= y2;
      if (inside) {
        EXPECT_EQ(headless::WindowPixel(x, y), colour) << x << "," << y;
      } else {
        EXPECT_NE(headless::WindowPixel(x, y), colour) << x << "," << y;
      }
    }
  }
}

TEST_F(GameStateTest, CellsArePlacedInTheCentredArena) {
  // The window is 1025 x 769: the arena starts at ((1025 - 700) / 2, (769 - 700) / 2) = (162, 34).
  EXPECT_EQ(kelvo::ArenaLeft(), 162);
  EXPECT_EQ(kelvo::ArenaTop(), 34);
  kelvo::DrawCell(1, 1, kRed, kRed);
  ExpectSquare(162, 34, 167, 39, kRed);
  kelvo::DrawCell(140, 140, 0x00FF00, 0x00FF00);
  // Cells are five pixels apart and six wide, sharing an edge pixel: cell c covers left + 5(c - 1)
  // to left + 5c, so cell 140 covers 857..862.
  ExpectSquare(162 + 695, 34 + 695, 162 + 700, 34 + 700, 0x00FF00);
  // Cells outside 1..140 follow the same formula.
  kelvo::DrawCell(0, 3, 0xFF0000, 0xFF0000);
  // Cell 0 lies one step left of the arena: 162 - 5 = 157 to 162.
  ExpectSquare(157, 44, 162, 49, 0xFF0000);
}

// Cells from the options file may lie anywhere in the 32-bit range: far ones
// are placed off the window, without overflowing into it.
TEST_F(GameStateTest, CellsAndAnchorsFarOutsideTheArenaStayOffTheWindow) {
  rp::ClearWindow();
  const int32_t far[] = {INT32_MIN, INT32_MIN + 1, -500000000, 500000000, INT32_MAX - 1, INT32_MAX};
  for (int32_t x : far) {
    // Each far value is tried as x with three y values, and as y with x = 3.
    for (int32_t y : {INT32_MIN, 3, INT32_MAX}) kelvo::DrawCell(x, y, kRed, kRed);
    kelvo::DrawCell(3, x, kRed, kRed);
  }
  // Sampling every third pixel is enough to catch a 6-pixel cell landing anywhere on the window.
  for (int32_t y = 0; y < 769; y += 3) {
    for (int32_t x = 0; x < 1025; x += 3) ASSERT_EQ(headless::WindowPixel(x, y), kBlack) << x << "," << y;
  }
  // An anchor is the origin plus five pixels per cell: 162 + 5 * 3 = 177 and 34 + 5 * 141 = 739.
  EXPECT_EQ(kelvo::HeadAnchorX(3), 162 + 15);
  EXPECT_EQ(kelvo::HeadAnchorY(141), 34 + 705);
  EXPECT_EQ(kelvo::HeadAnchorX(INT32_MAX), INT32_MAX);
  EXPECT_EQ(kelvo::HeadAnchorY(INT32_MIN), INT32_MIN);
  // 5 * 500000000 exceeds the 32-bit range, and the anchor saturates at INT32_MAX instead of
  // wrapping.
  EXPECT_EQ(kelvo::HeadAnchorX(500000000), INT32_MAX);
}

TEST_F(GameStateTest, ArenaOriginTruncatesTowardZeroOnSmallScreens) {
  OpenWindow(640, 480);  // window 641 x 481: (641 - 700) / 2 = -29, (481 - 700) / 2 = -109
  EXPECT_EQ(kelvo::ArenaLeft(), -29);
  EXPECT_EQ(kelvo::ArenaTop(), -109);
  kelvo::DrawCell(7, 23, kRed, kRed);  // left -29 + 30 = 1, top -109 + 110 = 1
  ExpectSquare(1, 1, 6, 6, kRed);
}

TEST_F(GameStateTest, DrawArenaDrawsTheFrameOverEverythingAndThenTheCells) {
  kelvo::SetDefaults();
  rp::ClearWindow();
  rp::WriteText(400, 300, "covered");
  // Arena values index PlayerColours, so this cell takes player 2's default colour, 0x00FF00.
  Game().Arena[1][1] = 2;
  Game().Arena[70][70] = 4;
  kelvo::DrawArena();
  // Frame from (162, 34) to (1025 - 162, 769 - 34).
  EXPECT_EQ(headless::WindowPixel(162, 300), kRed);
  // The right edge is at 1025 - 162 = 863 and the bottom at 769 - 34 = 735.
  EXPECT_EQ(headless::WindowPixel(863, 300), kRed);
  EXPECT_EQ(headless::WindowPixel(500, 34), kRed);
  EXPECT_EQ(headless::WindowPixel(500, 735), kRed);
  EXPECT_EQ(headless::WindowPixel(161, 300), kBlack);
  EXPECT_EQ(headless::WindowPixel(500, 736), kBlack);
  // Every pixel around the earlier text holds the same value, so no trace of the text survives
  // DrawArena.
  for (int32_t x = 390; x < 470; ++x) {
    for (int32_t y = 295; y < 325; ++y) ASSERT_EQ(headless::WindowPixel(x, y), kDarkRed) << x << "," << y;
  }
  ExpectSquare(162, 34, 167, 39, 0x00FF00);  // player 2's cell, drawn over the frame
  // Cell (70, 70) covers 162 + 345 to 162 + 350 in player 4's default colour.
  ExpectSquare(162 + 345, 34 + 345, 162 + 350, 34 + 350, 653303);
}

}  // namespace
