#pragma once
// Players steered by the computer. Once per tick each of them looks ahead over
// the cells it can reach after each of its three possible moves and presses
// that player's own key, through the same play input as a person, so every
// rule of the round holds for it unchanged.
#include <cstdint>

#include "game/game_state.h"

namespace kelvo {

enum class ComputerLevel : int32_t { kEasy = 0, kNormal = 1, kHard = 2 };

// Entries 1..4 are the players; entry 0 is never used.
struct ComputerPlayers {
  bool steered[kMaxPlayers + 1] = {};
  ComputerLevel level[kMaxPlayers + 1] = {};
  // The rounds take at least this many players (0 to 4), so that every player
  // named for the computer takes part whatever the options' count says.
  int32_t least_round_players = 0;
};

// From now on player p (1..4) is steered by the computer at that level, or
// left to the keyboard alone; other numbers are ignored.
void SetComputerPlayer(int32_t p, bool steered, ComputerLevel level = ComputerLevel::kNormal);
const ComputerPlayers& ComputerPlayersView();
// From now on the rounds take at least count players (bounded to 0..4).
void SetLeastRoundPlayers(int32_t count);
// Nobody is steered by the computer, as at the program's start.
void ResetComputerPlayers();

// Each steered player of the round that is alive and has not turned in this
// tick decides, in player order, and presses at most one of its keys.
void SteerComputerPlayers();

}  // namespace kelvo
