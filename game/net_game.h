#pragma once
// A game played by several machines in lockstep: the lobby that gathers them,
// the ticks run only when every machine's presses are held, machines that
// leave, the shared pause, and the end of the game for all. It fills in the
// network play (net_play.h) that the round, the play input and the commentary
// ask; the round loop and the start-up call the few hooks below. Without
// --host or --join none of them changes anything.
#include <cstdint>
#include <string>

#include "game/net_options.h"
#include "game/net_play.h"

namespace kelvo::netplay {

// How long a machine may stay silent before it counts as gone.
constexpr uint32_t kSilenceMs = 3000;

void SetNetworkSettings(const NetworkSettings& settings);
// --host or --join was given.
bool NetworkRequested();

// Opens the game (--host) or joins it (--join) and shows the lobby until the
// game starts: true then. False when it cannot start or the player left; a
// reason has been shown.
bool RunLobby();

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
