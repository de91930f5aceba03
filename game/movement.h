#pragma once
// A head's step across the arena, collisions, deaths, kills and the end of a round.
#include <cstdint>

namespace kelvo {

// One step of player p: moves the head one cell in its direction and either
// claims the cell or handles the player's death.
void StepPlayer(int32_t p);
// Handles the fatal step of player p: the trail is emptied, the death and the
// kill are counted, and the round ends when at most one player is left.
// Returns true when the step ends here, false when the dying player still
// claims the cell it moved into (the step that leaves a winner).
bool KillPlayer(int32_t p);

}  // namespace kelvo
