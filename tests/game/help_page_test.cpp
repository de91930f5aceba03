#include "game/help_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/command_line.h"
#include "game/game_state.h"
#include "game/kelvo_program.h"
#include "host/headless/script.h"
#include "host/text_render.h"
#include "tests/game/program_run.h"
#include "toolkit/objects/object_table.h"
#include "toolkit/platform/text_output.h"

namespace ro = revarovid::objects;
namespace rp = revarovid::platform;

namespace {

using program_run::kVkF1;
using program_run::Point;

// The window at the first present from a given clock time on, for several times.
struct Capture {
  std::vector<uint32_t> from;
  std::vector<std::vector<host::Pixel>> frames;
};
Capture capture;

void CaptureFrames(int32_t, int32_t, int32_t, int32_t) {
  const size_t next = capture.frames.size();
  if (next >= capture.from.size() || headless::Now() < capture.from[next]) return;
  std::vector<host::Pixel> pixels;
  for (int32_t y = 0; y < headless::WindowHeight(); ++y) {
    for (int32_t x = 0; x < headless::WindowWidth(); ++x) pixels.push_back(headless::WindowPixel(x, y));
  }
  capture.frames.push_back(std::move(pixels));
}

// Every text drawn, with the text colour it was drawn in.
struct DrawnText {
  std::string text;
  rp::Colour colour;
};
std::vector<DrawnText> drawn;

void RecordText(const std::string& text) { drawn.push_back({text, rp::TextOutputView().text_colour}); }

bool Drew(const std::string& text) {
  return std::any_of(drawn.begin(), drawn.end(), [&text](const DrawnText& d) { return d.text == text; });
}

rp::Colour ColourOf(const std::string& text) {
  for (const DrawnText& d : drawn) {
    if (d.text == text) return d.colour;
  }
  return 0xFFFFFFFFu;
}

// Where two frames differ, as a count and a bounding box.
std::string Differences(const std::vector<host::Pixel>& a, const std::vector<host::Pixel>& b, int32_t width) {
  int32_t differing = 0, x1 = 99999, y1 = 99999, x2 = -1, y2 = -1;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
    if (a[i] == b[i]) continue;
    ++differing;
    const int32_t x = static_cast<int32_t>(i) % width, y = static_cast<int32_t>(i) / width;
    x1 = std::min(x1, x); y1 = std::min(y1, y); x2 = std::max(x2, x); y2 = std::max(y2, y);
  }
  if (differing == 0 && a.size() == b.size()) return "";
  return std::to_string(differing) + " pixels in " + std::to_string(x1) + "," + std::to_string(y1) + " - " +
         std::to_string(x2) + "," + std::to_string(y2);
}

class HelpPageTest : public program_run::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    MenuButtonCentres(1025, 769, start_, options_, exit_);
    drawn.clear();
    host::SetTextObserver(RecordText);
  }
  void TearDown() override {
    host::SetTextObserver(nullptr);
    headless::SetPresentObserver(nullptr);
    kelvo::ApplyCommandLine({});
    ProgramTest::TearDown();
  }

  Point start_, options_, exit_;
};

TEST_F(HelpPageTest, F1ShowsThePageAndAnyKeyGoesBackToTheMenuDrawnExactlyAsItWas) {
  const uint32_t t = MenuTime();
  headless::MoveMouse(t - 100, 5, 5);
  headless::PressKey(t + 100, kVkF1);
  headless::PressKey(t + 1100, 'Q');
  headless::Click(t + 2100, exit_.x, exit_.y);
  capture = Capture{.from = {t, t + 600, t + 1600}, .frames = {}};
  headless::SetPresentObserver(CaptureFrames);
  ASSERT_EQ(kelvo::RunKelvo(), 0);
  ASSERT_EQ(capture.frames.size(), 3u);

  EXPECT_NE(Differences(capture.frames[0], capture.frames[1], 1025), "") << "the page never showed";
  EXPECT_EQ(Differences(capture.frames[0], capture.frames[2], 1025), "");
  EXPECT_TRUE(Drew(kelvo::kHelpFootLine));
  EXPECT_TRUE(Drew("How to play"));
  EXPECT_TRUE(Drew("Pause/Break"));
  EXPECT_TRUE(Drew("Escape"));
  EXPECT_TRUE(Drew("F1 (options screen)"));
  EXPECT_TRUE(Drew("--computer 2,3,4"));
  EXPECT_TRUE(Drew("--demo"));
  EXPECT_TRUE(kelvo::Game().QuitRequested);
  EXPECT_EQ(kelvo::Game().RoundNumber, 0);
}

// The click that leaves the page lands on the start button's place, and the
// menu does not take it as a click on start.
TEST_F(HelpPageTest, AClickGoesBackToTheMenuWithoutReachingItsButtons) {
  const uint32_t t = MenuTime();
  headless::PressKey(t, kVkF1);
  headless::Click(t + 500, start_.x, start_.y);
  headless::Click(t + 1500, exit_.x, exit_.y);
  ASSERT_EQ(kelvo::RunKelvo(), 0);
  EXPECT_TRUE(Drew("How to play"));
  EXPECT_TRUE(kelvo::Game().QuitRequested);
  EXPECT_EQ(kelvo::Game().RoundNumber, 0);
  EXPECT_TRUE(headless::MessageBoxes().empty());
}

// Alt with F1 is the system's; other keys do nothing in the menu, as ever.
TEST_F(HelpPageTest, OnlyAPlainF1InTheMenuOpensThePage) {
  const uint32_t t = MenuTime();
  headless::PressKeyWith(t, kVkF1, {.shift = false, .control = false, .alt = true});
  headless::PressKey(t + 200, 'H');
  headless::PressKey(t + 300, program_run::kVkReturn);
  headless::Click(t + 1000, exit_.x, exit_.y);
  ASSERT_EQ(kelvo::RunKelvo(), 0);
  EXPECT_TRUE(Drew(kelvo::kHelpFootLine));
  EXPECT_FALSE(Drew("How to play"));
  EXPECT_TRUE(kelvo::Game().QuitRequested);
}

// Names, colours, keys and the number of players as the options file sets
// them; the computer's players marked.
TEST_F(HelpPageTest, ThePageShowsThePlayingPlayersOfTheOptionsFileInTheirColours) {
  {
    std::ifstream defaults(std::string(KELVO_TEST_DATA) + "/options_default.ini", std::ios::binary);
    std::vector<std::string> rows;
    for (std::string row; std::getline(defaults, row);) rows.push_back(row);
    ASSERT_EQ(rows.size(), 58u);
    rows[0] = "2\r";                  // two players
    rows[31] = "Nikos\r";             // player 1's name
    rows[36] = "16711935\r";          // player 2's colour: magenta
    rows[46] = "I\r";                 // player 2's Up key
    std::ofstream file("options.ini", std::ios::binary);
    for (const std::string& row : rows) file << row << "\n";
  }
  kelvo::CommandLineSettings settings;
  settings.computer[2] = true;
  kelvo::ApplyCommandLine(settings);
  const uint32_t t = MenuTime();
  headless::PressKey(t, kVkF1);
  headless::PressKey(t + 500, ' ');
  headless::Click(t + 1500, exit_.x, exit_.y);
  ASSERT_EQ(kelvo::RunKelvo(), 0);

  EXPECT_EQ(ColourOf("Nikos"), 0x000000FFu);
  EXPECT_EQ(ColourOf("Tiko"), 0x00FF00FFu);
  EXPECT_TRUE(Drew("UP ARROW, DOWN ARROW, RIGHT ARROW, LEFT ARROW"));
  EXPECT_TRUE(Drew("I, S, D, A  (the computer)"));
  EXPECT_FALSE(Drew("Orvan"));
  EXPECT_FALSE(Drew("4th player"));
  EXPECT_TRUE(headless::MessageBoxes().empty());
}

// Without an options file the defaults are shown, and the page neither
// complains nor writes the file: that stays the first round's doing.
TEST_F(HelpPageTest, WithoutAnOptionsFileThePageShowsTheDefaultsAndWritesNothing) {
  const uint32_t t = MenuTime();
  headless::PressKey(t, kVkF1);
  headless::PressKey(t + 500, 'Q');
  headless::Click(t + 1500, exit_.x, exit_.y);
  ASSERT_EQ(kelvo::RunKelvo(), 0);
  for (const char* name : {"Doran", "Tiko", "Orvan", "4th player"}) EXPECT_TRUE(Drew(name)) << name;
  EXPECT_TRUE(Drew("G, B, N, V"));
  EXPECT_TRUE(headless::MessageBoxes().empty());
  EXPECT_FALSE(std::filesystem::exists("options.ini"));
}

// Every row of the page, with four players and every option, stands apart
// from the next inside the box, the last one above the foot line; no text
// runs past the box's border.
TEST_F(HelpPageTest, EveryRowFitsInTheBoxAboveTheFootLine) {
  const uint32_t t = MenuTime();
  headless::MoveMouse(t - 100, 5, 5);  // the pointer far above the box
  headless::PressKey(t, kVkF1);
  headless::PressKey(t + 1000, 'Q');
  headless::Click(t + 2000, exit_.x, exit_.y);
  capture = Capture{.from = {t + 500}, .frames = {}};
  headless::SetPresentObserver(CaptureFrames);
  ASSERT_EQ(kelvo::RunKelvo(), 0);
  ASSERT_EQ(capture.frames.size(), 1u);
  ASSERT_TRUE(Drew("Doran") && Drew("4th player"));
  // The page is full: the network game's options are named on the terminal's list.
  EXPECT_TRUE(Drew("every option, the network game's too, on the terminal"));

  constexpr int32_t kWidth = 1025, kHeight = 769;
  const std::vector<host::Pixel>& page = capture.frames[0];
  auto at = [&page](int32_t x, int32_t y) { return page[static_cast<size_t>(y) * kWidth + x]; };
  const int32_t left = (kWidth - 740) / 2, top = (kHeight - 520) / 2, right = left + 740, bottom = top + 520;
  const host::Pixel outside = at(0, 0), border = at(left, top), fill = at(left + 2, top + 2);
  ASSERT_NE(border, outside);
  ASSERT_NE(fill, border);
  // Beside the box and below it only the window's background; the border whole.
  for (int32_t y = top; y < kHeight; ++y) {
    for (int32_t x = 0; x < kWidth; ++x) {
      const bool on_border = ((x == left || x == right) && y <= bottom) || ((y == top || y == bottom) && x >= left && x <= right);
      const bool inside = x > left && x < right && y > top && y < bottom;
      if (!inside) {
        ASSERT_EQ(at(x, y), on_border ? border : outside) << x << "," << y;
      }
    }
  }
  // The rows of text: runs of pixel rows with anything but the fill in them.
  std::vector<std::pair<int32_t, int32_t>> bands;
  for (int32_t y = top + 1; y < bottom; ++y) {
    bool text = false;
    for (int32_t x = left + 1; x < right && !text; ++x) text = at(x, y) != fill;
    if (!text) continue;
    if (bands.empty() || bands.back().second != y - 1) bands.push_back({y, y});
    bands.back().second = y;
  }
  // The title, two rows of rules, the heading, four players, three keys, the
  // command line's heading, six options and the foot line.
  std::string shown;
  for (const auto& [from, to] : bands) shown += std::to_string(from) + "-" + std::to_string(to) + " ";
  EXPECT_EQ(bands.size(), 19u) << shown;
  EXPECT_LT(bands.back().second, bottom - 10) << shown;
}

TEST_F(HelpPageTest, ClosedWhileThePageShowsEndsTheProgramWithoutPlaying) {
  const uint32_t t = MenuTime();
  headless::PressKey(t, kVkF1);
  headless::CloseFromOutside(t + 500);
  EXPECT_EQ(kelvo::RunKelvo(), 0);
  EXPECT_LT(headless::Now() - (t + 500), 1000u);
  EXPECT_TRUE(kelvo::Game().QuitRequested);
  EXPECT_EQ(kelvo::Game().RoundNumber, 0);
  EXPECT_FALSE(headless::WindowOpen());
}

}  // namespace
