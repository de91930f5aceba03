// Rounds steered from game pads: a pad's turn is its player's key, under the
// same rules and in the same tick as a key.
#include <gtest/gtest.h>

#include "game/game_state.h"
#include "game/pad_input.h"
#include "game/round_loop.h"
#include "host/headless/script.h"
#include "host/message_box.h"
#include "host/messages.h"
#include "host/pads.h"
#include "tests/game/round_setup.h"

namespace {

using host::display::PadButton;
using kelvo::Game;
using kelvo::kDown;
using kelvo::kLeft;
using kelvo::kRight;
using kelvo::kUp;

class PadPlayTest : public round_setup::RoundTest {
 protected:
  // Two players, the pads 41 and 42 plugged in (pad 1 and pad 2 of the run),
  // and the round started.
  void StartWithPads(int32_t players = 2) {
    Game().CurrentPlayers = players;
    SaveOptions();
    headless::PlugPad(headless::Now(), 41);
    headless::PlugPad(headless::Now(), 42);
    kelvo::StartRound();
  }
  // Something due a few ms into the next tick's input window.
  static uint32_t Soon() { return headless::Now() + 5; }
  static const kelvo::PlayerRecord& Player(int32_t p) { return Game().Players[p]; }
};

TEST_F(PadPlayTest, APadsPressCountsInTheSameTickAsAKeyPressedAtTheSameMoment) {
  StartWithPads();
  const int32_t y1 = Player(1).y, y2 = Player(2).y;
  headless::PressKey(Soon(), host::kVkUp);
  headless::PressPadButton(Soon(), 42, PadButton::kUp);
  kelvo::PlayTick();
  EXPECT_EQ(Player(1).direction, kUp);
  EXPECT_EQ(Player(2).direction, kUp);
  // Both stepped up in this very tick.
  EXPECT_EQ(Player(1).y, y1 - 1);
  EXPECT_EQ(Player(2).y, y2 - 1);
}

TEST_F(PadPlayTest, APadTurnKeepsTheRulesOfTheKeys) {
  StartWithPads(3);
  // Player 2 moves right: left would reverse it, is refused and leaves the turn.
  headless::PressPadButton(Soon(), 42, PadButton::kLeft);
  headless::PressPadButton(Soon() + 2, 42, PadButton::kDown);
  kelvo::PlayTick();
  EXPECT_EQ(Player(2).direction, kDown);

  // A key of the tick came first: the pad's later press does not turn again.
  headless::PressKey(Soon(), 'D');
  headless::PressPadButton(Soon() + 2, 42, PadButton::kLeft);
  kelvo::PlayTick();
  EXPECT_EQ(Player(2).direction, kRight);

  // Player 3 shares player 2's Down key: pad 2's Down turns both.
  Game().PlayerKeys[kelvo::kKeysPerPlayer * 2 + 1] = "B";
  Game().PlayerKeys[kelvo::kKeysPerPlayer * 2 + 4] = Game().PlayerKeys[kelvo::kKeysPerPlayer + 2];
  headless::PressPadButton(Soon(), 42, PadButton::kDown);
  kelvo::PlayTick();
  EXPECT_EQ(Player(2).direction, kDown);
  EXPECT_EQ(Player(3).direction, kLeft);
  EXPECT_FALSE(Game().QuitRequested);
}

TEST_F(PadPlayTest, ARoundSteeredOnlyFromPadsIsPlayedToItsWinner) {
  StartWithPads();
  // The win's key wait takes A, long after the round.
  headless::PressPadButton(headless::Now() + 100000000u, 42, PadButton::kA);
  int32_t ticks = 0;
  while (!Game().RoundOver && ticks < 500) {
    ++ticks;
    const int32_t y2 = Player(2).y;
    // Player 1 runs into the bottom wall; player 2 goes up, then back left
    // above the start row, and lives longest.
    if (ticks == 2) headless::MovePadStick(Soon(), 41, 0, 30000);
    if (ticks == 3) headless::PressPadButton(Soon(), 42, PadButton::kUp);
    if (ticks == 10) headless::MovePadStick(Soon(), 42, -32768, 0);
    if (ticks == 12) headless::MovePadStick(Soon(), 42, -32768, 2000);  // held: no turn
    kelvo::PlayTick();
    if (ticks == 2) {
      EXPECT_EQ(Player(1).direction, kDown);
    }
    if (ticks == 3) {
      EXPECT_EQ(Player(2).direction, kUp);
      EXPECT_EQ(Player(2).y, y2 - 1) << "the pad's turn counts in the tick it came in";
    }
    if (ticks == 10) {
      EXPECT_EQ(Player(2).direction, kLeft);
    }
  }
  EXPECT_TRUE(Game().RoundOver);
  EXPECT_FALSE(Game().QuitRequested);
  EXPECT_EQ(Player(1).deaths, 1);
  EXPECT_EQ(Player(2).deaths, 0);
  EXPECT_EQ(Player(2).kills, 1);  // the winner's bonus
  EXPECT_GT(ticks, 70);
  EXPECT_EQ(headless::PendingInput(), 0u) << "the win's wait took the pad's A";
}

TEST_F(PadPlayTest, AStickRestingOnADiagonalTurnsItsPlayerOnce) {
  StartWithPads();
  const struct {
    int32_t x, y;
  } wobble[] = {{23000, -23100}, {23100, -22900}, {25000, -20000}, {22000, -24000}, {23000, -23000}};
  int32_t turns = 0;
  for (const auto& at : wobble) {
    headless::MovePadStick(Soon(), 41, at.x, at.y);
    kelvo::PlayTick();
    turns += Player(1).turned;
    EXPECT_EQ(Player(1).direction, kUp);
  }
  EXPECT_EQ(turns, 1);
}

TEST_F(PadPlayTest, APadUnpluggedInARoundFreesItsPlayerForTheKeyboardAndTheNextPad) {
  StartWithPads();
  headless::UnplugPad(Soon(), 41);
  headless::PressPadButton(Soon() + 1, 41, PadButton::kUp);
  kelvo::PlayTick();
  EXPECT_EQ(Player(1).direction, kLeft);
  EXPECT_EQ(host::PadPlayer(1), 0);
  // The keyboard steers player 1 as ever, and pad 2 still steers player 2.
  headless::PressKey(Soon(), host::kVkDown);
  headless::PressPadButton(Soon(), 42, PadButton::kUp);
  kelvo::PlayTick();
  EXPECT_EQ(Player(1).direction, kDown);
  EXPECT_EQ(Player(2).direction, kUp);
  // A pad plugged in now takes the lowest free player.
  headless::PlugPad(Soon(), 43);
  headless::PressPadButton(Soon() + 1, 43, PadButton::kLeft);
  kelvo::PlayTick();
  EXPECT_EQ(host::PadPlayer(1), 1);
  EXPECT_EQ(Player(1).direction, kLeft);
}

TEST_F(PadPlayTest, StartPausesAndATurnGivenDuringThePauseTurnsNobody) {
  StartWithPads();
  const uint32_t t = Soon();
  headless::PressPadButton(t, 41, PadButton::kStart);
  headless::PressPadButton(t + 100, 41, PadButton::kDown);
  headless::PressPadButton(t + 200, 41, PadButton::kStart);
  kelvo::PlayTick();
  EXPECT_GE(headless::Now(), t + 200) << "the pause waited for the second Start";
  kelvo::PlayTick();
  EXPECT_EQ(Player(1).direction, kLeft);
  EXPECT_EQ(Player(1).turned, 0);
}

TEST_F(PadPlayTest, BackAsksTheQuitQuestionAndThePadAnswersIt) {
  StartWithPads();
  // No: right from the default Yes, then A.
  headless::PressPadButton(Soon(), 41, PadButton::kBack);
  headless::AnswerMessageBox(headless::kAnswerFromInput);
  headless::PressPadButton(Soon() + 500, 41, PadButton::kRight);
  headless::PressPadButton(Soon() + 600, 41, PadButton::kA);
  kelvo::PlayTick();
  ASSERT_EQ(headless::MessageBoxes().size(), 1u);
  EXPECT_EQ(headless::MessageBoxes()[0].text, "Quit kelvo?");
  EXPECT_EQ(headless::MessageBoxes()[0].answer, host::kAnswerNo);
  EXPECT_FALSE(Game().QuitRequested);
  // Yes: A on the focused default.
  headless::PressPadButton(Soon(), 42, PadButton::kBack);
  headless::AnswerMessageBox(headless::kAnswerFromInput);
  headless::PressPadButton(Soon() + 500, 42, PadButton::kA);
  kelvo::PlayTick();
  ASSERT_EQ(headless::MessageBoxes().size(), 2u);
  EXPECT_EQ(headless::MessageBoxes()[1].answer, host::kAnswerYes);
  EXPECT_TRUE(Game().QuitRequested);
}

TEST_F(PadPlayTest, TheQuitQuestionTakesThePadAndTheKeyboardAlike) {
  StartWithPads();
  // Each row answers No (Back and Start mean nothing in the box), so the
  // round goes on to the next row.
  constexpr uint32_t kNoPress = 0;
  const struct {
    uint32_t key;      // kNoPress, or a key pressed first
    PadButton button;  // then this pad button (kOther: none)
    uint32_t last_key;  // then this key (kNoPress: none)
  } rows[] = {
      {host::kVkTab, PadButton::kOther, host::kVkReturn},
      {kNoPress, PadButton::kRight, host::kVkReturn},
      {kNoPress, PadButton::kDown, host::kVkSpace},
      {host::kVkRight, PadButton::kA, kNoPress},
      {kNoPress, PadButton::kBack, 'N'},
      {kNoPress, PadButton::kStart, 'N'},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << "key " << row.key << ", pad " << static_cast<int>(row.button));
    const size_t boxes = headless::MessageBoxes().size();
    const uint32_t t = Soon();
    headless::PressPadButton(t, 41, PadButton::kBack);
    headless::AnswerMessageBox(headless::kAnswerFromInput);
    if (row.key != kNoPress) headless::PressKey(t + 100, row.key);
    if (row.button != PadButton::kOther) headless::PressPadButton(t + 200, 42, row.button);
    if (row.last_key != kNoPress) headless::PressKey(t + 300, row.last_key);
    kelvo::PlayTick();
    ASSERT_EQ(headless::MessageBoxes().size(), boxes + 1);
    EXPECT_EQ(headless::MessageBoxes().back().answer, host::kAnswerNo);
    EXPECT_FALSE(Game().QuitRequested);
  }
}

}  // namespace
