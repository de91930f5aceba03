#include "game/play_input.h"

#include <gtest/gtest.h>

#include "game/game_state.h"
#include "host/headless/script.h"
#include "host/messages.h"
#include "tests/support/test_window.h"
#include "toolkit/platform/input_language.h"
#include "toolkit/platform/main_window.h"

namespace rp = revarovid::platform;

namespace {

using kelvo::Game;

using host::kVkDown;
using host::kVkLeft;
using host::kVkRight;
using host::kVkUp;

class PlayInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test_support::OpenFreshWindow({.on_exhausted = test_support::FailOnExhaustedScript}));
    rp::SetInputLanguage("english");
    kelvo::SetDefaults();
    Game().QuitRequested = false;
    start_ = headless::Now();
    // Whatever opening the window queued is not part of the tick.
    Polls(5);
  }
  // The polls of one input window; the clock moves 1 ms per empty poll.
  void Polls(int count) {
    for (int i = 0; i < count; ++i) kelvo::ReadPlayInput();
  }
  // Polls until the clock reaches start + ms, and a few more for what is queued.
  void PollUntil(uint32_t ms) {
    while (static_cast<int32_t>(headless::Now() - (start_ + ms)) < 0) kelvo::ReadPlayInput();
    Polls(5);
  }
  void Press(uint32_t after_ms, uint32_t key, bool caps_lock = false) {
    headless::PressKey(start_ + after_ms, key, caps_lock);
  }
  int32_t Direction(int32_t p) { return Game().Players[p].direction; }
  int32_t Turned(int32_t p) { return Game().Players[p].turned; }
  uint32_t start_ = 0;
};

// Player 1 starts moving left, 2 right, 3 up and 4 down.
TEST_F(PlayInputTest, ReversalIsIgnoredWithoutUsingTheTurn) {
  Press(10, kVkRight);
  PollUntil(15);
  EXPECT_EQ(Direction(1), kelvo::kLeft);
  EXPECT_EQ(Turned(1), 0);
  Press(20, kVkUp);
  PollUntil(25);
  EXPECT_EQ(Direction(1), kelvo::kUp);
  EXPECT_EQ(Turned(1), 1);
}

TEST_F(PlayInputTest, OnlyTheFirstKeyOfAPlayerCountsInATick) {
  Press(10, 'W');  // player 2 turns up
  Press(12, 'A');  // and would turn left
  PollUntil(17);
  EXPECT_EQ(Direction(2), kelvo::kUp);
  EXPECT_EQ(Turned(2), 1);
}

TEST_F(PlayInputTest, KeyOfTheHeldDirectionUsesUpTheTurn) {
  Press(10, 'D');  // player 2 already moves right
  Press(12, 'W');
  PollUntil(17);
  EXPECT_EQ(Direction(2), kelvo::kRight);
  EXPECT_EQ(Turned(2), 1);
}

TEST_F(PlayInputTest, TwoPlayersAreServedInOneTick) {
  Press(10, 'W');
  Press(10, kVkDown);
  Press(11, 'H', true);  // Caps Lock on: the name arrives upper-case
  PollUntil(16);
  EXPECT_EQ(Direction(2), kelvo::kUp);
  EXPECT_EQ(Direction(1), kelvo::kDown);
  EXPECT_EQ(Direction(3), kelvo::kLeft);
  EXPECT_EQ(Direction(4), kelvo::kDown);
  EXPECT_EQ(Turned(4), 0);
}

TEST_F(PlayInputTest, SharedKeyTurnsBothPlayers) {
  Game().PlayerKeys[11] = "D";  // player 3's Right key is player 2's too
  Game().Players[2].direction = kelvo::kUp;
  Press(10, 'D');
  PollUntil(15);
  EXPECT_EQ(Direction(2), kelvo::kRight);
  EXPECT_EQ(Direction(3), kelvo::kRight);
  EXPECT_EQ(Turned(2), 1);
  EXPECT_EQ(Turned(3), 1);
}

TEST_F(PlayInputTest, DeadPlayersAndGreekLettersDoNotTurn) {
  Game().Players[1].dead = 1;
  Press(10, kVkUp);
  PollUntil(15);
  EXPECT_EQ(Direction(1), kelvo::kLeft);
  rp::SetInputLanguage("greek");
  Press(30, 'W');  // arrives as a Greek letter, which no key name matches
  Press(32, kVkDown);
  PollUntil(37);
  EXPECT_EQ(Direction(2), kelvo::kRight);
  EXPECT_EQ(Turned(2), 0);
  Game().Players[1].dead = 0;
  Press(50, kVkDown);
  PollUntil(60);
  EXPECT_EQ(Direction(1), kelvo::kDown);  // arrows keep working
}

TEST_F(PlayInputTest, EscapeSetsTheQuitRequestAndThePollGoesOn) {
  Game().PlayerKeys[1] = "ESCAPE";
  Press(10, host::kVkEscape);
  PollUntil(15);
  EXPECT_TRUE(Game().QuitRequested);
  EXPECT_EQ(Direction(1), kelvo::kUp);
}

TEST_F(PlayInputTest, PauseFreezesUntilTheSecondPause) {
  Press(10, host::kVkPause);
  Press(100, 'W');  // ignored while paused
  Press(200, host::kVkEscape);
  Press(300, host::kVkPause);
  Press(301, kVkUp);  // queued right after the pause: thrown away
  uint32_t before = 0;
  for (int i = 0; i < 20 && Game().LastKey != "DONE PAUSE"; ++i) {
    before = headless::Now();
    kelvo::ReadPlayInput();
  }
  EXPECT_EQ(Game().LastKey, "DONE PAUSE");
  EXPECT_LE(before, start_ + 10);      // one poll took the whole pause
  EXPECT_GE(headless::Now(), start_ + 300);
  EXPECT_FALSE(Game().QuitRequested);
  EXPECT_EQ(Direction(2), kelvo::kRight);
  EXPECT_EQ(Direction(1), kelvo::kLeft);
  for (int32_t p = 1; p <= 4; ++p) EXPECT_EQ(Turned(p), 0) << p;
  EXPECT_EQ(headless::PendingInput(), 0u);
}

TEST_F(PlayInputTest, ClosingTheWindowDuringAPauseQuitsWithoutWaiting) {
  Press(10, host::kVkPause);
  Press(50, 'W');
  headless::CloseFromOutside(start_ + 100);
  for (int i = 0; i < 20 && !Game().QuitRequested; ++i) kelvo::ReadPlayInput();
  EXPECT_TRUE(Game().QuitRequested);
  EXPECT_TRUE(revarovid::platform::InputHasEnded());
  EXPECT_EQ(Direction(2), kelvo::kRight);  // the key pressed while paused turned nobody
  // Later polls return at once and keep the request.
  Polls(3);
  EXPECT_TRUE(Game().QuitRequested);
}

TEST_F(PlayInputTest, EscapeAndPauseWorkWithNobodyAlive) {
  for (int32_t p = 1; p <= 4; ++p) Game().Players[p].dead = 1;
  Press(10, host::kVkEscape);
  PollUntil(15);
  EXPECT_TRUE(Game().QuitRequested);
  Press(30, host::kVkPause);
  Press(80, host::kVkPause);
  uint32_t before = 0;
  for (int i = 0; i < 40 && Game().LastKey != "DONE PAUSE"; ++i) {
    before = headless::Now();
    kelvo::ReadPlayInput();
  }
  EXPECT_EQ(Game().LastKey, "DONE PAUSE");
  EXPECT_LE(before, start_ + 30);
  EXPECT_GE(headless::Now(), start_ + 80);
  EXPECT_EQ(headless::PendingInput(), 0u);
}

}  // namespace
