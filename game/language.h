#pragma once
// The texts the player reads that come in more than one language: the
// commentary's remarks (the credits among them) and the options screen's
// captions and buttons. One table per language; the game's own Greek texts
// are the table used when no language is asked for.
#include <cstdint>

namespace kelvo {

// What stands between the literal pieces of a remark.
enum RemarkSlot : int32_t {
  kNoSlot,
  kSubjectSlot,          // the name the remark is about
  kFeaturedSlot,         // a player drawn at random among those of the round
  kCowCountSlot,         // a number drawn from 0..39
  kGoalCountSlot,        // a number drawn from 0..3
  kGameVersionSlot,      // the game's version
  kToolkitVersionSlot,   // the toolkit's version
};

// before + first + middle + second + after, in Windows-1253 bytes.
struct Remark {
  const char* before;
  RemarkSlot first;
  const char* middle;
  RemarkSlot second;
  const char* after;
};

// Every language has as many remarks of each kind as the game's own, with the
// same slots in the same order, so a game draws the same random numbers in
// every language.
constexpr int32_t kStartRemarkCount = 17;
constexpr int32_t kNiceRemarkCount = 13;
constexpr int32_t kDangerRemarkCount = 9;
constexpr int32_t kDeathRemarkCount = 10;

struct LanguageTexts {
  const char* code;  // as the command line names it
  Remark start[kStartRemarkCount];
  Remark nice[kNiceRemarkCount];
  Remark danger[kDangerRemarkCount];
  Remark death[kDeathRemarkCount];
  // The options screen: "#" and the player's number follow the player caption.
  const char* player_caption;
  const char* players_caption;
  const char* speed_caption;
  const char* save_button;
  const char* revert_button;
  const char* leave_button;
};

extern const LanguageTexts kGreekTexts;
extern const LanguageTexts kEnglishTexts;

// The table of the language the command line names ("el", "en"); nullptr
// for any other.
const LanguageTexts* FindLanguage(const char* code);
// From now on the texts come from that table; nullptr puts back the game's own.
void SetLanguage(const LanguageTexts* texts);
// The table in use.
const LanguageTexts& Texts();

}  // namespace kelvo
