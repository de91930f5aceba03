#pragma once
// The keys read during a tick's input window: Escape, Pause and the players' turns.

namespace kelvo {

// One poll: at most one key, applied to the quit request, the pause or the
// players' directions.
void ReadPlayInput();

}  // namespace kelvo
