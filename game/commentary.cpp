#include "game/commentary.h"

#include <algorithm>

#include "game/game_state.h"
#include "game/language.h"
#include "game/net_play.h"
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

struct EventRemarks {
  const char* event;
  const Remark* remarks;
  int32_t count;
};

// Any other event gives the first credits text.
constexpr int32_t kUnknownEventRemark = 8;

// The event's remarks in the language in use; none (count 0) for an unknown event.
EventRemarks FindEvent(const std::string& event) {
  const LanguageTexts& texts = Texts();
  const EventRemarks events[] = {
      {"START", texts.start, kStartRemarkCount},
      {"NICE", texts.nice, kNiceRemarkCount},
      {"DANGER", texts.danger, kDangerRemarkCount},
      {"DEATH", texts.death, kDeathRemarkCount},
  };
  const std::string upper = platform::UpperCase(event);
  for (const EventRemarks& e : events) {
    if (upper == e.event) return e;
  }
  return {"", nullptr, 0};
}

// Slots are filled in the order they stand, so a text draws its numbers and
// its featured player only when it has them.
std::string FillSlot(RemarkSlot slot, const std::string& subject) {
  const GameState& g = Game();
  switch (slot) {
    case kNoSlot: return std::string();
    case kSubjectSlot: return subject;
    case kFeaturedSlot: {
      const int32_t players = std::min(std::max(g.CurrentPlayers, 1), kMaxPlayers);
      return g.PlayerNames[1 + host::Random(players)];
    }
    case kCowCountSlot: return platform::NumberText(host::Random(40));
    case kGoalCountSlot: return platform::NumberText(host::Random(4));
    case kGameVersionSlot: return kKelvoVersion;
    case kToolkitVersionSlot: return platform::ToolkitVersion();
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
  return FindEvent(event).count;
}

std::string RemarkText(const std::string& event, int32_t number, const std::string& subject) {
  const EventRemarks e = FindEvent(event);
  const Remark& r = number >= 0 && number < e.count ? e.remarks[number] : Texts().start[kUnknownEventRemark];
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

void ShowComment(const std::string& event, const std::string& subject) { ShowCommentRow(CommentText(event, subject)); }

void ShowCommentRow(const std::string& text) {
  const int32_t ox = ArenaLeft();
  const int32_t oy = ArenaTop();
  platform::DrawBox(ox, oy - 40, platform::WindowWidth() - ox, oy - 5, platform::MakeColour(255, 0, 0),
                    platform::MakeColour(55, 0, 0));
  platform::SetTextCursor(ox, oy - 30);
  platform::WriteStatusRow(text);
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
  if (static_cast<uint32_t>(netplay::CommentClock() - g.LastCommentTime) <= kRemarkIntervalMs) return;
  if (event == "danger") {
    pictures::ClearTransparentColour();
    pictures::DrawPictureBuffered("smdanger", 5,
                                  platform::WindowHeight() - pictures::PictureInfo("smdanger", "sizey"));
  }
  ShowComment(event, subject);
  host::PlaySound("remark");
  g.LastCommentTime = netplay::CommentClock();
  g.LastCommented = subject;
}

}  // namespace kelvo
