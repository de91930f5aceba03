#pragma once
// What the round tests share: the game state of a fresh run, the status
// pictures in known colours, and rounds played tick by tick.
#include <gtest/gtest.h>

#include <string>

#include "game/game_state.h"
#include "game/options_file.h"
#include "game/round_loop.h"
#include "host/headless/script.h"
#include "host/random_numbers.h"
#include "tests/support/picture_cells.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_window.h"
#include "toolkit/pictures/picture_store.h"
#include "toolkit/platform/main_window.h"
#include "toolkit/platform/text_output.h"

namespace round_setup {

// The status pictures, each one colour, so that pixels tell them apart.
constexpr host::Pixel kWinnerColour = 0x00112233;
constexpr host::Pixel kDangerColour = 0x00445566;
constexpr host::Pixel kLostColour = 0x00778899;
constexpr int32_t kStatusPictureSize = 20;

inline void LoadStatusPictures() {
  namespace pic = revarovid::pictures;
  test_support::ResetPictureCells(0);
  const struct {
    const char* name;
    host::Pixel colour;
  } pictures[] = {{"winner", kWinnerColour}, {"smdanger", kDangerColour}, {"smbdlost", kLostColour}};
  for (const auto& p : pictures) {
    test_support::LoadLikeAps(p.name, kStatusPictureSize, kStatusPictureSize,
                              [&](int32_t, int32_t) { return p.colour; });
    pic::SetLoadPosition(pic::GetLoadX() + kStatusPictureSize, pic::GetLoadY());
  }
}

// The colour at the window's bottom-left corner, where the status pictures go.
inline host::Pixel StatusPicturePixel() {
  return headless::WindowPixel(10, revarovid::platform::WindowHeight() - 5);
}

// Window pixel in the middle of arena cell (x, y).
inline host::Pixel CellPixel(int32_t x, int32_t y) {
  return headless::WindowPixel(kelvo::ArenaLeft() + 5 * (x - 1) + 2, kelvo::ArenaTop() + 5 * (y - 1) + 2);
}

constexpr host::Pixel kArenaFill = 55;  // (55, 0, 0)

// The game state as the start-up leaves it, in a scratch folder that holds
// no options file yet.
class RoundTest : public ::testing::Test {
 protected:
  void SetUp() override { Open({}); }
  void Open(test_support::WindowSetup setup) {
    setup.on_exhausted = test_support::FailOnExhaustedScript;
    ASSERT_TRUE(test_support::OpenFreshWindow(setup));
    revarovid::platform::SelectFont("arial", "greek", 16, 0, 0, 0);
    kelvo::SetDefaults();
    kelvo::ResetScores();
    kelvo::ResetRoundLoop();
    kelvo::GameState& g = kelvo::Game();
    g.QuitRequested = false;
    g.RoundOver = false;
    g.LastCommentTime = headless::Now();
    g.LastCommented.clear();
    host::SetRandomSeed(12345);
    LoadStatusPictures();
    headless::ClearMessageBoxes();
    if (!folder_made_) {
      ASSERT_TRUE(folder_.Make("kelvo_rounds"));
      ASSERT_TRUE(folder_.Enter());
      folder_made_ = true;
    }
  }
  // Puts player p at (x, y) facing d, in memory.
  static void Place(int32_t p, int32_t x, int32_t y, int32_t d) {
    kelvo::Game().Players[p].x = x;
    kelvo::Game().Players[p].y = y;
    kelvo::Game().Players[p].direction = d;
  }
  // Writes the options file from memory (the round reads it at its start) and
  // forgets the boxes that writing may have shown.
  static void SaveOptions() {
    kelvo::WriteOptionsFile();
    headless::ClearMessageBoxes();
  }
  // Plays the round to its end, at most max_ticks ticks; the number of ticks played.
  static int32_t PlayRound(int32_t max_ticks = 1000) {
    kelvo::StartRound();
    int32_t ticks = 0;
    while (!kelvo::Game().RoundOver && !kelvo::Game().QuitRequested && ticks < max_ticks) {
      kelvo::PlayTick();
      ++ticks;
    }
    return ticks;
  }
  // A key far in the future, for a winner's key wait to take.
  static void KeyForTheWinner() { headless::PressKey(headless::Now() + 100000000u, 'Q'); }

  test_support::ScratchFolder folder_;
  bool folder_made_ = false;
};

}  // namespace round_setup
