/*
 * Game-pad turns reach the game here: each poll takes at most one pending turn per player from the
 * host and presses that player's own direction key, or notes it for a later tick in a network
 * game.
 */
#include "game/pad_input.h"

#include "game/game_state.h"
#include "game/net_game.h"
#include "game/play_input.h"
#include "host/pads.h"
#include "toolkit/objects/widget_events.h"

namespace kelvo {

// The host's turn values are passed on unchanged as game directions, so the two must agree.
static_assert(host::kPadTurnUp == kUp && host::kPadTurnDown == kDown && host::kPadTurnLeft == kLeft &&
              host::kPadTurnRight == kRight);
static_assert(host::kMaxPadPlayers == kMaxPlayers);

void ApplyPadTurns() {
  for (int32_t p = 1; p <= kMaxPlayers; ++p) {
    const int32_t direction = host::TakePadTurn(p);
    // Zero means this player's pad gave no turn.
    if (direction == 0) continue;
    if (netplay::NetworkGame()) {
      netplay::NoteNetworkPadTurn(p, direction);
    } else {
      PressPlayerKey(p, direction);
    }
  }
}

void ForgetPadTurns() { host::ForgetPadTurns(); }

void StartPadSteering() { host::SetPadSteering(true); }

void OfferPadNavigation() { revarovid::objects::SetKeyboardNavigation(host::PadsPlugged() > 0 ? 1 : 0); }

void ShowPadFocus() {
  if (revarovid::objects::KeyboardNavigation() == 1) revarovid::objects::DrawFocusMark();
}

void GivePadToPlayer(int32_t pad, int32_t player) { host::SetPadPlayer(pad, player); }

}  // namespace kelvo
