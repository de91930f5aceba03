#pragma once
// The lockstep rules of a network game. Every machine runs the same game and
// only presses travel: a press made during tick t counts in tick t + delay on
// every machine, and a machine runs a tick only when it holds every machine's
// presses for it. Within a tick the presses count machine by machine, in the
// order each machine made them, and before the computer players decide.
//
// A Lockstep is a plain table; the network game keeps the one in play, and
// tests run several side by side.
#include <cstdint>
#include <string>

#include "game/net_messages.h"

namespace kelvo::netplay {

// Ticks of presses held ahead of the one to run; a message further ahead is
// refused. As many ticks already run are kept too, for the machines that
// have not yet acknowledged them.
constexpr uint32_t kPressWindow = 64;
constexpr uint32_t kPressRing = 2 * kPressWindow;
// The largest presses message built; the network carries larger ones.
constexpr size_t kLargestPressesBytes = 1024;
// Ticks whose presses the log keeps for a bug report.
constexpr uint32_t kLoggedTicks = 64;
constexpr uint32_t kHashSlots = 16;
constexpr uint32_t kNeverLeft = 0xFFFFFFFFu;

struct TickPresses {
  uint32_t tick = 0;  // the tick whose presses the slot holds
  bool held = false;
  int32_t count = 0;
  Press presses[kMaxPressesPerTick];
};

struct LoggedTick {
  uint32_t tick = 0;
  int32_t count = 0;
  int32_t machine[kMaxMachines * kMaxPressesPerTick] = {};
  Press presses[kMaxMachines * kMaxPressesPerTick];
};

struct HashSlot {
  uint32_t tick = 0;  // 0: empty
  bool known[kMaxMachines] = {};
  uint64_t hash[kMaxMachines] = {};
};

struct Lockstep {
  int32_t me = 0;
  int32_t machines = 0;
  int32_t delay = 0;
  uint32_t next_tick = 1;  // the tick to run next; ticks count from 1
  // Per machine: the first tick whose presses are not held, and the tick from
  // which the machine is gone (kNeverLeft while it plays).
  uint32_t expected[kMaxMachines] = {};
  uint32_t left_at[kMaxMachines] = {};
  TickPresses inbox[kPressRing][kMaxMachines];
  // This machine's presses made since the last seal.
  int32_t pending_count = 0;
  Press pending[kMaxPressesPerTick];
  bool paused = false;
  HashSlot hashes[kHashSlots];
  LoggedTick log[kLoggedTicks];
};

// Starts the tick count: the first `delay` ticks hold no presses on any machine.
void StartLockstep(Lockstep& l, int32_t me, int32_t machines, int32_t delay);

// A press made on this machine now; presses past kMaxPressesPerTick in one
// tick are dropped.
void NoteLocalPress(Lockstep& l, const Press& press);
// What a message from `sender` may hold for this lockstep: ticks of presses
// within a window either side of the next tick, hashes back as far as they
// are kept.
// owner[p] is player p's machine, -1 for none; from_host as in ReadContext.
ReadContext ContextOf(const Lockstep& l, const int32_t (&owner)[kMaxPlayers + 1], bool from_host, int32_t sender);

// The presses made since the last seal, for tick next_tick + delay, kept as
// this machine's and returned as a message of that one tick. Called once per
// tick run.
Message SealLocalPresses(Lockstep& l);

// What this machine sends `receiver` in one unreliable message: every press
// the receiver has not acknowledged (acked[m]: the first tick of machine m it
// lacks), oldest first and as many ticks as fit, and this machine's own
// acknowledgements. The host (relay) sends every machine's presses but the
// receiver's and acknowledges the receiver's; a joining machine sends its
// own and acknowledges the others'. Each message repeats what the last ones
// carried until it is acknowledged, so a lost one costs nothing while the
// next arrives.
Message PressesFor(const Lockstep& l, int32_t receiver, const uint32_t (&acked)[kMaxMachines], bool relay);
// True when PressesFor would carry presses.
bool Unacknowledged(const Lockstep& l, int32_t receiver, const uint32_t (&acked)[kMaxMachines], bool relay);

// Keeps other machines' presses for ticks not yet run. Presses come again
// and again until acknowledged, and out of order; what is already held,
// already run or from after a machine left is taken again without effect.
// Refused: from no other machine of the game, or beyond the window.
enum class Stored { kNew, kAgain, kRefused };
Stored StorePresses(Lockstep& l, const Message& presses);
// From `tick` on, the machine sends nothing and its players are gone.
void MarkLeft(Lockstep& l, int32_t machine, uint32_t tick);
// The first tick whose presses from the machine have not arrived.
uint32_t FirstMissingTick(const Lockstep& l, int32_t machine);

// True when every machine's presses for next_tick are held.
bool TickReady(const Lockstep& l);
// The presses of next_tick in the order they count, with the pause toggles
// among them; next_tick moves on and the tick goes into the log. Call only
// when TickReady.
struct RunTick {
  uint32_t tick = 0;
  int32_t count = 0;
  Press presses[kMaxMachines * kMaxPressesPerTick];
  bool leaving[kMaxMachines] = {};  // machines whose players die in this tick
  bool pause_toggled = false;
};
RunTick TakeTick(Lockstep& l);

// A machine's hash of the game after a tick; the machine's own one too.
void NoteHash(Lockstep& l, int32_t machine, uint32_t tick, uint64_t hash);
// The first tick on which two machines' hashes differ, or 0.
uint32_t DesyncedTick(const Lockstep& l);

// The logged ticks, oldest first, one line each: "tick 120: m0 p1 8, m1 pause".
std::string PressLog(const Lockstep& l);

// Applies one press to the game's players as a key of that player would: a
// living player not yet turned in this tick turns unless that would reverse it.
void ApplyPress(const Press& press);
// A hash of what every machine must agree on: the arena, the players' places,
// directions, deaths and scores, and the round.
uint64_t GameHash();

}  // namespace kelvo::netplay
