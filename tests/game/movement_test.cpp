#include "game/movement.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "game/game_state.h"
#include "game/round_loop.h"
#include "host/headless/script.h"
#include "host/message_codes.h"
#include "tests/game/round_setup.h"

namespace {

using kelvo::Game;
using kelvo::kDown;
using kelvo::kLeft;
using kelvo::kRight;
using kelvo::kUp;
using round_setup::CellPixel;
using round_setup::StatusPicturePixel;

constexpr host::Pixel kColour1 = 0x0000FF, kColour2 = 0x00FF00;
constexpr host::Pixel kWhite = 0xFFFFFF;

class MovementTest : public round_setup::RoundTest {
 protected:
  static const kelvo::PlayerRecord& Player(int32_t p) { return Game().Players[p]; }
  // Whether any pixel in [x1, x2) x [y1, y2) is white: text was written there.
  static bool WhiteIn(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    for (int32_t y = y1; y < y2; ++y) {
      for (int32_t x = x1; x < x2; ++x) {
        if (headless::WindowPixel(x, y) == kWhite) return true;
      }
    }
    return false;
  }
};

TEST_F(MovementTest, TwoHeadsEnteringOneCellGoToTheLowerNumber) {
  Game().CurrentPlayers = 3;
  Place(1, 10, 10, kRight);
  Place(2, 14, 10, kLeft);
  Place(3, 100, 60, kUp);
  SaveOptions();
  KeyForTheWinner();

  kelvo::StartRound();
  EXPECT_EQ(Game().Arena[11][10], 1);
  EXPECT_EQ(Game().Arena[13][10], 2);
  kelvo::PlayTick();
  // Player 1 steps first and claims (12, 10); player 2 runs into it.
  EXPECT_EQ(Game().Arena[12][10], 1);
  EXPECT_EQ(CellPixel(12, 10), kColour1);
  EXPECT_EQ(Player(2).dead, 1);
  EXPECT_EQ(Player(2).deaths, 1);
  EXPECT_EQ(Player(1).kills, 1);
  EXPECT_EQ(Game().PlayersAlive, 2);
  EXPECT_FALSE(Game().RoundOver);
  // The dead player's trail is gone from the grid and from the screen.
  EXPECT_EQ(Game().Arena[13][10], 0);
  EXPECT_EQ(CellPixel(13, 10), round_setup::kArenaFill);
  EXPECT_EQ(StatusPicturePixel(), round_setup::kLostColour);

  // Player 3 leaves the arena at the top long before player 1 reaches the edge.
  while (!Game().RoundOver) kelvo::PlayTick();
  EXPECT_EQ(Player(3).deaths, 1);
  EXPECT_EQ(Player(3).y, 0);
  EXPECT_EQ(Player(1).kills, 1 + 2);  // the kill and one bonus per opponent
  EXPECT_EQ(Player(1).dead, 1);
  EXPECT_EQ(Player(1).deaths, 0);
  EXPECT_EQ(StatusPicturePixel(), round_setup::kWinnerColour);
  EXPECT_TRUE(headless::MessageBoxes().empty());
}

TEST_F(MovementTest, LastTwoCrashingInOneTickLeaveTheHigherNumberAsWinnerWithoutMoving) {
  Game().CurrentPlayers = 2;
  Place(1, 2, 5, kLeft);
  Place(2, 139, 5, kRight);
  SaveOptions();
  KeyForTheWinner();
  EXPECT_EQ(PlayRound(), 1);
  EXPECT_EQ(Player(1).dead, 1);
  EXPECT_EQ(Player(1).deaths, 1);
  EXPECT_EQ(Player(1).kills, 0);
  // Player 2 would have left the arena too, but is declared the winner first.
  EXPECT_EQ(Player(2).x, 140);
  EXPECT_EQ(Player(2).deaths, 0);
  EXPECT_EQ(Player(2).kills, 1);
  EXPECT_EQ(Game().Arena[140][5], 2);
  EXPECT_EQ(Game().PlayersAlive, 1);
  EXPECT_EQ(headless::PendingInput(), 0u);  // the key wait took the key
}

TEST_F(MovementTest, TheStepThatLeavesAWinnerStillClaimsItsCellAfterTheKeyWait) {
  Game().CurrentPlayers = 2;
  Place(1, 10, 10, kRight);
  Place(2, 14, 10, kLeft);
  SaveOptions();
  KeyForTheWinner();
  EXPECT_EQ(PlayRound(), 1);
  EXPECT_EQ(Player(1).kills, 1 + 1);
  EXPECT_EQ(Player(2).deaths, 1);
  EXPECT_EQ(Game().Arena[12][10], 2);
  EXPECT_EQ(CellPixel(12, 10), kColour2);
  EXPECT_EQ(Player(1).x, 12);
}

TEST_F(MovementTest, LeavingTheArenaAndRunningIntoOnesOwnTrailCreditNobody) {
  Game().CurrentPlayers = 3;
  Place(1, 20, 20, kRight);  // turns back into its own trail with keys
  Place(2, 3, 80, kLeft);    // leaves the arena on the second tick
  Place(3, 70, 30, kRight);
  SaveOptions();
  KeyForTheWinner();
  kelvo::StartRound();
  // Down, Left, Up (onto the start cell, which is never claimed), Right.
  const uint32_t keys[] = {host::kVkDown, host::kVkLeft, host::kVkUp,
                           host::kVkRight};
  for (uint32_t key : keys) {
    headless::PressKey(headless::Now() + 5, key);
    kelvo::PlayTick();
  }

  EXPECT_EQ(Player(2).deaths, 1);
  EXPECT_EQ(Player(2).x, 0);
  EXPECT_EQ(Player(1).deaths, 1);
  EXPECT_EQ(Player(1).x, 21);  // back on its first trail cell
  EXPECT_EQ(Player(1).y, 20);
  EXPECT_EQ(Player(1).kills, 0);
  EXPECT_EQ(Player(2).kills, 0);
  EXPECT_EQ(Player(3).kills, 2);  // the winner's bonus only
  EXPECT_TRUE(Game().RoundOver);
}

TEST_F(MovementTest, AHeadMayCrossTheTrailOfAPlayerWhoDiedEarlierInTheTick) {
  Game().CurrentPlayers = 3;
  Place(1, 3, 10, kLeft);  // trail (2, 10), (1, 10); dies on the second tick
  Place(2, 2, 13, kUp);    // reaches (2, 10) on the second tick
  Place(3, 70, 100, kRight);
  SaveOptions();
  kelvo::StartRound();
  kelvo::PlayTick();
  EXPECT_EQ(Game().Arena[2][10], 1);
  kelvo::PlayTick();
  EXPECT_EQ(Player(1).dead, 1);
  EXPECT_EQ(Player(2).dead, 0);
  EXPECT_EQ(Player(2).y, 10);
  EXPECT_EQ(Game().Arena[2][10], 2);
  EXPECT_EQ(CellPixel(2, 10), kColour2);
  EXPECT_EQ(Game().PlayersAlive, 2);
}

TEST_F(MovementTest, FourPlayerRoundFromTheDefaultsGivesTheWinnerThreeBonusKills) {
  SaveOptions();
  KeyForTheWinner();
  // Players 1 and 3 leave the arena on tick 65, player 2 on tick 66; player 4 wins.
  EXPECT_EQ(PlayRound(), 66);
  for (int32_t p = 1; p <= 3; ++p) {
    EXPECT_EQ(Player(p).deaths, 1) << p;
    EXPECT_EQ(Player(p).kills, 0) << p;
  }
  EXPECT_EQ(Player(4).kills, 3);
  EXPECT_EQ(Player(4).deaths, 0);
  EXPECT_EQ(Player(4).y, 140);
  EXPECT_EQ(Game().RoundNumber, 1);
}

TEST_F(MovementTest, OnePlayerRoundEndsWithAllPlayersLostAndNoBonus) {
  Game().CurrentPlayers = 1;
  SaveOptions();
  EXPECT_EQ(PlayRound(), 65);
  EXPECT_TRUE(Game().RoundOver);
  EXPECT_EQ(Player(1).deaths, 1);
  EXPECT_EQ(Player(1).kills, 0);
  EXPECT_EQ(Game().PlayersAlive, 0);
  // The head left at (0, 70): the text stands from its anchor onwards, drawn
  // after the arena.
  const int32_t ax = kelvo::HeadAnchorX(0), ay = kelvo::HeadAnchorY(70);
  EXPECT_TRUE(WhiteIn(ax, ay, ax + 150, ay + 20));
  EXPECT_EQ(StatusPicturePixel(), round_setup::kLostColour);
  EXPECT_TRUE(headless::MessageBoxes().empty());
}

TEST_F(MovementTest, TheLostTextStandsAtTheHeadsAnchor) {
  Game().CurrentPlayers = 2;
  Place(1, 30, 140, kDown);  // leaves below the arena: its text is not painted over
  SaveOptions();
  KeyForTheWinner();
  kelvo::StartRound();
  EXPECT_EQ(Player(1).dead, 1);
  const int32_t ax = kelvo::HeadAnchorX(30), ay = kelvo::HeadAnchorY(141);
  EXPECT_EQ(ax, kelvo::ArenaLeft() + 150);
  EXPECT_TRUE(WhiteIn(ax, ay, ax + 60, ay + 20));
  EXPECT_FALSE(WhiteIn(ax - 40, ay, ax, ay + 20));
}

// Each death pauses 500 ms; a win pauses 500 ms more and waits for a key; a
// one-player round pauses 1000 ms more.
TEST_F(MovementTest, PausesAfterDeathsAndTheKeyWaitAfterAWin) {
  const struct {
    const char* what;
    int32_t players_alive;  // before the death
    int32_t key_after_ms;   // 0: no key scripted
    uint32_t elapsed_ms;
  } cases[] = {
      {"death", 3, 0, 500},
      {"win, key during the second pause", 2, 700, 1000},
      {"win, key later", 2, 5000, 5000},
      {"all lost", 1, 0, 1500},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    kelvo::ClearArena(0);
    Game().CurrentPlayers = c.players_alive;
    Game().PlayersAlive = c.players_alive;
    Game().RoundOver = false;
    for (int32_t p = 1; p <= 4; ++p) Game().Players[p].dead = 0;
    Place(1, 1, 50, kLeft);
    const uint32_t before = headless::Now();
    if (c.key_after_ms != 0) headless::PressKey(before + c.key_after_ms, 'X');
    kelvo::StepPlayer(1);
    EXPECT_EQ(headless::Now() - before, c.elapsed_ms);
    EXPECT_EQ(Game().RoundOver, c.players_alive <= 2);
    EXPECT_EQ(headless::PendingInput(), 0u);
  }
}

TEST_F(MovementTest, AnInvalidDirectionIsReportedAtEveryStepAndTheHeadStays) {
  Game().CurrentPlayers = 3;
  Place(1, 30, 30, 5);
  SaveOptions();
  kelvo::StartRound();
  ASSERT_EQ(headless::MessageBoxes().size(), 1u);
  EXPECT_EQ(headless::MessageBoxes()[0].text, "Direction Error!");
  EXPECT_EQ(headless::MessageBoxes()[0].caption, " ");
  EXPECT_EQ(headless::MessageBoxes()[0].style, 0u);
  // The first such step claims the start cell, the next runs into it.
  EXPECT_EQ(Game().Arena[30][30], 1);
  EXPECT_EQ(Player(1).dead, 0);
  kelvo::PlayTick();
  EXPECT_EQ(headless::MessageBoxes().size(), 2u);
  EXPECT_EQ(Player(1).dead, 1);
  EXPECT_EQ(Player(1).kills, 0);
  EXPECT_EQ(Player(1).x, 30);
}

// Start cells far outside the arena, anywhere in the 32-bit range, are read
// from the options file as the players' default ones: the round is not
// decided by its first steps.
TEST_F(MovementTest, StartCellsFarOutsideTheArenaAreReadAsTheDefaultOnes) {
  Place(1, INT32_MAX, 10, kRight);
  Place(2, 500000000, 500000000, kUp);
  Place(3, 70, 70, kRight);
  Place(4, INT32_MIN, 5, kLeft);
  SaveOptions();
  kelvo::StartRound();
  EXPECT_FALSE(Game().RoundOver);
  EXPECT_EQ(Game().PlayersAlive, 4);
  EXPECT_EQ(Player(1).x, 67);  // one step right of (66, 70): its direction is kept
  EXPECT_EQ(Player(2).y, 69);  // one step up from (74, 70)
  EXPECT_EQ(Player(4).x, 69);  // one step left of (70, 74)
  EXPECT_EQ(Player(3).x, 71);
  for (int32_t p = 1; p <= 4; ++p) EXPECT_EQ(Player(p).deaths, 0) << p;
  ASSERT_EQ(headless::MessageBoxes().size(), 1u);
  EXPECT_EQ(headless::MessageBoxes()[0].text.rfind("Row 4 of options.ini is out of range! Using 66 instead", 0), 0u);
}

}  // namespace
