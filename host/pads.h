#pragma once
// Game pads: which pad steers which player and the turns they give, for the
// game. The display backends report pads as input events, which the input
// encoder hands to host/pad_events.h.
#include <cstdint>

namespace host {

// Pads known at once; one more plugged in is ignored until one goes.
constexpr int32_t kMaxPads = 8;
constexpr int32_t kMaxPadPlayers = 4;
// Turns by the digits of a numeric keypad, as the game names directions.
constexpr int32_t kPadTurnUp = 8, kPadTurnDown = 2, kPadTurnLeft = 4, kPadTurnRight = 6;

// Pad n (1..kMaxPads, numbered as plugged in: the lowest number free) steers
// player p (1..4) for the run, whatever the order of plugging; 0 lets it take
// the lowest free player again. Other numbers are ignored.
void SetPadPlayer(int32_t pad, int32_t player);
// While the pads steer (in the rounds), the D-pad and the stick turn their
// players; otherwise they turn nobody. Either way the turns not yet taken are
// forgotten.
void SetPadSteering(bool on);
// The first turn a pad of player p gave since the last call (a kPadTurn*
// digit), or 0; later ones before it is taken are dropped, as a second key of
// one player in one tick is. Takes it.
int32_t TakePadTurn(int32_t player);
void ForgetPadTurns();
// How many pads are plugged in.
int32_t PadsPlugged();
// The player pad n steers; 0 when it is not plugged in or steers nobody.
int32_t PadPlayer(int32_t pad);
// Forgets every pad, fixed player and turn, as at the program's start.
void ResetPads();

}  // namespace host
