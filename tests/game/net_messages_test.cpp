// The network messages: every kind written and read back, and the reader's
// refusals of messages that are too short, too long, of a kind the sender may
// not send, for a tick out of range or for a player of another machine.
#include "game/net_messages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "host/network.h"
#include "tests/game/net_roster.h"

namespace {

using namespace kelvo::netplay;
using kelvo::kDown;
using kelvo::kLeft;
using kelvo::kUp;
using net_roster::Presses;

// The host reading machine 1 of two: players 1, 2 are the host's, 3 machine 1's.
ReadContext HostReading() {
  ReadContext c;
  c.sender = 1;
  c.machines = 2;
  // Owners are indexed by player number, 0 through 4. The -1 at 0 and at 4 means no machine owns
  // them, so a press naming player 4, or player 0 with a real direction, is refused as "does not
  // own".
  const int32_t owners[] = {-1, 0, 0, 1, -1};
  std::memcpy(c.owner, owners, sizeof owners);
  // Ticks 10 to 74 are accepted. The refusal cases show 9 and 75 refused, and a run that starts at
  // 70 and lasts 6 ticks reaches 75 and is refused too.
  c.first_tick = 10;
  c.last_tick = 74;
  // A hash for tick 10 from machine 1 reads back below with this value.
  c.oldest_hash_tick = 0;
  return c;
}

ReadContext JoinerReading() {
  // Keeps the host view's owners and tick window; only who sends and who receives changes.
  ReadContext c = HostReading();
  c.from_host = true;
  c.sender = 0;
  // With receiver 1, presses for machine 1 that come back from the host are refused as the
  // receiver's own.
  c.receiver = 1;
  return c;
}

bool Read(const std::string& bytes, const ReadContext& c, Message& m, std::string& reason) {
  // Hands the string's bytes to the reader as unsigned bytes. The size comes from the string, so
  // zero bytes inside a message are kept.
  return ReadMessage(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), c, m, reason);
}

// The shared roster with a Greek name (Windows-1253) and start fields of every size.
Roster TwoMachines() {
  Roster r = net_roster::TwoMachines();
  // Bytes above 0x7F check that the name travels byte for byte.
  r.names[3] = "\xD3\xF0\xFD\xF1\xEF\xF2";
  // Field f holds -5 + f * 1000000, so both a negative value and values far from zero must survive
  // the trip.
  for (int32_t f = 0; f < kStartFields; ++f) r.fields[3][f] = -5 + f * 1000000;
  return r;
}

// The start of that roster's game as machine 1 receives it, input delay 3.
Message StartForMachine1() {
  Message start;
  start.kind = MessageKind::kStart;
  // Names machine 1 as the receiver. The refusal test sets 0, which the joiner's context refuses
  // as "receiver".
  start.you = 1;
  start.roster = TwoMachines();
  // A delay of 0 is refused below, so a usable start needs at least 1.
  start.input_delay = 3;
  return start;
}

TEST(NetMessagesTest, EveryKindReadsBackAsWritten) {
  Message start = StartForMachine1();
  // All eight bytes of the seed differ, so a dropped or swapped byte shows.
  start.seed = 0xFEDCBA9876543210u;
  Message m;
  std::string reason;
  // Only the host may send a start, so it is read with the joiner's context.
  ASSERT_TRUE(Read(WriteMessage(start), JoinerReading(), m, reason)) << reason;
  EXPECT_EQ(m.seed, start.seed);
  EXPECT_EQ(m.input_delay, 3);
  EXPECT_EQ(m.roster.players, 3);
  EXPECT_EQ(m.roster.names[3], start.roster.names[3]);
  EXPECT_EQ(m.roster.addresses[1], "127.0.0.1:40000");
  EXPECT_EQ(m.roster.computer[2], 3);
  for (int32_t f = 0; f < kStartFields; ++f) EXPECT_EQ(m.roster.fields[3][f], start.roster.fields[3][f]);

  Message hello;
  hello.kind = MessageKind::kHello;
  hello.version = kProtocolVersion;
  hello.local_players = 2;
  hello.local_computer[1] = 1;
  // A hello goes to the host, so the host's context reads it; local_computer[0] was never set and
  // must come back as 0.
  ASSERT_TRUE(Read(WriteMessage(hello), HostReading(), m, reason)) << reason;
  EXPECT_EQ(m.local_players, 2);
  EXPECT_EQ(m.local_computer[0], 0);
  EXPECT_EQ(m.local_computer[1], 1);

  // Player 3 presses twice in one tick, and the pause press carries kPausePress as both player and
  // direction. Tick 74 is the last in the window.
  const Message presses = Presses(1, 74, {{3, kUp}, {kPausePress, kPausePress}, {3, kLeft}});
  ASSERT_TRUE(Read(WriteMessage(presses), HostReading(), m, reason)) << reason;
  EXPECT_EQ(m.tick, 74u);
  ASSERT_EQ(m.run_count, 1);
  ASSERT_EQ(m.runs[0].count[0], 3);
  EXPECT_EQ(m.runs[0].presses[0][1].player, kPausePress);
  EXPECT_EQ(m.runs[0].presses[0][2].direction, kLeft);

  // The host passes on both machines' ticks in one message: ticks without
  // presses cost nothing but their run's four bytes, and the acknowledgement two.
  Message bundle;
  bundle.kind = MessageKind::kPresses;
  bundle.tick = 40;
  bundle.run_count = 1;
  // Machine 0's run is the host's own, which a joiner accepts from the host. It covers ticks 41 to
  // 70, and only its last tick, index 29, has presses.
  PressRun& run = bundle.runs[0];
  run.machine = 0;
  run.first = 41;
  run.ticks = 30;
  run.count[29] = 2;
  run.presses[29][0] = {1, kDown};
  run.presses[29][1] = {2, kUp};
  bundle.held_count = 1;
  // Acknowledges machine 1 with before set to tick 40.
  bundle.held[0] = {1, 40};
  const std::string bundle_bytes = WriteMessage(bundle);
  // Four bytes go to the run and two to the acknowledgement. The other 7 and 2 + 4 are the
  // message's head and the one tick with its two presses, 19 bytes in all however many empty ticks
  // the run spans.
  EXPECT_EQ(bundle_bytes.size(), 7u + 4u + (2u + 4u) + 2u);
  ASSERT_TRUE(Read(bundle_bytes, JoinerReading(), m, reason)) << reason;
  ASSERT_EQ(m.run_count, 1);
  EXPECT_EQ(m.runs[0].first, 41u);
  EXPECT_EQ(m.runs[0].ticks, 30);
  // The 29 ticks written without presses come back with a count of 0.
  for (int32_t i = 0; i < 29; ++i) EXPECT_EQ(m.runs[0].count[i], 0) << i;
  ASSERT_EQ(m.runs[0].count[29], 2);
  EXPECT_EQ(m.runs[0].presses[29][1].player, 2);
  ASSERT_EQ(m.held_count, 1);
  EXPECT_EQ(m.held[0].machine, 1);
  EXPECT_EQ(m.held[0].before, 40u);

  Message hash;
  hash.kind = MessageKind::kHash;
  hash.machine = 1;
  hash.tick = 10;
  // Top and bottom bits are set, so all 64 bits must survive unsigned.
  hash.hash = 0x8000000000000001u;
  ASSERT_TRUE(Read(WriteMessage(hash), HostReading(), m, reason)) << reason;
  EXPECT_EQ(m.hash, hash.hash);
}

TEST(NetMessagesTest, LongNamesAreCutToFitAndTheLargestMessageFits) {
  Message lobby;
  lobby.kind = MessageKind::kStart;
  lobby.you = 3;
  // Four machines, each with a 200-byte address and player name: written, even this roster must
  // fit one network message.
  lobby.roster.machines = 4;
  lobby.roster.speed = 1000;
  lobby.roster.seats = 4;
  lobby.roster.players = 4;
  for (int32_t p = 1; p <= 4; ++p) {
    lobby.roster.owner[p] = p - 1;
    lobby.roster.names[p] = std::string(200, 'n');
    lobby.roster.addresses[p - 1] = std::string(200, '1');
  }
  lobby.input_delay = 20;
  const std::string bytes = WriteMessage(lobby);
  EXPECT_LE(bytes.size(), host::net::kMaxMessageBytes);
  ReadContext c = JoinerReading();
  // The context must allow the roster's four machines.
  c.machines = 4;
  Message m;
  std::string reason;
  ASSERT_TRUE(Read(bytes, c, m, reason)) << reason;
  // Names come back at kMaxNameBytes and addresses at kMaxAddressBytes.
  EXPECT_EQ(m.roster.names[4], std::string(kMaxNameBytes, 'n'));
  EXPECT_EQ(m.roster.addresses[0].size(), kMaxAddressBytes);
}

Message Hello() {
  // A hello with one local player. Below it serves as a message the host may not send.
  Message m;
  m.kind = MessageKind::kHello;
  m.local_players = 1;
  return m;
}

// One refused message: its bytes, whether the host sent it and a piece of the reason expected. The
// second of these picks the joiner's context, and otherwise the host's.
struct Refusal {
  const char* name;
  std::string bytes;
  bool from_host;
  const char* reason;
};

// Builds raw bytes from small integers for messages the writer would never produce.
std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s.push_back(static_cast<char>(v));
  return s;
}

TEST(NetMessagesTest, RefusesWhatIsBadAndSaysWhy) {
  const Message start = StartForMachine1();
  const std::string good_start = WriteMessage(start);
  Message reordered = start;
  // Player 1 now belongs to machine 1 while player 2 still belongs to machine 0, so players are no
  // longer numbered in machine order.
  reordered.roster.owner[1] = 1;  // the joining machine's player before the host's
  Message not_yours = start;
  not_yours.you = 0;
  Message no_delay = start;
  no_delay.input_delay = 0;

  // Each case breaks one rule. The expected reason is matched as a substring, so the reader's
  // wording may add detail.
  const std::vector<Refusal> cases = {
      {"empty", "", false, "empty"},
      {"unknown kind", Bytes({0}), false, "unknown kind"},
      {"kind after the last", Bytes({11, 0, 0, 0, 0}), true, "unknown kind"},
      {"a joining machine may not start the game", good_start, false, "may not send"},
      {"the host says hello to nobody", WriteMessage(Hello()), true, "may not send"},
      {"cut off", good_start.substr(0, good_start.size() - 1), true, "cut off"},
      {"a byte too many", good_start + "x", true, "bytes after"},
      {"players out of machine order", WriteMessage(reordered), true, "machine order"},
      {"the receiver is the host", WriteMessage(not_yours), true, "receiver"},
      {"no input delay", WriteMessage(no_delay), true, "input delay"},
      {"hello with no players", Bytes({1, 1, 0, 0}), false, "player count"},
      {"hello with five players", Bytes({1, 1, 0, 5, 0, 0, 0, 0, 0}), false, "player count"},
      {"hello with a level past hard", Bytes({1, 1, 0, 1, 4}), false, "level"},
      {"presses for another machine", WriteMessage(Presses(0, 20, {})), false, "another machine"},
      {"presses for another machine's player", WriteMessage(Presses(1, 20, {{1, kUp}})), false, "does not own"},
      {"presses for a player of no machine", WriteMessage(Presses(1, 20, {{4, kUp}})), false, "does not own"},
      {"passed on, for a player of another machine", WriteMessage(Presses(0, 20, {{3, kUp}})), true, "does not own"},
      {"a tick already played", WriteMessage(Presses(1, 9, {})), false, "tick"},
      {"a tick too far ahead", WriteMessage(Presses(1, 75, {})), false, "tick"},
      {"a direction that is no direction", WriteMessage(Presses(1, 20, {{3, 5}})), false, "direction"},
      {"a pause with a direction", WriteMessage(Presses(1, 20, {{0, kUp}})), false, "does not own"},
      {"nine presses", Bytes({5, 20, 0, 0, 0, 1, 1, 0, 1, 1, 0, 9}), false, "press count"},
      {"five runs", Bytes({5, 20, 0, 0, 0, 5}), true, "too many runs"},
      {"two runs of one machine", Bytes({5, 20, 0, 0, 0, 2, 1, 0, 1, 0, 1, 1, 1, 0, 0}), false, "two runs"},
      {"a run of no ticks", Bytes({5, 20, 0, 0, 0, 1, 1, 0, 0, 0, 0}), false, "run length"},
      {"a run longer than a message carries", Bytes({5, 20, 0, 0, 0, 1, 1, 0, 33, 0, 0}), false, "run length"},
      {"a run past the window", Bytes({5, 70, 0, 0, 0, 1, 1, 0, 6, 0, 0}), false, "tick"},
      {"more ticks with presses than ticks", Bytes({5, 20, 0, 0, 0, 1, 1, 0, 1, 2}), false, "more ticks"},
      {"ticks with presses out of order", Bytes({5, 20, 0, 0, 0, 1, 1, 0, 3, 2, 1, 1, 3, kUp, 1, 1, 3, kUp, 0}), false,
       "out of order"},
      {"a tick with presses past its run", Bytes({5, 20, 0, 0, 0, 1, 1, 0, 2, 1, 2, 1, 3, 1, 0}), false, "out of order"},
      {"a tick listed with no presses", Bytes({5, 20, 0, 0, 0, 1, 1, 0, 2, 1, 0, 0, 0}), false, "press count"},
      {"the receiver's own presses passed back", WriteMessage(Presses(1, 20, {})), true, "another machine"},
      {"acknowledgements cut off", Bytes({5, 20, 0, 0, 0, 0, 1, 0}), false, "cut off"},
      {"an acknowledgement of no machine", Bytes({5, 20, 0, 0, 0, 0, 1, 2, 0, 0}), false, "no machine"},
      {"an acknowledgement twice", Bytes({5, 20, 0, 0, 0, 0, 2, 0, 0, 0, 1}), false, "twice"},
      {"an acknowledgement past the window", Bytes({5, 70, 0, 0, 0, 0, 1, 0, 6}), false, "tick"},
      {"the host leaving", Bytes({7, 0, 20, 0, 0, 0}), true, "machine"},
      {"refusal for no reason", Bytes({4, 9}), true, "reason"},
      {"a hash between the compared ticks", Bytes({6, 1, 15, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8}), false, "tick"},
      {"ping cut off", Bytes({9, 1, 2}), false, "cut off"},
  };
  for (const Refusal& c : cases) {
    Message m;
    std::string reason;
    // A case the host sent is read as the joiner would, any other as the host would.
    EXPECT_FALSE(Read(c.bytes, c.from_host ? JoinerReading() : HostReading(), m, reason)) << c.name;
    EXPECT_NE(reason.find(c.reason), std::string::npos) << c.name << ": " << reason;
    // Even a message refused after its roster's bytes were read, such as a start with a byte too
    // many, leaves the roster empty.
    EXPECT_EQ(m.roster.machines, 0) << c.name;
  }
}

}  // namespace
