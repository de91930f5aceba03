#pragma once
// Game pads in the game: which pad steers which player, when the pads steer,
// and the toolkit's keyboard navigation on the screens, whose Tab and Enter a
// pad's D-pad and A give, while a pad is plugged in. The pads' turns enter
// the play input (play_input.h).
#include <cstdint>

namespace kelvo {

// From now on the pads steer their players (the rounds); pad turns given
// before are dropped.
void StartPadSteering();
// For the main menu's and the options screen's passes: keyboard navigation
// is on while a pad is plugged in and off otherwise, as without pads.
void OfferPadNavigation();
// For a screen that redraws every object on each pass (the options screen):
// draws the focus mark again while keyboard navigation is on, so that a pad's
// player sees where the focus is.
void ShowPadFocus();
// Pad n (1..8) steers player p (1..4) for the run.
void GivePadToPlayer(int32_t pad, int32_t player);

}  // namespace kelvo
