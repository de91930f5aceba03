#pragma once
// What the round, the play input and the commentary ask of a network game:
// whether one runs, its clock, the presses made on this machine, and the
// pauses that keep the network served. The network game (net_game) fills this
// in when it starts, installs its service, and takes the presses at each
// tick; without a network game nothing here changes anything.
#include <cstdint>
#include <string>

#include "game/game_state.h"
#include "game/net_messages.h"

namespace kelvo::netplay {

// Takes what arrived from the network, waiting up to wait_ms for the first event.
using ServeNetwork = void (*)(uint32_t wait_ms);

struct NetPlayState {
  bool started = false;  // the lockstep runs; stays set after the end until the game is left
  bool ended = false;    // the game has ended for this machine
  ServeNetwork serve = nullptr;
  // This machine's players, in the roster's order.
  int32_t own_count = 0;
  int32_t own[kMaxPlayers] = {};
  // The game's clock: ticks run, and the length of one.
  uint32_t ticks_run = 0;
  uint32_t tick_ms = 1;
  // Presses made since the network game last took them; more than a tick
  // holds are dropped.
  int32_t noted_count = 0;
  Press noted[kMaxPressesPerTick];
};

NetPlayState& NetPlay();

// A network game has started and has not ended.
bool NetworkGame();
// A key read during a tick's input window or a wait for the network, and the
// Pause key: kept as this machine's presses for a later tick.
void NoteNetworkKey(const std::string& key);
void NoteNetworkPause();
// A pad's turn (a direction) for its player n: kept as a press of this
// machine's n-th own player, so that the first pad plugged in steers the
// machine's first player on every machine; nobody's when it has fewer.
void NoteNetworkPadTurn(int32_t n, int32_t direction);
// Waits ms on the game's clock, as the game's own pauses do; in a network
// game the network is served meanwhile, so that this machine's presses and
// those it passes on keep going out while it waits.
void PauseGame(uint32_t ms);
// Instead of waiting for a key after a round: the result stays two seconds
// while the network is served.
void PauseAfterNetworkRound();
// The clock the commentary keeps its pace by: the lockstep's ticks in a
// network game, the display's clock otherwise.
uint32_t CommentClock();

}  // namespace kelvo::netplay
