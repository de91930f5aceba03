#pragma once
// A game played by several machines in lockstep: the lobby that gathers them,
// the ticks run only when every machine's presses are held, machines that
// leave, the shared pause, and the end of the game for all. The round loop,
// the play input and the start-up call in through the few hooks below; without
// --host or --join none of them changes anything.
#include <cstdint>
#include <string>

#include "game/net_options.h"

namespace kelvo::netplay {

// How long a machine may stay silent before it counts as gone.
constexpr uint32_t kSilenceMs = 3000;

void SetNetworkSettings(const NetworkSettings& settings);
// --host or --join was given.
bool NetworkRequested();
// A network game has started and has not ended.
bool NetworkGame();

// Opens the game (--host) or joins it (--join) and shows the lobby until the
// game starts: true then. False when it cannot start or the player left; a
// reason has been shown.
bool RunLobby();

// A key read during a tick's input window or a wait for the network, and the
// Pause key: kept as this machine's presses for a later tick.
void NoteNetworkKey(const std::string& key);
void NoteNetworkPause();
// Waits ms on the game's clock, as the game's own pauses do; in a network
// game the network is served meanwhile, so that this machine's presses and
// those it passes on keep going out while it waits.
void PauseGame(uint32_t ms);
// A pad's turn (a direction) for its player n: kept as a press of this
// machine's n-th own player, so that the first pad plugged in steers the
// machine's first player on every machine; nobody's when it has fewer.
void NoteNetworkPadTurn(int32_t n, int32_t direction);
// After the input window: sends this machine's presses, waits until every
// machine's presses for the tick are held (or the game ends), and applies
// them. False when the tick moves nobody: the game is paused or has ended
// (QuitRequested is then set).
bool RunNetworkTick();
// After the tick's steps: the hash every kHashInterval ticks, and the
// comparison of the machines' hashes.
void FinishNetworkTick();
// In StartRound, once the options file was read: the round's seed, the host's
// settings, and the players of machines that left are out from the start.
void PrepareNetworkRound();
// Instead of waiting for a key after a round: the result stays two seconds
// while the network is served.
void PauseAfterNetworkRound();
// The clock the commentary keeps its pace by: the lockstep's ticks in a
// network game, the display's clock otherwise.
uint32_t CommentClock();
// Leaves the game (saying goodbye) and shows why it ended, if it did not end
// by this machine's own wish.
void EndNetworkGame();

// For test programs: called after every round with its number and the hash
// of the game; and a wrong arena cell put in at a tick, as a desync would.
using RoundObserver = void (*)(int32_t round, uint64_t hash);
void SetRoundObserver(RoundObserver observer);
void ForceDesyncAt(uint32_t tick);
// Ticks run in lockstep, and bytes this machine sent and received over the
// network, so far.
uint32_t NetworkTicksRun();
// How the ticks kept time on the display's clock: the time from each tick to
// the next within a round, counted by whole ms (the last entry counts all
// longer ones), and the longest wait for the other machines' presses, at the
// game's first tick (while the machines set out) and at any later one.
constexpr int32_t kTimingBuckets = 1001;
struct TickTiming {
  uint32_t lengths[kTimingBuckets] = {};
  uint32_t first_wait_ms = 0;
  uint32_t longest_wait_ms = 0;
};
const TickTiming& NetworkTickTiming();
// The median of the tick lengths counted; 0 before any.
uint32_t MedianTickLength(const TickTiming& timing);
// The UDP port this machine's network endpoint uses; 0 when none is open.
uint16_t NetworkPort();
uint64_t NetworkBytesSent();
uint64_t NetworkBytesReceived();

}  // namespace kelvo::netplay
