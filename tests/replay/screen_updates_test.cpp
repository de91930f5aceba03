// Nothing drawn is ever missing from the screen: after every present of a
// whole run (splash, menu, options screen, rounds, the quit question) the
// screen, which only the presented areas reach, equals the window surface.
#include <gtest/gtest.h>

#include <string>

#include "game/game_state.h"
#include "tests/replay/game_replay.h"
#include "tests/support/screen_check.h"

namespace {

using game_replay::GameReplayTest;
using game_replay::kMenuUp;
using game_replay::Point;

void StartChecking(const replay::ShotResult& shot) {
  if (shot.at == 0) test_support::StartScreenCheck();
}

TEST_F(GameReplayTest, EveryPresentLeavesTheScreenEqualToTheWindow) {
  Point start, options, exit;
  MenuButtons(1024, 768, start, options, exit);
  const uint32_t s = kMenuUp + 5000;  // the rounds' start
  std::string script = "answer ok\nanswer no\nanswer yes\n0 shot -\n";
  // The menu's buttons light up under the pointer and go dark again.
  script += std::to_string(kMenuUp) + " move " + std::to_string(start.x) + " " + std::to_string(start.y) + "\n";
  script += "+200 move " + std::to_string(exit.x) + " " + std::to_string(exit.y) + "\n+200 move 5 5\n";
  script += Click(kMenuUp + 600, options);
  script += Edit(kMenuUp + 1000, game_replay::NameBox(1), 5, "Nikos");
  script += Edit(kMenuUp + 2000, game_replay::NameBox(2), 2, "Eleni", true);
  script += Edit(kMenuUp + 3000, game_replay::kSpeedBox, 2, "40");
  script += Click(kMenuUp + 4000, game_replay::kLeaveButton);
  // A round with turns, the quit question answered No, the round's end, the
  // next round, and the quit question answered Yes.
  script += Click(s, start);
  script += std::to_string(s + 300) + " key left arrow\n+200 key w\n+200 key down arrow\n+100 key a\n";
  script += std::to_string(s + 1200) + " key escape\n";
  script += std::to_string(s + 7000) + " key space\n";
  script += std::to_string(s + 8000) + " key escape\n";
  const replay::Outcome outcome = Run(script, StartChecking);
  test_support::StopScreenCheck();
  const test_support::ScreenCheck& check = test_support::ScreenCheckResult();
  EXPECT_EQ(check.first_fault, "");
  EXPECT_EQ(outcome.exit_status, 0);
  EXPECT_GE(kelvo::Game().RoundNumber, 2) << "the run reaches a second round";
  ASSERT_EQ(outcome.boxes.size(), 3u);
  EXPECT_EQ(outcome.boxes[1].text, "Quit kelvo?");
  // Presents that carried changes throughout the run, not a handful.
  EXPECT_GT(check.presents_with_changes, 100);
}

}  // namespace
