#include "game/round_loop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/computer_player.h"
#include "game/game_state.h"
#include "game/options_file.h"
#include "host/headless/script.h"
#include "host/message_box.h"
#include "host/messages.h"
#include "tests/game/round_setup.h"
#include "toolkit/platform/drawing.h"
#include "toolkit/platform/main_window.h"

namespace fs = std::filesystem;
namespace rp = revarovid::platform;

namespace {

using kelvo::Game;
using kelvo::kDown;
using kelvo::kLeft;
using kelvo::kRight;
using kelvo::kUp;

const std::string kCannotOpen =
    "Could not open options.ini! Continuing with default options and creating a new one.. ";
const std::string kCannotCreate = "Could not create options.ini! Continuing with default options.. ";

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class RoundLoopTest : public round_setup::RoundTest {
 protected:
  static const kelvo::PlayerRecord& Player(int32_t p) { return Game().Players[p]; }
  static std::vector<std::string> BoxTexts() {
    std::vector<std::string> texts;
    for (const auto& box : headless::MessageBoxes()) texts.push_back(box.text);
    return texts;
  }
};

TEST_F(RoundLoopTest, EscapeAsksAfterTheTicksStepsAndSleepAndNoGoesOnWithoutARedraw) {
  SaveOptions();
  kelvo::StartRound();
  const uint32_t t0 = headless::Now();
  // A mark inside the arena where no trail passes: a redraw would paint it over.
  const int32_t mark_x = kelvo::ArenaLeft() + 600, mark_y = kelvo::ArenaTop() + 600;
  rp::PutPixel(mark_x, mark_y, 0xFFFFFF);
  headless::PressKey(t0 + 10, host::kVkEscape);
  headless::AnswerMessageBox(host::kAnswerNo);
  const int32_t x = Player(2).x;
  kelvo::PlayTick();

  ASSERT_EQ(headless::MessageBoxes().size(), 1u);
  const headless::ShownMessageBox& box = headless::MessageBoxes()[0];
  EXPECT_EQ(box.caption, "Kelvo 0.81");
  EXPECT_EQ(box.text, "Quit kelvo?");
  EXPECT_EQ(box.style, 36u);
  EXPECT_EQ(box.shown_at, t0 + 32 + 16);  // after the input window and the sleep
  EXPECT_EQ(Player(2).x, x + 1);          // the tick's steps came first
  EXPECT_FALSE(Game().QuitRequested);

  kelvo::PlayTick();
  EXPECT_EQ(Player(2).x, x + 2);
  EXPECT_FALSE(Game().RoundOver);
  EXPECT_EQ(Game().RoundNumber, 1);
  EXPECT_EQ(headless::WindowPixel(mark_x, mark_y), 0xFFFFFFu);
  EXPECT_EQ(headless::MessageBoxes().size(), 1u);
}

int32_t presents = 0;
void CountPresent(int32_t, int32_t, int32_t, int32_t) { ++presents; }

// The input window sleeps until a key comes or the window ends: an idle tick
// looks at the input once or twice, not once a millisecond. A key that comes
// at the window's last moment still counts in its tick, one in the sleep
// after it in the next, and the ticks keep their length.
TEST_F(RoundLoopTest, TheInputWindowSleepsUntilAKeyOrItsEnd) {
  SaveOptions();
  kelvo::StartRound();
  headless::SetPresentObserver(CountPresent);
  uint32_t t0 = headless::Now();
  presents = 0;
  kelvo::PlayTick();
  EXPECT_LE(presents, 5);  // a few looks at the input, not one a millisecond
  EXPECT_EQ(headless::Now(), t0 + 48);

  // Player 2 (W S D A) heads right: the key at 32 ms is the window's last
  // moment, the one at 33 ms comes during the sleep.
  t0 = headless::Now();
  headless::PressKey(t0 + 32, 'W');
  headless::PressKey(t0 + 33, 'D');
  presents = 0;
  kelvo::PlayTick();
  EXPECT_EQ(Player(2).direction, kUp);
  EXPECT_EQ(headless::Now(), t0 + 48);
  EXPECT_LE(presents, 8);
  const int32_t y = Player(2).y;
  kelvo::PlayTick();
  EXPECT_EQ(Player(2).direction, kRight);
  EXPECT_EQ(Player(2).y, y);
  headless::SetPresentObserver(nullptr);
}

TEST_F(RoundLoopTest, YesEndsTheRoundsWithoutAWinner) {
  Game().CurrentPlayers = 1;  // one-player rounds end without a key wait
  SaveOptions();
  // Each round lasts 65 ticks and 1.5 s of pauses, about 4.6 s: Escape in the third.
  headless::PressKey(headless::Now() + 10000, host::kVkEscape);
  headless::AnswerMessageBox(host::kAnswerYes);
  kelvo::RunRounds();
  EXPECT_TRUE(Game().QuitRequested);
  EXPECT_EQ(Game().RoundNumber, 3);
  EXPECT_EQ(Player(1).deaths, 2);  // deaths add up over the rounds
  EXPECT_EQ(Player(1).dead, 0);
  EXPECT_FALSE(Game().RoundOver);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Quit kelvo?"});
  EXPECT_EQ(headless::WindowPixel(10, 10), 0x0000FFu);  // the scoreboard's frame
}

TEST_F(RoundLoopTest, EveryRoundStartsWithTheStartRemark) {
  Open({.screen_width = 1280, .screen_height = 1024});  // room above the arena for the remark box
  Game().CurrentPlayers = 1;
  SaveOptions();
  const int32_t ox = kelvo::ArenaLeft(), oy = kelvo::ArenaTop();
  for (int32_t round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    const uint32_t last_remark = Game().LastCommentTime;
    const std::string last_subject = Game().LastCommented;
    kelvo::StartRound();  // clears the window first
    // Not counted as a remark.
    EXPECT_EQ(Game().LastCommentTime, last_remark);
    EXPECT_EQ(Game().LastCommented, last_subject);
    EXPECT_EQ(headless::WindowPixel(ox, oy - 40), 0x0000FFu);
    int32_t text_pixels = 0;
    for (int32_t y = oy - 39; y < oy - 5; ++y) {
      for (int32_t x = ox + 1; x < rp::WindowWidth() - ox; ++x) text_pixels += headless::WindowPixel(x, y) == 0xFFFFFFu;
    }
    EXPECT_GT(text_pixels, 20);
    while (!Game().RoundOver) kelvo::PlayTick();
  }
}

TEST_F(RoundLoopTest, OptionsSavedBetweenRoundsTakeEffectAtTheNextStart) {
  Game().CurrentPlayers = 1;
  SaveOptions();
  PlayRound();
  Game().CurrentPlayers = 2;
  Game().PlaySpeed = 100;
  Game().PlayerNames[2] = "Saved";
  Place(1, 30, 30, kDown);
  Place(2, 100, 100, kUp);
  SaveOptions();
  // Memory moves on; the file holds the saved values.
  Game().CurrentPlayers = 1;
  Game().PlaySpeed = 50;
  Place(1, 66, 70, kLeft);

  kelvo::StartRound();
  EXPECT_EQ(Game().RoundNumber, 2);
  EXPECT_EQ(Game().CurrentPlayers, 2);
  EXPECT_EQ(Game().PlayerNames[2], "Saved");
  EXPECT_EQ(Player(1).y, 31);
  EXPECT_EQ(Player(2).y, 99);
  const uint32_t before = headless::Now();
  kelvo::PlayTick();
  EXPECT_EQ(headless::Now() - before, 66u + 33u);
  EXPECT_TRUE(headless::MessageBoxes().empty());
}

// "--computer 2,3,4" with two players in options.ini: the rounds take four,
// and options.ini keeps its count, also when it is written anew.
TEST_F(RoundLoopTest, PlayersNamedForTheComputerTakePartBeyondTheOptionsCount) {
  Game().CurrentPlayers = 2;
  SaveOptions();
  const std::string saved = ReadBytes("options.ini");
  for (int32_t p = 2; p <= 4; ++p) kelvo::SetComputerPlayer(p, true);
  kelvo::SetLeastRoundPlayers(4);

  kelvo::StartRound();
  EXPECT_EQ(Game().CurrentPlayers, 4);
  EXPECT_EQ(Game().PlayersAlive, 4);
  EXPECT_EQ(Game().Arena[70][75], 4);  // player 4's first cell, below its start
  KeyForTheWinner();
  for (int32_t tick = 0; tick < 5000 && !Game().RoundOver && !Game().QuitRequested; ++tick) kelvo::PlayTick();
  EXPECT_TRUE(Game().RoundOver);
  EXPECT_EQ(ReadBytes("options.ini"), saved);

  fs::remove("options.ini");
  kelvo::StartRound();
  EXPECT_EQ(Game().CurrentPlayers, 4);
  EXPECT_EQ(ReadBytes("options.ini"), saved);  // written anew with the options' count
  kelvo::ResetComputerPlayers();
}

TEST_F(RoundLoopTest, ADeletedOptionsFileIsWrittenAnewWithTheStartCellsOfTheRoundBefore) {
  Place(3, 70, 40, kUp);
  SaveOptions();
  const std::string saved = ReadBytes("options.ini");
  KeyForTheWinner();
  PlayRound();
  ASSERT_NE(Player(1).x, 66);  // the heads stopped elsewhere

  fs::remove("options.ini");
  kelvo::StartRound();
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{kCannotOpen});
  EXPECT_EQ(ReadBytes("options.ini"), saved);
  EXPECT_EQ(Player(1).x, 65);
  EXPECT_EQ(Player(3).y, 39);
  EXPECT_EQ(Game().PlayersAlive, 4);
}

TEST_F(RoundLoopTest, WithAFileNeitherReadableNorWritableEveryRoundStartsFromTheSameCells) {
  fs::create_directory("options.ini");
  for (int32_t round = 1; round <= 3; ++round) {
    SCOPED_TRACE(round);
    headless::ClearMessageBoxes();
    KeyForTheWinner();
    EXPECT_EQ(PlayRound(), 66);  // the defaults' round, every time
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{kCannotOpen, kCannotCreate}));
    EXPECT_EQ(Player(4).kills, 3 * round);
  }
  EXPECT_TRUE(fs::is_directory("options.ini"));
}

TEST_F(RoundLoopTest, ARoundDecidedByItsFirstStepsPlaysNoTick) {
  Game().CurrentPlayers = 2;
  Place(1, 1, 5, kLeft);
  SaveOptions();
  Game().TickStart = 12345;
  // The winner's key wait ends when the window is closed; the rounds end then.
  headless::CloseFromOutside(headless::Now() + 3000);
  kelvo::RunRounds();
  EXPECT_EQ(Game().TickStart, 12345u);
  EXPECT_EQ(Game().RoundNumber, 1);
  EXPECT_EQ(Player(2).kills, 1);
}

// Closed from outside in any wait of a round: the rounds end through the quit
// path, no box is shown and the options file stays as it was.
TEST_F(RoundLoopTest, ClosingTheWindowDuringARoundEndsTheRoundsQuietly) {
  const struct {
    const char* what;
    int32_t players;
    int32_t p1_x, p1_direction;
    uint32_t pause_key_at;  // 0: none
    uint32_t close_at;      // after the rounds began
    int32_t p2_steps;       // steps player 2 made in all
  } cases[] = {
      // Player 1 leaves the arena in the first tick: player 2 wins and waits for a key.
      {"win's key wait", 2, 2, kLeft, 0, 100000, 1},
      // Player 1 dies in the first tick, with two players left: closed during the
      // 500 ms pause; the second tick stops after its input window.
      {"death's pause", 3, 2, kLeft, 0, 32 + 200, 2},
      {"pause", 3, 40, kLeft, 5, 300, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Open({});
    Game().CurrentPlayers = c.players;
    Place(1, c.p1_x, 5, c.p1_direction);
    SaveOptions();
    const std::string saved = ReadBytes("options.ini");
    const uint32_t t0 = headless::Now();
    if (c.pause_key_at != 0) headless::PressKey(t0 + c.pause_key_at, host::kVkPause);
    headless::CloseFromOutside(t0 + c.close_at);
    kelvo::RunRounds();

    EXPECT_TRUE(Game().QuitRequested);
    EXPECT_FALSE(headless::WindowOpen());
    EXPECT_TRUE(headless::MessageBoxes().empty());
    EXPECT_EQ(Game().RoundNumber, 1);
    EXPECT_EQ(Player(2).x, 74 + c.p2_steps);
    EXPECT_EQ(ReadBytes("options.ini"), saved);
    // Nobody waits for a picture that cannot be shown any more.
    const uint32_t after = headless::Now();
    rp::Delay(1000);
    EXPECT_EQ(headless::Now(), after);
  }
}

// The round starts a second before the 32-bit clock wraps and lasts about
// seven seconds: players 2 and 3 run squeezed between the others' trails.
TEST_F(RoundLoopTest, TicksAndRemarksKeepTheirTimesAcrossTheClocksWrap) {
  Open({.start_ms = 0xFFFFFFFFu - 999});
  for (int32_t p = 1; p <= 4; ++p) Place(p, 2, 9 + p, kRight);
  SaveOptions();
  Game().LastCommentTime = headless::Now();
  KeyForTheWinner();
  kelvo::StartRound();
  // So that the clock wraps inside the twenty-first tick's input window.
  headless::AdvanceClock(20);

  bool crossed = false;
  std::vector<uint32_t> remarks;
  int32_t ticks = 0;
  while (!Game().RoundOver && ticks < 200) {
    const uint32_t before = headless::Now();
    const uint32_t last_remark = Game().LastCommentTime;
    kelvo::PlayTick();
    ++ticks;
    if (!Game().RoundOver) {
      EXPECT_EQ(headless::Now() - before, 32u + 16u) << "tick " << ticks;
    }
    if (Game().TickStart > 0xFFFFFFFFu - 32 + 1 && Game().TickStart > headless::Now()) crossed = true;
    if (Game().LastCommentTime != last_remark) remarks.push_back(Game().LastCommentTime);
  }
  EXPECT_EQ(ticks, 138);
  EXPECT_TRUE(crossed);
  ASSERT_GE(remarks.size(), 3u);
  EXPECT_LT(remarks[0], 0x80000000u);  // the first remark came after the wrap
  for (size_t i = 1; i < remarks.size(); ++i) EXPECT_GT(remarks[i] - remarks[i - 1], 2000u);
}

}  // namespace
