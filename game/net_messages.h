#pragma once
// The messages machines of a network game send one another, as bytes, and
// the reader that checks each one before anything of it is used.
//
// Every message starts with its kind's byte; numbers are little-endian. The
// host (machine 0) talks with every joining machine (1..3); the joining
// machines talk only with the host, which passes on what the others need.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/game_state.h"

namespace kelvo::netplay {

constexpr uint16_t kProtocolVersion = 2;
constexpr int32_t kMaxMachines = 4;
// The longest input delay, in ticks, a game starts with.
constexpr int32_t kMaxInputDelay = 20;
// Turns and pause presses one machine sends for one tick; more are dropped
// by the sender.
constexpr int32_t kMaxPressesPerTick = 8;
// Ticks of one machine's presses one message carries at most.
constexpr int32_t kMaxRunTicks = 32;
constexpr size_t kMaxNameBytes = 32;
constexpr size_t kMaxAddressBytes = 48;
// The player fields the options file stores, sent so every machine starts
// each round the host's way.
constexpr int32_t kStartFields = 7;
// The slowest speed a roster carries: the longest tick, in ms.
constexpr int32_t kLongestTick = 60000;
// The arena and scores are compared every this many ticks.
constexpr uint32_t kHashInterval = 10;

enum class MessageKind : uint8_t {
  kHello = 1,    // joining -> host: the players this machine brings
  kLobby = 2,    // host -> joining: who is in the game so far
  kStart = 3,    // host -> joining: the game starts, with its seed and input delay
  kRefuse = 4,   // host -> joining: not taken into the game
  kPresses = 5,  // unreliable: runs of ticks of presses, and what the sender holds
  kHash = 6,     // a machine's hash of the game after a tick
  kLeft = 7,     // host -> joining: a machine left; its players die at a tick
  kDesync = 8,   // host -> joining: the machines disagree; the game ends
  kPing = 9,     // unreliable: answered with kPong carrying the same stamp
  kPong = 10,
};

enum class RefuseReason : uint8_t { kFull = 1, kStarted = 2, kVersion = 3 };

// Pause toggles travel as presses of player 0.
constexpr int32_t kPausePress = 0;

struct Press {
  int32_t player = 0;     // 1..4, or 0 with kPausePress
  int32_t direction = 0;  // kUp, kDown, kLeft, kRight, or kPausePress
};

inline bool IsPause(const Press& press) { return press.player == kPausePress && press.direction == kPausePress; }

// One machine's presses for the ticks first .. first + ticks - 1, every one of
// them, most of them without presses.
struct PressRun {
  int32_t machine = 0;
  uint32_t first = 0;
  int32_t ticks = 0;
  int32_t count[kMaxRunTicks] = {};
  Press presses[kMaxRunTicks][kMaxPressesPerTick];
};

// A machine's acknowledgement: the sender holds every press of the machine
// before this tick.
struct Held {
  int32_t machine = 0;
  uint32_t before = 0;
};

// Who plays: the machines in the order they joined and the players each
// brings, numbered in that order; the settings come from the host.
struct Roster {
  int32_t machines = 0;
  std::string addresses[kMaxMachines];  // as the host sees them; the host's own is empty
  int32_t speed = 0;                    // ms per tick
  int32_t seats = 0;                    // players the host's options allow
  int32_t players = 0;                  // players brought, 1..seats
  // Entries 1..players: the machine steering each player, and 0 for a
  // person or 1 + the computer's level.
  int32_t owner[kMaxPlayers + 1] = {};
  int32_t computer[kMaxPlayers + 1] = {};
  std::string names[kMaxPlayers + 1];
  int32_t fields[kMaxPlayers + 1][kStartFields] = {};
};

struct Message {
  MessageKind kind = MessageKind::kPing;
  // kHello: the players this machine brings, 1..4, and whether the computer steers each.
  uint16_t version = 0;
  int32_t local_players = 0;
  int32_t local_computer[kMaxPlayers] = {};
  // kLobby, kStart: the receiver's own machine number and the roster.
  int32_t you = 0;
  Roster roster;
  // kStart.
  uint64_t seed = 0;
  int32_t input_delay = 0;
  // kRefuse.
  RefuseReason reason = RefuseReason::kFull;
  // kHash, kLeft, kDesync: the machine (not for kDesync) and tick.
  int32_t machine = 0;
  uint32_t tick = 0;
  uint64_t hash = 0;
  // kPresses: the runs, at most one per machine, and the acknowledgements.
  // Every tick of either is written as a distance from `tick`, the smallest
  // of them, so a message costs a few bytes per machine and two per press.
  int32_t run_count = 0;
  PressRun runs[kMaxMachines];
  int32_t held_count = 0;
  Held held[kMaxMachines];
  // kPing, kPong.
  uint32_t stamp = 0;
};

// What a receiver knows about where a message came from and what it may say.
struct ReadContext {
  bool from_host = false;    // the receiver is a joining machine and the host sent it
  int32_t sender = 0;        // the sending machine, when the host reads from a joining machine
  int32_t receiver = 0;      // the reading machine: nobody sends it its own presses
  int32_t machines = 1;      // machines in the game
  // owner[p]: the machine of player p; players beyond the game belong to none (-1).
  int32_t owner[kMaxPlayers + 1] = {-1, -1, -1, -1, -1};
  // Ticks of presses and kLeft ticks must lie in [first_tick, last_tick],
  // acknowledged ones in [first_tick, last_tick + 1]; kHash
  // ticks, multiples of kHashInterval, in [oldest_hash_tick, last_tick].
  uint32_t first_tick = 0;
  uint32_t last_tick = 0;
  uint32_t oldest_hash_tick = 0;
};

// Writes the message's bytes (at most host::net::kMaxMessageBytes); names and
// addresses longer than their limits are cut.
std::string WriteMessage(const Message& message);

// Reads a message and checks it against the context: the size its kind has,
// a kind the sender may send, numbers in range, a tick in the window, and
// presses only for players of the machine they come from. False for anything
// else, with the reason; the message then says nothing. Never reads outside
// the data.
bool ReadMessage(const uint8_t* data, size_t size, const ReadContext& context, Message& out, std::string& reason);

}  // namespace kelvo::netplay
