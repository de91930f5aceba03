#include "game/language.h"

namespace kelvo {

// The same remarks in English, in the commentator's voice: the same slots in
// the same order, so a game draws the same numbers as in Greek.
const LanguageTexts kEnglishTexts = {
    "en",
    {  // the start of a round
      {"Off to a good start..", kNoSlot, "", kNoSlot, ""},
      {"And here starts another game..", kNoSlot, "", kNoSlot, ""},
      {"Let's see what we'll see..", kNoSlot, "", kNoSlot, ""},
      {"I bet ", kCowCountSlot, " cows on ", kFeaturedSlot, ""},
      {"I can see ", kFeaturedSlot, " is in a savage mood..", kNoSlot, ""},
      {"3,2,1 and we're off..", kNoSlot, "", kNoSlot, ""},
      {"Off to a good start..", kNoSlot, "", kNoSlot, ""},
      {"Who will be the winner..?", kNoSlot, "", kNoSlot, ""},
      {"Kelvo ", kGameVersionSlot, ", made with revarovid ", kToolkitVersionSlot, ""},
      {"You are playing Kelvo ", kGameVersionSlot, " on top of revarovid ", kToolkitVersionSlot, ""},
      {"Let's go!", kNoSlot, "", kNoSlot, ""},
      {"Floor it! :)", kNoSlot, "", kNoSlot, ""},
      {"We're off!", kNoSlot, "", kNoSlot, ""},
      {"Welcome, lads..!", kNoSlot, "", kNoSlot, ""},
      {"Welcome, lads, ", kGoalCountSlot, "-0 to us..!", kNoSlot, ""},
      {"Go get them, ", kFeaturedSlot, "", kNoSlot, ""},
      {"I hope this round comes easier to you, ", kFeaturedSlot, " :)", kNoSlot, ""},
    },
    {  // a player squeezed between two trails
      {"Very nice..!", kNoSlot, "", kNoSlot, ""},
      {"You're the boss, ", kSubjectSlot, "!..", kNoSlot, ""},
      {"Careful, ", kSubjectSlot, " ..", kNoSlot, ""},
      {"", kSubjectSlot, " has gone completely mad..", kNoSlot, ""},
      {"Beautiful! ", kSubjectSlot, "..", kNoSlot, ""},
      {"That's the stuff, ", kSubjectSlot, "..", kNoSlot, ""},
      {"Nice one!!! ..", kNoSlot, "", kNoSlot, ""},
      {"", kSubjectSlot, " is painting a masterpiece..", kNoSlot, ""},
      {"Pure class! ..", kNoSlot, "", kNoSlot, ""},
      {"Niiiiiice..!", kNoSlot, "", kNoSlot, ""},
      {"A move with meaning..!", kNoSlot, "", kNoSlot, ""},
      {"Gorgeous! ", kSubjectSlot, "..", kNoSlot, ""},
      {"That's it , that's it ", kSubjectSlot, " ..", kNoSlot, ""},
    },
    {  // a head close to the edge
      {"Jesus, Mary and Joseph..", kNoSlot, "", kNoSlot, ""},
      {"Mummy..", kNoSlot, "", kNoSlot, ""},
      {"Careful, ", kSubjectSlot, "..", kNoSlot, ""},
      {"", kSubjectSlot, " has gone completely mad..", kNoSlot, ""},
      {"Danger of death, ", kSubjectSlot, "..", kNoSlot, ""},
      {"That's the stuff, ", kSubjectSlot, "..", kNoSlot, ""},
      {"What is this creature doing! ..", kNoSlot, "", kNoSlot, ""},
      {"Having fun, ", kSubjectSlot, ", eh?..", kNoSlot, ""},
      {"The madman saw the drunk and got scared! ..", kNoSlot, "", kNoSlot, ""},
    },
    {  // a player out
      {"Aaargh ", kSubjectSlot, " , they ate you..", kNoSlot, ""},
      {"They got you from behind, ", kSubjectSlot, "..", kNoSlot, ""},
      {"Anyway ", kSubjectSlot, " don't worry , you'll have your revenge next round..", kNoSlot, ""},
      {"They ate you like a cabbage, ", kSubjectSlot, "..", kNoSlot, ""},
      {"Having a rest, ", kSubjectSlot, "?..", kNoSlot, ""},
      {"They wiped you out, ", kSubjectSlot, "!..", kNoSlot, ""},
      {"Dog's life , eh? ", kSubjectSlot, " ..", kNoSlot, ""},
      {"The things we go through, ", kSubjectSlot, ", eh?..", kNoSlot, ""},
      {"They ate ", kSubjectSlot, ", the pride of the family! (Doing?)..", kNoSlot, ""},
      {"Gather your strength for the next round, ", kSubjectSlot, "..", kNoSlot, ""},
    },
    "Player name #",
    "Active players",
    "Game speed (10<x)",
    "Save",
    "Defaults",
    "Exit",
};

}  // namespace kelvo
