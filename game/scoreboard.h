#pragma once
// The box in the top-left corner listing every player's kills and deaths and the round.
#include <cstdint>

namespace kelvo {

// Draws the scoreboard with its box's top-left corner at (x, y), over whatever
// lies there. Leaves the text cursor below the round row and the text colour white.
void DrawScoreboard(int32_t x, int32_t y);

}  // namespace kelvo
