#pragma once
// Game pads in the game. A pad's turn enters the play input as its player's
// own key, like a computer player's press, so the rules of turning hold for it
// unchanged; the screens offer the toolkit's keyboard navigation, whose Tab
// and Enter a pad's D-pad and A give, while a pad is plugged in.
#include <cstdint>

namespace kelvo {

// Presses, in player order, the key of each turn the pads gave since the
// last poll; in a network game each turn is kept as a press for a later tick.
void ApplyPadTurns();
// Drops the pads' turns not yet applied (those given during a pause).
void ForgetPadTurns();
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
