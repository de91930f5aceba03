#include "game/computer_player.h"

#include <gtest/gtest.h>

#include <string>

#include "game/demo_mode.h"
#include "game/game_state.h"
#include "game/play_input.h"
#include "game/round_loop.h"
#include "host/headless/script.h"
#include "host/random_numbers.h"
#include "tests/game/round_setup.h"

namespace {

using kelvo::ComputerLevel;
using kelvo::Game;
using kelvo::kDown;
using kelvo::kLeft;
using kelvo::kRight;
using kelvo::kUp;

constexpr ComputerLevel kAllLevels[] = {ComputerLevel::kEasy, ComputerLevel::kNormal, ComputerLevel::kHard};

int32_t Reverse(int32_t d) { return d == kUp ? kDown : d == kDown ? kUp : d == kLeft ? kRight : kLeft; }

class ComputerPlayerTest : public round_setup::RoundTest {
 protected:
  void SetUp() override {
    RoundTest::SetUp();
    kelvo::ResetComputerPlayers();
    kelvo::SetDemoMode(false);
  }
  void TearDown() override { kelvo::ResetComputerPlayers(); }
  static void SteerAll(ComputerLevel level) {
    for (int32_t p = 1; p <= kelvo::kMaxPlayers; ++p) kelvo::SetComputerPlayer(p, true, level);
  }
  // An empty arena with only player p alive, at (x, y) facing d, its head's cell claimed.
  static void Alone(int32_t p, int32_t x, int32_t y, int32_t d) {
    kelvo::GameState& g = Game();
    kelvo::ClearArena(0);
    for (int32_t q = 1; q <= kelvo::kMaxPlayers; ++q) {
      g.Players[q].dead = 1;
      g.Players[q].turned = 0;
    }
    g.Players[p].dead = 0;
    Place(p, x, y, d);
    g.Arena[x][y] = p;
  }
};

TEST_F(ComputerPlayerTest, FourComputerPlayersPlayARoundToAWinnerWithoutReversingOrSkippingCells) {
  SteerAll(ComputerLevel::kNormal);
  Game().PlaySpeed = 10;
  SaveOptions();
  KeyForTheWinner();
  kelvo::StartRound();
  int32_t ticks = 0;
  while (!Game().RoundOver && ticks < 20000) {
    kelvo::PlayerRecord before[kelvo::kMaxPlayers + 1];
    for (int32_t p = 1; p <= 4; ++p) before[p] = Game().Players[p];
    kelvo::PlayTick();
    ++ticks;
    for (int32_t p = 1; p <= 4; ++p) {
      const kelvo::PlayerRecord& now = Game().Players[p];
      if (before[p].dead != 0) continue;
      SCOPED_TRACE(::testing::Message() << "player " << p << " tick " << ticks);
      EXPECT_NE(now.direction, Reverse(before[p].direction));
      // One cell a tick: one turn at most, taken at this tick's step.
      EXPECT_EQ(std::abs(now.x - before[p].x) + std::abs(now.y - before[p].y), 1);
    }
    if (::testing::Test::HasFailure()) break;
  }
  EXPECT_TRUE(Game().RoundOver);
  EXPECT_FALSE(Game().QuitRequested);
  EXPECT_GT(ticks, 100);  // not a round lost at the first wall
  int32_t deaths = 0, bonus_kills = 0;
  for (int32_t p = 1; p <= 4; ++p) {
    deaths += Game().Players[p].deaths;
    bonus_kills += Game().Players[p].kills;
  }
  EXPECT_EQ(deaths, 3);          // one winner
  EXPECT_GE(bonus_kills, 3);     // the winner's bonus of one kill per opponent
  EXPECT_TRUE(headless::MessageBoxes().empty());
}

TEST_F(ComputerPlayerTest, AtAnEdgeOrATrailItTurnsTheWayOut) {
  const struct {
    const char* what;
    int32_t x, y, direction;
    int32_t blocked_x, blocked_y;  // a trail cell ahead, or 0
    int32_t only_way;              // the single way out, or 0 when either side will do
  } cases[] = {
      {"right edge", 140, 70, kRight, 0, 0, 0},
      {"left edge", 1, 70, kLeft, 0, 0, 0},
      {"top edge", 70, 1, kUp, 0, 0, 0},
      {"bottom edge", 70, 140, kDown, 0, 0, 0},
      {"top-right corner", 140, 1, kRight, 0, 0, kDown},
      {"bottom-left corner", 1, 140, kDown, 0, 0, kRight},
      {"trail ahead", 50, 50, kUp, 50, 49, 0},
      {"trail ahead at the left edge", 1, 50, kUp, 1, 49, kRight},
  };
  for (ComputerLevel level : kAllLevels) {
    kelvo::SetComputerPlayer(2, true, level);
    for (const auto& c : cases) {
      for (uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(::testing::Message() << c.what << ", level " << static_cast<int>(level) << ", seed " << seed);
        host::SetRandomSeed(seed);
        Alone(2, c.x, c.y, c.direction);
        if (c.blocked_x != 0) Game().Arena[c.blocked_x][c.blocked_y] = 3;
        kelvo::SteerComputerPlayers();
        const int32_t d = Game().Players[2].direction;
        EXPECT_NE(d, c.direction);
        EXPECT_NE(d, Reverse(c.direction));
        if (c.only_way != 0) {
          EXPECT_EQ(d, c.only_way);
        }
        EXPECT_EQ(Game().Players[2].turned, 1);
      }
    }
  }
}

TEST_F(ComputerPlayerTest, ItTurnsOnceATickAndNotAgainAfterAPersonsTurn) {
  kelvo::SetComputerPlayer(2, true, ComputerLevel::kNormal);
  Alone(2, 140, 70, kRight);
  kelvo::SteerComputerPlayers();
  const int32_t first = Game().Players[2].direction;
  ASSERT_NE(first, kRight);
  // At the top edge now, on the way up: a second decision in the same tick would turn again.
  Place(2, 140, 1, first);
  Game().Players[2].direction = kUp;
  kelvo::SteerComputerPlayers();
  EXPECT_EQ(Game().Players[2].direction, kUp);

  // A person's turn in this tick is the player's turn, even towards the edge.
  Alone(2, 139, 70, kUp);
  kelvo::ApplyTurnKey("D");
  kelvo::SteerComputerPlayers();
  EXPECT_EQ(Game().Players[2].direction, kRight);
}

TEST_F(ComputerPlayerTest, APersonsKeyForAComputerPlayerCountsFirstInItsTick) {
  kelvo::SetComputerPlayer(2, true, ComputerLevel::kHard);
  Game().CurrentPlayers = 2;
  Game().PlaySpeed = 50;
  SaveOptions();
  for (uint64_t seed = 1; seed <= 10; ++seed) {
    SCOPED_TRACE(seed);
    host::SetRandomSeed(seed);
    kelvo::StartRound();
    // Player 2 heads right from (75, 70); at the right edge the computer must
    // turn, and the person's S (down) in the same tick decides which way.
    Place(2, 140, 70, kRight);
    Game().Arena[140][70] = 2;
    headless::PressKey(headless::Now() + 5, 'S');
    kelvo::PlayTick();
    EXPECT_EQ(Game().Players[2].direction, kDown);
    EXPECT_EQ(Game().Players[2].y, 71);
    Game().RoundOver = true;
  }
}

TEST_F(ComputerPlayerTest, APressedKeyTurnsEveryPlayerItBelongsTo) {
  kelvo::SetComputerPlayer(2, true, ComputerLevel::kNormal);
  Game().PlayerKeys[kelvo::kKeysPerPlayer * 3 + 1] = "W";  // player 4's Up key is player 2's too
  Alone(2, 140, 140, kRight);                              // only up leads out
  Game().Players[4].dead = 0;
  Place(4, 70, 70, kLeft);
  Game().Arena[70][70] = 4;
  kelvo::SteerComputerPlayers();
  EXPECT_EQ(Game().Players[2].direction, kUp);
  EXPECT_EQ(Game().Players[4].direction, kUp);
}

TEST_F(ComputerPlayerTest, TheSameSeedPlaysTheSameRound) {
  SteerAll(ComputerLevel::kEasy);
  int32_t ticks[2] = {}, deaths[2][5] = {};
  for (int32_t run = 0; run < 2; ++run) {
    // The same start: the clock too, since the commentary's draws depend on it.
    Open({});
    Game().PlaySpeed = 10;
    SaveOptions();
    host::SetRandomSeed(77);
    KeyForTheWinner();
    ticks[run] = PlayRound(20000);
    for (int32_t p = 1; p <= 4; ++p) deaths[run][p] = Game().Players[p].deaths;
  }
  EXPECT_EQ(ticks[0], ticks[1]);
  for (int32_t p = 1; p <= 4; ++p) EXPECT_EQ(deaths[0][p], deaths[1][p]) << p;
}

TEST_F(ComputerPlayerTest, HardWinsMoreRoundsAgainstEasyThanItLoses) {
  Game().CurrentPlayers = 2;
  Game().PlaySpeed = 10;
  SaveOptions();
  int32_t hard_wins = 0, easy_wins = 0;
  for (int32_t round = 0; round < 200; ++round) {
    // Each level plays each start cell half the time.
    const int32_t hard = 1 + round % 2, easy = 3 - hard;
    kelvo::SetComputerPlayer(hard, true, ComputerLevel::kHard);
    kelvo::SetComputerPlayer(easy, true, ComputerLevel::kEasy);
    host::SetRandomSeed(1000 + static_cast<uint64_t>(round));
    const int32_t hard_deaths = Game().Players[hard].deaths, easy_deaths = Game().Players[easy].deaths;
    KeyForTheWinner();
    PlayRound(30000);
    ASSERT_TRUE(Game().RoundOver) << round;
    const bool hard_died = Game().Players[hard].deaths > hard_deaths;
    const bool easy_died = Game().Players[easy].deaths > easy_deaths;
    ASSERT_NE(hard_died, easy_died) << round;
    hard_wins += easy_died;
    easy_wins += hard_died;
  }
  RecordProperty("hard_wins", hard_wins);
  RecordProperty("easy_wins", easy_wins);
  EXPECT_GT(hard_wins, easy_wins);
}

TEST_F(ComputerPlayerTest, AKeyOrAClickEndsTheDemoWithoutTheQuitQuestion) {
  SteerAll(ComputerLevel::kNormal);
  kelvo::SetDemoMode(true);
  Game().PlaySpeed = 10;
  SaveOptions();
  // Several rounds play themselves, the results shown without a key wait.
  headless::PressKey(headless::Now() + 120000, 'Q');
  kelvo::RunRounds();
  EXPECT_TRUE(Game().QuitRequested);
  EXPECT_GE(Game().RoundNumber, 2);
  EXPECT_TRUE(headless::MessageBoxes().empty());
  EXPECT_GE(headless::Now(), 1000u + 120000u);

  Game().QuitRequested = false;
  Game().RoundNumber = 0;
  headless::Click(headless::Now() + 3000, 400, 300);
  kelvo::RunRounds();
  EXPECT_TRUE(Game().QuitRequested);
  EXPECT_EQ(Game().RoundNumber, 1);
  EXPECT_TRUE(headless::MessageBoxes().empty());
  kelvo::SetDemoMode(false);
}

}  // namespace
