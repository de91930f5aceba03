#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "host/headless/script.h"
#include "tests/replay/game_replay.h"
#include "tests/support/status_rows.h"
#include "toolkit/objects/object_table.h"
#include "toolkit/pictures/picture_store.h"
#include "game/scoreboard.h"
#include "toolkit/platform/main_window.h"
#include "toolkit/platform/text_output.h"

namespace {

using game_replay::GameReplayTest;
using game_replay::kMenuUp;
using game_replay::Point;

constexpr uint32_t kDirectionUp = 8, kDirectionDown = 2, kDirectionLeft = 4, kDirectionRight = 6;

// The window's pixels, for comparing one moment of a run with another.
std::vector<host::Pixel> WindowPixels() {
  std::vector<host::Pixel> pixels;
  for (int32_t y = 0; y < headless::WindowHeight(); ++y) {
    for (int32_t x = 0; x < headless::WindowWidth(); ++x) pixels.push_back(headless::WindowPixel(x, y));
  }
  return pixels;
}

// What the observers saw, by shot.
struct Seen {
  std::vector<std::vector<host::Pixel>> frames;
  std::vector<uint32_t> player2_directions;
  bool buttons_centred = false;
  int32_t arena_row_left = -1, arena_row_right = -1;
};
Seen seen;

// The window without its bottom-right corner, where a mark of a few pixels
// is left after the options screen.
void KeepFrame(const replay::ShotResult&) {
  std::vector<host::Pixel> pixels = WindowPixels();
  const int32_t w = headless::WindowWidth(), h = headless::WindowHeight();
  for (int32_t y = h - 8; y < h; ++y) {
    for (int32_t x = w - 8; x < w; ++x) pixels[static_cast<size_t>(y) * w + x] = 0;
  }
  seen.frames.push_back(pixels);
}

void KeepPlayer2Direction(const replay::ShotResult&) {
  seen.player2_directions.push_back(static_cast<uint32_t>(kelvo::Game().Players[2].direction));
}

// First and last column of the row that is not black.
void RowExtent(int32_t y, int32_t& first, int32_t& last) {
  first = last = -1;
  for (int32_t x = 0; x < headless::WindowWidth(); ++x) {
    if (headless::WindowPixel(x, y) == 0) continue;
    if (first < 0) first = x;
    last = x;
  }
}

// The menu (first shot): the buttons centred.
// A round (second): the arena's columns.
void WatchStartUp(const replay::ShotResult& shot) {
  namespace ro = revarovid::objects;
  const int32_t w = revarovid::platform::WindowWidth(), h = revarovid::platform::WindowHeight();
  if (shot.at < 6000) {
    seen.buttons_centred = true;
    for (const char* name : {"startbutton", "optionsbutton", "exitbutton"}) {
      const int32_t x1 = ro::ObjectMeasure(name, "x1"), x2 = ro::ObjectMeasure(name, "x2");
      if (x2 <= x1 || std::abs(x1 + x2 - w) > 1) seen.buttons_centred = false;
    }
  } else {
    // A row through the arena's lower part, clear of the scoreboard and of
    // the trails of the first ticks.
    RowExtent(h / 2 + 200 < h ? h / 2 + 200 : h - 20, seen.arena_row_left, seen.arena_row_right);
  }
}

TEST_F(GameReplayTest, StartUpReachesTheMenuWithEverythingInPlaceAtThreeScreenSizes) {
  const struct {
    int32_t w, h;
  } sizes[] = {{1024, 768}, {800, 600}, {1920, 1080}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(std::to_string(size.w) + " x " + std::to_string(size.h));
    seen = Seen{};
    std::filesystem::remove(folder_.File("options.ini"));
    Point start, options, exit;
    MenuButtons(size.w, size.h, start, options, exit);
    const replay::Outcome outcome =
        Run("screen " + std::to_string(size.w) + " " + std::to_string(size.h) + "\nanswer ok\nanswer yes\n" +
                std::to_string(kMenuUp) + " shot -\n" + Click(kMenuUp + 10, start) + "+1500 shot -\n+10 key escape\n",
            WatchStartUp);
    EXPECT_EQ(outcome.exit_status, 0);
    EXPECT_TRUE(seen.buttons_centred);
    // The window reaches from 0 to the screen's width, both edges included.
    EXPECT_NEAR(seen.arena_row_left, size.w - seen.arena_row_right, 1);
    EXPECT_GT(seen.arena_row_left, 0);
    ASSERT_EQ(outcome.boxes.size(), 2u);
    EXPECT_EQ(outcome.boxes[1].text, "Quit kelvo?");
  }
}

TEST_F(GameReplayTest, ExitInTheMenuEndsWithoutReadingTheOptionsFile) {
  Point start, options, exit;
  MenuButtons(1024, 768, start, options, exit);
  const replay::Outcome outcome = Run(Click(kMenuUp, exit));
  EXPECT_EQ(outcome.exit_status, 0);
  // Reading a missing file would have said so in a box and written a new one.
  EXPECT_TRUE(outcome.boxes.empty());
  EXPECT_FALSE(OptionsFileExists());
  EXPECT_EQ(kelvo::Game().RoundNumber, 0);
  EXPECT_FALSE(headless::WindowOpen());
}

TEST_F(GameReplayTest, OptionsTypedAndSavedReachTheFileTheMenuComesBackAsBeforeAndTheKeySteers) {
  Point start, options, exit;
  MenuButtons(1024, 768, start, options, exit);
  seen = Seen{};
  const uint32_t s = kMenuUp + 6000;  // the round's start
  const replay::Outcome outcome = Run(
      "answer ok\nanswer yes\n" + std::to_string(kMenuUp) + " shot -\n" + Click(kMenuUp + 10, options) +
          Edit(kMenuUp + 500, game_replay::NameBox(1), 5, "Nikos") +
          Edit(kMenuUp + 1500, game_replay::KeyBox(2, 0), 1, "up arrow") +
          Edit(kMenuUp + 2500, game_replay::kSpeedBox, 2, "80") + Click(kMenuUp + 3500, game_replay::kSaveButton) +
          Click(kMenuUp + 4000, game_replay::kLeaveButton) + std::to_string(kMenuUp + 4500) + " shot -\n" +
          Click(s, start) + std::to_string(s + 300) + " key up arrow\n" + std::to_string(s + 600) + " shot -\n" +
          std::to_string(s + 700) + " key escape\n",
      [](const replay::ShotResult& shot) {
        if (shot.at < kMenuUp + 6000) {
          KeepFrame(shot);
        } else {
          KeepPlayer2Direction(shot);
        }
      });
  EXPECT_EQ(outcome.exit_status, 0);
  ASSERT_EQ(seen.frames.size(), 2u);
  EXPECT_TRUE(seen.frames[0] == seen.frames[1]) << "the menu differs after the options screen";

  const std::vector<std::string> rows = OptionRows();
  ASSERT_EQ(rows.size(), 59u);
  EXPECT_EQ(rows[game_replay::kPlayersRow], "4");
  EXPECT_EQ(rows[game_replay::kSpeedRow], "80");
  EXPECT_EQ(rows[game_replay::kFirstNameRow], "Nikos");
  EXPECT_EQ(rows[game_replay::kFirstNameRow + 1], "Tiko");
  EXPECT_EQ(rows[game_replay::KeyRow(2, 0)], "UP ARROW");
  EXPECT_EQ(rows[game_replay::KeyRow(2, 1)], "S");

  // Player 2 was heading right; the shared Up key turned it up.
  EXPECT_EQ(seen.player2_directions, (std::vector<uint32_t>{kDirectionUp}));
  EXPECT_EQ(kelvo::Game().PlaySpeed, 80);
  ASSERT_EQ(outcome.boxes.size(), 2u);
  EXPECT_EQ(outcome.boxes[1].text, "Quit kelvo?");
}

TEST_F(GameReplayTest, AGreekNameIsSavedAndPlayer2StillSteersWithLatinKeys) {
  Point start, options, exit;
  MenuButtons(1024, 768, start, options, exit);
  seen = Seen{};
  const uint32_t s = kMenuUp + 3000;
  std::string script = "answer ok\nanswer yes\n" + Click(kMenuUp, options) +
                       Edit(kMenuUp + 500, game_replay::NameBox(1), 5, "Nikos", true) +
                       Click(kMenuUp + 1500, game_replay::kSaveButton) +
                       Click(kMenuUp + 2000, game_replay::kLeaveButton) + Click(s, start);
  // Down, left, a long way up and right: a hook that never meets a trail.
  const struct {
    uint32_t at;
    const char* key;
  } turns[] = {{300, "S"}, {600, "A"}, {900, "W"}, {1500, "D"}};
  for (const auto& turn : turns) {
    script += std::to_string(s + turn.at) + " key " + turn.key + "\n";
    script += std::to_string(s + turn.at + 150) + " shot -\n";
  }
  script += std::to_string(s + 1800) + " key escape\n";
  const replay::Outcome outcome = Run(script, KeepPlayer2Direction);
  EXPECT_EQ(outcome.exit_status, 0);
  EXPECT_EQ(OptionRows()[game_replay::kFirstNameRow], "\xCD\xE9\xEA\xEF\xF3");
  EXPECT_EQ(seen.player2_directions,
            (std::vector<uint32_t>{kDirectionDown, kDirectionLeft, kDirectionUp, kDirectionRight}));
  EXPECT_EQ(kelvo::Game().Players[2].deaths, 0);
  EXPECT_EQ(kelvo::Game().PlayerNames[1], "\xCD\xE9\xEA\xEF\xF3");
}

TEST_F(GameReplayTest, KeyBoxesThatNameNoUsableKeyAreRefusedWithOneBoxAndKeepTheirKeys) {
  Point start, options, exit;
  MenuButtons(1024, 768, start, options, exit);
  const replay::Outcome outcome =
      Run(Click(kMenuUp, options) + Edit(kMenuUp + 500, game_replay::KeyBox(1, 0), 8, "f10") +
          Edit(kMenuUp + 1500, game_replay::KeyBox(1, 1), 10, "a", true) +
          Edit(kMenuUp + 2500, game_replay::KeyBox(1, 2), 11, "escape") +
          Edit(kMenuUp + 3500, game_replay::KeyBox(1, 3), 10, "") + Click(kMenuUp + 4500, game_replay::kSaveButton) +
          Click(kMenuUp + 5000, game_replay::kLeaveButton) + Click(kMenuUp + 5500, exit));
  EXPECT_EQ(outcome.exit_status, 0);
  ASSERT_EQ(outcome.boxes.size(), 2u);  // the missing file's warning, then the refusal
  const headless::ShownMessageBox& box = outcome.boxes[1];
  EXPECT_EQ(box.caption, " ");
  EXPECT_EQ(box.style, 48u);
  for (const char* row : {"button Up: \"f10\", keeps \"UP ARROW\"", "button Down: \"\xE1\", keeps \"DOWN ARROW\"",
                          "button Right: \"escape\", keeps \"RIGHT ARROW\"", "button Left: \"\", keeps \"LEFT ARROW\""}) {
    EXPECT_NE(box.text.find(row), std::string::npos) << row << " in " << box.text;
  }
  const std::vector<std::string> rows = OptionRows();
  ASSERT_EQ(rows.size(), 59u);
  EXPECT_EQ(rows[game_replay::KeyRow(1, 0)], "UP ARROW");
  EXPECT_EQ(rows[game_replay::KeyRow(1, 1)], "DOWN ARROW");
  EXPECT_EQ(rows[game_replay::KeyRow(1, 2)], "RIGHT ARROW");
  EXPECT_EQ(rows[game_replay::KeyRow(1, 3)], "LEFT ARROW");
}

// The scoreboard's corner of the window against the board drawn afresh from
// the game state, which the observer also keeps.
struct Board {
  bool matches = false;
  int32_t kills[5] = {}, deaths[5] = {};
  int32_t round = 0;
};
Board board;

void CheckScoreboard(const replay::ShotResult&) {
  namespace rp = revarovid::platform;
  std::vector<host::Pixel> shown;
  // Left of the arena and the commentary box, which may be drawn over the board's right end.
  for (int32_t y = 0; y < 200; ++y) {
    for (int32_t x = 0; x < 160; ++x) shown.push_back(headless::WindowPixel(x, y));
  }
  const int32_t cx = rp::TextCursorX(), cy = rp::TextCursorY();
  const rp::Colour colour = rp::TextColour();
  kelvo::DrawScoreboard(10, 10);
  std::vector<host::Pixel> drawn;
  for (int32_t y = 0; y < 200; ++y) {
    for (int32_t x = 0; x < 160; ++x) drawn.push_back(headless::WindowPixel(x, y));
  }
  rp::SetTextCursor(cx, cy);
  rp::SetTextColour(colour);
  board.matches = shown == drawn;
  for (int32_t p = 1; p <= 4; ++p) {
    board.kills[p] = kelvo::Game().Players[p].kills;
    board.deaths[p] = kelvo::Game().Players[p].deaths;
  }
  board.round = kelvo::Game().RoundNumber;
}

TEST_F(GameReplayTest, TwoRoundsWithScriptedKeysThenEscapeAndYesScoreWhatHappened) {
  Point start, options, exit;
  MenuButtons(1024, 768, start, options, exit);
  board = Board{};
  const uint32_t s = kMenuUp + 10;
  // Player 2 turns up, then left into player 3's trail: a kill for player 3.
  // Players 1 and 3 then reach the edge in the same tick, and player 4 wins
  // with one bonus kill per opponent. A key after the win starts round 2.
  const replay::Outcome outcome = Run("answer ok\nanswer yes\n" + Click(s, start) + std::to_string(s + 500) +
                                      " key w\n" + std::to_string(s + 1000) + " key a\n" + std::to_string(s + 8000) +
                                      " key space\n" + std::to_string(s + 8500) + " shot -\n" +
                                      std::to_string(s + 9000) + " key escape\n",
                                      CheckScoreboard);
  EXPECT_EQ(outcome.exit_status, 0);
  EXPECT_TRUE(board.matches);
  EXPECT_EQ(board.round, 2);
  const int32_t kills[5] = {0, 0, 0, 1, 3}, deaths[5] = {0, 1, 1, 1, 0};
  for (int32_t p = 1; p <= 4; ++p) {
    EXPECT_EQ(board.kills[p], kills[p]) << "player " << p;
    EXPECT_EQ(board.deaths[p], deaths[p]) << "player " << p;
    EXPECT_EQ(kelvo::Game().Players[p].kills, kills[p]) << "player " << p;
  }
  ASSERT_EQ(outcome.boxes.size(), 2u);
  EXPECT_EQ(outcome.boxes[1].text, "Quit kelvo?");
  EXPECT_EQ(outcome.boxes[1].answer, 6);
  EXPECT_EQ(kelvo::Game().RoundNumber, 2);
}

}  // namespace
