/*
 * Tests the in-game commentary: the exact code-page bytes of each remark, how events are found
 * from the players' heads, trails, edges and deaths, and how often remarks come and about whom.
 * Remarks also come through the fallback text, the width of the credits, the featured player and
 * the box drawn above the arena. Expected texts are built from UTF-8 literals through Cp1253 and
 * Fill under the same random seed the code under test then uses, so both sides make the same
 * draws. Each test starts from the round set up by RoundTest with the names given in SetUp.
 */
#include "game/commentary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "host/code_page.h"
#include "host/headless/script.h"
#include "host/random_numbers.h"
#include "tests/game/round_setup.h"
#include "toolkit/platform/main_window.h"
#include "toolkit/platform/text_output.h"

namespace rp = revarovid::platform;

namespace {

using kelvo::Game;
using kelvo::kDown;
using kelvo::kLeft;
using kelvo::kRight;
using kelvo::kUp;

// UTF-8 text as Windows-1253 bytes, through the host's table of the code page
// read backwards; '?' for a character the code page lacks.
std::string Cp1253(const std::string& utf8) {
  // Maps each byte's UTF-8 form back to the byte; emplace keeps the first byte when two bytes give
  // the same code point.
  std::map<std::string, char> bytes;
  for (int b = 0; b < 256; ++b) {
    std::string encoded;
    host::AppendUtf8(encoded, host::Cp1253ToCodePoint(static_cast<uint8_t>(b)));
    bytes.emplace(encoded, static_cast<char>(b));
  }
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    const unsigned char lead = static_cast<unsigned char>(utf8[i]);
    // The sequence length is read from the lead byte alone: below 0x80 one byte, below 0xE0 two,
    // below 0xF0 three, otherwise four.
    const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    const auto it = bytes.find(utf8.substr(i, length));
    out += it != bytes.end() ? it->second : '?';
    i += length;
  }
  return out;
}

// Replaces the first "{key}" in text.
void Fill(std::string& text, const std::string& key, const std::string& value) {
  const size_t at = text.find("{" + key + "}");
  // The length replaced is the key plus its two braces, so "{s}" with key "s" takes out three
  // characters.
  if (at != std::string::npos) text.replace(at, key.size() + 2, value);
}

class CommentaryTest : public round_setup::RoundTest {
 protected:
  void SetUp() override {
    RoundTest::SetUp();
    Game().PlayerNames[1] = "Doran";
    Game().PlayerNames[2] = "Tiko";
    // Stored as code-page bytes so that it compares with the remark texts, which are bytes too.
    Game().PlayerNames[3] = Cp1253("Ορβάν");
    Game().PlayerNames[4] = "4th player";
  }
  // Every player alive at a place where nothing is to be said.
  static void Quiet() {
    // Columns 40, 60, 80 and 100 on row 70, facing up; tests then move the players they need.
    kelvo::ClearArena(0);
    for (int32_t p = 1; p <= 4; ++p) {
      Game().Players[p].dead = 0;
      Place(p, 20 + 20 * p, 70, kUp);
    }
  }
  // The findings of many looks, each with its own random draws.
  static std::set<std::string> Findings(int32_t looks = 64) {
    std::set<std::string> found;
    for (int32_t i = 0; i < looks; ++i) {
      std::string event, subject;
      // The set keeps each distinct finding once; a finding that no draw among the looks brings up
      // is missing.
      if (kelvo::FindComment(event, subject)) found.insert(event + " " + subject);
    }
    return found;
  }
};

// Every remark's bytes. {s} is the subject, {f} the featured player and {n40}
// and {n4} the numbers drawn; they are drawn in the order they stand.
TEST_F(CommentaryTest, EveryRemarkHasItsExactBytes) {
  const struct {
    const char* event;
    int32_t number;
    const char* expected_utf8;
  } remarks[] = {
      {"start", 0, "Καλή αρχή.."},
      {"start", 1, "Και άλλο ένα παιχνίδι ξεκινάει.."},
      {"start", 2, "Για να δούμε τι θα δούμε.."},
      {"start", 3, "Ποντάρω {n40} αγελάδες στον {f}"},
      {"start", 4, "Βλέπω τον {f} να έχει άγριες διαθέσεις.."},
      {"start", 5, "3,2,1 φύγαμε.."},
      {"start", 6, "Καλή αρχή.."},
      {"start", 7, "Ποιός θα είναι ο νικητής..?"},
      {"start", 8, "Kelvo 0.81, φτιαγμένο με το revarovid 0.913"},
      {"start", 9, "Παίζετε Kelvo 0.81 πάνω στο revarovid 0.913"},
      {"start", 10, "Πάμε!"},
      {"start", 11, "Δώσε! :)"},
      {"start", 12, "Φύγαμε!"},
      {"start", 13, "Καλώς τα παιδιά..!"},
      {"start", 14, "Καλώς τα παιδιά {n4}-0 ..!"},
      {"start", 15, "Πάμε καλά {f}"},
      {"start", 16, "Ελπίζω να σου βγεί πιο εύκολα ο γύρος {f} :)"},
      {"nice", 0, "Πολύ καλό..!"},
      {"nice", 1, "Είσαι αρχηγός {s}!.."},
      {"nice", 2, "Προσοχή {s} .."},
      {"nice", 3, "Ο {s} έχει τρελαθεί εντελώς.."},
      {"nice", 4, "Όμορφα! {s}.."},
      {"nice", 5, "Αυτά είναι {s}.."},
      {"nice", 6, "Ωραίος!!! .."},
      {"nice", 7, "Ο {s} ζωγραφίζει.."},
      {"nice", 8, "Μαγκιά! .."},
      {"nice", 9, "Καλοοοοο..!"},
      {"nice", 10, "Κίνηση με νόημα..!"},
      {"nice", 11, "Πεντάμορφα! {s}.."},
      {"nice", 12, "Έτσι , έτσι {s} .."},
      {"Danger", 0, "Ο Χριστός και η Παναγιά.."},
      {"Danger", 1, "Μαμά μου.."},
      {"Danger", 2, "Προσοχή {s}.."},
      {"Danger", 3, "Ο {s} έχει τρελαθεί εντελώς.."},
      {"Danger", 4, "Κίνδυνος θάνατος {s}.."},
      {"Danger", 5, "Αυτά είναι {s}.."},
      {"Danger", 6, "Τι κάνει το άτομο! .."},
      {"Danger", 7, "Καλή φάση {s}, εε?.."},
      {"Danger", 8, "Είδε ο τρελός τον μεθυσμένο και φοβήθηκε! .."},
      {"DEATH", 0, "Αααχ {s} , σε φάγανε.."},
      {"DEATH", 1, "Σε φάγανε μπαμπέσικα {s}.."},
      {"DEATH", 2, "Πάντως {s} μην ανησυχείς , θα τους εκδικηθείς στον επόμενο γύρο.."},
      {"DEATH", 3, "Λάχανο σε φάγανε {s}.."},
      {"DEATH", 4, "Ξεκουράζεσαι {s}?.."},
      {"DEATH", 5, "Σε καθάρισαν {s}!.."},
      {"DEATH", 6, "Παλιοζωή , έε? {s} .."},
      {"DEATH", 7, "Τι τραβάμε {s}, εε?.."},
      {"DEATH", 8, "Φάγανε τον {s}, το στολίδι του σπιτιού! (Doing?).."},
      {"DEATH", 9, "Μάζευε δυνάμεις για τον επόμενο γύρο {s}.."},
  };
  const std::string subject = Cp1253("Νίκος");
  int32_t rows = 0;
  for (const auto& r : remarks) {
    SCOPED_TRACE(std::string(r.event) + " " + std::to_string(r.number));
    std::string expected = Cp1253(r.expected_utf8);
    Fill(expected, "s", subject);
    // The same seed is set again before RemarkText, so the draws made here for the expected text
    // match the draws it makes.
    host::SetRandomSeed(1000 + rows);
    for (const char* key : {"n40", "n4", "f"}) {
      const size_t at = expected.find(std::string("{") + key + "}");
      if (at == std::string::npos) continue;
      // Texts with both draw the number first: it stands first.
      if (key[0] == 'n') Fill(expected, key, std::to_string(host::Random(key[1] == '4' && key[2] == '0' ? 40 : 4)));
      if (key[0] == 'f') Fill(expected, key, Game().PlayerNames[1 + host::Random(4)]);
    }
    host::SetRandomSeed(1000 + rows);
    EXPECT_EQ(kelvo::RemarkText(r.event, r.number, subject), expected);
    ++rows;
  }
  // 17 + 13 + 9 + 10 = 49 rows; the counts are asked for in other letter cases than the table
  // uses, so the event name matches whatever its case.
  EXPECT_EQ(rows, 49);
  EXPECT_EQ(kelvo::RemarkCount("START"), 17);
  EXPECT_EQ(kelvo::RemarkCount("Nice"), 13);
  EXPECT_EQ(kelvo::RemarkCount("danger"), 9);
  EXPECT_EQ(kelvo::RemarkCount("death"), 10);
}

TEST_F(CommentaryTest, AnUnknownEventGivesTheFirstCreditsText) {
  // The subject "x" does not show, since this text has no {s}.
  const std::string credits = kelvo::RemarkText("start", 8, "x");
  EXPECT_EQ(kelvo::RemarkCount("birthday"), 0);
  // An unknown or empty event and a number out of range, 13 or -1, all fall back to this same
  // text.
  EXPECT_EQ(kelvo::CommentText("birthday", "Tiko"), credits);
  EXPECT_EQ(kelvo::CommentText("", "Tiko"), credits);
  EXPECT_EQ(kelvo::RemarkText("nice", 13, "Tiko"), credits);
  EXPECT_EQ(kelvo::RemarkText("nice", -1, "Tiko"), credits);
}

TEST_F(CommentaryTest, TheCreditsTextsFitInsideTheRemarkBox) {
  // The box spans the window less the arena's left margin on both sides; each credits text must
  // leave more than 40 pixels of it free.
  const int32_t box_width = rp::WindowWidth() - 2 * kelvo::ArenaLeft();
  for (int32_t number : {8, 9}) {
    const std::string text = kelvo::RemarkText("start", number, "all");
    EXPECT_LT(rp::TextWidth(text), box_width - 40) << number;
    EXPECT_NE(text.find("Kelvo 0.81"), std::string::npos);
    EXPECT_NE(text.find("revarovid 0.913"), std::string::npos);
  }
}

TEST_F(CommentaryTest, TheFeaturedPlayerIsOneOfTheRoundsPlayers) {
  Game().CurrentPlayers = 2;
  std::set<std::string> featured;
  // Over 200 draws with two players in the round, both of them and nobody else must have been
  // featured.
  for (int32_t i = 0; i < 200; ++i) featured.insert(kelvo::RemarkText("start", 15, "all"));
  const std::string prefix = Cp1253("Πάμε καλά ");
  EXPECT_EQ(featured, (std::set<std::string>{prefix + "Doran", prefix + "Tiko"}));
}

TEST_F(CommentaryTest, EveryRemarkOfAnEventComesUp) {
  std::set<std::string> seen;
  // 2000 draws must bring up each of the 13 "nice" texts; they are compared with RemarkText by
  // number, since these texts hold only {s}.
  for (int32_t i = 0; i < 2000; ++i) seen.insert(kelvo::CommentText("nice", "Tiko"));
  EXPECT_EQ(seen.size(), 13u);
  std::set<std::string> expected;
  for (int32_t n = 0; n < 13; ++n) expected.insert(kelvo::RemarkText("nice", n, "Tiko"));
  EXPECT_EQ(seen, expected);
}

TEST_F(CommentaryTest, FindingsFollowTheHeadsAndTheTrails) {
  // With one player in the round only Doran is looked at; the value 2 in a cell stands as another
  // player's trail.
  Game().CurrentPlayers = 1;
  const struct {
    const char* what;
    int32_t x, y, direction;
    std::vector<std::pair<int32_t, int32_t>> occupied;
    const char* event;  // nullptr: nothing to say
  } cases[] = {
      {"free", 50, 50, kUp, {}, nullptr},
      {"squeezed moving up", 50, 50, kUp, {{49, 50}, {51, 50}}, "nice"},
      {"squeezed moving left", 50, 50, kLeft, {{50, 49}, {50, 51}}, "nice"},
      {"one wall only", 50, 50, kRight, {{50, 49}}, nullptr},
      // On the edge column the edge wins over the walls.
      {"up along column 1", 1, 50, kUp, {{2, 50}}, "danger"},
      {"down along column 140", 140, 50, kDown, {}, "danger"},
      {"right along row 1", 50, 1, kRight, {}, "danger"},
      {"left along row 140", 50, 140, kLeft, {{50, 139}}, "danger"},
      {"down onto a trail", 50, 50, kDown, {{50, 51}}, "danger"},
      {"up onto a trail", 50, 50, kUp, {{50, 49}}, nullptr},  // only downwards looks ahead
      {"down, last row", 70, 140, kDown, {}, "danger"},
      {"down, next to last row", 70, 139, kDown, {}, "danger"},
      {"up, second row", 70, 2, kUp, {}, "danger"},
      {"up, third row", 70, 3, kUp, {}, nullptr},
      {"right, column 139", 139, 70, kRight, {}, "danger"},
      {"left, column 2", 2, 70, kLeft, {}, "danger"},
      {"left, column 3", 3, 70, kLeft, {}, nullptr},
      {"invalid direction", 50, 50, 5, {{49, 50}, {51, 50}}, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Quiet();
    Place(1, c.x, c.y, c.direction);
    // Cells are set after Place so the trail survives the arena the player was put on.
    for (const auto& [x, y] : c.occupied) Game().Arena[x][y] = 2;
    const std::set<std::string> found = Findings();
    if (c.event == nullptr) {
      EXPECT_TRUE(found.empty());
    } else {
      EXPECT_EQ(found, std::set<std::string>{std::string(c.event) + " Doran"});
    }
  }
}

TEST_F(CommentaryTest, DeadPlayersAndTheWinnerQualifyForDeath) {
  Quiet();
  Game().CurrentPlayers = 2;
  Game().Players[2].dead = 1;
  // Player 1 stays alive at its quiet spot, so the dead player 2 gives the only finding.
  EXPECT_EQ(Findings(), std::set<std::string>{"death Tiko"});
}

// The last player in order with a finding wins; the name last remarked on is
// skipped, and so is anyone who shares it.
TEST_F(CommentaryTest, TheLastPlayerWinsAndTheLastSubjectIsSkipped) {
  Quiet();
  Game().CurrentPlayers = 4;
  Place(1, 1, 50, kUp);
  Place(3, 140, 60, kUp);
  // Player 1 on column 1 and player 3 on column 140 are both in danger; over 200 looks each is
  // found.
  std::set<std::string> found = Findings(200);
  EXPECT_EQ(found, (std::set<std::string>{"danger Doran", std::string("danger ") + Game().PlayerNames[3]}));
  Game().LastCommented = Game().PlayerNames[3];
  EXPECT_EQ(Findings(), std::set<std::string>{"danger Doran"});
  // Doran now has the skipped name too, so neither player in danger qualifies.
  Game().PlayerNames[1] = Game().PlayerNames[3];
  EXPECT_TRUE(Findings().empty());
}

TEST_F(CommentaryTest, RemarksAreMoreThanTwoSecondsApartAndNeverAboutTheSameNameTwice) {
  Quiet();
  Game().CurrentPlayers = 2;
  Place(1, 1, 50, kUp);
  Place(2, 140, 50, kUp);
  std::vector<uint32_t> times;
  std::vector<std::string> subjects;
  for (int32_t i = 0; i < 400; ++i) {
    // 400 steps of 48 ms cover 19200 ms, room for several remarks more than two seconds apart.
    headless::AdvanceClock(48);
    kelvo::CheckComments();
    // The first entry is taken unconditionally, whatever LastCommentTime then holds, so the gap
    // after it is left unchecked.
    if (times.empty() || Game().LastCommentTime != times.back()) {
      times.push_back(Game().LastCommentTime);
      subjects.push_back(Game().LastCommented);
    }
  }
  ASSERT_GE(times.size(), 6u);
  for (size_t i = 2; i < times.size(); ++i) {
    // Two players are always in danger, so each remark must come within ten 48 ms steps after the
    // two seconds pass and switch subject, the last name being skipped.
    EXPECT_GT(times[i] - times[i - 1], 2000u);
    EXPECT_LE(times[i] - times[i - 1], 2000u + 48 * 10);  // two players in danger: soon after
    EXPECT_NE(subjects[i], subjects[i - 1]);
  }
}

TEST_F(CommentaryTest, TheDangerPictureComesOnlyWithAShownDangerRemark) {
  Quiet();
  Game().CurrentPlayers = 2;
  Game().Players[2].dead = 1;  // "death" about player 2
  const auto picture_shown = [] { return round_setup::StatusPicturePixel() == round_setup::kDangerColour; };
  for (int32_t i = 0; i < 20; ++i) kelvo::CheckComments();  // within two seconds of the last remark
  EXPECT_EQ(Game().LastCommented, "");
  headless::AdvanceClock(2001);
  // Only after 2001 ms can the death remark about Tiko be made; it does not bring the danger
  // picture.
  for (int32_t i = 0; i < 20 && Game().LastCommented.empty(); ++i) kelvo::CheckComments();
  EXPECT_EQ(Game().LastCommented, "Tiko");
  EXPECT_FALSE(picture_shown());

  Place(1, 1, 50, kUp);  // danger, but too soon after the death remark
  for (int32_t i = 0; i < 20; ++i) kelvo::CheckComments();
  EXPECT_EQ(Game().LastCommented, "Tiko");
  EXPECT_FALSE(picture_shown());
  headless::AdvanceClock(2001);
  // After another 2001 ms the danger remark about Doran is made, and only then is the picture
  // shown.
  for (int32_t i = 0; i < 20 && Game().LastCommented == "Tiko"; ++i) kelvo::CheckComments();
  EXPECT_EQ(Game().LastCommented, "Doran");
  EXPECT_TRUE(picture_shown());
}

TEST_F(CommentaryTest, TheRemarkBoxStandsAboveTheArena) {
  // A 1280 by 1024 screen leaves room above the arena for the whole 40-pixel-high box.
  Open({.screen_width = 1280, .screen_height = 1024});  // room above the arena for the whole box
  const uint32_t last_time = Game().LastCommentTime;
  kelvo::ShowComment("start", "all");
  const int32_t ox = kelvo::ArenaLeft(), oy = kelvo::ArenaTop();
  const int32_t right = rp::WindowWidth() - ox;
  // The blue border runs from 40 pixels above the arena's top at its left edge to 5 above it at
  // the right edge.
  EXPECT_EQ(headless::WindowPixel(ox, oy - 40), 0x0000FFu);
  EXPECT_EQ(headless::WindowPixel(right, oy - 5), 0x0000FFu);
  EXPECT_EQ(headless::WindowPixel(ox + 2, oy - 38), round_setup::kArenaFill);
  EXPECT_EQ(headless::WindowPixel(ox - 1, oy - 20), 0u);
  // The remark is written in the box, centred.
  int32_t white_left = INT32_MAX, white_right = INT32_MIN;
  // White text pixels are searched for inside the border; the middle of their span must lie within
  // 3 pixels of the window's centre.
  for (int32_t y = oy - 39; y < oy - 5; ++y) {
    for (int32_t x = ox + 1; x < right; ++x) {
      if (headless::WindowPixel(x, y) != 0xFFFFFFu) continue;
      white_left = std::min(white_left, x);
      white_right = std::max(white_right, x);
    }
  }
  ASSERT_LE(white_left, white_right);
  EXPECT_NEAR((white_left + white_right) / 2, rp::WindowWidth() / 2, 3);
  // The start remark is not counted.
  EXPECT_EQ(Game().LastCommentTime, last_time);
  EXPECT_EQ(Game().LastCommented, "");
}

}  // namespace
