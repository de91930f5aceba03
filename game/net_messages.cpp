/*
 * Turns the lockstep game's network messages into bytes and back. WriteMessage puts a kind byte
 * first, then that kind's fields as little-endian numbers and length-prefixed text, clamping
 * counts so it never reads past its arrays. ReadMessage walks the same layout with a Cursor and
 * checks each field against the ReadContext: who sent it, the machine count, the tick window and
 * which machine owns each player. It stops at the first bad field and names the reason, and it
 * copies into out only when the whole message was read with no bytes left over. Ticks inside press
 * runs and acknowledgements travel as one-byte offsets from the message's tick.
 */
#include "game/net_messages.h"

#include <algorithm>

namespace kelvo::netplay {
namespace {

// Reads of a hello or a roster accept computer levels from 0 up to this value, inclusive.
constexpr int32_t kMaxComputerLevel = 3;  // 1 + the hardest level

// Only the low eight bits are kept, so 0x1234 is written as 0x34.
void PutByte(std::string& out, uint32_t value) { out.push_back(static_cast<char>(value & 0xFFu)); }

// Lowest byte first: 0x0102 written with 2 bytes gives 02 then 01, and bits above the given byte
// count are dropped.
void PutNumber(std::string& out, uint64_t value, int32_t bytes) {
  for (int32_t i = 0; i < bytes; ++i) PutByte(out, static_cast<uint32_t>(value >> (8 * i)));
}

// Text longer than limit is cut to limit rather than refused, and the reader expects exactly this
// single length byte before the bytes.
void PutText(std::string& out, const std::string& text, size_t limit) {
  const size_t length = std::min(text.size(), limit);
  PutByte(out, static_cast<uint32_t>(length));
  out.append(text, 0, length);
}

// Player slots start at 1, matching ReadRoster. The machine and player counts are written as
// given, but their loops are clamped to the array bounds.
void PutRoster(std::string& out, const Roster& r) {
  PutByte(out, static_cast<uint32_t>(r.machines));
  for (int32_t m = 0; m < std::clamp(r.machines, 0, kMaxMachines); ++m) PutText(out, r.addresses[m], kMaxAddressBytes);
  PutNumber(out, static_cast<uint32_t>(r.speed), 2);
  PutByte(out, static_cast<uint32_t>(r.seats));
  PutByte(out, static_cast<uint32_t>(r.players));
  for (int32_t p = 1; p <= std::clamp(r.players, 0, kMaxPlayers); ++p) {
    PutByte(out, static_cast<uint32_t>(r.owner[p]));
    PutByte(out, static_cast<uint32_t>(r.computer[p]));
    PutText(out, r.names[p], kMaxNameBytes);
    for (int32_t f = 0; f < kStartFields; ++f) PutNumber(out, static_cast<uint32_t>(r.fields[p][f]), 4);
  }
}

// Ticks without presses cost nothing: only the ticks with presses are
// listed, each by its place in the run.
void PutRun(std::string& out, const PressRun& run, uint32_t base) {
  const int32_t ticks = std::clamp(run.ticks, 0, kMaxRunTicks);
  PutByte(out, static_cast<uint32_t>(run.machine));
  // The reader adds base back, so this byte can carry only runs that start 0 to 255 ticks after
  // the message's tick; for example, base 1000 and first 1003 give 3.
  PutByte(out, run.first - base);
  PutByte(out, static_cast<uint32_t>(ticks));
  int32_t busy = 0;
  // The number of listed ticks goes out before the entries so the reader knows how many to expect.
  // Counts {0,2,0,1} give busy 2, then entries for places 1 and 3.
  for (int32_t i = 0; i < ticks; ++i) busy += run.count[i] > 0 ? 1 : 0;
  PutByte(out, static_cast<uint32_t>(busy));
  for (int32_t i = 0; i < ticks; ++i) {
    // The clamp matches the reader's limit. A count of zero is skipped here, just as the busy
    // count above left it out.
    const int32_t count = std::clamp(run.count[i], 0, kMaxPressesPerTick);
    if (count == 0) continue;
    PutByte(out, static_cast<uint32_t>(i));
    PutByte(out, static_cast<uint32_t>(count));
    for (int32_t k = 0; k < count; ++k) {
      PutByte(out, static_cast<uint32_t>(run.presses[i][k].player));
      PutByte(out, static_cast<uint32_t>(run.presses[i][k].direction));
    }
  }
}

// Reads forward through the data; every read past the end fails and leaves
// the cursor failed for good.
struct Cursor {
  const uint8_t* data;
  size_t size;
  size_t at = 0;
  bool failed = false;

  // Testing size - at rather than at + bytes avoids overflow, and at never passes size. After a
  // failure every call returns 0 without reading.
  uint64_t Number(int32_t bytes) {
    if (failed || size - at < static_cast<size_t>(bytes)) {
      failed = true;
      return 0;
    }
    uint64_t value = 0;
    for (int32_t i = 0; i < bytes; ++i) value |= static_cast<uint64_t>(data[at + i]) << (8 * i);
    at += static_cast<size_t>(bytes);
    return value;
  }
  int32_t Byte() { return static_cast<int32_t>(Number(1)); }
  // If the length byte itself was cut off, failed is already set and the text is refused. On
  // refusal the text and the cursor position stay as they were.
  bool Text(std::string& text, size_t limit) {
    const size_t length = static_cast<size_t>(Byte());
    if (failed || length > limit || size - at < length) {
      failed = true;
      return false;
    }
    text.assign(reinterpret_cast<const char*>(data + at), length);
    at += length;
    return true;
  }
};

// Lets every check report its reason and return false in one statement.
bool Refuse(std::string& reason, const char* why) {
  reason = why;
  return false;
}

// The machine count is checked before the address loop because it bounds that array. Speed, seats
// and players are checked only after the cut-off test, so a truncated roster reports being cut
// off, not a range error caused by zeros.
bool ReadRoster(Cursor& c, Roster& r, std::string& reason) {
  r.machines = c.Byte();
  if (c.failed || r.machines < 1 || r.machines > kMaxMachines) return Refuse(reason, "machine count out of range");
  for (int32_t m = 0; m < r.machines; ++m) {
    if (!c.Text(r.addresses[m], kMaxAddressBytes)) return Refuse(reason, "address too long or cut off");
  }
  r.speed = static_cast<int32_t>(c.Number(2));
  r.seats = c.Byte();
  r.players = c.Byte();
  if (c.failed) return Refuse(reason, "roster cut off");
  if (r.speed < 1 || r.speed > kLongestTick) return Refuse(reason, "speed out of range");
  if (r.seats < 1 || r.seats > kMaxPlayers) return Refuse(reason, "seat count out of range");
  // Each machine brings at least one player, hence at least as many players as machines.
  if (r.players < r.machines || r.players > r.seats) return Refuse(reason, "player count out of range");
  for (int32_t p = 1; p <= r.players; ++p) {
    r.owner[p] = c.Byte();
    r.computer[p] = c.Byte();
    if (!c.Text(r.names[p], kMaxNameBytes)) return Refuse(reason, "name too long or cut off");
    for (int32_t f = 0; f < kStartFields; ++f) r.fields[p][f] = static_cast<int32_t>(static_cast<uint32_t>(c.Number(4)));
    if (c.failed) return Refuse(reason, "roster cut off");
    // Players are numbered in the order the machines joined, each machine bringing at least one.
    const int32_t previous = p == 1 ? 0 : r.owner[p - 1];
    if (r.owner[p] < 0 || r.owner[p] >= r.machines) return Refuse(reason, "player of no machine");
    // Owners 0,0,1,2 pass; a first player of machine 1 is refused, as is a jump from owner 0 to
    // owner 2.
    if (p == 1 ? r.owner[p] != 0 : (r.owner[p] != previous && r.owner[p] != previous + 1)) {
      return Refuse(reason, "players out of machine order");
    }
    if (r.computer[p] < 0 || r.computer[p] > kMaxComputerLevel) return Refuse(reason, "computer level out of range");
  }
  // Owners step up by at most one from 0, so a last owner of machines - 1 means every machine has
  // a player. For example, three machines with owners 0,1,1 are refused.
  if (r.owner[r.players] != r.machines - 1) return Refuse(reason, "machine without players");
  return true;
}

// A hello only ever comes from a joiner; lobby, start, refusal, leaving and desync only from the
// host; presses, hashes, pings and pongs from either. Any value outside the enum falls through to
// false.
bool MayCome(MessageKind kind, bool from_host) {
  switch (kind) {
    case MessageKind::kPresses:
    case MessageKind::kHash:
    case MessageKind::kPing:
    case MessageKind::kPong: return true;
    case MessageKind::kHello: return !from_host;
    case MessageKind::kLobby:
    case MessageKind::kStart:
    case MessageKind::kRefuse:
    case MessageKind::kLeft:
    case MessageKind::kDesync: return from_host;
  }
  return false;
}

// Both ends of the window are inclusive.
bool TickInWindow(uint32_t tick, const ReadContext& context) {
  return tick >= context.first_tick && tick <= context.last_tick;
}

// The machine a press or hash speaks for: any of the game's machines when the
// host passes it on, and only the sender itself otherwise.
bool MachineMaySpeak(int32_t machine, const ReadContext& context) {
  if (context.from_host) return machine >= 0 && machine < context.machines;
  return machine == context.sender;
}

// The player number is range-checked before it indexes the owner table. A press that IsPause
// accepts skips the owner and direction checks.
bool ReadPress(Cursor& c, const ReadContext& context, int32_t machine, Press& press, std::string& reason) {
  press.player = c.Byte();
  press.direction = c.Byte();
  if (c.failed) return Refuse(reason, "presses cut off");
  if (IsPause(press)) return true;
  if (press.player < 1 || press.player > kMaxPlayers || context.owner[press.player] != machine) {
    return Refuse(reason, "press for a player the machine does not own");
  }
  const int32_t d = press.direction;
  if (d != kUp && d != kDown && d != kLeft && d != kRight) return Refuse(reason, "direction out of range");
  return true;
}

// With base 100, offset 2 and 5 ticks, the run covers ticks 102 to 106, and both ends must lie in
// the window. A receiver refuses a run claiming to be its own machine's presses.
bool ReadRun(Cursor& c, const ReadContext& context, uint32_t base, PressRun& run, std::string& reason) {
  run.machine = c.Byte();
  run.first = base + static_cast<uint32_t>(c.Byte());
  run.ticks = c.Byte();
  const int32_t busy = c.Byte();
  if (c.failed) return Refuse(reason, "presses cut off");
  if (!MachineMaySpeak(run.machine, context) || run.machine == context.receiver) {
    return Refuse(reason, "presses for another machine");
  }
  if (run.ticks < 1 || run.ticks > kMaxRunTicks) return Refuse(reason, "run length out of range");
  const uint32_t last = run.first + static_cast<uint32_t>(run.ticks - 1);
  if (!TickInWindow(run.first, context) || !TickInWindow(last, context)) return Refuse(reason, "tick out of range");
  if (busy > run.ticks) return Refuse(reason, "more ticks with presses than ticks");
  int32_t previous = -1;
  for (int32_t b = 0; b < busy; ++b) {
    const int32_t at = c.Byte();
    const int32_t count = c.Byte();
    if (c.failed) return Refuse(reason, "presses cut off");
    // Listed places must rise strictly and stay inside the run, so no tick is filled twice.
    if (at <= previous || at >= run.ticks) return Refuse(reason, "ticks with presses out of order");
    if (count < 1 || count > kMaxPressesPerTick) return Refuse(reason, "press count out of range");
    previous = at;
    run.count[at] = count;
    for (int32_t i = 0; i < count; ++i) {
      if (!ReadPress(c, context, run.machine, run.presses[at][i], reason)) return false;
    }
  }
  return true;
}

// Runs of presses, each machine at most once, then the acknowledgements.
bool ReadPresses(Cursor& c, const ReadContext& context, Message& m, std::string& reason) {
  m.tick = static_cast<uint32_t>(c.Number(4));
  m.run_count = c.Byte();
  if (c.failed) return Refuse(reason, "presses cut off");
  // Checked before the loop because runs holds at most kMaxMachines entries.
  if (m.run_count > kMaxMachines) return Refuse(reason, "too many runs");
  bool seen[kMaxMachines] = {};
  for (int32_t r = 0; r < m.run_count; ++r) {
    if (!ReadRun(c, context, m.tick, m.runs[r], reason)) return false;
    // Rejects a second run for the same machine.
    if (seen[m.runs[r].machine]) return Refuse(reason, "two runs of one machine");
    seen[m.runs[r].machine] = true;
  }
  m.held_count = c.Byte();
  if (c.failed) return Refuse(reason, "acknowledgements cut off");
  if (m.held_count > kMaxMachines) return Refuse(reason, "too many acknowledgements");
  bool acknowledged[kMaxMachines] = {};
  for (int32_t h = 0; h < m.held_count; ++h) {
    Held& held = m.held[h];
    held.machine = c.Byte();
    // The acknowledgement says everything before this tick is held; for example, tick 50 with byte
    // 3 means ticks before 53. Up to last_tick + 1 is accepted, meaning the whole window is held.
    held.before = m.tick + static_cast<uint32_t>(c.Byte());
    if (c.failed) return Refuse(reason, "acknowledgements cut off");
    // Byte never returns a negative value, so only the upper bound needs checking.
    if (held.machine >= context.machines || acknowledged[held.machine]) {
      return Refuse(reason, "acknowledgement of no machine or twice");
    }
    acknowledged[held.machine] = true;
    if (held.before < context.first_tick || held.before > context.last_tick + 1) return Refuse(reason, "tick out of range");
  }
  return true;
}

}  // namespace

// Only counts are clamped here; other out-of-range fields are written as they are and left for the
// reader to refuse.
std::string WriteMessage(const Message& m) {
  std::string out;
  PutByte(out, static_cast<uint32_t>(m.kind));
  switch (m.kind) {
    case MessageKind::kHello: {
      PutNumber(out, m.version, 2);
      const int32_t count = std::clamp(m.local_players, 0, kMaxPlayers);
      PutByte(out, static_cast<uint32_t>(count));
      for (int32_t i = 0; i < count; ++i) PutByte(out, static_cast<uint32_t>(m.local_computer[i]));
      break;
    }
    case MessageKind::kLobby:
    case MessageKind::kStart:
      PutByte(out, static_cast<uint32_t>(m.you));
      PutRoster(out, m.roster);
      // A start carries the seed and input delay after the same fields a lobby has.
      if (m.kind == MessageKind::kStart) {
        PutNumber(out, m.seed, 8);
        PutByte(out, static_cast<uint32_t>(m.input_delay));
      }
      break;
    case MessageKind::kRefuse: PutByte(out, static_cast<uint32_t>(m.reason)); break;
    case MessageKind::kPresses: {
      PutNumber(out, m.tick, 4);
      const int32_t runs = std::clamp(m.run_count, 0, kMaxMachines);
      PutByte(out, static_cast<uint32_t>(runs));
      for (int32_t r = 0; r < runs; ++r) PutRun(out, m.runs[r], m.tick);
      const int32_t held = std::clamp(m.held_count, 0, kMaxMachines);
      PutByte(out, static_cast<uint32_t>(held));
      for (int32_t h = 0; h < held; ++h) {
        PutByte(out, static_cast<uint32_t>(m.held[h].machine));
        PutByte(out, m.held[h].before - m.tick);
      }
      break;
    }
    case MessageKind::kHash:
      PutByte(out, static_cast<uint32_t>(m.machine));
      PutNumber(out, m.tick, 4);
      PutNumber(out, m.hash, 8);
      break;
    case MessageKind::kLeft:
      PutByte(out, static_cast<uint32_t>(m.machine));
      PutNumber(out, m.tick, 4);
      break;
    case MessageKind::kDesync: PutNumber(out, m.tick, 4); break;
    case MessageKind::kPing:
    case MessageKind::kPong: PutNumber(out, m.stamp, 4); break;
  }
  return out;
}

// out is reset at once and the message is built in m, so after any refusal out holds an empty
// Message.
bool ReadMessage(const uint8_t* data, size_t size, const ReadContext& context, Message& out, std::string& reason) {
  out = Message{};
  if (data == nullptr || size == 0) return Refuse(reason, "empty message");
  Cursor c{data, size};
  const int32_t kind = c.Byte();
  // This range check relies on the enum running from kHello to kPong.
  if (kind < static_cast<int32_t>(MessageKind::kHello) || kind > static_cast<int32_t>(MessageKind::kPong)) {
    return Refuse(reason, "unknown kind");
  }
  Message m;
  m.kind = static_cast<MessageKind>(kind);
  if (!MayCome(m.kind, context.from_host)) return Refuse(reason, "kind the sender may not send");
  switch (m.kind) {
    case MessageKind::kHello:
      m.version = static_cast<uint16_t>(c.Number(2));
      m.local_players = c.Byte();
      // The failed test also covers a cut-off version. A level byte that is cut off inside the
      // loop reads as 0, which is a valid level; the cut is then caught by the check at the end.
      if (c.failed || m.local_players < 1 || m.local_players > kMaxPlayers) return Refuse(reason, "player count out of range");
      for (int32_t i = 0; i < m.local_players; ++i) {
        m.local_computer[i] = c.Byte();
        if (m.local_computer[i] < 0 || m.local_computer[i] > kMaxComputerLevel) return Refuse(reason, "computer level out of range");
      }
      break;
    case MessageKind::kLobby:
    case MessageKind::kStart:
      m.you = c.Byte();
      if (!ReadRoster(c, m.roster, reason)) return false;
      // Machine 0 owns player 1, and a receiver number below 1 is refused, so machine 0 is never
      // the receiver of a lobby or start.
      if (m.you < 1 || m.you >= m.roster.machines) return Refuse(reason, "receiver not in the roster");
      if (m.kind == MessageKind::kStart) {
        m.seed = c.Number(8);
        m.input_delay = c.Byte();
        // A cut-off message breaks out here so that it is reported as cut off, not as out of
        // range.
        if (c.failed) break;
        if (m.input_delay < 1 || m.input_delay > kMaxInputDelay) return Refuse(reason, "input delay out of range");
      }
      break;
    case MessageKind::kRefuse: {
      const int32_t why = c.Byte();
      if (why < static_cast<int32_t>(RefuseReason::kFull) || why > static_cast<int32_t>(RefuseReason::kVersion)) {
        return Refuse(reason, "refusal reason out of range");
      }
      m.reason = static_cast<RefuseReason>(why);
      break;
    }
    case MessageKind::kPresses:
      if (!ReadPresses(c, context, m, reason)) return false;
      break;
    case MessageKind::kHash:
      m.machine = c.Byte();
      m.tick = static_cast<uint32_t>(c.Number(4));
      m.hash = c.Number(8);
      if (c.failed) break;
      if (!MachineMaySpeak(m.machine, context)) return Refuse(reason, "hash for another machine");
      // A hash must fall on a multiple of kHashInterval, no older than oldest_hash_tick and no
      // later than last_tick.
      if (m.tick % kHashInterval != 0 || m.tick < context.oldest_hash_tick || m.tick > context.last_tick) {
        return Refuse(reason, "tick out of range");
      }
      break;
    case MessageKind::kLeft:
      m.machine = c.Byte();
      m.tick = static_cast<uint32_t>(c.Number(4));
      if (c.failed) break;
      // Machine 0 can never be reported as having left.
      if (m.machine < 1 || m.machine >= context.machines) return Refuse(reason, "machine out of range");
      if (!TickInWindow(m.tick, context)) return Refuse(reason, "tick out of range");
      break;
    case MessageKind::kDesync: m.tick = static_cast<uint32_t>(c.Number(4)); break;
    case MessageKind::kPing:
    case MessageKind::kPong: m.stamp = static_cast<uint32_t>(c.Number(4)); break;
  }
  if (c.failed) return Refuse(reason, "message cut off");
  // Trailing bytes are refused, so each message has exactly one accepted length.
  if (c.at != size) return Refuse(reason, "bytes after the message");
  out = m;
  return true;
}

}  // namespace kelvo::netplay
