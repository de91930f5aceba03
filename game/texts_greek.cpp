#include "game/language.h"

namespace kelvo {

// The game's own texts, in Windows-1253 bytes; the comments give them in Greek letters.
const LanguageTexts kGreekTexts = {
    "el",
    {  // the start of a round
      // 0: "Καλή αρχή.."
      {"\xCA\xE1\xEB\xDE \xE1\xF1\xF7\xDE..", kNoSlot, "", kNoSlot, ""},
      // 1: "Και άλλο ένα παιχνίδι ξεκινάει.."
      {"\xCA\xE1\xE9 \xDC\xEB\xEB\xEF \xDD\xED\xE1 \xF0\xE1\xE9\xF7\xED\xDF\xE4\xE9 \xEE\xE5\xEA\xE9\xED\xDC\xE5\xE9..", kNoSlot, "", kNoSlot, ""},
      // 2: "Για να δούμε τι θα δούμε.."
      {"\xC3\xE9\xE1 \xED\xE1 \xE4\xEF\xFD\xEC\xE5 \xF4\xE9 \xE8\xE1 \xE4\xEF\xFD\xEC\xE5..", kNoSlot, "", kNoSlot, ""},
      // 3: "Ποντάρω " + random(40) + " αγελάδες στον " + featured
      {"\xD0\xEF\xED\xF4\xDC\xF1\xF9 ", kCowCountSlot, " \xE1\xE3\xE5\xEB\xDC\xE4\xE5\xF2 \xF3\xF4\xEF\xED ", kFeaturedSlot, ""},
      // 4: "Βλέπω τον " + featured + " να έχει άγριες διαθέσεις.."
      {"\xC2\xEB\xDD\xF0\xF9 \xF4\xEF\xED ", kFeaturedSlot, " \xED\xE1 \xDD\xF7\xE5\xE9 \xDC\xE3\xF1\xE9\xE5\xF2 \xE4\xE9\xE1\xE8\xDD\xF3\xE5\xE9\xF2..", kNoSlot, ""},
      // 5: "3,2,1 φύγαμε.."
      {"3,2,1 \xF6\xFD\xE3\xE1\xEC\xE5..", kNoSlot, "", kNoSlot, ""},
      // 6: "Καλή αρχή.."
      {"\xCA\xE1\xEB\xDE \xE1\xF1\xF7\xDE..", kNoSlot, "", kNoSlot, ""},
      // 7: "Ποιός θα είναι ο νικητής..?"
      {"\xD0\xEF\xE9\xFC\xF2 \xE8\xE1 \xE5\xDF\xED\xE1\xE9 \xEF \xED\xE9\xEA\xE7\xF4\xDE\xF2..?", kNoSlot, "", kNoSlot, ""},
      // 8: "Kelvo 0.81, φτιαγμένο με το revarovid 0.913"
      {"Kelvo ", kGameVersionSlot, ", \xF6\xF4\xE9\xE1\xE3\xEC\xDD\xED\xEF \xEC\xE5 \xF4\xEF revarovid ", kToolkitVersionSlot, ""},
      // 9: "Παίζετε Kelvo 0.81 πάνω στο revarovid 0.913"
      {"\xD0\xE1\xDF\xE6\xE5\xF4\xE5 Kelvo ", kGameVersionSlot, " \xF0\xDC\xED\xF9 \xF3\xF4\xEF revarovid ", kToolkitVersionSlot, ""},
      // 10: "Πάμε!"
      {"\xD0\xDC\xEC\xE5!", kNoSlot, "", kNoSlot, ""},
      // 11: "Δώσε! :)"
      {"\xC4\xFE\xF3\xE5! :)", kNoSlot, "", kNoSlot, ""},
      // 12: "Φύγαμε!"
      {"\xD6\xFD\xE3\xE1\xEC\xE5!", kNoSlot, "", kNoSlot, ""},
      // 13: "Καλώς τα παιδιά..!"
      {"\xCA\xE1\xEB\xFE\xF2 \xF4\xE1 \xF0\xE1\xE9\xE4\xE9\xDC..!", kNoSlot, "", kNoSlot, ""},
      // 14: "Καλώς τα παιδιά " + random(4) + "-0 ..!"
      {"\xCA\xE1\xEB\xFE\xF2 \xF4\xE1 \xF0\xE1\xE9\xE4\xE9\xDC ", kGoalCountSlot, "-0 ..!", kNoSlot, ""},
      // 15: "Πάμε καλά " + featured
      {"\xD0\xDC\xEC\xE5 \xEA\xE1\xEB\xDC ", kFeaturedSlot, "", kNoSlot, ""},
      // 16: "Ελπίζω να σου βγεί πιο εύκολα ο γύρος " + featured + " :)"
      {"\xC5\xEB\xF0\xDF\xE6\xF9 \xED\xE1 \xF3\xEF\xF5 \xE2\xE3\xE5\xDF \xF0\xE9\xEF \xE5\xFD\xEA\xEF\xEB\xE1 \xEF \xE3\xFD\xF1\xEF\xF2 ", kFeaturedSlot, " :)", kNoSlot, ""},
    },
    {  // a player squeezed between two trails
      // 0: "Πολύ καλό..!"
      {"\xD0\xEF\xEB\xFD \xEA\xE1\xEB\xFC..!", kNoSlot, "", kNoSlot, ""},
      // 1: "Είσαι αρχηγός " + subject + "!.."
      {"\xC5\xDF\xF3\xE1\xE9 \xE1\xF1\xF7\xE7\xE3\xFC\xF2 ", kSubjectSlot, "!..", kNoSlot, ""},
      // 2: "Προσοχή " + subject + " .."
      {"\xD0\xF1\xEF\xF3\xEF\xF7\xDE ", kSubjectSlot, " ..", kNoSlot, ""},
      // 3: "Ο " + subject + " έχει τρελαθεί εντελώς.."
      {"\xCF ", kSubjectSlot, " \xDD\xF7\xE5\xE9 \xF4\xF1\xE5\xEB\xE1\xE8\xE5\xDF \xE5\xED\xF4\xE5\xEB\xFE\xF2..", kNoSlot, ""},
      // 4: "Όμορφα! " + subject + ".."
      {"\xBC\xEC\xEF\xF1\xF6\xE1! ", kSubjectSlot, "..", kNoSlot, ""},
      // 5: "Αυτά είναι " + subject + ".."
      {"\xC1\xF5\xF4\xDC \xE5\xDF\xED\xE1\xE9 ", kSubjectSlot, "..", kNoSlot, ""},
      // 6: "Ωραίος!!! .."
      {"\xD9\xF1\xE1\xDF\xEF\xF2!!! ..", kNoSlot, "", kNoSlot, ""},
      // 7: "Ο " + subject + " ζωγραφίζει.."
      {"\xCF ", kSubjectSlot, " \xE6\xF9\xE3\xF1\xE1\xF6\xDF\xE6\xE5\xE9..", kNoSlot, ""},
      // 8: "Μαγκιά! .."
      {"\xCC\xE1\xE3\xEA\xE9\xDC! ..", kNoSlot, "", kNoSlot, ""},
      // 9: "Καλοοοοο..!"
      {"\xCA\xE1\xEB\xEF\xEF\xEF\xEF\xEF..!", kNoSlot, "", kNoSlot, ""},
      // 10: "Κίνηση με νόημα..!"
      {"\xCA\xDF\xED\xE7\xF3\xE7 \xEC\xE5 \xED\xFC\xE7\xEC\xE1..!", kNoSlot, "", kNoSlot, ""},
      // 11: "Πεντάμορφα! " + subject + ".."
      {"\xD0\xE5\xED\xF4\xDC\xEC\xEF\xF1\xF6\xE1! ", kSubjectSlot, "..", kNoSlot, ""},
      // 12: "Έτσι , έτσι " + subject + " .."
      {"\xB8\xF4\xF3\xE9 , \xDD\xF4\xF3\xE9 ", kSubjectSlot, " ..", kNoSlot, ""},
    },
    {  // a head close to the edge
      // 0: "Ο Χριστός και η Παναγιά.."
      {"\xCF \xD7\xF1\xE9\xF3\xF4\xFC\xF2 \xEA\xE1\xE9 \xE7 \xD0\xE1\xED\xE1\xE3\xE9\xDC..", kNoSlot, "", kNoSlot, ""},
      // 1: "Μαμά μου.."
      {"\xCC\xE1\xEC\xDC \xEC\xEF\xF5..", kNoSlot, "", kNoSlot, ""},
      // 2: "Προσοχή " + subject + ".."
      {"\xD0\xF1\xEF\xF3\xEF\xF7\xDE ", kSubjectSlot, "..", kNoSlot, ""},
      // 3: "Ο " + subject + " έχει τρελαθεί εντελώς.."
      {"\xCF ", kSubjectSlot, " \xDD\xF7\xE5\xE9 \xF4\xF1\xE5\xEB\xE1\xE8\xE5\xDF \xE5\xED\xF4\xE5\xEB\xFE\xF2..", kNoSlot, ""},
      // 4: "Κίνδυνος θάνατος " + subject + ".."
      {"\xCA\xDF\xED\xE4\xF5\xED\xEF\xF2 \xE8\xDC\xED\xE1\xF4\xEF\xF2 ", kSubjectSlot, "..", kNoSlot, ""},
      // 5: "Αυτά είναι " + subject + ".."
      {"\xC1\xF5\xF4\xDC \xE5\xDF\xED\xE1\xE9 ", kSubjectSlot, "..", kNoSlot, ""},
      // 6: "Τι κάνει το άτομο! .."
      {"\xD4\xE9 \xEA\xDC\xED\xE5\xE9 \xF4\xEF \xDC\xF4\xEF\xEC\xEF! ..", kNoSlot, "", kNoSlot, ""},
      // 7: "Καλή φάση " + subject + ", εε?.."
      {"\xCA\xE1\xEB\xDE \xF6\xDC\xF3\xE7 ", kSubjectSlot, ", \xE5\xE5?..", kNoSlot, ""},
      // 8: "Είδε ο τρελός τον μεθυσμένο και φοβήθηκε! .."
      {"\xC5\xDF\xE4\xE5 \xEF \xF4\xF1\xE5\xEB\xFC\xF2 \xF4\xEF\xED \xEC\xE5\xE8\xF5\xF3\xEC\xDD\xED\xEF \xEA\xE1\xE9 \xF6\xEF\xE2\xDE\xE8\xE7\xEA\xE5! ..", kNoSlot, "", kNoSlot, ""},
    },
    {  // a player out
      // 0: "Αααχ " + subject + " , σε φάγανε.."
      {"\xC1\xE1\xE1\xF7 ", kSubjectSlot, " , \xF3\xE5 \xF6\xDC\xE3\xE1\xED\xE5..", kNoSlot, ""},
      // 1: "Σε φάγανε μπαμπέσικα " + subject + ".."
      {"\xD3\xE5 \xF6\xDC\xE3\xE1\xED\xE5 \xEC\xF0\xE1\xEC\xF0\xDD\xF3\xE9\xEA\xE1 ", kSubjectSlot, "..", kNoSlot, ""},
      // 2: "Πάντως " + subject + " μην ανησυχείς , θα τους εκδικηθείς στον επόμενο γύρο.."
      {"\xD0\xDC\xED\xF4\xF9\xF2 ", kSubjectSlot, " \xEC\xE7\xED \xE1\xED\xE7\xF3\xF5\xF7\xE5\xDF\xF2 , \xE8\xE1 \xF4\xEF\xF5\xF2 \xE5\xEA\xE4\xE9\xEA\xE7\xE8\xE5\xDF\xF2 \xF3\xF4\xEF\xED \xE5\xF0\xFC\xEC\xE5\xED\xEF \xE3\xFD\xF1\xEF..", kNoSlot, ""},
      // 3: "Λάχανο σε φάγανε " + subject + ".."
      {"\xCB\xDC\xF7\xE1\xED\xEF \xF3\xE5 \xF6\xDC\xE3\xE1\xED\xE5 ", kSubjectSlot, "..", kNoSlot, ""},
      // 4: "Ξεκουράζεσαι " + subject + "?.."
      {"\xCE\xE5\xEA\xEF\xF5\xF1\xDC\xE6\xE5\xF3\xE1\xE9 ", kSubjectSlot, "?..", kNoSlot, ""},
      // 5: "Σε καθάρισαν " + subject + "!.."
      {"\xD3\xE5 \xEA\xE1\xE8\xDC\xF1\xE9\xF3\xE1\xED ", kSubjectSlot, "!..", kNoSlot, ""},
      // 6: "Παλιοζωή , έε? " + subject + " .."
      {"\xD0\xE1\xEB\xE9\xEF\xE6\xF9\xDE , \xDD\xE5? ", kSubjectSlot, " ..", kNoSlot, ""},
      // 7: "Τι τραβάμε " + subject + ", εε?.."
      {"\xD4\xE9 \xF4\xF1\xE1\xE2\xDC\xEC\xE5 ", kSubjectSlot, ", \xE5\xE5?..", kNoSlot, ""},
      // 8: "Φάγανε τον " + subject + ", το στολίδι του σπιτιού! (Doing?).."
      {"\xD6\xDC\xE3\xE1\xED\xE5 \xF4\xEF\xED ", kSubjectSlot, ", \xF4\xEF \xF3\xF4\xEF\xEB\xDF\xE4\xE9 \xF4\xEF\xF5 \xF3\xF0\xE9\xF4\xE9\xEF\xFD! (Doing?)..", kNoSlot, ""},
      // 9: "Μάζευε δυνάμεις για τον επόμενο γύρο " + subject + ".."
      {"\xCC\xDC\xE6\xE5\xF5\xE5 \xE4\xF5\xED\xDC\xEC\xE5\xE9\xF2 \xE3\xE9\xE1 \xF4\xEF\xED \xE5\xF0\xFC\xEC\xE5\xED\xEF \xE3\xFD\xF1\xEF ", kSubjectSlot, "..", kNoSlot, ""},
    },
    // "Όνομα παίκτη #", "Ένεργοί παίκτες", "Ταχύτητα παιχνιδιού (10<x)"
    "\xBC\xED\xEF\xEC\xE1 \xF0\xE1\xDF\xEA\xF4\xE7 #",
    "\xB8\xED\xE5\xF1\xE3\xEF\xDF \xF0\xE1\xDF\xEA\xF4\xE5\xF2",
    "\xD4\xE1\xF7\xFD\xF4\xE7\xF4\xE1 \xF0\xE1\xE9\xF7\xED\xE9\xE4\xE9\xEF\xFD (10<x)",
    // "Αποθήκευση", "Αρχικές ρυθμίσεις", "Έξοδος"
    "\xC1\xF0\xEF\xE8\xDE\xEA\xE5\xF5\xF3\xE7",
    "\xC1\xF1\xF7\xE9\xEA\xDD\xF2 \xF1\xF5\xE8\xEC\xDF\xF3\xE5\xE9\xF2",
    "\xB8\xEE\xEF\xE4\xEF\xF2",
};

}  // namespace kelvo
