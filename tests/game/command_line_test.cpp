/*
 * Tests kelvo::ParseCommandLine and kelvo::ApplyCommandLine. Parsing turns an argument list into a
 * CommandLine: an outcome (play, help or error), the settings it read, and text holding the usage
 * or the complaint. Applying pushes settings into the sound host, the computer players, demo mode,
 * the headless display and the language choice, all of which outlive the call. For that reason,
 * tests that apply settings finish by applying default settings `{}`, so later tests start from
 * the defaults. The last test reads the packaged desktop entry and runs its Exec lines through the
 * same parser.
 */
#include "game/command_line.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "game/computer_player.h"
#include "game/demo_mode.h"
#include "game/language.h"
#include "host/headless/script.h"
#include "host/sound.h"

namespace {

using kelvo::CommandLineOutcome;
using kelvo::ComputerLevel;

// Puts a fixed program path in front as argv[0], as a real launch would, so the given words are
// read as arguments; the messages checked below still begin with plain "kelvo".
kelvo::CommandLine Parse(std::vector<const char*> args) {
  args.insert(args.begin(), "/usr/games/kelvo");
  return kelvo::ParseCommandLine(static_cast<int>(args.size()), args.data());
}

// A command line the program refuses, and the start of the complaint it gives.
struct Refusal {
  // The words after the program path.
  std::vector<const char*> args;
  // Only a prefix of the message after "kelvo: " is checked, so "invalid volume '-5'" matches a
  // longer text that also gives the allowed range.
  std::string complaint;
};

// Refused, the message beginning with the program's name and the complaint.
void ExpectRefused(const kelvo::CommandLine& line, const std::string& complaint) {
  EXPECT_EQ(line.outcome, CommandLineOutcome::kError);
  // rfind starting at position 0 can only match at position 0, so it returns 0 exactly when the
  // text begins with the prefix.
  EXPECT_EQ(line.text.rfind("kelvo: " + complaint, 0), 0u) << line.text;
}

// Lists the computer-steered players as digits in ascending order, whatever order they were given
// in, so "--computer=4,1" gives "14"; index 0 is never read, since players are numbered from 1.
std::string Steered(const kelvo::CommandLineSettings& s) {
  std::string players;
  for (int32_t p = 1; p <= kelvo::kMaxPlayers; ++p) {
    if (s.computer[p]) players += static_cast<char>('0' + p);
  }
  return players;
}

TEST(CommandLineTest, WithoutArgumentsNothingChanges) {
  const kelvo::CommandLine line = Parse({});
  EXPECT_EQ(line.outcome, CommandLineOutcome::kPlay);
  EXPECT_EQ(Steered(line.settings), "");
  EXPECT_EQ(line.settings.level, ComputerLevel::kNormal);
  EXPECT_FALSE(line.settings.demo);
  EXPECT_EQ(line.text, "");
}

// Covers long and short spellings, a value joined by '=' or written straight after -c, a separate
// value, repeated -c options adding to the set, and "--" ending the options with nothing after it.
TEST(CommandLineTest, OptionsAreReadInEachSpelling) {
  const struct {
    std::vector<const char*> args;
    std::string steered;
    ComputerLevel level;
    bool demo;
  } cases[] = {
      {{"--computer", "2,3,4"}, "234", ComputerLevel::kNormal, false},
      {{"-c", "2,3,4"}, "234", ComputerLevel::kNormal, false},
      {{"-c2,3,4"}, "234", ComputerLevel::kNormal, false},
      {{"--computer=4,1"}, "14", ComputerLevel::kNormal, false},
      {{"-c", "3", "--computer", "2"}, "23", ComputerLevel::kNormal, false},
      {{"--level", "hard", "-c", "1,2,3,4"}, "1234", ComputerLevel::kHard, false},
      {{"--level=easy"}, "", ComputerLevel::kEasy, false},
      {{"-l", "normal"}, "", ComputerLevel::kNormal, false},
      {{"--demo", "--level", "hard"}, "", ComputerLevel::kHard, true},
      {{"--"}, "", ComputerLevel::kNormal, false},
      {{"-c", "3", "--demo", "--"}, "3", ComputerLevel::kNormal, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.front());
    const kelvo::CommandLine line = Parse(c.args);
    ASSERT_EQ(line.outcome, CommandLineOutcome::kPlay) << line.text;
    EXPECT_EQ(Steered(line.settings), c.steered);
    EXPECT_EQ(line.settings.level, c.level);
    EXPECT_EQ(line.settings.demo, c.demo);
  }
}

// The volume is 70 when not given; a later --volume replaces an earlier one, and leading zeros are
// read as decimal, so "007" is 7.
TEST(CommandLineTest, SoundOptionsSetTheVolumeAndMute) {
  const struct {
    std::vector<const char*> args;
    int32_t volume;
    bool mute;
  } cases[] = {
      {{}, 70, false},
      {{"--mute"}, 70, true},
      {{"--volume", "0"}, 0, false},
      {{"--volume=100"}, 100, false},
      {{"--volume", "35", "--mute"}, 35, true},
      {{"--volume", "007"}, 7, false},
      {{"--volume", "20", "--volume", "90"}, 90, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.empty() ? "none" : c.args.front());
    const kelvo::CommandLine line = Parse(c.args);
    ASSERT_EQ(line.outcome, CommandLineOutcome::kPlay) << line.text;
    EXPECT_EQ(line.settings.volume, c.volume);
    EXPECT_EQ(line.settings.mute, c.mute);
    // Each case is also applied, so the host's volume and mute state must follow the parsed
    // settings.
    kelvo::ApplyCommandLine(line.settings);
    EXPECT_EQ(host::SoundVolume(), c.volume);
    EXPECT_EQ(host::SoundMuted(), c.mute);
  }
  // Default settings put the host back at volume 70, unmuted, so later tests don't inherit the
  // last case's mute.
  kelvo::ApplyCommandLine({});
  EXPECT_EQ(host::SoundVolume(), 70);
  EXPECT_FALSE(host::SoundMuted());
}

// The volume must be plain digits within 0..100: a sign, a percent sign, a leading space or an
// empty value is refused. A value joined to --mute by '=' is refused, but a separate word after it
// becomes a stray argument, because --mute takes no value.
TEST(CommandLineTest, WrongSoundOptionsAreRefused) {
  const Refusal cases[] = {
      {{"--volume", "101"}, "invalid volume '101' for --volume (a number from 0 to 100)"},
      {{"--volume", "-5"}, "invalid volume '-5'"},
      {{"--volume", "50%"}, "invalid volume '50%'"},
      {{"--volume", "1000"}, "invalid volume '1000'"},
      {{"--volume="}, "invalid volume ''"},
      {{"--volume", " 5"}, "invalid volume ' 5'"},
      {{"--volume"}, "option '--volume' needs a value"},
      {{"--mute=yes"}, "option '--mute' takes no value"},
      {{"--mute", "yes"}, "unexpected argument 'yes'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.complaint);
    ExpectRefused(Parse(c.args), c.complaint);
  }
}

TEST(CommandLineTest, HelpGivesTheUsageUnderTheProgramsName) {
  for (const char* spelling : {"--help", "-h"}) {
    // Help wins over options given before it: "-c 2" comes first, yet the outcome is help, and the
    // usage must name every option.
    const kelvo::CommandLine line = Parse({"-c", "2", spelling});
    EXPECT_EQ(line.outcome, CommandLineOutcome::kHelp);
    EXPECT_EQ(line.text.rfind("Usage: kelvo [OPTION]...\n", 0), 0u) << line.text;
    for (const char* option : {"--computer", "--level", "--demo", "--lang", "--help", "--mute", "--volume", "--pad"}) {
      EXPECT_NE(line.text.find(option), std::string::npos) << option;
    }
  }
}

// Every refusal also ends with the hint pointing to --help. Players must be digits 1..4, and the
// empty entry left by a doubled or trailing comma is refused. "--computer=" with nothing after it
// is "no players given", while -c with no value "needs a value". --help does not stop a later
// unknown option from being refused. After "--", every word, even another "--", is an unexpected
// argument. Level and language codes are case-sensitive. A pad option takes exactly one pad=player
// pair, with pad 1..8 and player 1..4.
TEST(CommandLineTest, MistakesAreRefusedWithAMessageThatSaysWhat) {
  const Refusal cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"-x"}, "unknown option '-x'"},
      {{"--computers=2"}, "unknown option '--computers'"},
      {{"-c", "5"}, "invalid player '5'"},
      {{"-c", "0"}, "invalid player '0'"},
      {{"--computer", "2,,3"}, "invalid player ''"},
      {{"--computer", "2,3,"}, "invalid player ''"},
      {{"-c", "12"}, "invalid player '12'"},
      {{"-c", "-1"}, "invalid player '-1'"},
      {{"--computer="}, "no players given"},
      {{"-c"}, "option '-c' needs a value"},
      {{"--level"}, "option '--level' needs a value"},
      {{"--level", "medium"}, "invalid level 'medium'"},
      {{"--level", "HARD"}, "invalid level 'HARD'"},
      {{"--demo=yes"}, "option '--demo' takes no value"},
      {{"--help=yes"}, "option '--help' takes no value"},
      {{"-hx"}, "option '-h' takes no value"},
      {{"-l"}, "option '-l' needs a value"},
      {{"--computer"}, "option '--computer' needs a value"},
      {{"play"}, "unexpected argument 'play'"},
      {{"--help", "--bogus"}, "unknown option '--bogus'"},
      {{"--", "--demo"}, "unexpected argument '--demo'"},
      {{"-c", "2", "--", "--"}, "unexpected argument '--'"},
      {{"--lang"}, "option '--lang' needs a value"},
      {{"--lang", "fr"}, "invalid language 'fr'"},
      {{"--lang=EN"}, "invalid language 'EN'"},
      {{"--lang="}, "invalid language ''"},
      {{"--pad"}, "option '--pad' needs a value"},
      {{"--pad", "9=1"}, "invalid pad '9=1'"},
      {{"--pad", "0=1"}, "invalid pad '0=1'"},
      {{"--pad", "1=5"}, "invalid pad '1=5'"},
      {{"--pad", "1=0"}, "invalid pad '1=0'"},
      {{"--pad", "1"}, "invalid pad '1'"},
      {{"--pad", "1:2"}, "invalid pad '1:2'"},
      {{"--pad=12=1"}, "invalid pad '12=1'"},
      {{"--pad", "1=2,2=1"}, "invalid pad '1=2,2=1'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.complaint);
    const kelvo::CommandLine line = Parse(c.args);
    ExpectRefused(line, c.complaint);
    EXPECT_NE(line.text.find("\nTry 'kelvo --help' for more information.\n"), std::string::npos) << line.text;
  }
}

// A later --pad for the same pad overrides the earlier one, and pad options leave the steered
// players alone.
TEST(CommandLineTest, EachPadOptionGivesOnePadItsPlayerAndTheLastWordCounts) {
  const kelvo::CommandLine line = Parse({"--pad", "1=3", "--pad=8=1", "-c", "2", "--pad", "1=4"});
  ASSERT_EQ(line.outcome, CommandLineOutcome::kPlay) << line.text;
  // Indexed by pad number, with index 0 unused and 0 meaning no player: pad 1 ends with player 4
  // (its later option wins over 1=3), and pad 8 with player 1.
  const int32_t expected[host::kMaxPads + 1] = {0, 4, 0, 0, 0, 0, 0, 0, 1};
  for (int32_t n = 0; n <= host::kMaxPads; ++n) EXPECT_EQ(line.settings.pad_player[n], expected[n]) << n;
  EXPECT_EQ(Steered(line.settings), "2");
}

// ComputerPlayersView returns a reference to live state, so this same view reflects each later
// ApplyCommandLine.
TEST(CommandLineTest, TheDemoSteersEveryPlayerAndOtherwiseOnlyThoseNamed) {
  kelvo::CommandLine line = Parse({"-c", "2,4", "--level", "hard"});
  kelvo::ApplyCommandLine(line.settings);
  const kelvo::ComputerPlayers& view = kelvo::ComputerPlayersView();
  EXPECT_FALSE(view.steered[1]);
  EXPECT_TRUE(view.steered[2]);
  EXPECT_FALSE(view.steered[3]);
  EXPECT_TRUE(view.steered[4]);
  // The level is given to steered players; only player 2's is checked here.
  EXPECT_EQ(view.level[2], ComputerLevel::kHard);
  EXPECT_FALSE(kelvo::DemoRunning());

  // --demo with no -c still makes every player computer-steered.
  line = Parse({"--demo"});
  kelvo::ApplyCommandLine(line.settings);
  for (int32_t p = 1; p <= kelvo::kMaxPlayers; ++p) EXPECT_TRUE(view.steered[p]) << p;
  EXPECT_TRUE(kelvo::DemoRunning());

  // Default settings clear all steering and stop the demo again.
  kelvo::ApplyCommandLine({});
  for (int32_t p = 1; p <= kelvo::kMaxPlayers; ++p) EXPECT_FALSE(view.steered[p]) << p;
  EXPECT_FALSE(kelvo::DemoRunning());
}

// --window takes an optional WIDTHxHEIGHT, joined by '=' or as the next word. A next word that is
// not a size, such as "-c", is parsed as an option of its own. A width, height or scale of 0 means
// none was given.
TEST(CommandLineTest, WindowAndScaleAreReadInEachSpelling) {
  const struct {
    std::vector<const char*> args;
    bool window;
    int32_t width, height, scale;
    std::string steered;
  } cases[] = {
      {{}, false, 0, 0, 0, ""},
      {{"--window"}, true, 0, 0, 0, ""},
      {{"--window", "1280x800"}, true, 1280, 800, 0, ""},
      {{"--window=800x600"}, true, 800, 600, 0, ""},
      {{"--window", "-c", "2"}, true, 0, 0, 0, "2"},
      {{"--scale", "1"}, false, 0, 0, 1, ""},
      {{"--scale=8", "--window"}, true, 0, 0, 8, ""},
      {{"--scale", "3", "--window", "320x240"}, true, 320, 240, 3, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.empty() ? "none" : c.args.front());
    const kelvo::CommandLine line = Parse(c.args);
    ASSERT_EQ(line.outcome, CommandLineOutcome::kPlay) << line.text;
    EXPECT_EQ(line.settings.screen.window, c.window);
    EXPECT_EQ(line.settings.screen.window_width, c.width);
    EXPECT_EQ(line.settings.screen.window_height, c.height);
    EXPECT_EQ(line.settings.screen.scale, c.scale);
    EXPECT_EQ(Steered(line.settings), c.steered);
  }
}

// The scale must be 1..8, and a size must be two numbers joined by a lower-case 'x' and neither
// too small nor too large. With a capital X, "1280X800" is not taken as --window's value and
// becomes a stray argument, whereas after '=' the same text would be reported as an invalid size.
TEST(CommandLineTest, AWrongWindowSizeOrScaleIsRefused) {
  const Refusal cases[] = {
      {{"--scale"}, "option '--scale' needs a value"},
      {{"--scale", "0"}, "invalid scale '0'"},
      {{"--scale", "9"}, "invalid scale '9'"},
      {{"--scale=2x"}, "invalid scale '2x'"},
      {{"--scale", "-1"}, "invalid scale '-1'"},
      {{"--scale="}, "invalid scale ''"},
      {{"--window=big"}, "invalid window size 'big'"},
      {{"--window=1280"}, "invalid window size '1280'"},
      {{"--window", "100x100"}, "invalid window size '100x100'"},
      {{"--window", "16385x800"}, "invalid window size '16385x800'"},
      {{"--window", "99999999x800"}, "invalid window size '99999999x800'"},
      {{"--window=1280x800x2"}, "invalid window size '1280x800x2'"},
      {{"--window="}, "invalid window size ''"},
      {{"--window", "1280X800"}, "unexpected argument '1280X800'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.complaint);
    ExpectRefused(Parse(c.args), c.complaint);
  }
  // The help text must also name both screen options.
  const kelvo::CommandLine help = Parse({"--help"});
  for (const char* option : {"--window", "--scale"}) EXPECT_NE(help.text.find(option), std::string::npos) << option;
}

// Resetting the headless host first means the screen settings seen come only from this apply;
// default settings then turn the window off and the scale back to 0.
TEST(CommandLineTest, TheScreenSettingsReachTheDisplay) {
  headless::Reset();
  kelvo::ApplyCommandLine(Parse({"--window", "1280x800", "--scale", "2"}).settings);
  EXPECT_TRUE(headless::ScreenSettings().window);
  EXPECT_EQ(headless::ScreenSettings().window_width, 1280);
  EXPECT_EQ(headless::ScreenSettings().window_height, 800);
  EXPECT_EQ(headless::ScreenSettings().scale, 2);
  kelvo::ApplyCommandLine({});
  EXPECT_FALSE(headless::ScreenSettings().window);
  EXPECT_EQ(headless::ScreenSettings().scale, 0);
}

// Without --lang the Greek texts are used, and the last --lang wins. Texts() hands back one of the
// fixed tables, so the choice is checked by address.
TEST(CommandLineTest, TheLanguageIsChosenByItsCodeAndTheGamesOwnWithoutOne) {
  const struct {
    std::vector<const char*> args;
    const kelvo::LanguageTexts* texts;
  } cases[] = {
      {{}, &kelvo::kGreekTexts},
      {{"--lang", "en"}, &kelvo::kEnglishTexts},
      {{"--lang=en", "-c", "2"}, &kelvo::kEnglishTexts},
      {{"--lang", "el"}, &kelvo::kGreekTexts},
      {{"--lang", "en", "--lang", "el"}, &kelvo::kGreekTexts},
  };
  for (const auto& c : cases) {
    const kelvo::CommandLine line = Parse(c.args);
    ASSERT_EQ(line.outcome, CommandLineOutcome::kPlay) << line.text;
    kelvo::ApplyCommandLine(line.settings);
    EXPECT_EQ(&kelvo::Texts(), c.texts) << c.args.size();
  }
  kelvo::ApplyCommandLine({});
  EXPECT_EQ(&kelvo::Texts(), &kelvo::kGreekTexts);
}

// The desktop entry's actions start the game with options it takes: against
// the computer, with player 1 left to the person, and the demo.
TEST(CommandLineTest, TheDesktopEntrysActionsAreCommandLinesTheGameTakes) {
  // KELVO_SOURCE_DIR, a macro from the build, points at the source tree, so the entry checked is
  // the one that gets packaged.
  std::ifstream entry(std::string(KELVO_SOURCE_DIR) + "/packaging/kelvo.desktop");
  ASSERT_TRUE(entry.is_open());
  std::map<std::string, std::string> exec;  // by group
  std::string group, row, actions;
  while (std::getline(entry, row)) {
    // A line starting with '[' opens a group, and each Exec line is filed under the group header
    // above it, so the main entry and each action can be looked up by header text, such as
    // "[Desktop Action demo]".
    if (row.rfind("[", 0) == 0) group = row;
    if (row.rfind("Exec=", 0) == 0) exec[group] = row.substr(5);
    if (row.rfind("Actions=", 0) == 0) actions = row.substr(8);
  }
  EXPECT_EQ(actions, "computer;demo;");
  EXPECT_EQ(exec["[Desktop Entry]"], "kelvo");
  for (const char* action : {"computer", "demo"}) {
    // A missing group gives an empty string through map operator[], which then fails the size
    // check below.
    const std::string line = exec[std::string("[Desktop Action ") + action + "]"];
    SCOPED_TRACE(line);
    std::istringstream words(line);
    std::vector<std::string> args;
    // Splits on whitespace only, with no quoting handled, so the Exec lines must not need quotes.
    for (std::string word; words >> word;) args.push_back(word);
    ASSERT_GE(args.size(), 2u);
    EXPECT_EQ(args[0], "kelvo");
    std::vector<const char*> argv;
    // The pointers point into args, which lives until the end of the loop body, past the parse.
    for (size_t i = 1; i < args.size(); ++i) argv.push_back(args[i].c_str());
    const kelvo::CommandLine parsed = Parse(argv);
    ASSERT_EQ(parsed.outcome, CommandLineOutcome::kPlay) << parsed.text;
    if (std::string(action) == "demo") {
      EXPECT_TRUE(parsed.settings.demo);
    } else {
      EXPECT_FALSE(parsed.settings.demo);
      // The computer action steers players 2 to 4 and leaves player 1 to the person.
      EXPECT_EQ(Steered(parsed.settings), "234");
    }
  }
}

}  // namespace
