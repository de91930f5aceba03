#include "game/pad_input.h"

#include "game/game_state.h"
#include "host/pads.h"
#include "toolkit/objects/widget_events.h"

namespace kelvo {

static_assert(host::kMaxPadPlayers == kMaxPlayers);

void StartPadSteering() { host::SetPadSteering(true); }

void OfferPadNavigation() { revarovid::objects::SetKeyboardNavigation(host::PadsPlugged() > 0 ? 1 : 0); }

void ShowPadFocus() {
  if (revarovid::objects::KeyboardNavigation() == 1) revarovid::objects::DrawFocusMark();
}

void GivePadToPlayer(int32_t pad, int32_t player) { host::SetPadPlayer(pad, player); }

}  // namespace kelvo
