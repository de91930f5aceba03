/*
 * Checks the language tables: FindLanguage accepts only the two exact codes, and the English
 * remarks line up slot by slot with the Greek ones. Each English remark must be non-null, plain
 * ASCII and worded differently from its Greek counterpart, and every English caption must be
 * non-empty ASCII.
 */
#include "game/language.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kelvo::LanguageTexts;
using kelvo::Remark;

// Pairs one event's Greek and English remark arrays with the count both share.
struct RemarkList {
  const char* event;
  const Remark* greek;
  const Remark* other;
  int32_t count;
};

bool IsPlainAscii(const char* text) {
  // Casting to unsigned char matters because char may be signed, and then no byte would ever
  // compare as >= 0x80.
  for (const char* c = text; *c != '\0'; ++c) {
    if (static_cast<unsigned char>(*c) >= 0x80) return false;
  }
  return true;
}

TEST(LanguageTest, TheCommandLinesCodesFindTheirTables) {
  EXPECT_EQ(kelvo::FindLanguage("el"), &kelvo::kGreekTexts);
  EXPECT_EQ(kelvo::FindLanguage("en"), &kelvo::kEnglishTexts);
  // Matching is exact and case-sensitive: "EN", a full name and a prefix are all refused.
  for (const char* code : {"", "EN", "english", "de", "e"}) EXPECT_EQ(kelvo::FindLanguage(code), nullptr) << code;
  EXPECT_EQ(kelvo::FindLanguage(nullptr), nullptr);
}

// A remark left out of a table would leave a null text at its end; a slot
// moved would draw the random numbers in another order than in Greek.
TEST(LanguageTest, EnglishHasEveryRemarkWithTheGreekSlotsInTheirOrderInPlainLetters) {
  const LanguageTexts& el = kelvo::kGreekTexts;
  const LanguageTexts& en = kelvo::kEnglishTexts;
  const RemarkList lists[] = {
      {"start", el.start, en.start, kelvo::kStartRemarkCount},
      {"nice", el.nice, en.nice, kelvo::kNiceRemarkCount},
      {"danger", el.danger, en.danger, kelvo::kDangerRemarkCount},
      {"death", el.death, en.death, kelvo::kDeathRemarkCount},
  };
  for (const RemarkList& list : lists) {
    for (int32_t i = 0; i < list.count; ++i) {
      SCOPED_TRACE(std::string(list.event) + " " + std::to_string(i));
      for (const Remark* r : {&list.greek[i], &list.other[i]}) {
        ASSERT_NE(r->before, nullptr);
        ASSERT_NE(r->middle, nullptr);
        ASSERT_NE(r->after, nullptr);
      }
      const Remark& g = list.greek[i];
      const Remark& e = list.other[i];
      // The numeric slots must match exactly, so both languages consume the same random values for
      // each remark.
      EXPECT_EQ(e.first, g.first);
      EXPECT_EQ(e.second, g.second);
      EXPECT_TRUE(IsPlainAscii(e.before) && IsPlainAscii(e.middle) && IsPlainAscii(e.after)) << e.before;
      // Equal concatenations would mean the English entry merely copies the Greek text.
      EXPECT_NE(std::string(e.before) + e.middle + e.after, std::string(g.before) + g.middle + g.after);
    }
  }
  for (const char* caption : {en.player_caption, en.players_caption, en.speed_caption, en.save_button,
                              en.revert_button, en.leave_button}) {
    ASSERT_NE(caption, nullptr);
    EXPECT_TRUE(IsPlainAscii(caption)) << caption;
    // A caption that is just the terminator would pass the ASCII check, so emptiness is tested
    // separately.
    EXPECT_NE(caption[0], '\0');
  }
}

}  // namespace
