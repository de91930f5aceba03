#include "game/lockstep.h"

#include <algorithm>

#include "game/game_state.h"

namespace kelvo::netplay {
namespace {

TickPresses& Slot(Lockstep& l, uint32_t tick, int32_t machine) { return l.inbox[tick % kPressWindow][machine]; }

bool IsPause(const Press& press) { return press.player == kPausePress && press.direction == kPausePress; }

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
    l.expected[m] = static_cast<uint32_t>(l.delay) + 1;
    l.left_at[m] = m < l.machines ? kNeverLeft : 1;
    for (uint32_t t = 1; t <= static_cast<uint32_t>(l.delay); ++t) Slot(l, t, m).held = true;
  }
}

void NoteLocalPress(Lockstep& l, const Press& press) {
  if (l.pending_count < kMaxPressesPerTick) l.pending[l.pending_count++] = press;
}

Message SealLocalPresses(Lockstep& l) {
  Message m;
  m.kind = MessageKind::kPresses;
  m.machine = l.me;
  m.tick = l.expected[l.me];
  m.press_count = l.pending_count;
  std::copy(l.pending, l.pending + l.pending_count, m.presses);
  TickPresses& slot = Slot(l, m.tick, l.me);
  slot.held = true;
  slot.count = l.pending_count;
  std::copy(l.pending, l.pending + l.pending_count, slot.presses);
  ++l.expected[l.me];
  l.pending_count = 0;
  return m;
}

ReadContext ContextOf(const Lockstep& l, const int32_t (&owner)[kMaxPlayers + 1], bool from_host, int32_t sender) {
  ReadContext c;
  c.from_host = from_host;
  c.sender = sender;
  c.machines = l.machines;
  std::copy(owner, owner + kMaxPlayers + 1, c.owner);
  c.first_tick = l.next_tick > kPressWindow ? l.next_tick - kPressWindow : 0;
  c.last_tick = l.next_tick + kPressWindow - 1;
  const uint32_t kept = kHashInterval * kHashSlots;
  c.oldest_hash_tick = l.next_tick > kept ? l.next_tick - kept : 0;
  return c;
}

Stored StorePresses(Lockstep& l, const Message& presses) {
  const int32_t m = presses.machine;
  if (m < 0 || m >= l.machines || m == l.me) return Stored::kRefused;
  if (presses.press_count < 0 || presses.press_count > kMaxPressesPerTick) return Stored::kRefused;
  if (presses.tick >= l.next_tick + kPressWindow) return Stored::kRefused;
  if (l.left_at[m] != kNeverLeft || presses.tick < l.expected[m]) return Stored::kAgain;
  TickPresses& slot = Slot(l, presses.tick, m);
  if (slot.held) return Stored::kAgain;
  slot.held = true;
  slot.count = presses.press_count;
  std::copy(presses.presses, presses.presses + presses.press_count, slot.presses);
  while (l.expected[m] < l.next_tick + kPressWindow && Slot(l, l.expected[m], m).held) ++l.expected[m];
  return Stored::kNew;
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
    if (l.left_at[m] <= l.next_tick) continue;
    if (!l.inbox[l.next_tick % kPressWindow][m].held) return false;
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
    TickPresses& slot = Slot(l, run.tick, m);
    if (l.left_at[m] == run.tick) run.leaving[m] = true;
    if (l.left_at[m] > run.tick) {
      for (int32_t i = 0; i < slot.count; ++i) {
        const Press& press = slot.presses[i];
        logged.machine[logged.count] = m;
        logged.presses[logged.count++] = press;
        if (IsPause(press)) {
          run.pause_toggled = true;
        } else {
          run.presses[run.count++] = press;
        }
      }
    }
    slot = TickPresses{};
  }
  ++l.next_tick;
  return run;
}

void NoteHash(Lockstep& l, int32_t machine, uint32_t tick, uint64_t hash) {
  if (machine < 0 || machine >= kMaxMachines || tick == 0) return;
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
