#pragma once
// The keys read during a tick's input window: Escape, Pause and the players' turns.
#include <cstdint>
#include <string>

namespace kelvo {

// One poll: at most one key, applied to the quit request, the pause or the
// players' directions.
void ReadPlayInput();

// Applies a pressed key to the players' directions, as a poll does with the key
// it read: every living player not yet turned in this tick whose key it is
// turns, unless the turn would reverse it. The computer players press their
// keys through here.
void ApplyTurnKey(const std::string& key);

// Presses player p's own key for the direction (kUp, kDown, kRight, kLeft)
// through ApplyTurnKey; an empty key name stands for no key, and nothing is
// pressed. The computer players and the pads press keys this way.
void PressPlayerKey(int32_t p, int32_t direction);

// A pad's turn enters as its player's own key, like a computer player's
// press, so the rules of turning hold for it unchanged: presses, in player
// order, the key of each turn the pads gave since the last poll; in a
// network game each turn is kept as a press for a later tick.
void ApplyPadTurns();

}  // namespace kelvo
