// The whole program used from a game pad: the menu, the quit question and the
// demo, and the --pad option; without a pad the menu is as it always was.
#include <gtest/gtest.h>

#include "game/command_line.h"
#include "game/demo_mode.h"
#include "game/game_state.h"
#include "game/kelvo_program.h"
#include "host/headless/script.h"
#include "host/message_box.h"
#include "host/pads.h"
#include "tests/game/program_run.h"
#include "toolkit/objects/object_table.h"
#include "toolkit/objects/widget_events.h"

namespace {

using host::display::PadButton;

const std::string kNoOptionsFile =
    "Could not open options.ini! Continuing with default options and creating a new one.. ";

class PadProgramTest : public program_run::ProgramTest {
 protected:
  void TearDown() override {
    kelvo::ApplyCommandLine({});
    ProgramTest::TearDown();
  }
  static std::vector<std::string> BoxTexts() {
    std::vector<std::string> texts;
    for (const auto& box : headless::MessageBoxes()) texts.push_back(box.text);
    return texts;
  }
};

TEST_F(PadProgramTest, ThePadStartsARoundFromTheMenuAndAnswersTheQuitQuestion) {
  headless::PlugPad(1000, 7);
  // Down moves the focus to the first button, start; A presses it.
  headless::PressPadButton(MenuTime(), 7, PadButton::kDown);
  headless::PressPadButton(MenuTime() + 100, 7, PadButton::kA);
  headless::AnswerMessageBox(host::kAnswerOk);
  // Back asks the question; the D-pad goes to No and back to Yes; A presses it.
  headless::PressPadButton(MenuTime() + 2000, 7, PadButton::kBack);
  headless::AnswerMessageBox(headless::kAnswerFromInput);
  headless::PressPadButton(MenuTime() + 2500, 7, PadButton::kRight);
  headless::PressPadButton(MenuTime() + 2600, 7, PadButton::kUp);
  headless::PressPadButton(MenuTime() + 2700, 7, PadButton::kA);

  EXPECT_EQ(kelvo::RunKelvo(), 0);
  EXPECT_EQ(kelvo::Game().RoundNumber, 1);
  EXPECT_TRUE(kelvo::Game().QuitRequested);
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{kNoOptionsFile, "Quit kelvo?"}));
  EXPECT_EQ(headless::MessageBoxes()[1].answer, host::kAnswerYes);
  // At the end of the tick that took Back, before the pad's first press in it.
  EXPECT_GT(headless::MessageBoxes()[1].shown_at, MenuTime() + 2000);
  EXPECT_LT(headless::MessageBoxes()[1].shown_at, MenuTime() + 2500);
}

TEST_F(PadProgramTest, ThePadReachesTheExitButtonAndEndsTheProgramFromTheMenu) {
  headless::PlugPad(1000, 3);
  for (uint32_t i = 0; i < 3; ++i) headless::PressPadButton(MenuTime() + 100 * i, 3, PadButton::kRight);
  headless::PressPadButton(MenuTime() + 400, 3, PadButton::kA);

  EXPECT_EQ(kelvo::RunKelvo(), 0);
  EXPECT_EQ(kelvo::Game().RoundNumber, 0);
  EXPECT_TRUE(kelvo::Game().QuitRequested);
  EXPECT_EQ(revarovid::objects::FocusedName(), "exitbutton");
}

TEST_F(PadProgramTest, UpAndLeftMoveTheMenusFocusOnAsDownAndRightDo) {
  headless::PlugPad(1000, 3);
  const PadButton directions[] = {PadButton::kUp, PadButton::kLeft, PadButton::kUp};
  for (uint32_t i = 0; i < 3; ++i) headless::PressPadButton(MenuTime() + 100 * i, 3, directions[i]);
  headless::PressPadButton(MenuTime() + 400, 3, PadButton::kA);

  EXPECT_EQ(kelvo::RunKelvo(), 0);
  EXPECT_EQ(kelvo::Game().RoundNumber, 0);
  EXPECT_TRUE(kelvo::Game().QuitRequested);
  EXPECT_EQ(revarovid::objects::FocusedName(), "exitbutton");
}

// Walks the options screen's focus with the pad's Down until the leave button
// has it, then presses A there; the menu comes back.
struct FocusWalk {
  int32_t downs = 0;
  bool mark_shown = false;  // the focus mark on the leave button's top edge
  bool leave_pressed = false;
  bool back_in_menu = false;
};
FocusWalk walk;

void StepFocus(uint32_t now) {
  const std::string focused = revarovid::objects::FocusedName();
  if (walk.leave_pressed) {
    walk.back_in_menu = revarovid::objects::ObjectValue("startbutton") == "1";
    return;
  }
  if (focused == "QuitOptions") {
    namespace ro = revarovid::objects;
    const int32_t y1 = ro::ObjectMeasure("QuitOptions", "y1");
    for (int32_t x = ro::ObjectMeasure("QuitOptions", "x1"); x <= ro::ObjectMeasure("QuitOptions", "x2"); ++x) {
      if (headless::WindowPixel(x, y1) == 0x0032FFFF) walk.mark_shown = true;
    }
    headless::PressPadButton(now + 10, 9, PadButton::kA);
    walk.leave_pressed = true;
    headless::SetClockAlarm(now + 1000, StepFocus);
    return;
  }
  if (walk.downs++ > 100) return;
  headless::PressPadButton(now + 10, 9, PadButton::kDown);
  headless::SetClockAlarm(now + 100, StepFocus);
}

TEST_F(PadProgramTest, ThePadWalksTheOptionsScreenAndLeavesItByItsButton) {
  walk = FocusWalk{};
  headless::PlugPad(1000, 9);
  // Down twice: the options button; A opens the screen.
  headless::PressPadButton(MenuTime(), 9, PadButton::kDown);
  headless::PressPadButton(MenuTime() + 100, 9, PadButton::kDown);
  headless::PressPadButton(MenuTime() + 200, 9, PadButton::kA);
  headless::SetClockAlarm(MenuTime() + 1000, StepFocus);
  program_run::Point start, options, exit;
  MenuButtonCentres(1025, 769, start, options, exit);
  headless::Click(MenuTime() + 20000, exit.x, exit.y);

  EXPECT_EQ(kelvo::RunKelvo(), 0);
  headless::SetClockAlarm(0, nullptr);
  EXPECT_TRUE(walk.leave_pressed) << "the leave button never had the focus after " << walk.downs << " presses";
  EXPECT_GT(walk.downs, 3);
  EXPECT_TRUE(walk.mark_shown) << "the focus mark is drawn again over the redrawn objects";
  EXPECT_TRUE(walk.back_in_menu);
  EXPECT_EQ(kelvo::Game().RoundNumber, 0);
  // Only the menu's reading of the missing file spoke.
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{kNoOptionsFile}));
}

TEST_F(PadProgramTest, WithoutAPadTabAndEnterInTheMenuDoNothingAsAlways) {
  headless::PressKey(MenuTime(), host::kVkTab);
  headless::PressKey(MenuTime() + 100, host::kVkReturn);
  headless::PressKey(MenuTime() + 200, host::kVkSpace);
  program_run::Point start, options, exit;
  MenuButtonCentres(1025, 769, start, options, exit);
  headless::Click(MenuTime() + 1000, exit.x, exit.y);

  EXPECT_EQ(kelvo::RunKelvo(), 0);
  EXPECT_EQ(kelvo::Game().RoundNumber, 0);
  EXPECT_EQ(revarovid::objects::KeyboardNavigation(), 0);
  EXPECT_TRUE(headless::MessageBoxes().empty());
}

TEST_F(PadProgramTest, APadsAEndsTheDemo) {
  kelvo::CommandLineSettings settings;
  settings.demo = true;
  kelvo::ApplyCommandLine(settings);
  headless::PlugPad(1000, 5);
  // The D-pad steers nobody in the demo and ends nothing; A does.
  headless::PressPadButton(MenuTime() + 1000, 5, PadButton::kUp);
  headless::PressPadButton(MenuTime() + 3000, 5, PadButton::kA);

  EXPECT_EQ(kelvo::RunKelvo(), 0);
  EXPECT_EQ(kelvo::Game().RoundNumber, 1);
  EXPECT_GE(headless::Now(), MenuTime() + 3000);
  // The demo writes the missing options file's notice to standard error; no box waits.
  EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(PadProgramTest, ThePadOptionGivesAPadItsPlayerForTheRun) {
  const char* argv[] = {"kelvo", "--pad", "1=3", "--pad=2=1"};
  const kelvo::CommandLine line = kelvo::ParseCommandLine(4, argv);
  ASSERT_EQ(line.outcome, kelvo::CommandLineOutcome::kPlay) << line.text;
  kelvo::ApplyCommandLine(line.settings);
  for (int32_t id = 1; id <= 3; ++id) headless::PlugPad(1000, id);
  program_run::Point start, options, exit;
  MenuButtonCentres(1025, 769, start, options, exit);
  headless::Click(MenuTime() + 1000, exit.x, exit.y);
  EXPECT_EQ(kelvo::RunKelvo(), 0);
  EXPECT_EQ(host::PadPlayer(1), 3);
  EXPECT_EQ(host::PadPlayer(2), 1);
  EXPECT_EQ(host::PadPlayer(3), 2);
}

}  // namespace
