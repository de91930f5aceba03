#pragma once
// The whole game run by the replay runner in a copy of the game folder, as a
// player would play it: where the menu's and the options screen's controls
// stand, and the options file's rows.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/kelvo_program.h"
#include "host/headless/script.h"
#include "tests/support/menu_buttons.h"
#include "tests/support/scratch_folder.h"
#include "toolkit/pictures/picture_store.h"
#include "tools/replay_runner/replay_run.h"
#include "tools/replay_runner/replay_script.h"

namespace game_replay {

struct Point {
  int32_t x = 0, y = 0;
};

// Script times (ms from the start): the menu is up once the splash's 4000 ms
// and the loading pause's 1000 ms are over.
constexpr uint32_t kMenuUp = 5500;

// Controls of the options screen, which stands at the window's top-left corner.
inline Point NameBox(int32_t player) { return {250, 95 + 30 * (player - 1)}; }
// column 0 Up, 1 Down, 2 Right, 3 Left
inline Point KeyBox(int32_t player, int32_t column) {
  static const int32_t kX[4] = {450, 590, 740, 890};
  return {kX[column], 95 + 30 * (player - 1)};
}
constexpr Point kPlayersBox{250, 215}, kSpeedBox{250, 245};
constexpr Point kSaveButton{60, 310}, kLeaveButton{300, 310};

class GameReplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.Make("kelvo_game_replay"));
    const std::filesystem::path game_folder = std::filesystem::path(KELVO_BINARY_DIR) / "game-folder";
    ASSERT_TRUE(std::filesystem::exists(game_folder / "snake3.jpg")) << "build the game folder first";
    for (const auto& entry : std::filesystem::directory_iterator(game_folder)) {
      if (entry.path().filename() == "kelvo") continue;
      std::filesystem::copy(entry.path(), folder_.Path() / entry.path().filename(),
                            std::filesystem::copy_options::recursive);
    }
    ASSERT_TRUE(folder_.Enter());
  }

  replay::Outcome Run(const std::string& text, replay::ShotObserver observer = nullptr) {
    replay::Script script;
    std::string error;
    EXPECT_TRUE(replay::ParseScript(text, script, error)) << error;
    // "shot -" only calls the observer.
    for (replay::Step& step : script.steps) {
      if (step.kind == replay::StepKind::kShot && step.file == "-") step.file.clear();
    }
    replay::Outcome outcome = replay::RunScript(script, kelvo::RunKelvo, folder_.Path().string(), observer);
    EXPECT_EQ(outcome.ran_out, "");
    return outcome;
  }

  // Where the menu's buttons stand on a screen of that size (the window
  // reaches from 0 to the screen's size, both edges included), by the sizes
  // of their pictures in the game folder.
  static void MenuButtons(int32_t screen_w, int32_t screen_h, Point& start, Point& options, Point& exit) {
    revarovid::pictures::ResetPictures();
    const test_support::MenuButtonCentres c = test_support::MenuButtonsOn(screen_w + 1, screen_h + 1);
    revarovid::pictures::ResetPictures();
    start = {c.start.x, c.start.y};
    options = {c.options.x, c.options.y};
    exit = {c.exit.x, c.exit.y};
  }

  // Script lines that click a text box, take off `erase` characters, type the
  // text (after F1 when greek) and end the edit with Enter, from `at` on.
  static std::string Edit(uint32_t at, Point box, int32_t erase, const std::string& text, bool greek = false) {
    std::string lines = std::to_string(at) + " click " + std::to_string(box.x) + " " + std::to_string(box.y) + "\n";
    for (int32_t i = 0; i < erase; ++i) lines += "+50 key backspace\n";
    // The input language starts empty, which counts as English, and the
    // first F1 makes it English: the second one switches to Greek.
    if (greek) lines += "+50 key f1\n+50 key f1\n";
    if (!text.empty()) lines += "+50 type " + text + "\n";
    if (greek) lines += "+50 key f1\n";
    lines += "+50 key enter\n";
    return lines;
  }

  static std::string Click(uint32_t at, Point p) {
    return std::to_string(at) + " click " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n";
  }

  // The options file's rows, numbered from 1 (row 0 is empty).
  std::vector<std::string> OptionRows() const {
    std::vector<std::string> rows(1);
    std::ifstream in(folder_.File("options.ini"), std::ios::binary);
    std::string row;
    while (std::getline(in, row)) {
      if (!row.empty() && row.back() == '\r') row.pop_back();
      rows.push_back(row);
    }
    return rows;
  }
  bool OptionsFileExists() const { return std::filesystem::exists(folder_.File("options.ini")); }

  test_support::ScratchFolder folder_;
};

// Rows of the options file.
constexpr size_t kPlayersRow = 1, kSpeedRow = 3, kFirstNameRow = 32, kFirstKeyRow = 43;
inline size_t KeyRow(int32_t player, int32_t column) {
  return kFirstKeyRow + static_cast<size_t>(4 * (player - 1) + column);
}

}  // namespace game_replay
