// What a player reads during a scripted whole game: every text drawn and every
// message box, in the game's own language and with "--lang en".
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "game/command_line.h"
#include "game/game_state.h"
#include "game/help_page.h"
#include "game/kelvo_program.h"
#include "host/code_page.h"
#include "host/headless/script.h"
#include "host/message_box.h"
#include "host/text_render.h"
#include "tests/game/program_run.h"

namespace {

using program_run::Point;

std::vector<std::string>* drawn = nullptr;

void RecordText(const std::string& text) {
  if (drawn != nullptr && !text.empty()) drawn->push_back(text);
}

// A Unicode letter of the Greek and Coptic block or of Greek Extended, read
// from UTF-8; the code page's own Greek bytes all map into the first.
bool HasGreekLetter(const std::string& utf8) {
  for (size_t i = 0; i < utf8.size();) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    uint32_t code = c;
    size_t length = 1;
    if (c >= 0xF0) {
      length = 4;
      code = c & 0x07u;
    } else if (c >= 0xE0) {
      length = 3;
      code = c & 0x0Fu;
    } else if (c >= 0xC0) {
      length = 2;
      code = c & 0x1Fu;
    }
    for (size_t k = 1; k < length && i + k < utf8.size(); ++k) {
      code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3Fu);
    }
    if ((code >= 0x370 && code <= 0x3FF) || (code >= 0x1F00 && code <= 0x1FFF)) return true;
    i += length;
  }
  return false;
}

class TextsInPlayTest : public program_run::ProgramTest {
 protected:
  void TearDown() override {
    host::SetTextObserver(nullptr);
    drawn = nullptr;
    kelvo::ApplyCommandLine({});
    ProgramTest::TearDown();
  }

  // Runs the whole program with the command line's options: the options
  // screen opened, saved and left (the file is missing, so its box comes up),
  // then rounds of four computer players, each result answered with a key,
  // until the script runs out, which ends the program as a close would. With
  // help, F1 in the menu first shows the help page and a key leaves it.
  // Gives the texts drawn, each once, in the order first drawn.
  std::vector<std::string> PlayWholeGame(std::vector<const char*> args, bool help) {
    args.insert(args.begin(), "kelvo");
    const kelvo::CommandLine line = kelvo::ParseCommandLine(static_cast<int>(args.size()), args.data());
    EXPECT_EQ(line.outcome, kelvo::CommandLineOutcome::kPlay) << line.text;
    kelvo::ApplyCommandLine(line.settings);

    Point start, options, exit;
    MenuButtonCentres(1025, 769, start, options, exit);
    uint32_t t = MenuTime();
    if (help) {
      headless::PressKey(t, program_run::kVkF1);
      headless::PressKey(t + 500, 'Q');
    }
    t += 1000;
    headless::AnswerMessageBox(host::kAnswerOk);
    headless::Click(t, options.x, options.y);
    headless::Click(t + 1000, 60, 310);   // save
    headless::Click(t + 1500, 270, 305);  // leave
    headless::Click(t + 2500, start.x, start.y);
    for (uint32_t k = t + 4000; k < t + 240000; k += 1000) headless::PressKey(k, ' ');
    headless::SetExhaustedHandler([](const char*) {});

    std::vector<std::string> texts;
    drawn = &texts;
    host::SetTextObserver(RecordText);
    EXPECT_EQ(kelvo::RunKelvo(), 0);
    host::SetTextObserver(nullptr);
    drawn = nullptr;
    EXPECT_GE(kelvo::Game().RoundNumber, 5);

    std::vector<std::string> once;
    std::set<std::string> seen;
    for (const std::string& text : texts) {
      if (seen.insert(text).second) once.push_back(text);
    }
    return once;
  }
};

// The texts the program drew in this scripted game before the help page's
// foot line came, as UTF-8, each once; the scratch folder's path is written {folder}.
std::set<std::string> TodaysTexts() {
  std::ifstream in(std::string(KELVO_TEST_DATA) + "/texts_drawn_in_play.txt", std::ios::binary);
  std::set<std::string> texts;
  std::string line;
  while (std::getline(in, line)) texts.insert(line);
  return texts;
}

std::string InUtf8WithoutFolder(const std::string& text, const std::string& folder) {
  std::string utf8 = host::Cp1253ToUtf8(text);
  const size_t at = utf8.find(folder);
  if (at != std::string::npos) utf8.replace(at, folder.size(), "{folder}");
  return utf8;
}

TEST_F(TextsInPlayTest, WithoutALanguageTheGameDrawsTodaysBytesAndTheMenuItsFootLine) {
  const std::vector<std::string> texts = PlayWholeGame({"--computer", "1,2,3,4", "--level", "easy"}, false);
  std::set<std::string> drawn_texts;
  for (const std::string& text : texts) drawn_texts.insert(InUtf8WithoutFolder(text, folder_.Path().string()));
  std::set<std::string> expected = TodaysTexts();
  ASSERT_GT(expected.size(), 150u);
  expected.insert(kelvo::kHelpFootLine);
  std::vector<std::string> missing, added;
  std::set_difference(expected.begin(), expected.end(), drawn_texts.begin(), drawn_texts.end(),
                      std::back_inserter(missing));
  std::set_difference(drawn_texts.begin(), drawn_texts.end(), expected.begin(), expected.end(),
                      std::back_inserter(added));
  EXPECT_TRUE(missing.empty()) << missing.size() << " not drawn, the first: " << missing[0];
  EXPECT_TRUE(added.empty()) << added.size() << " new, the first: " << added[0];
  // The game's own remarks were drawn, in Greek.
  EXPECT_GT(std::count_if(texts.begin(), texts.end(), [](const std::string& t) {
              return HasGreekLetter(host::Cp1253ToUtf8(t));
            }),
            40);
}

TEST_F(TextsInPlayTest, InEnglishNoTextDrawnAndNoBoxShownHoldsAGreekLetter) {
  const std::vector<std::string> texts =
      PlayWholeGame({"--computer", "1,2,3,4", "--level", "easy", "--lang", "en"}, true);
  for (const std::string& text : texts) {
    EXPECT_FALSE(HasGreekLetter(host::Cp1253ToUtf8(text))) << host::Cp1253ToUtf8(text);
  }
  ASSERT_FALSE(headless::MessageBoxes().empty());
  for (const headless::ShownMessageBox& box : headless::MessageBoxes()) {
    EXPECT_FALSE(HasGreekLetter(host::Cp1253ToUtf8(box.caption + box.text))) << box.text;
  }
  // The help page, the options screen and the commentary were all there.
  const auto drew = [&texts](const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  };
  EXPECT_TRUE(drew("How to play"));
  EXPECT_TRUE(drew("Player name #1"));
  EXPECT_TRUE(drew("Save"));
  EXPECT_GT(std::count_if(texts.begin(), texts.end(),
                          [](const std::string& t) { return t.find("..") != std::string::npos; }),
            40);
}

}  // namespace
