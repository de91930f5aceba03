// The game's sound effects on the headless backend, which records each one
// with the clock's time and the volume: a round's effects in order, the
// pause's and the boxes', Alt+M, the command line's volume and mute, and a
// machine without a sound device.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "game/command_line.h"
#include "game/game_state.h"
#include "game/kelvo_program.h"
#include "host/headless/script.h"
#include "host/message_box.h"
#include "host/message_codes.h"
#include "host/sound.h"
#include "tests/game/program_run.h"

namespace {

using host::kVkPause;
using host::kVkSpace;

constexpr uint32_t kTickMs = 50;
constexpr uint32_t kDeathPauseMs = 500;

class SoundTest : public program_run::ProgramTest {
 protected:
  void TearDown() override {
    kelvo::ApplyCommandLine({});
    ProgramTest::TearDown();
  }

  // Clicks Start once the menu is up; the first round's box about the
  // missing options file gets its OK.
  void StartARound() {
    program_run::Point start, options, exit;
    MenuButtonCentres(1024, 768, start, options, exit);
    headless::Click(MenuTime(), start.x, start.y);
    headless::AnswerMessageBox(host::kAnswerOk);
  }
  // Escape and Yes at that time end the rounds.
  static void QuitAt(uint32_t at) {
    headless::PressKey(at, program_run::kVkEscape);
    headless::AnswerMessageBox(host::kAnswerYes);
  }
};

using Played = std::vector<headless::PlayedSound>;

// The effects played, leaving out those named.
Played Without(const Played& played, std::initializer_list<const char*> left_out) {
  Played kept;
  for (const auto& sound : played) {
    bool out = false;
    for (const char* name : left_out) out = out || sound.name == name;
    if (!out) kept.push_back(sound);
  }
  return kept;
}

std::vector<std::string> Names(const Played& played) {
  std::vector<std::string> names;
  for (const auto& sound : played) names.push_back(sound.name);
  return names;
}

// Every box the program showed was heard as it came up, and only boxes were.
void ExpectASoundForEachBox(const Played& played) {
  std::vector<uint32_t> box_times, sound_times;
  for (const auto& box : headless::MessageBoxes()) box_times.push_back(box.shown_at);
  for (const auto& sound : played) {
    if (sound.name == "box_open") sound_times.push_back(sound.at);
  }
  EXPECT_EQ(sound_times, box_times);
}

// Player 1 turns up early in the round; the four players then run into the
// arena's edges, the last one standing wins, a key starts the next round, and
// Escape and Yes end it.
TEST_F(SoundTest, ARoundsEffectsComeInOrderAtTheirEventsTimes) {
  StartARound();
  const uint32_t turn_key = MenuTime() + 400;
  headless::PressKey(turn_key, program_run::kVkUp);
  headless::PressKey(MenuTime() + 15000, kVkSpace);
  QuitAt(MenuTime() + 15500);

  ASSERT_EQ(kelvo::RunKelvo(), 0);
  ASSERT_EQ(headless::MessageBoxes().size(), 2u);
  const Played& played = headless::PlayedSounds();
  ExpectASoundForEachBox(played);

  // The pointer came to the start button and pressed it.
  ASSERT_GE(played.size(), 2u);
  EXPECT_EQ(played[0].name, "button_enter");
  EXPECT_EQ(played[1].name, "button_press");
  EXPECT_EQ(played[0].at, MenuTime());
  EXPECT_EQ(played[1].at, MenuTime());

  const Played round = Without(played, {"button_enter", "button_press", "remark"});
  const std::vector<std::string> expected = {"box_open", "round_start", "turn",   "death",       "death",
                                             "death",    "winner",      "round_start", "box_open"};
  ASSERT_EQ(Names(round), expected);
  for (const auto& sound : played) EXPECT_EQ(sound.volume, host::kDefaultSoundVolume) << sound.name;

  // The round starts as the first box closes; the turn is heard in the tick
  // that takes its key.
  const uint32_t first_box = headless::MessageBoxes()[0].shown_at;
  EXPECT_EQ(round[1].at, first_box);
  EXPECT_GE(round[2].at, turn_key);
  EXPECT_LT(round[2].at, turn_key + kTickMs);
  // Each death holds the game for half a second, and the winner is heard
  // half a second after the last one.
  EXPECT_GE(round[4].at, round[3].at + kDeathPauseMs);
  EXPECT_GE(round[5].at, round[4].at + kDeathPauseMs);
  EXPECT_EQ(round[6].at, round[5].at + kDeathPauseMs);
  // The next round starts with the key that follows the win, and Escape's
  // question comes in the tick that takes the key.
  EXPECT_GE(round[7].at, MenuTime() + 15000);
  EXPECT_LT(round[7].at, MenuTime() + 15000 + kTickMs);
  EXPECT_GE(round[8].at, MenuTime() + 15500);
  EXPECT_LT(round[8].at, MenuTime() + 15500 + kTickMs);
}

TEST_F(SoundTest, PauseIsHeardGoingOnAndOff) {
  StartARound();
  const uint32_t pause_on = MenuTime() + 1000, pause_off = MenuTime() + 3000;
  headless::PressKey(pause_on, kVkPause);
  headless::PressKey(pause_off, kVkPause);
  QuitAt(MenuTime() + 3200);

  ASSERT_EQ(kelvo::RunKelvo(), 0);
  const Played pause = Without(headless::PlayedSounds(), {"button_enter", "button_press", "remark", "box_open",
                                                          "round_start"});
  ASSERT_EQ(Names(pause), (std::vector<std::string>{"pause_on", "pause_off"}));
  EXPECT_GE(pause[0].at, pause_on);
  EXPECT_LT(pause[0].at, pause_on + kTickMs);
  EXPECT_EQ(pause[1].at, pause_off);
  ExpectASoundForEachBox(headless::PlayedSounds());
}

// Alt+M silences everything after it, deaths included, until it is pressed
// again; the game never takes the M as one of its keys.
TEST_F(SoundTest, AltMMutesAndUnmutesWithoutReachingTheGame) {
  StartARound();
  const uint32_t mute_at = MenuTime() + 300, unmute_at = MenuTime() + 12000;
  headless::PressKeyWith(mute_at, 'M', {.alt = true});
  headless::PressKeyWith(unmute_at, 'M', {.alt = true});
  const uint32_t next_round = MenuTime() + 12200;
  headless::PressKey(next_round, kVkSpace);
  QuitAt(MenuTime() + 12500);

  ASSERT_EQ(kelvo::RunKelvo(), 0);
  const Played& played = headless::PlayedSounds();
  std::vector<std::string> before, during, after;
  for (const auto& sound : Without(played, {"remark"})) {
    (sound.at < mute_at ? before : sound.at < unmute_at ? during : after).push_back(sound.name);
  }
  EXPECT_NE(std::find(before.begin(), before.end(), "round_start"), before.end());
  EXPECT_TRUE(during.empty()) << during.front();
  EXPECT_EQ(after, (std::vector<std::string>{"round_start", "box_open"}));
  EXPECT_FALSE(host::SoundMuted());
  // The round was won long before the unmute; the winner's wait for a key
  // did not take the M, so the next round started with the space after it.
  const Played next = Without(played, {"button_enter", "button_press", "remark", "box_open"});
  ASSERT_FALSE(next.empty());
  EXPECT_EQ(next.back().name, "round_start");
  EXPECT_GE(next.back().at, next_round);
  EXPECT_LT(next.back().at, next_round + kTickMs);
}

// The demo with the command line's volume, and muted: a muted program asks
// for nothing. The demo shows no box (the missing options.ini is told on
// standard error), so no box sound is played either.
TEST_F(SoundTest, TheDemoIsHeardAtTheVolumeGivenAndNotAtAllWhenMuted) {
  const struct {
    bool mute;
    int32_t volume;
  } cases[] = {{false, 30}, {true, 30}, {true, 100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mute ? "muted" : "heard");
    program_run::ResetAll();
    std::filesystem::remove("options.ini");
    kelvo::CommandLineSettings settings;
    settings.demo = true;
    settings.mute = c.mute;
    settings.volume = c.volume;
    kelvo::ApplyCommandLine(settings);
    headless::PressKey(MenuTime() + 400000, 'X');

    testing::internal::CaptureStderr();
    EXPECT_EQ(kelvo::RunKelvo(), 0);
    testing::internal::GetCapturedStderr();
    EXPECT_GE(kelvo::Game().RoundNumber, 2);
    const Played& played = headless::PlayedSounds();
    if (c.mute) {
      EXPECT_TRUE(played.empty()) << played.front().name;
      continue;
    }
    const std::vector<std::string> names = Names(played);
    for (const char* name : {"round_start", "turn", "death", "winner"}) {
      EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    }
    EXPECT_EQ(std::find(names.begin(), names.end(), "box_open"), names.end());
    for (const auto& sound : played) EXPECT_EQ(sound.volume, c.volume) << sound.name;
  }
}

// Without a sound device the game plays as before, silently, with one line
// on standard error and no box.
TEST_F(SoundTest, WithoutASoundDeviceTheGamePlaysSilentlyAndSaysSoOnce) {
  headless::RemoveAudio();
  StartARound();
  QuitAt(MenuTime() + 2000);

  testing::internal::CaptureStderr();
  const int status = kelvo::RunKelvo();
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 0);
  EXPECT_EQ(headless::MessageBoxes().size(), 2u);
  EXPECT_TRUE(headless::PlayedSounds().empty());
  EXPECT_NE(said.find("no sound (no audio device); the game plays silently\n"), std::string::npos) << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

}  // namespace
