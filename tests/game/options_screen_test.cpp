/*
 * Tests the options screen by driving it with scripted clicks and keys in a headless window, then
 * checking the game state, the saved options.ini rows and the message boxes it raised. The fixture
 * runs the screen once to record where each object stands, then resets the toolkit and game state.
 * Each test queues its steps on a clock that moves forward 50 ms per step. The queued steps only
 * run when kelvo::RunOptionsScreen is called, and that call returns once QuitOptions is clicked or
 * input is closed from outside. Two plain tests first pin down the number parser and the key-name
 * table that the screen relies on.
 */
#include "game/options_screen.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "game/language.h"
#include "game/options_file.h"
#include "host/headless/script.h"
#include "host/message_box.h"
#include "host/messages.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_window.h"
#include "toolkit/objects/object_table.h"
#include "toolkit/objects/text_memory.h"
#include "toolkit/objects/widget_drawing.h"
#include "toolkit/objects/widget_events.h"
#include "toolkit/pictures/picture_store.h"
#include "toolkit/platform/input_language.h"
#include "toolkit/platform/keyboard_mouse.h"
#include "toolkit/platform/main_window.h"
#include "toolkit/platform/text_output.h"

namespace ro = revarovid::objects;
namespace rp = revarovid::platform;

namespace {

using host::kVkBack;
using host::kVkReturn;
using host::kVkSpace;
using host::kVkF1;
using host::kVkUp;

// Signs and leading zeros are accepted, while any space or other character gives 0. A value
// outside the int32_t range also gives 0 rather than wrapping, so "4294967300" does not come back
// as 4.
TEST(OptionNumberTest, OnlyWholeDecimalNumbersThatFitCount) {
  const struct {
    const char* text;
    int32_t value;
  } cases[] = {
      {"4", 4},           {"+7", 7},          {"-3", -3},         {"0010", 10},
      {"", 0},            {"-", 0},           {"5 ", 0},          {" 5", 0},
      {"abc", 0},         {"12a", 0},         {"2147483647", INT32_MAX},
      {"-2147483648", INT32_MIN},             {"2147483648", 0},  {"-2147483649", 0},
      {"4294967300", 0},  {"99999999999999999999", 0},
  };
  // The input is printed in quotes so a failing empty or blank case can be told apart in the
  // output.
  for (const auto& c : cases) EXPECT_EQ(kelvo::OptionNumber(c.text), c.value) << '"' << c.text << '"';
}

// A name is accepted only when it matches an entry of the steering-key table exactly, apart from
// case, and the table's upper-case form is returned. Padded or joined spellings, keys outside the
// table and non-ASCII bytes all give "".
TEST(PlayerKeyNameTest, NamesAreMatchedWithoutCaseAndRefusedWhenNoPlayerCanSteerWithThem) {
  const struct {
    const char* text;
    const char* name;
  } cases[] = {
      {"up arrow", "UP ARROW"}, {"Up Arrow", "UP ARROW"}, {"w", "W"},     {"W", "W"},
      {" ", " "},               {"enter", "ENTER"},       {"7", "7"},     {"f1", "F1"},
      {"", ""},                 {" up arrow", ""},        {"up arrow ", ""}, {"uparrow", ""},
      {"f10", ""},              {"F10", ""},              {"alt", ""},    {"escape", ""},
      {"Pause", ""},            {"left mouse", ""},       {"RIGHT MOUSE", ""}, {"middle mouse", ""},
      {"\xE1", ""},             {"\xC1", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(kelvo::PlayerKeyName(c.text), c.name) << '"' << c.text << '"';
}

// Splits a file into rows on '\n' and drops every '\r', so "a\r\nb\n" gives {"a", "b"}. Text after
// the last '\n' is not returned, and a missing or empty file gives no rows.
std::vector<std::string> FileRows(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  std::vector<std::string> rows;
  std::string all = bytes.str(), row;
  for (size_t i = 0; i + 1 < all.size() + 1; ++i) {
    if (i < all.size() && all[i] != '\r') {
      if (all[i] == '\n') {
        rows.push_back(row);
        row.clear();
      } else {
        row += all[i];
      }
    }
  }
  return rows;
}

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// A click point in window coordinates.
struct Box {
  int32_t x = 0, y = 0;
};

class OptionsScreenTest : public ::testing::Test {
 protected:
  // The screen is built once with input already closed, so the run only lays out its objects and
  // returns. Each object's name is stored with a point 3 pixels inside its top-left corner, and
  // the clicks in later tests aim there.
  void SetUp() override {
    ASSERT_TRUE(folder_.Make("kelvo_options_screen"));
    ASSERT_TRUE(folder_.Enter());
    Fresh();
    // Where the screen puts its objects: built once with input already ended.
    headless::CloseFromOutside(headless::Now());
    kelvo::RunOptionsScreen();
    for (int32_t i = 1; i <= ro::ObjectCount(); ++i) {
      const ro::ObjectRecord& r = ro::Object(i);
      places_.push_back({r.name, {r.x1 + 3, r.y1 + 3}});
    }
    // This clears what the layout run left behind. A fresh options.ini is then written from the
    // defaults, so tests that revert or reread the file find a known file.
    Fresh();
    kelvo::WriteOptionsFile();
    headless::ClearMessageBoxes();
    // Script steps must lie in the future, so the first step comes 150 ms after now.
    at_ = headless::Now() + 100;
  }
  void TearDown() override { rp::ResetInputLanguage(); }

  // Each call starts from a new window and empty object, drawing, event, text and picture tables.
  // The Greek font and the game defaults are set again, so a test can call it again to start over.
  void Fresh() {
    ASSERT_TRUE(test_support::OpenFreshWindow({.on_exhausted = test_support::FailOnExhaustedScript}));
    rp::ResetMouseButtons();
    ro::ResetObjectTable();
    ro::ResetWidgetDrawing();
    ro::ResetWidgetEvents();
    ro::ResetTextMemory();
    revarovid::pictures::ResetPictures();
    rp::ResetInputLanguage();
    rp::SelectFont("arial", "greek", 16, 0, 0, 0);
    rp::SetTextColour(rp::MakeColour(255, 255, 255));
    kelvo::SetDefaults();
    headless::ClearMessageBoxes();
  }

  // The first recorded object with this name wins. An unknown name fails the test and gives (0,
  // 0).
  Box Place(const std::string& name) const {
    for (const auto& [n, box] : places_) {
      if (n == name) return box;
    }
    ADD_FAILURE() << "no object " << name;
    return {};
  }

  // Script steps, each 50 ms after the one before.
  uint32_t Next() { return at_ += 50; }
  // Each click uses 250 ms of script time: with at_ at 1100 the click is at 1150 and the next step
  // at 1400. This keeps the button's pressed look from overlapping the next step.
  void ClickOn(const std::string& name) {
    headless::Click(Next(), Place(name).x, Place(name).y);
    // A caption button shows itself pressed for 100 ms.
    at_ += 200;
  }
  void Key(uint32_t vk) { headless::PressKey(Next(), vk); }
  void Type(const std::string& text) {
    // Lower-case letters are sent as the upper-case letter's key code, 'a' being sent as 'A'.
    // Every other character is sent as its own code.
    for (char c : text) Key(c >= 'a' && c <= 'z' ? static_cast<uint32_t>(c - 'a' + 'A') : static_cast<uint32_t>(c));
  }
  // Clicks the box, erases what it holds and types text, then Enter.
  void Fill(const std::string& name, const std::string& text, int32_t erase) {
    ClickOn(name);
    for (int32_t i = 0; i < erase; ++i) Key(kVkBack);
    Type(text);
    Key(kVkReturn);
  }

  test_support::ScratchFolder folder_;
  std::vector<std::pair<std::string, Box>> places_;
  uint32_t at_ = 0;
};

// Saving keeps a player count of 1 to 4 and a speed of 10 to 1000. Anything else, including text
// that does not parse, falls back to 4 and 50. "4294967306" would wrap to 10 in 32 bits, yet it is
// stored as 50.
TEST_F(OptionsScreenTest, SavingBoundsThePlayerCountAndTheSpeed) {
  const struct {
    const char* players;
    const char* speed;
    const char* stored_players;
    const char* stored_speed;
  } cases[] = {
      {"0", "9", "4", "50"},      {"5", "1001", "4", "50"},  {"1", "10", "1", "10"},
      {"3", "1000", "3", "1000"}, {"2x", "99999999999", "4", "50"}, {"-4294967294", "4294967306", "4", "50"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.players);
    // Each case starts from a new window and new defaults, so no edit from an earlier case carries
    // over.
    Fresh();
    at_ = headless::Now() + 100;
    // The boxes start at "4" and "50", hence 1 and 2 Backspaces.
    Fill("CurrentPlayers", c.players, 1);
    Fill("PlaySpeed", c.speed, 2);
    ClickOn("SaveOptions");
    ClickOn("QuitOptions");
    kelvo::RunOptionsScreen();
    const std::vector<std::string> rows = FileRows("options.ini");
    // options.ini has 58 rows. Row 0 is the player count, row 2 the speed, and rows 42 to 57 hold
    // PlayerKeys[1] to PlayerKeys[16].
    ASSERT_EQ(rows.size(), 58u);
    EXPECT_EQ(rows[0], c.stored_players);
    EXPECT_EQ(rows[2], c.stored_speed);
    EXPECT_EQ(rows[42], "UP ARROW");
    EXPECT_TRUE(headless::MessageBoxes().empty());
  }
}

// PlayerKeys holds four keys per player in the order Up, Down, Right, Left, at (player - 1) * 4 +
// 1 onward. Player2Up is therefore index 5 and Player4Left index 16.
TEST_F(OptionsScreenTest, EditedKeyBoxesAreAppliedAndUnusableOnesRefusedInOneBox) {
  Fill("Player2Up", "up arrow", 1);
  // Two players may share a key.
  Fill("Player3Down", "s", 1);
  // 8 and 10 are the lengths of "UP ARROW" and "DOWN ARROW", which the boxes held.
  Fill("Player1Up", "f10", 8);
  Fill("Player1Down", "escape", 10);
  // F1, then the A key types a Greek alpha.
  ClickOn("Player3Up");
  Key(kVkBack);
  Key(kVkF1);
  Key('A');
  Key(kVkReturn);
  // Still in Greek: F1 holds for the rest of the visit.
  Fill("Player4Left", "", 1);
  ClickOn("SaveOptions");
  ClickOn("QuitOptions");
  // English is set before the run, so the final check shows that the screen put back the language
  // it found after F1 switched it.
  rp::SetInputLanguage("english");

  kelvo::RunOptionsScreen();

  const kelvo::GameState& g = kelvo::Game();
  EXPECT_EQ(g.PlayerKeys[5], "UP ARROW");
  EXPECT_EQ(g.PlayerKeys[10], "S");
  EXPECT_EQ(g.PlayerKeys[1], "UP ARROW");
  EXPECT_EQ(g.PlayerKeys[2], "DOWN ARROW");
  EXPECT_EQ(g.PlayerKeys[9], "U");
  EXPECT_EQ(g.PlayerKeys[16], "V");
  const std::vector<std::string> rows = FileRows("options.ini");
  ASSERT_EQ(rows.size(), 58u);
  EXPECT_EQ(rows[42], "UP ARROW");
  EXPECT_EQ(rows[46], "UP ARROW");
  EXPECT_EQ(rows[51], "S");
  EXPECT_EQ(rows[57], "V");
  // The boxes show the keys the players have.
  EXPECT_EQ(ro::ObjectValue("Player2Up"), "UP ARROW");
  EXPECT_EQ(ro::ObjectValue("Player1Up"), "UP ARROW");

  // All refused boxes are reported together in one box. Each line names the typed text and the key
  // that was kept, and accepted edits are not mentioned.
  ASSERT_EQ(headless::MessageBoxes().size(), 1u);
  const headless::ShownMessageBox& box = headless::MessageBoxes()[0];
  EXPECT_EQ(box.caption, " ");
  EXPECT_EQ(box.style, 48u);
  for (const char* part : {"button Up: \"f10\", keeps \"UP ARROW\"", "button Down: \"escape\", keeps \"DOWN ARROW\"",
                           "(player 3), button Up: \"\xE1\", keeps \"U\"", "(player 4), button Left: \"\", keeps \"V\"",
                           "old keys are kept"}) {
    EXPECT_NE(box.text.find(part), std::string::npos) << part << "\n" << box.text;
  }
  EXPECT_EQ(box.text.find("Player2") == std::string::npos, true);
  EXPECT_EQ(box.text.find("(player 2)"), std::string::npos);
  // F1 in a box does not leave the letter keys typing Greek.
  EXPECT_EQ(rp::InputLanguage(), "english");
}

TEST_F(OptionsScreenTest, KeysTypedWithTheKeyItselfAreTakenAsTheTableWritesThem) {
  // The Up arrow pressed in the box writes its name there.
  ClickOn("Player4Up");
  Key(kVkBack);
  Key(kVkUp);
  Key(kVkReturn);
  Fill("Player4Down", " ", 1);
  ClickOn("SaveOptions");
  ClickOn("QuitOptions");
  kelvo::RunOptionsScreen();
  EXPECT_EQ(kelvo::Game().PlayerKeys[13], "UP ARROW");
  EXPECT_EQ(kelvo::Game().PlayerKeys[14], " ");
  EXPECT_TRUE(headless::MessageBoxes().empty());
}

// After Yes every box shows the default it now holds, so that what the screen
// shows is what is in effect and a save after a revert keeps the defaults.
TEST_F(OptionsScreenTest, RevertWithoutAFileIsNoErrorAndShowsAndSavesTheDefaults) {
  // These in-memory values differ from the defaults, so the later checks show that the revert
  // replaced them.
  kelvo::Game().PlayerKeys[5] = "Q";
  kelvo::Game().PlayerNames[1] = "Someone";
  kelvo::Game().CurrentPlayers = 2;
  kelvo::Game().PlaySpeed = 100;
  std::filesystem::remove("options.ini");
  // The name box shows "Someone", player 2's Up box "Q", then 2 and 100.
  ClickOn("DeleteOptions");
  // Yes answers the revert question, and Ok answers the box reporting that the file is missing.
  headless::AnswerMessageBox(host::kAnswerYes);
  headless::AnswerMessageBox(host::kAnswerOk);
  headless::CloseFromOutside(Next());
  kelvo::RunOptionsScreen();

  ASSERT_EQ(headless::MessageBoxes().size(), 2u);
  EXPECT_EQ(headless::MessageBoxes()[0].text, "Are you sure you want to revert to default options?");
  EXPECT_EQ(headless::MessageBoxes()[0].caption, "Kelvo 0.81");
  EXPECT_EQ(headless::MessageBoxes()[0].style, 36u);
  EXPECT_EQ(headless::MessageBoxes()[1].text,
            "Could not open options.ini! Continuing with default options and creating a new one.. ");
  EXPECT_EQ(ro::ObjectValue("Player1"), "Doran");
  EXPECT_EQ(ro::ObjectValue("Player2Up"), "W");
  EXPECT_EQ(ro::ObjectValue("Player4Left"), "V");
  EXPECT_EQ(ro::ObjectValue("CurrentPlayers"), "4");
  EXPECT_EQ(ro::ObjectValue("PlaySpeed"), "50");
  const std::string defaults = FileBytes("options.ini");
  // After the revert, the file written must match the stored default file byte for byte.
  EXPECT_EQ(defaults, FileBytes(std::string(KELVO_TEST_DATA) + "/options_default.ini"));

  // A save after the revert writes the defaults again, not what the boxes held before.
  Fresh();
  at_ = headless::Now() + 100;
  kelvo::Game().PlayerNames[1] = "Someone";
  kelvo::Game().CurrentPlayers = 2;
  // The file now differs from the defaults, so the final comparison shows that the save wrote the
  // reverted values.
  kelvo::WriteOptionsFile();
  ClickOn("DeleteOptions");
  headless::AnswerMessageBox(host::kAnswerYes);
  headless::AnswerMessageBox(host::kAnswerOk);
  ClickOn("SaveOptions");
  ClickOn("QuitOptions");
  kelvo::RunOptionsScreen();
  EXPECT_EQ(FileBytes("options.ini"), defaults);
  EXPECT_EQ(kelvo::Game().CurrentPlayers, 4);
  EXPECT_EQ(kelvo::Game().PlayerNames[1], "Doran");
}

// With the file made read-only, the revert keeps it, says so in a second box and reads the game
// state back from it.
TEST_F(OptionsScreenTest, RevertWithAReadOnlyFileKeepsItAndSaysSo) {
  kelvo::Game().PlayerNames[2] = "Kept";
  kelvo::WriteOptionsFile();
  const std::string before = FileBytes("options.ini");
  ASSERT_EQ(chmod("options.ini", 0444), 0);
  ClickOn("DeleteOptions");
  headless::AnswerMessageBox(host::kAnswerYes);
  ClickOn("QuitOptions");
  kelvo::RunOptionsScreen();

  EXPECT_TRUE(std::filesystem::exists("options.ini"));
  EXPECT_EQ(FileBytes("options.ini"), before);
  ASSERT_EQ(headless::MessageBoxes().size(), 2u);
  EXPECT_EQ(headless::MessageBoxes()[1].caption, " ");
  EXPECT_EQ(headless::MessageBoxes()[1].style, 48u);
  EXPECT_NE(headless::MessageBoxes()[1].text.find("kept"), std::string::npos);
  // Read back from the kept file.
  EXPECT_EQ(kelvo::Game().PlayerNames[2], "Kept");
  // Write access is given back so the scratch folder can be cleaned up.
  chmod("options.ini", 0644);
}

TEST_F(OptionsScreenTest, RevertInAFolderWithoutWritePermissionKeepsTheFile) {
  const std::string before = FileBytes("options.ini");
  const std::string folder = folder_.Path().string();
  // Yes to the revert question with the folder read-only; true when the file
  // stayed as it was and the second box says it was kept.
  const auto revert_keeps_the_file = [&] {
    // The folder's mode is restored before the checks, so a failed check still leaves a folder
    // that can be removed.
    if (chmod(folder.c_str(), 0555) != 0) return false;
    ClickOn("DeleteOptions");
    headless::AnswerMessageBox(host::kAnswerYes);
    ClickOn("QuitOptions");
    kelvo::RunOptionsScreen();
    chmod(folder.c_str(), 0755);
    return FileBytes("options.ini") == before && headless::MessageBoxes().size() >= 2 &&
           headless::MessageBoxes()[1].text.find("kept") != std::string::npos;
  };
  // An unprivileged process tests directly.
  if (geteuid() != 0) {
    EXPECT_TRUE(revert_keeps_the_file());
    return;
  }
  // A privileged process may delete anything, so the screen runs in a child
  // process as an unprivileged user who owns the folder.
  constexpr uid_t kNobody = 65534;
  ASSERT_EQ(chown(folder.c_str(), kNobody, kNobody), 0);
  ASSERT_EQ(chown((folder + "/options.ini").c_str(), kNobody, kNobody), 0);
  // If dropping to the unprivileged user fails, the child exits with 2, which fails the test.
  EXPECT_EXIT(
      {
        if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(2);
        _exit(revert_keeps_the_file() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// No leaves the file alone and reloads it, so the in-memory name is replaced by the file's
// "Doran". The question is the only box shown.
TEST_F(OptionsScreenTest, NoToTheRevertQuestionOnlyReadsTheFileAgain) {
  kelvo::Game().PlayerNames[1] = "InMemory";
  ClickOn("DeleteOptions");
  headless::AnswerMessageBox(host::kAnswerNo);
  ClickOn("QuitOptions");
  kelvo::RunOptionsScreen();
  EXPECT_EQ(kelvo::Game().PlayerNames[1], "Doran");
  EXPECT_EQ(headless::MessageBoxes().size(), 1u);
}

// Closing the window in the middle of typing ends the run without saving, asking or keeping the
// half-typed name.
TEST_F(OptionsScreenTest, ClosedDuringANameEditLeavesWithNothingSavedAndNoBox) {
  const std::string before = FileBytes("options.ini");
  ClickOn("Player1");
  Type("abc");
  headless::CloseFromOutside(Next());
  kelvo::RunOptionsScreen();
  EXPECT_EQ(FileBytes("options.ini"), before);
  EXPECT_TRUE(headless::MessageBoxes().empty());
  EXPECT_EQ(kelvo::Game().PlayerNames[1], "Doran");
  EXPECT_TRUE(rp::InputHasEnded());
}

// The positions are compared exactly, so any layout change must update these numbers.
TEST_F(OptionsScreenTest, TheScreenShowsItsObjectsWithTheirCaptions) {
  headless::CloseFromOutside(Next());
  kelvo::RunOptionsScreen();
  EXPECT_EQ(ro::ObjectMeasure("Player1Up", "x1"), 409);
  EXPECT_EQ(ro::ObjectMeasure("Player1Down", "x1"), 535);
  EXPECT_EQ(ro::ObjectMeasure("Player1Right", "x1"), 685);
  EXPECT_EQ(ro::ObjectMeasure("Player1Left", "x1"), 835);
  EXPECT_EQ(ro::ObjectMeasure("PlayersLEFT", "x1"), 835);
  EXPECT_EQ(ro::ObjectMeasure("PlayersLEFT", "y1"), 60);
  EXPECT_EQ(ro::ObjectMeasure("Player4", "y1"), 180);
  EXPECT_EQ(ro::ObjectValue("Player3comnt"), "\xBC\xED\xEF\xEC\xE1 \xF0\xE1\xDF\xEA\xF4\xE7 #3");
  EXPECT_EQ(ro::ObjectValue("CurrentPlayercomnt"), "\xB8\xED\xE5\xF1\xE3\xEF\xDF \xF0\xE1\xDF\xEA\xF4\xE5\xF2");
  EXPECT_EQ(ro::ObjectValue("PlaySpeedcomnt"),
            "\xD4\xE1\xF7\xFD\xF4\xE7\xF4\xE1 \xF0\xE1\xE9\xF7\xED\xE9\xE4\xE9\xEF\xFD (10<x)");
  EXPECT_EQ(ro::Object(ro::FindObject("SaveOptions")).extra1, "\xC1\xF0\xEF\xE8\xDE\xEA\xE5\xF5\xF3\xE7");
  EXPECT_EQ(ro::Object(ro::FindObject("QuitOptions")).extra1, "\xB8\xEE\xEF\xE4\xEF\xF2");
  EXPECT_EQ(ro::ObjectValue("Player4"), "4th player");
  EXPECT_EQ(ro::ObjectValue("Player4Left"), "V");
  EXPECT_EQ(ro::ObjectValue("PlaySpeed"), "50");
}

// In English the captions and buttons change and nothing else: the boxes stand
// where they stand in Greek, and the three buttons still stand apart.
TEST_F(OptionsScreenTest, InEnglishTheCaptionsAndButtonsReadInEnglishAndTheButtonsStandApart) {
  // The language is cleared right after the run. The objects keep the captions they were built
  // with, so the checks below still see English.
  kelvo::SetLanguage(&kelvo::kEnglishTexts);
  headless::CloseFromOutside(Next());
  kelvo::RunOptionsScreen();
  kelvo::SetLanguage(nullptr);
  EXPECT_EQ(ro::ObjectValue("Player3comnt"), "Player name #3");
  EXPECT_EQ(ro::ObjectValue("CurrentPlayercomnt"), "Active players");
  EXPECT_EQ(ro::ObjectValue("PlaySpeedcomnt"), "Game speed (10<x)");
  EXPECT_EQ(ro::Object(ro::FindObject("SaveOptions")).extra1, "Save");
  EXPECT_EQ(ro::Object(ro::FindObject("DeleteOptions")).extra1, "Defaults");
  EXPECT_EQ(ro::Object(ro::FindObject("QuitOptions")).extra1, "Exit");
  // The boxes stand at the same x as in the Greek test. Only caption and button text may move.
  EXPECT_EQ(ro::ObjectMeasure("Player1Up", "x1"), 409);
  EXPECT_EQ(ro::ObjectMeasure("Player1Left", "x1"), 835);
  EXPECT_LT(ro::ObjectMeasure("SaveOptions", "x2"), ro::ObjectMeasure("DeleteOptions", "x1"));
  EXPECT_LT(ro::ObjectMeasure("DeleteOptions", "x2"), ro::ObjectMeasure("QuitOptions", "x1"));
  // Each caption ends before its box begins.
  EXPECT_LT(ro::ObjectMeasure("Player1comnt", "x2"), ro::ObjectMeasure("Player1", "x1"));
  EXPECT_LT(ro::ObjectMeasure("PlaySpeedcomnt", "x2"), ro::ObjectMeasure("PlaySpeed", "x1"));
}

}  // namespace
