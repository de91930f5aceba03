/*
 * Keeps a network game's key presses in lockstep: each machine's presses are held per tick in a
 * ring of slots, and a tick runs only once every machine still in has its presses held. A game
 * calls StartLockstep, then each tick NoteLocalPress and SealLocalPresses, sends PressesFor to
 * each other machine, stores arrivals with StorePresses, and runs TakeTick once TickReady allows
 * it. expected[m] is the first tick lacked from machine m, left_at[m] where its presses stop
 * counting. NoteHash and DesyncedTick compare GameHash results across machines, and PressLog lists
 * the ticks last run.
 */
#include "game/lockstep.h"

#include <algorithm>

#include "game/game_state.h"

namespace kelvo::netplay {
namespace {

// A slot is reused every kPressRing ticks, so it may still hold an older tick; readers check its
// tick.
TickPresses& Slot(Lockstep& l, uint32_t tick, int32_t machine) { return l.inbox[tick % kPressRing][machine]; }

// A slot left over from an earlier tick in the same place counts as missing.
const TickPresses* HeldSlot(const Lockstep& l, uint32_t tick, int32_t machine) {
  const TickPresses& slot = l.inbox[tick % kPressRing][machine];
  return slot.held && slot.tick == tick ? &slot : nullptr;
}

void Hold(TickPresses& slot, uint32_t tick, const Press* presses, int32_t count) {
  // Cleared first so that nothing from the slot's earlier tick survives; presses must hold count
  // entries.
  slot = TickPresses{};
  slot.tick = tick;
  slot.held = true;
  slot.count = count;
  std::copy(presses, presses + count, slot.presses);
}

// The first tick of a machine's presses this machine lacks; past a machine's
// leaving nothing is lacked.
uint32_t HeldBefore(const Lockstep& l, int32_t machine) {
  const uint32_t expected = l.expected[machine];
  // Example: expected 12, left at 10, next_tick 15: a departed machine is lacked from 15, so
  // nothing already run is asked for again.
  if (l.left_at[machine] == kNeverLeft || expected < l.left_at[machine]) return expected;
  return std::max(expected, l.next_tick);
}

// The ticks of a machine's presses that go to a receiver: from the first it
// lacks to the last held, and none older than the ring keeps.
uint32_t FirstToSend(const Lockstep& l, uint32_t acked) {
  // Ticks start at 1, so early in a game the oldest tick sent is 1.
  const uint32_t oldest = l.next_tick > kPressWindow ? l.next_tick - kPressWindow : 1;
  return std::max(acked, oldest);
}
// Ticks at or after a machine's leaving are never sent.
uint32_t EndToSend(const Lockstep& l, int32_t machine) { return std::min(l.expected[machine], l.left_at[machine]); }

bool SendsStream(const Lockstep& l, int32_t machine, int32_t receiver, bool relay) {
  // A machine's own stream never goes back to it; a relaying machine forwards every other
  // machine's stream, any other machine only its own.
  return machine != receiver && (relay || machine == l.me);
}

Stored StoreTick(Lockstep& l, int32_t m, uint32_t tick, const Press* presses, int32_t count) {
  // A tick beyond the window is refused outright; a duplicate, one already passed or one after
  // leaving only counts as seen again.
  if (tick >= l.next_tick + kPressWindow) return Stored::kRefused;
  if (tick >= l.left_at[m] || tick < l.expected[m] || HeldSlot(l, tick, m) != nullptr) return Stored::kAgain;
  Hold(Slot(l, tick, m), tick, presses, count);
  while (l.expected[m] < l.next_tick + kPressWindow && HeldSlot(l, l.expected[m], m) != nullptr) ++l.expected[m];
  return Stored::kNew;
}

// 0 marks an unknown direction, which ApplyPress ignores.
int32_t Opposite(int32_t direction) {
  switch (direction) {
    case kUp: return kDown;
    case kDown: return kUp;
    case kLeft: return kRight;
    case kRight: return kLeft;
    default: return 0;
  }
}

// 64-bit FNV-1a, fed 32-bit numbers.
struct Hasher {
  uint64_t value = 14695981039346656037u;
  void Add(int64_t number) {
    const uint64_t bits = static_cast<uint64_t>(number);
    // Only the low four bytes of each number are hashed, lowest first.
    for (int32_t i = 0; i < 4; ++i) {
      value ^= (bits >> (8 * i)) & 0xFFu;
      value *= 1099511628211u;
    }
  }
};

}  // namespace

void StartLockstep(Lockstep& l, int32_t me, int32_t machines, int32_t delay) {
  l = Lockstep{};
  l.me = std::clamp(me, 0, kMaxMachines - 1);
  l.machines = std::clamp(machines, 1, kMaxMachines);
  l.delay = std::clamp(delay, 1, static_cast<int32_t>(kPressWindow / 2));
  for (int32_t m = 0; m < kMaxMachines; ++m) {
    // The first delay ticks of every machine hold no presses, so they run at once and local
    // presses land delay ticks ahead; machines past the count leave at tick 1 and are never waited
    // on.
    l.expected[m] = static_cast<uint32_t>(l.delay) + 1;
    l.left_at[m] = m < l.machines ? kNeverLeft : 1;
    for (uint32_t t = 1; t <= static_cast<uint32_t>(l.delay); ++t) Hold(Slot(l, t, m), t, nullptr, 0);
  }
}

void NoteLocalPress(Lockstep& l, const Press& press) {
  // Presses past kMaxPressesPerTick in one tick are dropped.
  if (l.pending_count < kMaxPressesPerTick) l.pending[l.pending_count++] = press;
}

Message SealLocalPresses(Lockstep& l) {
  // The local presses go into the first tick this machine lacks from itself, sent as a one-tick
  // run.
  const uint32_t tick = l.expected[l.me];
  Hold(Slot(l, tick, l.me), tick, l.pending, l.pending_count);
  Message m;
  m.kind = MessageKind::kPresses;
  m.tick = tick;
  m.run_count = 1;
  PressRun& run = m.runs[0];
  run.machine = l.me;
  run.first = tick;
  run.ticks = 1;
  run.count[0] = l.pending_count;
  std::copy(l.pending, l.pending + l.pending_count, run.presses[0]);
  ++l.expected[l.me];
  l.pending_count = 0;
  return m;
}

Message PressesFor(const Lockstep& l, int32_t receiver, const uint32_t (&acked)[kMaxMachines], bool relay) {
  Message m;
  m.kind = MessageKind::kPresses;
  // The kind, base tick and counts, and two bytes per acknowledgement.
  size_t bytes = 7;
  uint32_t base = l.next_tick;
  for (int32_t k = 0; k < l.machines; ++k) {
    // A relaying machine reports to a receiver only how far it holds that receiver's own stream.
    if (k == l.me || (relay && k != receiver)) continue;
    m.held[m.held_count++] = {k, HeldBefore(l, k)};
    base = std::min(base, HeldBefore(l, k));
    bytes += 2;
  }
  for (int32_t k = 0; k < l.machines; ++k) {
    const uint32_t first = FirstToSend(l, acked[k]);
    if (!SendsStream(l, k, receiver, relay) || first >= EndToSend(l, k)) continue;
    PressRun& run = m.runs[m.run_count];
    run.machine = k;
    run.first = first;
    bytes += 4;
    for (uint32_t t = first; t < EndToSend(l, k) && run.ticks < kMaxRunTicks; ++t) {
      const TickPresses* slot = HeldSlot(l, t, k);
      if (slot == nullptr) break;
      // An empty tick adds no bytes; one with presses costs 2 plus 2 a press.
      const size_t cost = slot->count > 0 ? 2 + 2 * static_cast<size_t>(slot->count) : 0;
      if (bytes + cost > kLargestPressesBytes) break;
      bytes += cost;
      run.count[run.ticks] = slot->count;
      std::copy(slot->presses, slot->presses + slot->count, run.presses[run.ticks]);
      ++run.ticks;
    }
    // A run with no ticks means no room is left, so no later machine's run is tried either.
    if (run.ticks == 0) break;
    base = std::min(base, first);
    ++m.run_count;
  }
  // The message's tick is the lowest tick it acknowledges or carries.
  m.tick = base;
  return m;
}

bool Unacknowledged(const Lockstep& l, int32_t receiver, const uint32_t (&acked)[kMaxMachines], bool relay) {
  for (int32_t k = 0; k < l.machines; ++k) {
    // True while any stream the receiver should get has ticks beyond its acknowledgement.
    if (SendsStream(l, k, receiver, relay) && FirstToSend(l, acked[k]) < EndToSend(l, k)) return true;
  }
  return false;
}

ReadContext ContextOf(const Lockstep& l, const int32_t (&owner)[kMaxPlayers + 1], bool from_host, int32_t sender) {
  ReadContext c;
  c.from_host = from_host;
  c.sender = sender;
  c.receiver = l.me;
  c.machines = l.machines;
  std::copy(owner, owner + kMaxPlayers + 1, c.owner);
  c.first_tick = l.next_tick > kPressWindow ? l.next_tick - kPressWindow : 0;
  c.last_tick = l.next_tick + kPressWindow - 1;
  const uint32_t kept = kHashInterval * kHashSlots;
  // Hashes kept reach back kHashInterval times kHashSlots ticks.
  c.oldest_hash_tick = l.next_tick > kept ? l.next_tick - kept : 0;
  return c;
}

Stored StorePresses(Lockstep& l, const Message& presses) {
  if (presses.run_count < 0 || presses.run_count > kMaxMachines) return Stored::kRefused;
  Stored result = Stored::kAgain;
  for (int32_t r = 0; r < presses.run_count; ++r) {
    const PressRun& run = presses.runs[r];
    const int32_t m = run.machine;
    // Any bad run or count refuses the message; ticks stored before the refusal stay stored.
    if (m < 0 || m >= l.machines || m == l.me || run.ticks < 0 || run.ticks > kMaxRunTicks) return Stored::kRefused;
    for (int32_t i = 0; i < run.ticks; ++i) {
      const int32_t count = run.count[i];
      if (count < 0 || count > kMaxPressesPerTick) return Stored::kRefused;
      const Stored stored = StoreTick(l, m, run.first + static_cast<uint32_t>(i), run.presses[i], count);
      if (stored == Stored::kRefused) return stored;
      // The result is kNew when any tick was new, otherwise kAgain.
      if (stored == Stored::kNew) result = stored;
    }
  }
  return result;
}

void MarkLeft(Lockstep& l, int32_t machine, uint32_t tick) {
  if (machine < 0 || machine >= l.machines) return;
  // A tick already run cannot be changed: the players die in the next one.
  l.left_at[machine] = std::min(l.left_at[machine], std::max(tick, l.next_tick));
}

uint32_t FirstMissingTick(const Lockstep& l, int32_t machine) {
  if (machine < 0 || machine >= kMaxMachines) return 0;
  return l.expected[machine];
}

bool TickReady(const Lockstep& l) {
  for (int32_t m = 0; m < l.machines; ++m) {
    // A machine that left at or before this tick is not waited on.
    if (l.left_at[m] <= l.next_tick) continue;
    if (HeldSlot(l, l.next_tick, m) == nullptr) return false;
  }
  return true;
}

RunTick TakeTick(Lockstep& l) {
  RunTick run;
  run.tick = l.next_tick;
  LoggedTick& logged = l.log[run.tick % kLoggedTicks];
  logged = LoggedTick{};
  logged.tick = run.tick;
  for (int32_t m = 0; m < l.machines; ++m) {
    const TickPresses& slot = Slot(l, run.tick, m);
    // The leaving is flagged on exactly its tick; from then on the machine's presses are not run.
    if (l.left_at[m] == run.tick) run.leaving[m] = true;
    if (l.left_at[m] > run.tick && slot.tick == run.tick) {
      for (int32_t i = 0; i < slot.count; ++i) {
        const Press& press = slot.presses[i];
        logged.machine[logged.count] = m;
        logged.presses[logged.count++] = press;
        // A pause press toggles the pause instead of being passed on as a turn.
        if (IsPause(press)) {
          run.pause_toggled = true;
        } else {
          run.presses[run.count++] = press;
        }
      }
    }
  }
  ++l.next_tick;
  return run;
}

void NoteHash(Lockstep& l, int32_t machine, uint32_t tick, uint64_t hash) {
  if (machine < 0 || machine >= kMaxMachines || tick == 0) return;
  // One slot per kHashInterval ticks; a report for an older tick than the slot holds is ignored, a
  // newer one replaces it.
  HashSlot& slot = l.hashes[(tick / kHashInterval) % kHashSlots];
  if (slot.tick > tick) return;  // long gone
  if (slot.tick != tick) slot = HashSlot{tick, {}, {}};
  slot.known[machine] = true;
  slot.hash[machine] = hash;
}

uint32_t DesyncedTick(const Lockstep& l) {
  uint32_t first = 0;
  for (const HashSlot& slot : l.hashes) {
    if (slot.tick == 0) continue;
    int32_t reference = -1;
    for (int32_t m = 0; m < kMaxMachines; ++m) {
      if (!slot.known[m]) continue;
      if (reference < 0) {
        reference = m;
      } else if (slot.hash[m] != slot.hash[reference] && (first == 0 || slot.tick < first)) {
        first = slot.tick;
      }
    }
  }
  return first;
}

std::string PressLog(const Lockstep& l) {
  std::string text;
  for (uint32_t i = 0; i < kLoggedTicks; ++i) {
    // Starting at next_tick's place in the ring reads the oldest logged tick first.
    const LoggedTick& logged = l.log[(l.next_tick + i) % kLoggedTicks];
    if (logged.tick == 0) continue;
    text += "tick " + std::to_string(logged.tick) + ":";
    for (int32_t k = 0; k < logged.count; ++k) {
      const Press& press = logged.presses[k];
      text += k == 0 ? " m" : ", m";
      text += std::to_string(logged.machine[k]);
      text += IsPause(press) ? std::string(" pause")
                             : " p" + std::to_string(press.player) + " " + std::to_string(press.direction);
    }
    text += "\n";
  }
  return text;
}

void ApplyPress(const Press& press) {
  if (press.player < 1 || press.player > kMaxPlayers) return;
  PlayerRecord& player = Game().Players[press.player];
  // A player turns at most once a tick, and a dead player or an unknown direction is ignored.
  if (player.turned != 0 || player.dead != 0 || Opposite(press.direction) == 0) return;
  // A reversal is refused without using up the player's turn, as with a key.
  if (player.direction == Opposite(press.direction)) return;
  player.direction = press.direction;
  player.turned = 1;
}

uint64_t GameHash() {
  const GameState& g = Game();
  Hasher h;
  h.Add(g.RoundNumber);
  h.Add(g.CurrentPlayers);
  h.Add(g.PlayersAlive);
  h.Add(g.RoundOver ? 1 : 0);
  // Every machine must hash the same values in the same order for DesyncedTick's comparison to
  // hold.
  for (int32_t p = 1; p <= kMaxPlayers; ++p) {
    const PlayerRecord& player = g.Players[p];
    for (int32_t value : {player.x, player.y, player.direction, player.dead, player.kills, player.deaths}) h.Add(value);
  }
  for (int32_t x = 1; x <= kArenaSize; ++x) {
    for (int32_t y = 1; y <= kArenaSize; ++y) h.Add(g.Arena[x][y]);
  }
  return h.value;
}

}  // namespace kelvo::netplay
