#include "game/movement.h"

#include <algorithm>

#include "game/demo_mode.h"
#include "game/game_state.h"
#include "game/net_play.h"
#include "game/scoreboard.h"
#include "host/message_box.h"
#include "host/sound.h"
#include "toolkit/pictures/picture_drawing.h"
#include "toolkit/pictures/picture_store.h"
#include "toolkit/platform/colour.h"
#include "toolkit/platform/keyboard_mouse.h"
#include "toolkit/platform/main_window.h"
#include "toolkit/platform/text_output.h"

namespace kelvo {
namespace {

namespace pictures = revarovid::pictures;
namespace platform = revarovid::platform;

constexpr uint32_t kDeathPauseMs = 500;
constexpr uint32_t kAllLostPauseMs = 1000;

// The status pictures sit flush with the window's bottom-left corner.
void DrawStatusPicture(const char* name) {
  pictures::DrawPictureBuffered(name, 5, platform::WindowHeight() - pictures::PictureInfo(name, "sizey"));
}

void WriteAtHead(const PlayerRecord& player, const std::string& text) {
  platform::WriteText(HeadAnchorX(player.x), HeadAnchorY(player.y), text);
}

// The one player of the round still moving, or 0.
int32_t Survivor() {
  const GameState& g = Game();
  const int32_t last = std::min(g.CurrentPlayers, kMaxPlayers);
  for (int32_t p = 1; p <= last; ++p) {
    if (g.Players[p].dead == 0) return p;
  }
  return 0;
}

// Moves the head one cell; false when the move would leave the 32-bit range,
// which leaves the head where it is.
bool MoveHead(PlayerRecord& player) {
  int64_t x = player.x, y = player.y;
  switch (player.direction) {
    case kUp: --y; break;
    case kDown: ++y; break;
    case kLeft: --x; break;
    case kRight: ++x; break;
    default:
      // Only a hand-edited options file gives another direction; the head stays.
      host::MessageBox(" ", "Direction Error!", host::kPlainStyle);
      return true;
  }
  if (x < INT32_MIN || x > INT32_MAX || y < INT32_MIN || y > INT32_MAX) return false;
  player.x = static_cast<int32_t>(x);
  player.y = static_cast<int32_t>(y);
  return true;
}

}  // namespace

void StepPlayer(int32_t p) {
  GameState& g = Game();
  if (p < 1 || p > kMaxPlayers) return;
  PlayerRecord& player = g.Players[p];
  if (player.dead != 0 || g.RoundOver) return;

  const bool moved = MoveHead(player);
  const bool inside = moved && InsideArena(player.x, player.y);
  if (!inside || g.Arena[player.x][player.y] != 0) {
    if (KillPlayer(p)) return;
  }
  if (InsideArena(player.x, player.y)) g.Arena[player.x][player.y] = p;
  DrawCell(player.x, player.y, g.PlayerColours[p], g.PlayerColours[p]);
}

bool KillPlayer(int32_t p) {
  GameState& g = Game();
  if (p < 1 || p > kMaxPlayers) return true;
  PlayerRecord& player = g.Players[p];
  if (player.dead != 0) return true;

  player.dead = 1;
  --g.PlayersAlive;
  host::PlaySound("death");
  // From now on the others may move through the dead player's trail.
  ClearArena(p);
  WriteAtHead(player, g.PlayerNames[p] + " lost");
  pictures::ClearTransparentColour();
  DrawStatusPicture("smbdlost");
  ++player.deaths;

  // Read after the trail is gone: one's own trail and the edge credit nobody.
  if (InsideArena(player.x, player.y)) {
    const int32_t killer = g.Arena[player.x][player.y];
    if (killer >= 1 && killer <= std::min(g.CurrentPlayers, kMaxPlayers)) ++g.Players[killer].kills;
  }
  netplay::PauseGame(kDeathPauseMs);
  DrawArena();

  bool step_ends = true;
  if (g.PlayersAlive == 1) {
    g.RoundOver = true;
    const int32_t w = Survivor();
    if (w != 0) {
      PlayerRecord& winner = g.Players[w];
      WriteAtHead(winner, g.PlayerNames[w] + " won");
      host::PlaySound("winner");
      pictures::SetTransparentColour(platform::MakeColour(0, 0, 0));
      pictures::ClearTransparentColour();
      DrawStatusPicture("winner");
      winner.dead = 1;
      winner.kills += g.CurrentPlayers - 1;
    }
    step_ends = false;
    netplay::PauseGame(kDeathPauseMs);
    if (DemoRunning()) {
      PauseAfterDemoRound();
    } else if (netplay::NetworkGame()) {
      netplay::PauseAfterNetworkRound();
    } else {
      platform::WaitKey();
    }
  } else if (g.PlayersAlive <= 0) {
    WriteAtHead(player, "All players lost !!!");
    host::PlaySound("all_lost");
    g.RoundOver = true;
    netplay::PauseGame(kAllLostPauseMs);
  }
  DrawScoreboard(10, 10);
  return step_ends;
}

}  // namespace kelvo
