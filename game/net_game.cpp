#include "game/net_game.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "game/commentary.h"
#include "game/computer_player.h"
#include "game/game_state.h"
#include "game/lobby_screen.h"
#include "game/lockstep.h"
#include "game/movement.h"
#include "game/net_messages.h"
#include "game/options_file.h"
#include "game/play_input.h"
#include "host/message_box.h"
#include "host/network.h"
#include "host/random_numbers.h"
#include "toolkit/platform/keyboard_mouse.h"
#include "toolkit/platform/main_window.h"

namespace kelvo::netplay {
namespace {

namespace net = host::net;
namespace platform = revarovid::platform;

// Pings measure round trips in the lobby; in a game the presses keep the
// links busy, and pings only bridge the pauses between rounds.
constexpr uint32_t kLobbyPingEveryMs = 250;
constexpr uint32_t kGamePingEveryMs = 1000;
constexpr uint32_t kConnectPatienceMs = 5000;
// A connection that says nothing of itself in this time is dropped.
constexpr uint32_t kHelloPatienceMs = 3000;
// The longest a tick waits for a machine that answers pings but sends no presses.
constexpr uint32_t kStallLimitMs = 10000;
// The longest a leaving machine waits for the others to acknowledge its last presses.
constexpr uint32_t kHandOverMs = 1000;
// The host starts by itself only once every machine's round trip was measured, or after this.
constexpr uint32_t kMeasurePatienceMs = 1000;
constexpr int32_t kEventsPerService = 64;
constexpr int32_t kShortestDelay = 2;
constexpr uint64_t kRoundSeedStep = 0x9E3779B97F4A7C15u;
constexpr const char* kDesyncLogName = "kelvo-desync.log";
constexpr const char* kHostLeft = "The host has left the game; it is over.";

// Another machine as this one sees it: for the host each joining machine, by
// its number; for a joining machine the host, as machine 0.
struct Link {
  int32_t peer = -1;
  std::string address;
  int32_t players = 0;
  int32_t computer[kMaxPlayers] = {};
  uint32_t last_heard = 0;
  uint32_t last_progress = 0;  // the last presses taken
  int32_t round_trip = -1;     // measured by pings, ms; -1 before the first answer
  bool gone = false;
  // The first tick of each machine's presses the other machine lacks, as it
  // last acknowledged; when presses were last sent to it, and whether new
  // ones came from it since, which it learns from the next message.
  uint32_t acked[kMaxMachines] = {};
  uint32_t last_sent = 0;
  bool owes_ack = false;
};

// A connection the host has not yet taken into the game.
struct Newcomer {
  bool waiting = false;
  uint32_t since = 0;
};

struct NetGameState {
  NetworkSettings settings;
  bool requested = false;
  bool hosting = false;
  bool connected = false;  // a joining machine reached the host
  std::string end_reason;
  int32_t endpoint = 0;
  int32_t me = 0;
  int32_t machines = 1;  // host: machines in the game, itself included
  Link links[kMaxMachines];
  Newcomer newcomers[net::kMaxPeers];
  Roster roster;
  int32_t owner[kMaxPlayers + 1] = {-1, -1, -1, -1, -1};
  Lockstep lockstep;
  uint64_t seed = 0;
  bool paused = false;
  uint32_t last_ping = 0;
  uint32_t last_join = 0;
  uint64_t bytes_sent = 0;
  uint64_t bytes_received = 0;
  TickTiming timing;
  uint32_t last_tick_at = 0;
  bool timing_round = false;  // a tick of this round was timed
  RoundObserver observer = nullptr;
  uint32_t forced_desync = 0;
};

NetGameState& State() {
  static NetGameState state;
  return state;
}

uint32_t Now() { return net::RealMilliseconds(); }

void SendBytes(int32_t peer, const std::string& bytes, net::Delivery delivery) {
  net::SendMessage(State().endpoint, peer, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), delivery);
}

// The host to every joining machine still in the game but `except`; a joining machine to the host.
void SendOut(const std::string& bytes, int32_t except = -1, net::Delivery delivery = net::Delivery::kReliable) {
  NetGameState& s = State();
  if (!s.hosting) {
    SendBytes(s.links[0].peer, bytes, delivery);
    return;
  }
  for (int32_t m = 1; m < s.machines; ++m) {
    if (m != except && !s.links[m].gone) SendBytes(s.links[m].peer, bytes, delivery);
  }
}

static_assert(kLargestPressesBytes <= net::kMaxMessageBytes);

// Machines 1.. for the host, the host alone for a joining machine.
bool Linked(int32_t machine) {
  const NetGameState& s = State();
  return s.hosting ? machine >= 1 && machine < s.machines && !s.links[machine].gone : machine == 0;
}

// One unreliable message with every press the machine has not acknowledged.
void SendPressesTo(int32_t machine) {
  NetGameState& s = State();
  Link& link = s.links[machine];
  SendBytes(link.peer, WriteMessage(PressesFor(s.lockstep, machine, link.acked, s.hosting)), net::Delivery::kUnreliable);
  link.last_sent = Now();
  link.owes_ack = false;
}

// Between ticks, presses not yet acknowledged, or an acknowledgement owed, go
// out again once a tick's time has passed since the last message.
void ResendPresses() {
  NetGameState& s = State();
  const uint32_t every = static_cast<uint32_t>(std::max(3 * (s.roster.speed / 3), 10));
  for (int32_t m = 0; m < kMaxMachines; ++m) {
    const Link& link = s.links[m];
    if (!Linked(m) || Now() - link.last_sent < every) continue;
    if (link.owes_ack || Unacknowledged(s.lockstep, m, link.acked, s.hosting)) SendPressesTo(m);
  }
}

// Presses from a linked machine: what it holds of ours, and what is new.
Stored TakePresses(Link& link, const Message& m) {
  NetGameState& s = State();
  const Stored stored = StorePresses(s.lockstep, m);
  if (stored == Stored::kRefused) return stored;
  for (int32_t h = 0; h < m.held_count; ++h) {
    uint32_t& acked = link.acked[m.held[h].machine];
    acked = std::max(acked, m.held[h].before);
  }
  if (stored == Stored::kNew) {
    link.last_progress = Now();
    link.owes_ack = true;
  }
  return stored;
}

// What a joining machine says when the host it was given never answered.
std::string CouldNotReach() {
  const NetGameState& s = State();
  return "Could not reach " + s.settings.host_name + ":" + std::to_string(s.settings.port) + ".";
}

// Ends the game for this machine; the round loop then leaves through its quit path.
void EndGame(const std::string& reason) {
  NetGameState& s = State();
  if (!NetPlay().ended) s.end_reason = reason;
  NetPlay().ended = true;
  Game().QuitRequested = true;
}

// The fields of a player the roster carries from the host, in the order it carries them.
std::array<int32_t*, kStartFields> StartFields(PlayerRecord& player) {
  return {&player.x, &player.y, &player.spare3, &player.direction, &player.spare5, &player.dead, &player.turned};
}

void TakeOwners(const Roster& r) {
  NetGameState& s = State();
  for (int32_t p = 0; p <= kMaxPlayers; ++p) s.owner[p] = p >= 1 && p <= r.players ? r.owner[p] : -1;
}

// The players the host's game has room for, by its own options.
int32_t Seats() { return std::clamp(Game().CurrentPlayers, 1, kMaxPlayers); }

// The host's roster from the machines in and its own options.
Roster BuildRoster() {
  NetGameState& s = State();
  GameState& g = Game();
  Roster r;
  r.machines = s.machines;
  r.speed = std::clamp(g.PlaySpeed, 1, kLongestTick);
  r.seats = Seats();
  for (int32_t m = 0; m < s.machines; ++m) {
    r.addresses[m] = s.links[m].address;
    for (int32_t i = 0; i < s.links[m].players && r.players < kMaxPlayers; ++i) {
      const int32_t p = ++r.players;
      r.owner[p] = m;
      r.computer[p] = s.links[m].computer[i];
      r.names[p] = g.PlayerNames[p];
      const std::array<int32_t*, kStartFields> fields = StartFields(g.Players[p]);
      for (int32_t f = 0; f < kStartFields; ++f) r.fields[p][f] = *fields[f];
    }
  }
  return r;
}

// The host to each joining machine, telling it its own number.
void SendNumbered(Message m) {
  NetGameState& s = State();
  for (int32_t machine = 1; machine < s.machines; ++machine) {
    m.you = machine;
    SendBytes(s.links[machine].peer, WriteMessage(m), net::Delivery::kReliable);
  }
}

void SendLobby() {
  NetGameState& s = State();
  s.roster = BuildRoster();
  TakeOwners(s.roster);
  Message m;
  m.kind = MessageKind::kLobby;
  m.roster = s.roster;
  SendNumbered(m);
}

void Refuse(int32_t peer, RefuseReason reason) {
  Message m;
  m.kind = MessageKind::kRefuse;
  m.reason = reason;
  SendBytes(peer, WriteMessage(m), net::Delivery::kReliable);
  net::Disconnect(State().endpoint, peer);
}

int32_t MachineOfPeer(int32_t peer) {
  NetGameState& s = State();
  for (int32_t m = 1; m < s.machines; ++m) {
    if (s.links[m].peer == peer && !s.links[m].gone) return m;
  }
  return -1;
}

// A joining machine left the lobby: the ones after it move up a number.
void RemoveFromLobby(int32_t machine) {
  NetGameState& s = State();
  for (int32_t m = machine; m + 1 < s.machines; ++m) s.links[m] = s.links[m + 1];
  s.links[--s.machines] = Link{};
  SendLobby();
}

// A joining machine left the running game: its presses end where the host's
// end, which every other machine is told after all it was passed of them.
void MachineGone(int32_t machine) {
  NetGameState& s = State();
  Link& link = s.links[machine];
  if (link.gone) return;
  link.gone = true;
  net::DropPeer(s.endpoint, link.peer);
  Message left;
  left.kind = MessageKind::kLeft;
  left.machine = machine;
  left.tick = std::max(FirstMissingTick(s.lockstep, machine), s.lockstep.next_tick);
  MarkLeft(s.lockstep, machine, left.tick);
  SendOut(WriteMessage(left));
}

void DropMachine(int32_t machine) {
  if (NetPlay().started) {
    MachineGone(machine);
  } else {
    net::DropPeer(State().endpoint, State().links[machine].peer);
    RemoveFromLobby(machine);
  }
}

void TakeHello(int32_t peer, const Message& hello) {
  NetGameState& s = State();
  s.newcomers[peer].waiting = false;
  if (hello.version != kProtocolVersion) return Refuse(peer, RefuseReason::kVersion);
  if (NetPlay().started) return Refuse(peer, RefuseReason::kStarted);
  int32_t players = 0;
  for (int32_t m = 0; m < s.machines; ++m) players += s.links[m].players;
  if (s.machines >= kMaxMachines || players + hello.local_players > Seats()) return Refuse(peer, RefuseReason::kFull);
  Link& link = s.links[s.machines++];
  link = Link{};
  link.peer = peer;
  link.address = net::PeerAddress(s.endpoint, peer);
  link.players = hello.local_players;
  std::copy(hello.local_computer, hello.local_computer + kMaxPlayers, link.computer);
  link.last_heard = link.last_progress = Now();
  s.last_join = Now();
  SendLobby();
}

void Answer(int32_t peer, const Message& ping) {
  Message pong;
  pong.kind = MessageKind::kPong;
  pong.stamp = ping.stamp;
  SendBytes(peer, WriteMessage(pong), net::Delivery::kUnreliable);
}

void NoteRoundTrip(Link& link, uint32_t stamp) {
  const int32_t sample = static_cast<int32_t>(std::min<uint32_t>(Now() - stamp, 60000));
  link.round_trip = link.round_trip < 0 ? sample : (3 * link.round_trip + sample) / 4;
}

void HostReceives(const net::Event& e) {
  NetGameState& s = State();
  const int32_t machine = MachineOfPeer(e.peer);
  Message m;
  std::string reason;
  ReadContext context = ContextOf(s.lockstep, s.owner, false, machine);
  if (!NetPlay().started) context.first_tick = context.last_tick = 0;
  const bool read = !e.oversized && ReadMessage(e.data, e.size, context, m, reason);
  if (machine < 0) {
    // Only a hello is taken from a connection not yet in the game.
    if (read && m.kind == MessageKind::kHello) return TakeHello(e.peer, m);
    s.newcomers[e.peer].waiting = false;
    net::DropPeer(s.endpoint, e.peer);
    return;
  }
  Link& link = s.links[machine];
  const bool ping_or_pong = m.kind == MessageKind::kPing || m.kind == MessageKind::kPong;
  if (!read || m.kind == MessageKind::kHello || (!NetPlay().started && !ping_or_pong)) {
    std::fprintf(stderr, "kelvo: dropping machine %d: %s\n", machine + 1, read ? "message out of place" : reason.c_str());
    return DropMachine(machine);
  }
  link.last_heard = Now();
  switch (m.kind) {
    case MessageKind::kPresses:
      if (TakePresses(link, m) == Stored::kRefused) {
        std::fprintf(stderr, "kelvo: dropping machine %d: presses out of turn\n", machine + 1);
        return DropMachine(machine);
      }
      break;
    case MessageKind::kHash: NoteHash(s.lockstep, machine, m.tick, m.hash); break;
    case MessageKind::kPing: Answer(e.peer, m); break;
    case MessageKind::kPong: NoteRoundTrip(link, m.stamp); break;
    default: break;
  }
}

void StartGame(const Roster& roster, int32_t me, uint64_t seed, int32_t delay);

void WriteDesyncLog(uint32_t tick) {
  NetGameState& s = State();
  std::FILE* file = std::fopen(kDesyncLogName, "wb");
  if (file == nullptr) return;
  std::fprintf(file, "Kelvo %s network game out of step at tick %u; machine %d of %d, input delay %d, seed %llu\n",
               kKelvoVersion, tick, s.me + 1, s.roster.machines, s.lockstep.delay,
               static_cast<unsigned long long>(s.seed));
  for (const HashSlot& slot : s.lockstep.hashes) {
    if (slot.tick == 0) continue;
    std::fprintf(file, "hashes of tick %u:", slot.tick);
    for (int32_t m = 0; m < kMaxMachines; ++m) {
      if (slot.known[m]) std::fprintf(file, " m%d %016llx", m, static_cast<unsigned long long>(slot.hash[m]));
    }
    std::fprintf(file, "\n");
  }
  const std::string log = PressLog(s.lockstep);
  std::fwrite(log.data(), 1, log.size(), file);
  std::fclose(file);
}

void EndForDesync(uint32_t tick) {
  WriteDesyncLog(tick);
  EndGame("The machines' games went out of step at tick " + std::to_string(tick) +
          "; the game has ended for all.\nThe presses of the last ticks are in " + kDesyncLogName + ".");
}

void JoinerReceives(const net::Event& e) {
  NetGameState& s = State();
  // An unreliable copy of presses may overtake the start itself.
  if (!NetPlay().started && e.size > 0 && e.data[0] == static_cast<uint8_t>(MessageKind::kPresses)) return;
  Message m;
  std::string reason;
  const ReadContext context = ContextOf(s.lockstep, s.owner, true, 0);
  if (e.oversized || !ReadMessage(e.data, e.size, context, m, reason)) {
    std::fprintf(stderr, "kelvo: unreadable message from the host: %s\n", reason.c_str());
    return EndGame("The host sent a message this game cannot read; the game has ended.");
  }
  Link& host = s.links[0];
  host.last_heard = Now();
  const bool in_game = NetPlay().started;
  switch (m.kind) {
    case MessageKind::kLobby:
      if (!in_game) {
        s.roster = m.roster;
        s.me = m.you;
      }
      break;
    case MessageKind::kStart:
      if (!in_game) StartGame(m.roster, m.you, m.seed, m.input_delay);
      break;
    case MessageKind::kRefuse:
      EndGame(m.reason == RefuseReason::kFull      ? "The game on that machine is full."
              : m.reason == RefuseReason::kStarted ? "The game on that machine has already started."
                                                   : "That machine runs another version of Kelvo.");
      break;
    case MessageKind::kPresses:
      if (!in_game || TakePresses(host, m) == Stored::kRefused) {
        return EndGame("The host sent presses out of turn; the game has ended.");
      }
      break;
    case MessageKind::kLeft:
      if (in_game) MarkLeft(s.lockstep, m.machine, m.tick);
      break;
    case MessageKind::kDesync:
      if (in_game) EndForDesync(m.tick);
      break;
    case MessageKind::kPing: Answer(e.peer, m); break;
    case MessageKind::kPong: NoteRoundTrip(host, m.stamp); break;
    default: break;
  }
}

void TakeEvent(const net::Event& e) {
  NetGameState& s = State();
  switch (e.kind) {
    case net::EventKind::kConnected:
      if (s.hosting) {
        s.newcomers[e.peer] = Newcomer{true, Now()};
      } else {
        s.connected = true;
        s.links[0].last_heard = s.links[0].last_progress = Now();
        Message hello;
        hello.kind = MessageKind::kHello;
        hello.version = kProtocolVersion;
        hello.local_players = s.settings.local_players;
        std::copy(s.settings.local_computer, s.settings.local_computer + kMaxPlayers, hello.local_computer);
        SendBytes(e.peer, WriteMessage(hello), net::Delivery::kReliable);
      }
      break;
    case net::EventKind::kDisconnected:
      if (s.hosting) {
        s.newcomers[e.peer].waiting = false;
        const int32_t machine = MachineOfPeer(e.peer);
        if (machine > 0) DropMachine(machine);
      } else if (NetPlay().started) {
        EndGame(kHostLeft);
      } else {
        EndGame(s.connected ? "The host closed the game." : CouldNotReach());
      }
      break;
    case net::EventKind::kReceived:
      if (s.hosting) {
        HostReceives(e);
      } else {
        JoinerReceives(e);
      }
      break;
    case net::EventKind::kNone: break;
  }
}

// The pings that measure round trips and keep quiet links alive, and the
// machines that stopped answering.
void KeepLinks() {
  NetGameState& s = State();
  const uint32_t now = Now();
  if (now - s.last_ping >= (NetPlay().started ? kGamePingEveryMs : kLobbyPingEveryMs)) {
    s.last_ping = now;
    Message ping;
    ping.kind = MessageKind::kPing;
    ping.stamp = now;
    SendOut(WriteMessage(ping), -1, net::Delivery::kUnreliable);
  }
  if (s.hosting) {
    for (int32_t peer = 0; peer < net::kMaxPeers; ++peer) {
      if (s.newcomers[peer].waiting && now - s.newcomers[peer].since > kHelloPatienceMs) {
        s.newcomers[peer].waiting = false;
        net::DropPeer(s.endpoint, peer);
      }
    }
    for (int32_t m = s.machines - 1; m >= 1; --m) {
      const Link& link = s.links[m];
      if (link.gone) continue;
      const bool silent = now - link.last_heard > kSilenceMs;
      const bool stalled = NetPlay().started && !TickReady(s.lockstep) &&
                           FirstMissingTick(s.lockstep, m) <= s.lockstep.next_tick &&
                           now - link.last_progress > kStallLimitMs;
      if (silent || stalled) {
        std::fprintf(stderr, "kelvo: machine %d stopped answering\n", m + 1);
        DropMachine(m);
      }
    }
  } else if (s.connected && !NetPlay().ended) {
    const Link& host = s.links[0];
    if (now - host.last_heard > kSilenceMs || (NetPlay().started && now - host.last_progress > kStallLimitMs)) {
      EndGame(NetPlay().started ? kHostLeft : "The host stopped answering.");
    }
  }
}

// Takes what arrived, waiting up to wait_ms for the first event.
void Service(uint32_t wait_ms) {
  NetGameState& s = State();
  net::Event e;
  for (int32_t i = 0; i < kEventsPerService && net::NextEvent(s.endpoint, e, i == 0 ? wait_ms : 0); ++i) TakeEvent(e);
  if (NetPlay().started && !NetPlay().ended) ResendPresses();
  KeepLinks();
  net::Flush(s.endpoint);
}

int32_t ChooseDelay() {
  NetGameState& s = State();
  int32_t longest = 0;
  for (int32_t m = 1; m < s.machines; ++m) {
    const Link& link = s.links[m];
    const int32_t trip = link.round_trip >= 0 ? link.round_trip : static_cast<int32_t>(net::PeerRoundTrip(s.endpoint, link.peer));
    longest = std::max(longest, trip);
  }
  // A press must reach every machine, through the host, before its tick comes.
  const int32_t speed = std::max(s.roster.speed, 1);
  return std::clamp(1 + (longest + speed + speed - 1) / speed, kShortestDelay, kMaxInputDelay);
}

void StartGame(const Roster& roster, int32_t me, uint64_t seed, int32_t delay) {
  NetGameState& s = State();
  s.roster = roster;
  s.me = me;
  s.seed = seed;
  s.paused = false;
  TakeOwners(roster);
  StartLockstep(s.lockstep, me, roster.machines, delay);
  NetPlayState& play = NetPlay();
  play.started = true;
  play.serve = Service;
  play.own_count = 0;
  for (int32_t p = 1; p <= roster.players; ++p) {
    if (s.owner[p] == me) play.own[play.own_count++] = p;
  }
  play.ticks_run = 0;
  play.tick_ms = static_cast<uint32_t>(std::max(roster.speed, 1));
  play.noted_count = 0;
  ResetComputerPlayers();
  for (int32_t p = 1; p <= roster.players; ++p) {
    if (roster.computer[p] > 0) SetComputerPlayer(p, true, static_cast<ComputerLevel>(roster.computer[p] - 1));
  }
  for (Link& link : s.links) {
    link.last_heard = link.last_progress = Now();
    std::fill(link.acked, link.acked + kMaxMachines, static_cast<uint32_t>(s.lockstep.delay) + 1);
  }
  GameState& g = Game();
  g.LastCommentTime = 0;
  g.LastCommented.clear();
}

void HostStarts() {
  NetGameState& s = State();
  s.roster = BuildRoster();
  const int32_t delay = ChooseDelay();
  const uint64_t seed = (static_cast<uint64_t>(Now()) << 32) ^ platform::TickCount() ^ 0x6B656C766Fu;
  Message start;
  start.kind = MessageKind::kStart;
  start.roster = s.roster;
  start.seed = seed;
  start.input_delay = delay;
  SendNumbered(start);
  net::Flush(s.endpoint);
  StartGame(s.roster, 0, seed, delay);
}

bool EveryTripMeasured() {
  NetGameState& s = State();
  for (int32_t m = 1; m < s.machines; ++m) {
    if (s.links[m].round_trip < 0) return false;
  }
  return true;
}

bool OpenNetwork() {
  NetGameState& s = State();
  if (s.hosting) {
    s.endpoint = net::OpenEndpoint("", s.settings.port, net::kMaxPeers);
  } else {
    s.endpoint = net::OpenEndpoint("", 0, 1);
    if (s.endpoint != 0) {
      s.links[0].peer = net::Connect(s.endpoint, s.settings.host_name, s.settings.port);
      if (s.links[0].peer < 0) {
        net::CloseEndpoint(s.endpoint);
        s.endpoint = 0;
      }
    }
  }
  if (s.endpoint == 0) {
    host::MessageBox(VersionCaption(), "No network game: " + net::LastNetworkError() + ".",
                     host::kWarningStyle);
    return false;
  }
  return true;
}

// The players of a machine that left die as if they crashed, and the commentary row says so.
void TakeLeaving(int32_t machine) {
  NetGameState& s = State();
  GameState& g = Game();
  std::string names;
  for (int32_t p = 1; p <= s.roster.players; ++p) {
    if (s.owner[p] != machine) continue;
    names += (names.empty() ? "" : ", ") + g.PlayerNames[p];
  }
  ShowCommentRow(names + " left the game");
  for (int32_t p = 1; p <= s.roster.players; ++p) {
    if (s.owner[p] == machine) KillPlayer(p);
  }
}

// Presses travel unreliably: before the machine leaves, the others get what
// they still lack of it, so that a round it ended ends on their machines too.
void HandOverLastPresses() {
  NetGameState& s = State();
  const uint32_t start = Now();
  for (;;) {
    bool lacking = false;
    for (int32_t m = 0; m < kMaxMachines; ++m) {
      lacking = lacking || (Linked(m) && Unacknowledged(s.lockstep, m, s.links[m].acked, s.hosting));
    }
    if (!lacking || Now() - start >= kHandOverMs) return;
    Service(1);
  }
}

}  // namespace

void SetNetworkSettings(const NetworkSettings& settings) {
  NetGameState& s = State();
  const RoundObserver observer = s.observer;
  const uint32_t forced = s.forced_desync;
  s = NetGameState{};
  NetPlay() = NetPlayState{};
  s.settings = settings;
  s.requested = settings.host || settings.join;
  s.hosting = settings.host;
  s.observer = observer;
  s.forced_desync = forced;
}

bool NetworkRequested() { return State().requested; }

bool RunLobby() {
  NetGameState& s = State();
  if (!s.requested) return false;
  // Read before any connection: a box about the file would otherwise hold up a
  // running game until this machine counts as gone.
  ReadOptionsFile();
  if (s.hosting) {
    s.machines = 1;
    s.links[0] = Link{};
    s.links[0].players = std::min(s.settings.local_players, Seats());
    std::copy(s.settings.local_computer, s.settings.local_computer + kMaxPlayers, s.links[0].computer);
    s.roster = BuildRoster();
    TakeOwners(s.roster);
  }
  if (!OpenNetwork()) return false;
  const uint32_t opened = Now();
  std::vector<std::string> shown;
  for (;;) {
    Service(net::kLongestWaitMs / 2);
    if (NetPlay().started) return true;
    if (!s.hosting && !s.connected && Now() - opened > kConnectPatienceMs) {
      EndGame(CouldNotReach());
    }
    const std::string key = platform::UpperCase(platform::PollKey());
    const bool clicked = platform::MouseButtonState(1) == 1;
    platform::ForgetMouseButton(1);
    if (key == "ESCAPE" || platform::InputHasEnded()) {
      s.end_reason.clear();
      NetPlay().ended = true;
    }
    if (NetPlay().ended) {
      EndNetworkGame();
      return false;
    }
    if (s.hosting) {
      s.roster = BuildRoster();
      const bool asked = key == "ENTER" || clicked;
      const bool enough = s.settings.start_when > 0 && s.machines >= s.settings.start_when &&
                          (EveryTripMeasured() || Now() - s.last_join > kMeasurePatienceMs);
      if (s.machines >= 2 && (asked || enough)) {
        HostStarts();
        return true;
      }
    }
    const std::vector<std::string> rows =
        LobbyRows(s.roster, s.me, s.hosting, s.settings.host_name, s.hosting ? NetworkPort() : s.settings.port,
                  s.settings.start_when);
    if (rows != shown) {
      DrawLobby(rows);
      shown = rows;
    }
  }
}

bool RunNetworkTick() {
  NetGameState& s = State();
  GameState& g = Game();
  if (!NetPlay().ended) {
    NetPlayState& play = NetPlay();
    for (int32_t i = 0; i < play.noted_count; ++i) NoteLocalPress(s.lockstep, play.noted[i]);
    play.noted_count = 0;
    SealLocalPresses(s.lockstep);
    for (int32_t m = 0; m < kMaxMachines; ++m) {
      if (Linked(m)) SendPressesTo(m);
    }
    net::Flush(s.endpoint);
  }
  // Keys read while waiting count as this machine's presses for a later tick.
  const uint32_t wait_from = platform::TickCount();
  while (!NetPlay().ended && !TickReady(s.lockstep)) {
    Service(1);
    if (platform::InputHasEnded() || g.QuitRequested) {
      g.QuitRequested = true;
      return false;
    }
    ReadPlayInput();
  }
  if (NetPlay().ended || g.QuitRequested) {
    g.QuitRequested = true;
    return false;
  }
  const uint32_t now = platform::TickCount();
  uint32_t& longest = s.lockstep.next_tick == 1 ? s.timing.first_wait_ms : s.timing.longest_wait_ms;
  longest = std::max(longest, now - wait_from);
  if (s.timing_round) ++s.timing.lengths[std::min<uint32_t>(now - s.last_tick_at, kTimingBuckets - 1)];
  s.timing_round = true;
  s.last_tick_at = now;
  const RunTick run = TakeTick(s.lockstep);
  NetPlay().ticks_run = s.lockstep.next_tick - 1;
  for (int32_t m = 0; m < s.roster.machines; ++m) {
    if (run.leaving[m]) TakeLeaving(m);
  }
  if (run.pause_toggled) {
    s.paused = !s.paused;
    ShowCommentRow(s.paused ? "Paused: Pause on any machine goes on" : "");
  }
  for (int32_t i = 0; i < run.count; ++i) ApplyPress(run.presses[i]);
  return !s.paused;
}

void FinishNetworkTick() {
  NetGameState& s = State();
  GameState& g = Game();
  const uint32_t tick = s.lockstep.next_tick - 1;
  if (tick == s.forced_desync) g.Arena[kArenaSize][kArenaSize] ^= 1;
  if (tick % kHashInterval == 0) {
    const uint64_t hash = GameHash();
    NoteHash(s.lockstep, s.me, tick, hash);
    if (!s.hosting) {
      Message m;
      m.kind = MessageKind::kHash;
      m.machine = s.me;
      m.tick = tick;
      m.hash = hash;
      SendOut(WriteMessage(m));
    }
  }
  if (s.hosting) {
    const uint32_t desynced = DesyncedTick(s.lockstep);
    if (desynced != 0 && !NetPlay().ended) {
      Message m;
      m.kind = MessageKind::kDesync;
      m.tick = desynced;
      SendOut(WriteMessage(m));
      net::Flush(s.endpoint);
      EndForDesync(desynced);
    }
  }
  if (g.RoundOver && s.observer != nullptr) s.observer(g.RoundNumber, GameHash());
}

void PrepareNetworkRound() {
  NetGameState& s = State();
  GameState& g = Game();
  host::SetRandomSeed(s.seed + kRoundSeedStep * static_cast<uint64_t>(g.RoundNumber));
  s.timing_round = false;
  const Roster& r = s.roster;
  g.CurrentPlayers = r.players;
  g.PlaySpeed = r.speed;
  g.PlayersAlive = r.players;
  for (int32_t p = 1; p <= r.players; ++p) {
    PlayerRecord& player = g.Players[p];
    g.PlayerNames[p] = r.names[p];
    const std::array<int32_t*, kStartFields> fields = StartFields(player);
    for (int32_t f = 0; f < kStartFields; ++f) *fields[f] = r.fields[p][f];
    player.dead = 0;
    if (s.lockstep.left_at[r.owner[p]] != kNeverLeft) {
      player.dead = 1;
      --g.PlayersAlive;
    }
  }
  if (g.PlayersAlive < 2) EndGame("Everyone else has left the game.");
}

void EndNetworkGame() {
  NetGameState& s = State();
  if (!s.requested) return;
  // A game ended by a fault or closed from outside has nothing to hand over.
  if (s.endpoint != 0 && NetPlay().started && !NetPlay().ended && !platform::InputHasEnded()) HandOverLastPresses();
  if (s.endpoint != 0) {
    s.bytes_sent = net::BytesSent(s.endpoint);
    s.bytes_received = net::BytesReceived(s.endpoint);
    net::CloseEndpoint(s.endpoint);
    s.endpoint = 0;
  }
  const std::string reason = s.end_reason;
  NetPlay().started = false;
  s.requested = false;
  if (!reason.empty()) host::MessageBox(VersionCaption(), reason, host::kWarningStyle);
}

void SetRoundObserver(RoundObserver observer) { State().observer = observer; }

void ForceDesyncAt(uint32_t tick) { State().forced_desync = tick; }

const TickTiming& NetworkTickTiming() { return State().timing; }

uint32_t MedianTickLength(const TickTiming& timing) {
  uint64_t count = 0;
  for (uint32_t n : timing.lengths) count += n;
  uint64_t seen = 0;
  for (int32_t ms = 0; ms < kTimingBuckets; ++ms) {
    seen += timing.lengths[ms];
    if (count > 0 && 2 * seen >= count) return static_cast<uint32_t>(ms);
  }
  return 0;
}

uint16_t NetworkPort() { return net::EndpointPort(State().endpoint); }

uint32_t NetworkTicksRun() { return State().lockstep.next_tick - 1; }

uint64_t NetworkBytesSent() {
  const NetGameState& s = State();
  return s.endpoint != 0 ? net::BytesSent(s.endpoint) : s.bytes_sent;
}

uint64_t NetworkBytesReceived() {
  const NetGameState& s = State();
  return s.endpoint != 0 ? net::BytesReceived(s.endpoint) : s.bytes_received;
}

}  // namespace kelvo::netplay
