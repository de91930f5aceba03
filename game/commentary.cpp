#include "game/commentary.h"

#include <algorithm>
#include <iterator>

#include "game/game_state.h"
#include "host/random_numbers.h"
#include "host/sound.h"
#include "toolkit/pictures/picture_drawing.h"
#include "toolkit/pictures/picture_store.h"
#include "toolkit/platform/colour.h"
#include "toolkit/platform/drawing.h"
#include "toolkit/platform/main_window.h"
#include "toolkit/platform/message_boxes.h"
#include "toolkit/platform/text_output.h"

namespace kelvo {
namespace {

namespace pictures = revarovid::pictures;
namespace platform = revarovid::platform;

// Two remarks of the commentary check are more than this far apart.
constexpr uint32_t kRemarkIntervalMs = 2000;

// What stands between the literal pieces of a remark.
enum Slot {
  kNone,
  kSubject,          // the name the remark is about
  kFeatured,         // a player drawn at random among those of the round
  kCowCount,         // a number drawn from 0..39
  kGoalCount,        // a number drawn from 0..3
  kGameVersion,      // the game's version
  kToolkitVersion,   // the toolkit's version
};

// before + first + middle + second + after. The texts are Windows-1253 bytes.
struct Remark {
  const char* before;
  Slot first;
  const char* middle;
  Slot second;
  const char* after;
};

const Remark kStartRemarks[] = {
  // 0: "Καλή αρχή.."
  {"\xCA\xE1\xEB\xDE \xE1\xF1\xF7\xDE..", kNone, "", kNone, ""},
  // 1: "Και άλλο ένα παιχνίδι ξεκινάει.."
  {"\xCA\xE1\xE9 \xDC\xEB\xEB\xEF \xDD\xED\xE1 \xF0\xE1\xE9\xF7\xED\xDF\xE4\xE9 \xEE\xE5\xEA\xE9\xED\xDC\xE5\xE9..", kNone, "", kNone, ""},
  // 2: "Για να δούμε τι θα δούμε.."
  {"\xC3\xE9\xE1 \xED\xE1 \xE4\xEF\xFD\xEC\xE5 \xF4\xE9 \xE8\xE1 \xE4\xEF\xFD\xEC\xE5..", kNone, "", kNone, ""},
  // 3: "Ποντάρω " + random(40) + " αγελάδες στον " + featured
  {"\xD0\xEF\xED\xF4\xDC\xF1\xF9 ", kCowCount, " \xE1\xE3\xE5\xEB\xDC\xE4\xE5\xF2 \xF3\xF4\xEF\xED ", kFeatured, ""},
  // 4: "Βλέπω τον " + featured + " να έχει άγριες διαθέσεις.."
  {"\xC2\xEB\xDD\xF0\xF9 \xF4\xEF\xED ", kFeatured, " \xED\xE1 \xDD\xF7\xE5\xE9 \xDC\xE3\xF1\xE9\xE5\xF2 \xE4\xE9\xE1\xE8\xDD\xF3\xE5\xE9\xF2..", kNone, ""},
  // 5: "3,2,1 φύγαμε.."
  {"3,2,1 \xF6\xFD\xE3\xE1\xEC\xE5..", kNone, "", kNone, ""},
  // 6: "Καλή αρχή.."
  {"\xCA\xE1\xEB\xDE \xE1\xF1\xF7\xDE..", kNone, "", kNone, ""},
  // 7: "Ποιός θα είναι ο νικητής..?"
  {"\xD0\xEF\xE9\xFC\xF2 \xE8\xE1 \xE5\xDF\xED\xE1\xE9 \xEF \xED\xE9\xEA\xE7\xF4\xDE\xF2..?", kNone, "", kNone, ""},
  // 8: "Kelvo 0.81, φτιαγμένο με το revarovid 0.913"
  {"Kelvo ", kGameVersion, ", \xF6\xF4\xE9\xE1\xE3\xEC\xDD\xED\xEF \xEC\xE5 \xF4\xEF revarovid ", kToolkitVersion, ""},
  // 9: "Παίζετε Kelvo 0.81 πάνω στο revarovid 0.913"
  {"\xD0\xE1\xDF\xE6\xE5\xF4\xE5 Kelvo ", kGameVersion, " \xF0\xDC\xED\xF9 \xF3\xF4\xEF revarovid ", kToolkitVersion, ""},
  // 10: "Πάμε!"
  {"\xD0\xDC\xEC\xE5!", kNone, "", kNone, ""},
  // 11: "Δώσε! :)"
  {"\xC4\xFE\xF3\xE5! :)", kNone, "", kNone, ""},
  // 12: "Φύγαμε!"
  {"\xD6\xFD\xE3\xE1\xEC\xE5!", kNone, "", kNone, ""},
  // 13: "Καλώς τα παιδιά..!"
  {"\xCA\xE1\xEB\xFE\xF2 \xF4\xE1 \xF0\xE1\xE9\xE4\xE9\xDC..!", kNone, "", kNone, ""},
  // 14: "Καλώς τα παιδιά " + random(4) + "-0 ..!"
  {"\xCA\xE1\xEB\xFE\xF2 \xF4\xE1 \xF0\xE1\xE9\xE4\xE9\xDC ", kGoalCount, "-0 ..!", kNone, ""},
  // 15: "Πάμε καλά " + featured
  {"\xD0\xDC\xEC\xE5 \xEA\xE1\xEB\xDC ", kFeatured, "", kNone, ""},
  // 16: "Ελπίζω να σου βγεί πιο εύκολα ο γύρος " + featured + " :)"
  {"\xC5\xEB\xF0\xDF\xE6\xF9 \xED\xE1 \xF3\xEF\xF5 \xE2\xE3\xE5\xDF \xF0\xE9\xEF \xE5\xFD\xEA\xEF\xEB\xE1 \xEF \xE3\xFD\xF1\xEF\xF2 ", kFeatured, " :)", kNone, ""},
};

const Remark kNiceRemarks[] = {
  // 0: "Πολύ καλό..!"
  {"\xD0\xEF\xEB\xFD \xEA\xE1\xEB\xFC..!", kNone, "", kNone, ""},
  // 1: "Είσαι αρχηγός " + subject + "!.."
  {"\xC5\xDF\xF3\xE1\xE9 \xE1\xF1\xF7\xE7\xE3\xFC\xF2 ", kSubject, "!..", kNone, ""},
  // 2: "Προσοχή " + subject + " .."
  {"\xD0\xF1\xEF\xF3\xEF\xF7\xDE ", kSubject, " ..", kNone, ""},
  // 3: "Ο " + subject + " έχει τρελαθεί εντελώς.."
  {"\xCF ", kSubject, " \xDD\xF7\xE5\xE9 \xF4\xF1\xE5\xEB\xE1\xE8\xE5\xDF \xE5\xED\xF4\xE5\xEB\xFE\xF2..", kNone, ""},
  // 4: "Όμορφα! " + subject + ".."
  {"\xBC\xEC\xEF\xF1\xF6\xE1! ", kSubject, "..", kNone, ""},
  // 5: "Αυτά είναι " + subject + ".."
  {"\xC1\xF5\xF4\xDC \xE5\xDF\xED\xE1\xE9 ", kSubject, "..", kNone, ""},
  // 6: "Ωραίος!!! .."
  {"\xD9\xF1\xE1\xDF\xEF\xF2!!! ..", kNone, "", kNone, ""},
  // 7: "Ο " + subject + " ζωγραφίζει.."
  {"\xCF ", kSubject, " \xE6\xF9\xE3\xF1\xE1\xF6\xDF\xE6\xE5\xE9..", kNone, ""},
  // 8: "Μαγκιά! .."
  {"\xCC\xE1\xE3\xEA\xE9\xDC! ..", kNone, "", kNone, ""},
  // 9: "Καλοοοοο..!"
  {"\xCA\xE1\xEB\xEF\xEF\xEF\xEF\xEF..!", kNone, "", kNone, ""},
  // 10: "Κίνηση με νόημα..!"
  {"\xCA\xDF\xED\xE7\xF3\xE7 \xEC\xE5 \xED\xFC\xE7\xEC\xE1..!", kNone, "", kNone, ""},
  // 11: "Πεντάμορφα! " + subject + ".."
  {"\xD0\xE5\xED\xF4\xDC\xEC\xEF\xF1\xF6\xE1! ", kSubject, "..", kNone, ""},
  // 12: "Έτσι , έτσι " + subject + " .."
  {"\xB8\xF4\xF3\xE9 , \xDD\xF4\xF3\xE9 ", kSubject, " ..", kNone, ""},
};

const Remark kDangerRemarks[] = {
  // 0: "Ο Χριστός και η Παναγιά.."
  {"\xCF \xD7\xF1\xE9\xF3\xF4\xFC\xF2 \xEA\xE1\xE9 \xE7 \xD0\xE1\xED\xE1\xE3\xE9\xDC..", kNone, "", kNone, ""},
  // 1: "Μαμά μου.."
  {"\xCC\xE1\xEC\xDC \xEC\xEF\xF5..", kNone, "", kNone, ""},
  // 2: "Προσοχή " + subject + ".."
  {"\xD0\xF1\xEF\xF3\xEF\xF7\xDE ", kSubject, "..", kNone, ""},
  // 3: "Ο " + subject + " έχει τρελαθεί εντελώς.."
  {"\xCF ", kSubject, " \xDD\xF7\xE5\xE9 \xF4\xF1\xE5\xEB\xE1\xE8\xE5\xDF \xE5\xED\xF4\xE5\xEB\xFE\xF2..", kNone, ""},
  // 4: "Κίνδυνος θάνατος " + subject + ".."
  {"\xCA\xDF\xED\xE4\xF5\xED\xEF\xF2 \xE8\xDC\xED\xE1\xF4\xEF\xF2 ", kSubject, "..", kNone, ""},
  // 5: "Αυτά είναι " + subject + ".."
  {"\xC1\xF5\xF4\xDC \xE5\xDF\xED\xE1\xE9 ", kSubject, "..", kNone, ""},
  // 6: "Τι κάνει το άτομο! .."
  {"\xD4\xE9 \xEA\xDC\xED\xE5\xE9 \xF4\xEF \xDC\xF4\xEF\xEC\xEF! ..", kNone, "", kNone, ""},
  // 7: "Καλή φάση " + subject + ", εε?.."
  {"\xCA\xE1\xEB\xDE \xF6\xDC\xF3\xE7 ", kSubject, ", \xE5\xE5?..", kNone, ""},
  // 8: "Είδε ο τρελός τον μεθυσμένο και φοβήθηκε! .."
  {"\xC5\xDF\xE4\xE5 \xEF \xF4\xF1\xE5\xEB\xFC\xF2 \xF4\xEF\xED \xEC\xE5\xE8\xF5\xF3\xEC\xDD\xED\xEF \xEA\xE1\xE9 \xF6\xEF\xE2\xDE\xE8\xE7\xEA\xE5! ..", kNone, "", kNone, ""},
};

const Remark kDeathRemarks[] = {
  // 0: "Αααχ " + subject + " , σε φάγανε.."
  {"\xC1\xE1\xE1\xF7 ", kSubject, " , \xF3\xE5 \xF6\xDC\xE3\xE1\xED\xE5..", kNone, ""},
  // 1: "Σε φάγανε μπαμπέσικα " + subject + ".."
  {"\xD3\xE5 \xF6\xDC\xE3\xE1\xED\xE5 \xEC\xF0\xE1\xEC\xF0\xDD\xF3\xE9\xEA\xE1 ", kSubject, "..", kNone, ""},
  // 2: "Πάντως " + subject + " μην ανησυχείς , θα τους εκδικηθείς στον επόμενο γύρο.."
  {"\xD0\xDC\xED\xF4\xF9\xF2 ", kSubject, " \xEC\xE7\xED \xE1\xED\xE7\xF3\xF5\xF7\xE5\xDF\xF2 , \xE8\xE1 \xF4\xEF\xF5\xF2 \xE5\xEA\xE4\xE9\xEA\xE7\xE8\xE5\xDF\xF2 \xF3\xF4\xEF\xED \xE5\xF0\xFC\xEC\xE5\xED\xEF \xE3\xFD\xF1\xEF..", kNone, ""},
  // 3: "Λάχανο σε φάγανε " + subject + ".."
  {"\xCB\xDC\xF7\xE1\xED\xEF \xF3\xE5 \xF6\xDC\xE3\xE1\xED\xE5 ", kSubject, "..", kNone, ""},
  // 4: "Ξεκουράζεσαι " + subject + "?.."
  {"\xCE\xE5\xEA\xEF\xF5\xF1\xDC\xE6\xE5\xF3\xE1\xE9 ", kSubject, "?..", kNone, ""},
  // 5: "Σε καθάρισαν " + subject + "!.."
  {"\xD3\xE5 \xEA\xE1\xE8\xDC\xF1\xE9\xF3\xE1\xED ", kSubject, "!..", kNone, ""},
  // 6: "Παλιοζωή , έε? " + subject + " .."
  {"\xD0\xE1\xEB\xE9\xEF\xE6\xF9\xDE , \xDD\xE5? ", kSubject, " ..", kNone, ""},
  // 7: "Τι τραβάμε " + subject + ", εε?.."
  {"\xD4\xE9 \xF4\xF1\xE1\xE2\xDC\xEC\xE5 ", kSubject, ", \xE5\xE5?..", kNone, ""},
  // 8: "Φάγανε τον " + subject + ", το στολίδι του σπιτιού! (Doing?).."
  {"\xD6\xDC\xE3\xE1\xED\xE5 \xF4\xEF\xED ", kSubject, ", \xF4\xEF \xF3\xF4\xEF\xEB\xDF\xE4\xE9 \xF4\xEF\xF5 \xF3\xF0\xE9\xF4\xE9\xEF\xFD! (Doing?)..", kNone, ""},
  // 9: "Μάζευε δυνάμεις για τον επόμενο γύρο " + subject + ".."
  {"\xCC\xDC\xE6\xE5\xF5\xE5 \xE4\xF5\xED\xDC\xEC\xE5\xE9\xF2 \xE3\xE9\xE1 \xF4\xEF\xED \xE5\xF0\xFC\xEC\xE5\xED\xEF \xE3\xFD\xF1\xEF ", kSubject, "..", kNone, ""},
};

struct EventRemarks {
  const char* event;
  const Remark* remarks;
  int32_t count;
};

const EventRemarks kEvents[] = {
    {"START", kStartRemarks, static_cast<int32_t>(std::size(kStartRemarks))},
    {"NICE", kNiceRemarks, static_cast<int32_t>(std::size(kNiceRemarks))},
    {"DANGER", kDangerRemarks, static_cast<int32_t>(std::size(kDangerRemarks))},
    {"DEATH", kDeathRemarks, static_cast<int32_t>(std::size(kDeathRemarks))},
};

// Any other event gives the first credits text.
constexpr int32_t kUnknownEventRemark = 8;

const EventRemarks* FindEvent(const std::string& event) {
  const std::string upper = platform::UpperCase(event);
  for (const EventRemarks& e : kEvents) {
    if (upper == e.event) return &e;
  }
  return nullptr;
}

// Slots are filled in the order they stand, so a text draws its numbers and
// its featured player only when it has them.
std::string FillSlot(Slot slot, const std::string& subject) {
  const GameState& g = Game();
  switch (slot) {
    case kNone: return std::string();
    case kSubject: return subject;
    case kFeatured: {
      const int32_t players = std::min(std::max(g.CurrentPlayers, 1), kMaxPlayers);
      return g.PlayerNames[1 + host::Random(players)];
    }
    case kCowCount: return platform::NumberText(host::Random(40));
    case kGoalCount: return platform::NumberText(host::Random(4));
    case kGameVersion: return kKelvoVersion;
    case kToolkitVersion: return platform::ToolkitVersion();
  }
  return std::string();
}

// An arena cell, or 0 (empty) for any place outside the arena.
int32_t CellAt(int64_t x, int64_t y) {
  if (x < 1 || x > kArenaSize || y < 1 || y > kArenaSize) return 0;
  return Game().Arena[x][y];
}

// What player i's head gives rise to, if anything; the later tests win.
const char* EventOfLivingPlayer(const PlayerRecord& player) {
  const int64_t x = player.x, y = player.y;
  const int32_t d = player.direction;
  const char* event = nullptr;
  if (d == kDown || d == kUp) {
    if (x == 1 || x == kArenaSize) {
      event = "danger";
    } else if (CellAt(x - 1, y) != 0 && CellAt(x + 1, y) != 0) {
      event = "nice";
    }
  }
  if (d == kLeft || d == kRight) {
    if (y == 1 || y == kArenaSize) {
      event = "danger";
    } else if (CellAt(x, y - 1) != 0 && CellAt(x, y + 1) != 0) {
      event = "nice";
    }
  }
  // Only the downward test looks at the next cell as well as the edge.
  if (d == kDown && (y + 1 >= kArenaSize || CellAt(x, y + 1) != 0)) event = "danger";
  if (d == kUp && y - 1 <= 1) event = "danger";
  if (d == kRight && x + 1 >= kArenaSize) event = "danger";
  if (d == kLeft && x - 1 <= 1) event = "danger";
  return event;
}

}  // namespace

int32_t RemarkCount(const std::string& event) {
  const EventRemarks* e = FindEvent(event);
  return e != nullptr ? e->count : 0;
}

std::string RemarkText(const std::string& event, int32_t number, const std::string& subject) {
  const EventRemarks* e = FindEvent(event);
  const Remark& r = (e != nullptr && number >= 0 && number < e->count) ? e->remarks[number]
                                                                        : kStartRemarks[kUnknownEventRemark];
  std::string text = r.before;
  text += FillSlot(r.first, subject);
  text += r.middle;
  text += FillSlot(r.second, subject);
  text += r.after;
  return text;
}

std::string CommentText(const std::string& event, const std::string& subject) {
  const int32_t count = RemarkCount(event);
  if (count == 0) return RemarkText(event, kUnknownEventRemark, subject);
  return RemarkText(event, host::Random(count), subject);
}

void ShowComment(const std::string& event, const std::string& subject) {
  const int32_t ox = ArenaLeft();
  const int32_t oy = ArenaTop();
  platform::DrawBox(ox, oy - 40, platform::WindowWidth() - ox, oy - 5, platform::MakeColour(255, 0, 0),
                    platform::MakeColour(55, 0, 0));
  platform::SetTextCursor(ox, oy - 30);
  platform::WriteStatusRow(CommentText(event, subject));
}

bool FindComment(std::string& event, std::string& subject) {
  const GameState& g = Game();
  const char* found = nullptr;
  const int32_t last = std::min(g.CurrentPlayers, kMaxPlayers);
  for (int32_t i = 1; i <= last; ++i) {
    if (g.PlayerNames[i] == g.LastCommented) continue;
    if (host::Random(128) >= 64) continue;
    const PlayerRecord& player = g.Players[i];
    const char* event_of_i = nullptr;
    if (player.dead == 0) {
      event_of_i = EventOfLivingPlayer(player);
    } else if (player.dead == 1) {
      // The winner is marked dead too, so it can be remarked on as well.
      event_of_i = "death";
    }
    if (event_of_i != nullptr) {
      found = event_of_i;
      subject = g.PlayerNames[i];
    }
  }
  if (found == nullptr) {
    event.clear();
    subject = "all";
    return false;
  }
  event = found;
  return true;
}

void CheckComments() {
  GameState& g = Game();
  std::string event, subject;
  if (!FindComment(event, subject)) return;
  if (static_cast<uint32_t>(platform::TickCount() - g.LastCommentTime) <= kRemarkIntervalMs) return;
  if (event == "danger") {
    pictures::ClearTransparentColour();
    pictures::DrawPictureBuffered("smdanger", 5,
                                  platform::WindowHeight() - pictures::PictureInfo("smdanger", "sizey"));
  }
  ShowComment(event, subject);
  host::PlaySound("remark");
  g.LastCommentTime = platform::TickCount();
  g.LastCommented = subject;
}

}  // namespace kelvo
