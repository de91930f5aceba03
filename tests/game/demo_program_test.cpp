#include <gtest/gtest.h>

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
    kelvo::ApplyCommandLine({});
    ProgramTest::TearDown();
  }
};

// No click on the menu's start button: the rounds follow the start-up.
TEST_F(DemoProgramTest, TheDemoPlaysRoundsWithoutTheMenuUntilAKeyEndsItWithoutAQuestion) {
  kelvo::CommandLineSettings settings;
  settings.demo = true;
  kelvo::ApplyCommandLine(settings);
  headless::AnswerMessageBox(host::kAnswerOk);  // the first round writes the options file
  headless::PressKey(MenuTime() + 400000, 'X');

  EXPECT_EQ(kelvo::RunKelvo(), 0);
  EXPECT_GE(kelvo::Game().RoundNumber, 2);
  EXPECT_TRUE(kelvo::Game().QuitRequested);
  ASSERT_EQ(headless::MessageBoxes().size(), 1u);
  EXPECT_EQ(headless::MessageBoxes()[0].text,
            "Could not open options.ini! Continuing with default options and creating a new one.. ");
  EXPECT_FALSE(headless::WindowOpen());
}

TEST_F(DemoProgramTest, AClickEndsTheDemoToo) {
  kelvo::CommandLineSettings settings;
  settings.demo = true;
  kelvo::ApplyCommandLine(settings);
  headless::AnswerMessageBox(host::kAnswerOk);
  headless::Click(MenuTime() + 2000, 300, 300);

  EXPECT_EQ(kelvo::RunKelvo(), 0);
  EXPECT_EQ(kelvo::Game().RoundNumber, 1);
  EXPECT_EQ(headless::MessageBoxes().size(), 1u);
}

}  // namespace
