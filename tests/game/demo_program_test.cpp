/*
 * Runs the whole program in demo mode: rounds start without the menu and end at a key press or a
 * click, with no question and no message box. A missing options.ini is reported on standard error
 * instead, the file is created, and the window ends closed. Outside demo mode the same message box
 * is shown.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/command_line.h"
#include "game/computer_player.h"
#include "game/demo_mode.h"
#include "game/game_state.h"
#include "game/kelvo_program.h"
#include "host/headless/script.h"
#include "host/message_box.h"
#include "tests/game/program_run.h"

namespace {

class DemoProgramTest : public program_run::ProgramTest {
 protected:
  void TearDown() override {
    // Default settings turn demo mode off again so it does not carry into later tests.
    kelvo::ApplyCommandLine({});
    ProgramTest::TearDown();
  }
};

// No click on the menu's start button: the rounds follow the start-up. The
// first round finds no options.ini; the box saying so would wait for nobody,
// so its text goes to standard error instead and the demo goes on.
TEST_F(DemoProgramTest, TheDemoPlaysRoundsWithoutTheMenuUntilAKeyEndsItWithoutAQuestionOrABox) {
  kelvo::CommandLineSettings settings;
  settings.demo = true;
  kelvo::ApplyCommandLine(settings);
  // The key comes 400000 ms after the menu time, letting at least two rounds play first.
  headless::PressKey(MenuTime() + 400000, 'X');

  testing::internal::CaptureStderr();
  const int32_t status = kelvo::RunKelvo();
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 0);
  EXPECT_GE(kelvo::Game().RoundNumber, 2);
  EXPECT_TRUE(kelvo::Game().QuitRequested);
  EXPECT_TRUE(headless::MessageBoxes().empty());
  EXPECT_NE(errors.find("Could not open options.ini! Continuing with default options and creating a new one.. \n"),
            std::string::npos)
      << errors;
  EXPECT_TRUE(std::filesystem::exists("options.ini"));
  EXPECT_FALSE(headless::WindowOpen());
}

TEST_F(DemoProgramTest, OutsideTheDemoTheSameBoxIsShown) {
  kelvo::ApplyCommandLine({});
  kelvo::SetDemoMode(true);
  // Switching demo mode on and then off must bring back boxes as usual.
  kelvo::SetDemoMode(false);
  EXPECT_EQ(host::MessageBox(" ", "informs", host::kWarningStyle), host::kAnswerOk);
  ASSERT_EQ(headless::MessageBoxes().size(), 1u);
  EXPECT_EQ(headless::MessageBoxes()[0].text, "informs");
}

TEST_F(DemoProgramTest, AClickEndsTheDemoToo) {
  kelvo::CommandLineSettings settings;
  settings.demo = true;
  kelvo::ApplyCommandLine(settings);
  // A click 2000 ms after the menu time ends the demo still in its first round.
  headless::Click(MenuTime() + 2000, 300, 300);

  testing::internal::CaptureStderr();
  EXPECT_EQ(kelvo::RunKelvo(), 0);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(kelvo::Game().RoundNumber, 1);
  EXPECT_TRUE(headless::MessageBoxes().empty());
}

}  // namespace
