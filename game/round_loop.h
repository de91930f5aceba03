#pragma once
// The game's driver: rounds one after another, each a sequence of timed ticks.
#include <cstdint>

namespace kelvo {

// Plays rounds until the player quits (Escape and Yes), or until no input can
// come any more (the window was closed from outside).
void RunRounds();

// The parts of RunRounds, for tests and benchmarks that drive rounds tick by
// tick. StartRound reads the options file, clears and draws the arena, gives
// every player its first step and shows the start remark.
void StartRound();
// One tick: the input window of 2 x (speed div 3) ms of polls, one step for
// every player, the commentary check, the sleep of speed div 3 ms and, after
// Escape, the quit question.
void PlayTick();

// Forgets the start cells and directions kept from the last round's reading,
// as at the program's start.
void ResetRoundLoop();

}  // namespace kelvo
