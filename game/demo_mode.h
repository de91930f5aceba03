#pragma once
// The demo: rounds in which the computer steers every player, until any key
// or click ends them through the quit path.
#include <cstdint>

namespace kelvo {

// From now on the rounds are a demo (true) or are played (false).
void SetDemoMode(bool on);
bool DemoRunning();

// One poll of a demo tick's input window: any key or click ends the demo.
void ReadDemoInput();
// Instead of a winner's key wait: the result stays on the screen for a while,
// and a key or click in that time ends the demo.
void PauseAfterDemoRound();

}  // namespace kelvo
