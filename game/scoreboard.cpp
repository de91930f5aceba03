#include "game/scoreboard.h"

#include <algorithm>

#include "game/game_state.h"
#include "toolkit/platform/drawing.h"
#include "toolkit/platform/text_output.h"

namespace kelvo {

using namespace revarovid::platform;

// Every row is written at the cursor offset by (x, y) and the cursor then set
// to (x, y + cursor y + h): the rows end up y + h apart and the round row, written
// at x itself, starts x pixels left of the others.
void DrawScoreboard(int32_t x, int32_t y) {
  GameState& g = Game();
  const int32_t h = TextHeight("A");
  DrawBox(x, y, x + 180, y + 160, MakeColour(255, 0, 0), MakeColour(55, 0, 0));
  SetTextCursor(x, y);

  WriteText(x + TextCursorX(), y + TextCursorY(), "Player - Kills - Deaths");
  SetTextCursor(x, y + TextCursorY() + h);

  const int32_t listed = std::clamp(g.CurrentPlayers, 0, kMaxPlayers);
  for (int32_t i = 1; i <= listed; ++i) {
    const PlayerRecord& player = g.Players[i];
    SetTextColour(g.PlayerColours[i]);
    WriteText(x + TextCursorX(), y + TextCursorY(),
              g.PlayerNames[i] + "   -   " + NumberText(player.kills) + "   -   " + NumberText(player.deaths));
    SetTextCursor(x, y + TextCursorY() + h);
  }

  // Still in the last listed player's colour.
  WriteText(x, y + TextCursorY(), " Round " + NumberText(g.RoundNumber));
  SetTextCursor(x, y + TextCursorY() + h);
  SetTextColour(MakeColour(255, 255, 255));
}

}  // namespace kelvo
