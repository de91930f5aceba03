// The network game as the host runs it, with a joining machine played by the
// test over the loopback interface: the test's machine speaks the messages
// itself, from a clock alarm that the host's waits let run. Checks the lobby,
// remote presses and the shared pause tick by tick, a machine that sends a
// bad message or falls silent, and a machine turned away from a full game.
#include "game/net_game.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/lobby_screen.h"
#include "game/lockstep.h"
#include "game/net_messages.h"
#include "host/messages.h"
#include "host/network.h"
#include "host/pads.h"
#include "tests/game/net_roster.h"
#include "tests/game/round_setup.h"

namespace {

using namespace kelvo::netplay;
using kelvo::Game;
using kelvo::kDown;
using kelvo::kLeft;
using kelvo::kRight;
namespace net = host::net;

constexpr uint32_t kAlarmEveryMs = 2;

// A joining machine played by the test: one person, player 2 of the game.
struct FakeMachine {
  int32_t endpoint = 0;
  int32_t peer = -1;
  bool connected = false;
  bool started = false;
  bool disconnected = false;
  bool silent = false;  // stops answering altogether
  int32_t delay = 0;
  int32_t you = 0;
  RefuseReason refused{};
  bool was_refused = false;
  Roster lobby;
  uint32_t sent_through = 0;  // its presses are sent for every tick up to this one
  uint32_t host_sealed = 0;   // the host's latest presses seen
  uint32_t held_before[kMaxMachines] = {};  // acknowledged to the host: every machine's presses seen before
  std::vector<std::pair<uint32_t, Press>> script;  // presses to send for a tick
  std::set<uint32_t> host_pauses;                  // ticks of the host's pause presses
  std::map<uint32_t, std::vector<Press>> host_presses;  // the host's turns by tick
  std::string bad_message;                         // sent once, when not empty
};

std::vector<FakeMachine>& Fakes() {
  static std::vector<FakeMachine> fakes;
  return fakes;
}

void Send(FakeMachine& f, const std::string& bytes, net::Delivery delivery = net::Delivery::kReliable) {
  net::SendMessage(f.endpoint, f.peer, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), delivery);
}

void Serve(FakeMachine& f) {
  if (f.silent) return;
  net::Event e;
  for (int32_t i = 0; i < 64 && net::NextEvent(f.endpoint, e, 0); ++i) {
    if (e.kind == net::EventKind::kConnected) {
      f.connected = true;
      Message hello;
      hello.kind = MessageKind::kHello;
      hello.version = kProtocolVersion;
      hello.local_players = 1;
      Send(f, WriteMessage(hello));
    } else if (e.kind == net::EventKind::kDisconnected) {
      f.disconnected = true;
    } else if (e.kind == net::EventKind::kReceived) {
      ReadContext context;
      context.from_host = true;
      context.machines = std::max(f.lobby.machines, 2);
      for (int32_t p = 1; p <= kelvo::kMaxPlayers; ++p) context.owner[p] = p <= f.lobby.players ? f.lobby.owner[p] : -1;
      context.last_tick = f.host_sealed + kPressWindow;
      context.receiver = f.you;
      Message m;
      std::string reason;
      ASSERT_TRUE(ReadMessage(e.data, e.size, context, m, reason)) << reason;
      switch (m.kind) {
        case MessageKind::kLobby: f.lobby = m.roster, f.you = m.you; break;
        case MessageKind::kStart:
          f.lobby = m.roster, f.you = m.you, f.started = true, f.delay = m.input_delay;
          f.sent_through = static_cast<uint32_t>(m.input_delay);
          break;
        case MessageKind::kRefuse: f.was_refused = true, f.refused = m.reason; break;
        case MessageKind::kPresses:
          for (int32_t r = 0; r < m.run_count; ++r) {
            const PressRun& run = m.runs[r];
            const uint32_t end = run.first + static_cast<uint32_t>(run.ticks);
            f.held_before[run.machine] = std::max(f.held_before[run.machine], end);
            if (run.machine != 0) continue;
            f.host_sealed = std::max(f.host_sealed, end - 1);
            for (int32_t i = 0; i < run.ticks; ++i) {
              const uint32_t tick = run.first + static_cast<uint32_t>(i);
              const std::vector<Press> presses(run.presses[i], run.presses[i] + run.count[i]);
              for (const Press& press : presses) {
                if (press.player == kPausePress) f.host_pauses.insert(tick);
              }
              if (!presses.empty()) f.host_presses.emplace(tick, presses);
            }
          }
          break;
        case MessageKind::kPing: {
          Message pong;
          pong.kind = MessageKind::kPong;
          pong.stamp = m.stamp;
          Send(f, WriteMessage(pong), net::Delivery::kUnreliable);
          break;
        }
        default: break;
      }
    }
  }
  if (!f.started || f.disconnected) return;
  if (!f.bad_message.empty()) {
    Send(f, f.bad_message);
    f.bad_message.clear();
  }
  // Keeps up with the host: presses for every tick the host has sealed, one
  // tick a message, with what it holds of the others'.
  while (f.sent_through < f.host_sealed) {
    Message presses;
    presses.kind = MessageKind::kPresses;
    presses.tick = ++f.sent_through;
    presses.run_count = 1;
    PressRun& run = presses.runs[0];
    run.machine = f.you;
    run.first = presses.tick;
    run.ticks = 1;
    for (const auto& [tick, press] : f.script) {
      if (tick == presses.tick) run.presses[0][run.count[0]++] = press;
    }
    for (int32_t m = 0; m < kMaxMachines; ++m) {
      if (m == f.you || f.held_before[m] == 0) continue;
      presses.held[presses.held_count++] = {m, f.held_before[m]};
      presses.tick = std::min(presses.tick, f.held_before[m]);
    }
    Send(f, WriteMessage(presses));
  }
  net::Flush(f.endpoint);
}

class NetGameTest : public round_setup::RoundTest {
 protected:
  void TearDown() override {
    headless::SetClockAlarm(0, nullptr);
    EndNetworkGame();
    SetNetworkSettings(NetworkSettings{});
    for (FakeMachine& f : Fakes()) net::CloseEndpoint(f.endpoint);
    Fakes().clear();
  }

  // The host with one player, player 1 heading right along row 70; the
  // joining machine's player 2 heads left along row 30. Seats for `seats`.
  void Host(int32_t seats, int32_t start_when) {
    Game().CurrentPlayers = seats;
    Game().PlaySpeed = 30;
    Place(1, 20, 70, kRight);
    Place(2, 120, 30, kLeft);
    Place(3, 60, 100, kRight);
    SaveOptions();
    NetworkSettings settings;
    settings.host = true;
    settings.port = 0;
    settings.start_when = start_when;
    SetNetworkSettings(settings);
  }

  // A joining machine; it connects once the host's endpoint is open, from the alarm.
  static FakeMachine& Join() {
    Fakes().reserve(kMaxMachines);
    Fakes().emplace_back();
    return Fakes().back();
  }

  // Connects the fakes not yet connecting to the host's port.
  static void ConnectFakes(uint32_t) {
    for (FakeMachine& f : Fakes()) {
      if (f.endpoint == 0 && NetworkPort() != 0) {
        f.endpoint = net::OpenEndpoint("127.0.0.1", 0, 1);
        f.peer = net::Connect(f.endpoint, "127.0.0.1", NetworkPort());
      }
      Serve(f);
    }
    headless::SetClockAlarm(headless::Now() + kAlarmEveryMs, ConnectFakes);
  }

  // Runs the lobby until the game starts with the fakes joined, and the first round.
  void StartHost() {
    headless::SetClockAlarm(headless::Now() + kAlarmEveryMs, ConnectFakes);
    ASSERT_TRUE(RunLobby());
    ASSERT_TRUE(NetworkGame());
    kelvo::StartRound();
  }

  // Plays ticks until the host ran `tick`, at most a bounded number.
  static void PlayThrough(uint32_t tick) {
    for (int32_t guard = 0; guard < 500 && NetworkTicksRun() < tick && !Game().QuitRequested; ++guard) {
      kelvo::PlayTick();
    }
  }
};

TEST_F(NetGameTest, RemotePressesAndEitherMachinesPauseCountInTheirTicks) {
  Host(2, 2);
  Join().script = {{10, {2, kDown}}, {20, {kPausePress, kPausePress}}, {30, {kPausePress, kPausePress}}};
  StartHost();
  ASSERT_EQ(Game().CurrentPlayers, 2);
  EXPECT_EQ(Game().Players[1].x, 21);  // the first step of the round

  PlayThrough(40);
  ASSERT_EQ(NetworkTicksRun(), 40u);
  // Ticks 20..29 are paused: 30 of the 40 ticks move.
  EXPECT_EQ(Game().Players[1].x, 21 + 30);
  EXPECT_EQ(Game().Players[1].y, 70);
  // Player 2 went left until its turn down counted in tick 10.
  EXPECT_EQ(Game().Players[2].x, 119 - 9);
  EXPECT_EQ(Game().Players[2].y, 30 + 10 + 11);
  EXPECT_FALSE(Game().QuitRequested);

  // The host's own Pause key travels to the other machine for a later tick.
  headless::PressKey(headless::Now() + 5, host::kVkPause);
  PlayThrough(45);
  ASSERT_EQ(Fakes().back().host_pauses.size(), 1u);
  EXPECT_GT(*Fakes().back().host_pauses.begin(), 40u);
  EXPECT_LE(*Fakes().back().host_pauses.begin(), 45u + static_cast<uint32_t>(Fakes().back().delay));
}

TEST_F(NetGameTest, APadTurnsThisMachinesOwnPlayerThroughAPressForALaterTick) {
  Host(2, 2);
  headless::PlugPad(headless::Now(), 41);  // pad 1: the host's one player
  headless::PlugPad(headless::Now(), 42);  // pad 2: the host has no second player
  Join();
  StartHost();
  PlayThrough(10);
  headless::PressPadButton(headless::Now() + 5, 41, host::display::PadButton::kDown);
  headless::PressPadButton(headless::Now() + 5, 42, host::display::PadButton::kUp);
  PlayThrough(11);
  const uint32_t counts_at = 11 + static_cast<uint32_t>(Fakes()[0].delay);
  PlayThrough(counts_at - 1);
  EXPECT_EQ(Game().Players[1].direction, kRight) << "a pad's turn waits for its tick like a key's";
  PlayThrough(counts_at);
  EXPECT_EQ(Game().Players[1].direction, kDown);
  EXPECT_EQ(Game().Players[2].direction, kLeft) << "pad 2 steers nobody here, not the other machine's player";
  PlayThrough(counts_at + 5);
  // The other machine got the one turn for the same tick.
  const std::map<uint32_t, std::vector<Press>>& sent = Fakes()[0].host_presses;
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent.begin()->first, counts_at);
  ASSERT_EQ(sent.begin()->second.size(), 1u);
  EXPECT_EQ(sent.begin()->second[0].player, 1);
  EXPECT_EQ(sent.begin()->second[0].direction, kDown);
}

TEST_F(NetGameTest, TheHostPassesPressesOnWhileTheGamePauses) {
  Host(3, 3);
  Join();
  Join();
  StartHost();
  PlayThrough(10);
  // The game's own pause, as after a death: no tick runs, yet what one
  // joining machine sent since the host's last tick reaches the other.
  const FakeMachine& from = Fakes()[0];
  const FakeMachine& to = Fakes()[1];
  const uint32_t start = net::RealMilliseconds();
  while (to.held_before[from.you] != from.sent_through + 1 && net::RealMilliseconds() - start < 2000) PauseGame(10);
  EXPECT_EQ(NetworkTicksRun(), 10u);
  EXPECT_GT(from.sent_through, 10u);
  EXPECT_EQ(to.held_before[from.you], from.sent_through + 1);
}

TEST_F(NetGameTest, ABadMessageDropsItsSenderWhosePlayersDie) {
  Host(2, 2);
  Join();
  StartHost();
  PlayThrough(5);
  // Presses for player 1, which belongs to the host.
  Message bad;
  bad.kind = MessageKind::kPresses;
  bad.tick = Fakes()[0].sent_through + 1;
  bad.run_count = 1;
  bad.runs[0].machine = 1;
  bad.runs[0].first = bad.tick;
  bad.runs[0].ticks = 1;
  bad.runs[0].count[0] = 1;
  bad.runs[0].presses[0][0] = {1, kDown};
  Fakes()[0].bad_message = WriteMessage(bad);
  for (int32_t guard = 0; guard < 200 && !Game().RoundOver && !Game().QuitRequested; ++guard) kelvo::PlayTick();
  EXPECT_TRUE(Game().RoundOver);
  EXPECT_EQ(Game().Players[2].deaths, 1);
  EXPECT_EQ(Game().Players[1].deaths, 0);
  EXPECT_EQ(Game().Players[1].kills, 1);  // the winner's point
  EXPECT_TRUE(Fakes()[0].disconnected);

  // Alone, the host ends the game at the next round with a message.
  kelvo::StartRound();
  EXPECT_TRUE(Game().QuitRequested);
  EndNetworkGame();
  ASSERT_FALSE(headless::MessageBoxes().empty());
  EXPECT_EQ(headless::MessageBoxes().back().text, "Everyone else has left the game.");
}

TEST_F(NetGameTest, AMachineSilentForThreeSecondsLeavesAndTheOthersPlayOn) {
  Host(3, 3);
  Join();
  Join();
  StartHost();
  PlayThrough(5);
  Fakes()[1].silent = true;
  const uint32_t silent_from = net::RealMilliseconds();
  for (int32_t guard = 0; guard < 500 && Game().Players[3].dead == 0 && !Game().QuitRequested; ++guard) kelvo::PlayTick();
  const uint32_t waited = net::RealMilliseconds() - silent_from;
  EXPECT_EQ(Game().Players[3].dead, 1);
  EXPECT_EQ(Game().Players[3].deaths, 1);
  EXPECT_GE(waited, kSilenceMs);
  EXPECT_LT(waited, kSilenceMs + 2000);
  // The two left go on, in step.
  const uint32_t at = NetworkTicksRun();
  PlayThrough(at + 10);
  EXPECT_EQ(NetworkTicksRun(), at + 10);
  EXPECT_EQ(Game().Players[1].dead, 0);
  EXPECT_EQ(Game().Players[2].dead, 0);
  EXPECT_FALSE(Game().QuitRequested);
}

TEST_F(NetGameTest, AWaitForASilentMachineEndsAtACloseFromOutside) {
  Host(2, 2);
  Join();
  StartHost();
  PlayThrough(5);
  Fakes()[0].silent = true;
  headless::CloseFromOutside(headless::Now() + 200);
  const uint32_t from = net::RealMilliseconds();
  for (int32_t guard = 0; guard < 50 && !Game().QuitRequested; ++guard) kelvo::PlayTick();
  EXPECT_TRUE(Game().QuitRequested);
  EXPECT_LT(net::RealMilliseconds() - from, kSilenceMs);
  EXPECT_EQ(Game().Players[2].dead, 0) << "the close came before the silence limit";
}

TEST_F(NetGameTest, AMachineBringingMorePlayersThanSeatsIsTurnedAway) {
  Host(2, 2);
  // Two machines of one player each ask for the one seat left.
  Join();
  Join();
  StartHost();
  // The game started with the host and one joining machine; the other was
  // refused, as the game was full or had started by then.
  int32_t refused = 0, started = 0;
  for (int32_t guard = 0; guard < 200 && refused + started < 2; ++guard) {
    kelvo::PlayTick();
    refused = started = 0;
    for (const FakeMachine& f : Fakes()) {
      refused += f.was_refused ? 1 : 0;
      started += f.started ? 1 : 0;
    }
  }
  EXPECT_EQ(started, 1);
  ASSERT_EQ(refused, 1);
  for (const FakeMachine& f : Fakes()) {
    if (f.was_refused) {
      EXPECT_TRUE(f.refused == RefuseReason::kFull || f.refused == RefuseReason::kStarted);
    }
  }
}

TEST(LobbyScreenTest, RowsNameTheMachinesTheirPlayersAndTheHostsSettings) {
  const Roster r = net_roster::TwoMachines();
  const std::vector<std::string> host = LobbyRows(r, 0, true, "", 28450, 0);
  const std::vector<std::string> expected = {
      "Kelvo network game",
      "Open on UDP port 28450: other machines join with  kelvo --join THIS-MACHINE:28450",
      "",
      "Speed: 50 ms a tick.  Players: 3 of 4",
      "Machine 1, the host (this machine): player 1 Doran, player 2 Tiko (computer, hard)",
      "Machine 2, 127.0.0.1:40000: player 3 Orvan",
      "",
      "Enter or a click starts the game.  Escape leaves.",
  };
  EXPECT_EQ(host, expected);
  const std::vector<std::string> joined = LobbyRows(r, 1, false, "example.org", 28450, 0);
  EXPECT_EQ(joined[1], "Joined example.org:28450");
  EXPECT_EQ(joined[5], "Machine 2, 127.0.0.1:40000 (this machine): player 3 Orvan");
  EXPECT_EQ(joined.back(), "The host starts the game.  Escape leaves.");
  EXPECT_EQ(LobbyRows(Roster{}, 0, false, "h", 1, 0)[3], "Waiting for the host...");
}

}  // namespace
