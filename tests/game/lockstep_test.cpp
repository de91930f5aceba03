// The lockstep rules with several machines in one process: each machine's
// game state is swapped in while it plays a tick, and the messages travel
// through an in-memory star (the joining machines talk to the host, which
// passes presses on) that delays them by a random number of steps while
// keeping each link's order. Presses either go once each, as over a reliable
// connection, or as the game sends them: what each link has not acknowledged,
// every step, with some messages lost.
#include "game/lockstep.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "game/movement.h"
#include "tests/game/net_roster.h"
#include "tests/game/round_setup.h"

namespace {

using namespace kelvo::netplay;
using kelvo::Game;
using kelvo::GameState;
using kelvo::kDown;
using kelvo::kLeft;
using kelvo::kRight;
using kelvo::kUp;
using net_roster::Presses;

struct InFlight {
  int32_t due = 0;  // the step at which it arrives
  std::string bytes;
};

struct Machine {
  Lockstep lockstep;
  GameState state;
  // The links into this machine, by sender; order kept within each.
  std::deque<InFlight> from[kMaxMachines];
  std::vector<uint64_t> hashes;  // after every tick
  std::vector<std::string> runs;  // each tick's presses as run
};

class LockstepTest : public round_setup::RoundTest {
 protected:
  // Four players in the corners, players 1, 2 on machine 0, then one each.
  void SetUpMachines(int32_t count, int32_t delay) {
    machines_.assign(static_cast<size_t>(count), Machine{});
    Game().CurrentPlayers = count + 1;
    Place(1, 20, 20, kRight);
    Place(2, 120, 20, kDown);
    Place(3, 120, 120, kLeft);
    Place(4, 20, 120, kUp);
    SaveOptions();
    for (int32_t k = 0; k < 8; ++k) KeyForTheWinner();
    kelvo::StartRound();
    owner_[1] = 0;
    owner_[2] = 0;
    for (int32_t p = 3; p <= kelvo::kMaxPlayers; ++p) owner_[p] = p - 2 < count ? p - 2 : -1;
    for (int32_t m = 0; m < count; ++m) {
      StartLockstep(machines_[m].lockstep, m, count, delay);
      machines_[m].state = Game();
    }
  }

  ReadContext ContextFor(int32_t receiver, int32_t sender) const {
    return ContextOf(machines_[receiver].lockstep, owner_, receiver != 0, sender);
  }

  void Send(int32_t from, int32_t to, const std::string& bytes) {
    std::uniform_int_distribution<int32_t> lag(0, max_lag_);
    std::uniform_int_distribution<int32_t> percent(0, 99);
    if (!bytes.empty() && bytes[0] == static_cast<char>(MessageKind::kPresses) && percent(random_) < loss_percent_) return;
    std::deque<InFlight>& link = machines_[to].from[from];
    // A later message never overtakes an earlier one on the same link.
    const int32_t earliest = link.empty() ? 0 : link.back().due;
    link.push_back({std::max(step_ + lag(random_), earliest), bytes});
  }

  // The host sends to everyone; a joining machine to the host only.
  void SendOut(int32_t from, const std::string& bytes) {
    if (from != 0) return Send(from, 0, bytes);
    for (int32_t to = 1; to < static_cast<int32_t>(machines_.size()); ++to) Send(0, to, bytes);
  }

  // Reads what is due at machine `to`; the host passes presses on.
  void Deliver(int32_t to) {
    Machine& me = machines_[to];
    for (int32_t from = 0; from < static_cast<int32_t>(machines_.size()); ++from) {
      while (!me.from[from].empty() && me.from[from].front().due <= step_) {
        const std::string bytes = me.from[from].front().bytes;
        me.from[from].pop_front();
        Message m;
        std::string reason;
        ASSERT_TRUE(ReadMessage(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), ContextFor(to, from), m,
                                reason))
            << reason;
        if (m.kind == MessageKind::kPresses && acknowledging_) {
          ASSERT_NE(StorePresses(me.lockstep, m), Stored::kRefused);
          for (int32_t h = 0; h < m.held_count; ++h) {
            uint32_t& acked = acked_[to][from][m.held[h].machine];
            acked = std::max(acked, m.held[h].before);
          }
          for (int32_t r = 0; r < m.run_count; ++r) ticks_carried_ += m.runs[r].ticks, ++runs_carried_;
        } else if (m.kind == MessageKind::kPresses) {
          ASSERT_EQ(StorePresses(me.lockstep, m), Stored::kNew);
          if (to == 0) {
            for (int32_t other = 1; other < static_cast<int32_t>(machines_.size()); ++other) {
              if (other != from) Send(0, other, bytes);
            }
          }
        } else if (m.kind == MessageKind::kHash) {
          NoteHash(me.lockstep, m.machine, m.tick, m.hash);
          if (to == 0) {
            for (int32_t other = 1; other < static_cast<int32_t>(machines_.size()); ++other) {
              if (other != from) Send(0, other, bytes);
            }
          }
        }
      }
    }
  }

  // One step of machine m: its local presses are made and sealed once per
  // tick; a tick runs when ready: presses applied, every player stepped.
  void Step(int32_t m, bool press_at_random) {
    Machine& me = machines_[m];
    Deliver(m);
    if (!sealed_[m]) {
      if (press_at_random) {
        const int32_t dirs[] = {kUp, kDown, kLeft, kRight};
        for (int32_t p = 1; p <= kelvo::kMaxPlayers; ++p) {
          if (owner_[p] == m && random_() % 6 == 0) NoteLocalPress(me.lockstep, {p, dirs[random_() % 4]});
        }
      }
      const Message sealed = SealLocalPresses(me.lockstep);
      if (!acknowledging_) SendOut(m, WriteMessage(sealed));
      sealed_[m] = true;
    }
    SendWhatIsLacked(m);
    if (!TickReady(me.lockstep)) return;
    const RunTick run = TakeTick(me.lockstep);
    sealed_[m] = false;
    std::swap(Game(), me.state);
    for (int32_t p = 1; p <= kelvo::kMaxPlayers; ++p) Game().Players[p].turned = 0;
    std::string text;
    for (int32_t i = 0; i < run.count; ++i) {
      ApplyPress(run.presses[i]);
      text += std::to_string(run.presses[i].player) + ":" + std::to_string(run.presses[i].direction) + " ";
    }
    for (int32_t p = 1; p <= Game().CurrentPlayers; ++p) kelvo::StepPlayer(p);
    const uint64_t hash = GameHash();
    std::swap(Game(), me.state);
    me.hashes.push_back(hash);
    me.runs.push_back(text);
    if (run.tick % kHashInterval == 0) {
      NoteHash(me.lockstep, m, run.tick, hash);
      Message h;
      h.kind = MessageKind::kHash;
      h.machine = m;
      h.tick = run.tick;
      h.hash = hash;
      SendOut(m, WriteMessage(h));
    }
  }

  // Every step, as every tick's time in a game, each link gets what it lacks.
  void SendWhatIsLacked(int32_t m) {
    for (int32_t to = 0; acknowledging_ && to < static_cast<int32_t>(machines_.size()); ++to) {
      if (to != m && (m == 0 || to == 0)) {
        Send(m, to, WriteMessage(PressesFor(machines_[m].lockstep, to, acked_[m][to], m == 0)));
      }
    }
  }

  // Steps every machine in a random order until each ran `ticks` ticks, at
  // most a bounded number of steps.
  void RunAll(uint32_t ticks, bool press_at_random = true) {
    for (int32_t guard = 0; guard < 100000; ++guard) {
      bool done = true;
      for (const Machine& m : machines_) done = done && m.lockstep.next_tick > ticks;
      if (done) return;
      ++step_;
      std::vector<int32_t> order;
      for (int32_t m = 0; m < static_cast<int32_t>(machines_.size()); ++m) order.push_back(m);
      std::shuffle(order.begin(), order.end(), random_);
      for (int32_t m : order) {
        if (machines_[m].lockstep.next_tick <= ticks) {
          Step(m, press_at_random);
        } else if (acknowledging_) {
          Deliver(m);  // done, but still answering the others
          SendWhatIsLacked(m);
        }
      }
    }
    FAIL() << "the machines did not reach tick " << ticks;
  }

  std::vector<Machine> machines_;
  int32_t owner_[kelvo::kMaxPlayers + 1] = {-1, -1, -1, -1, -1};
  bool sealed_[kMaxMachines] = {};
  int32_t step_ = 0;
  int32_t max_lag_ = 6;
  // Presses travel as the game sends them: unacknowledged ticks again and
  // again, some messages lost; acked_[from][to][k]: what `to` acknowledged.
  bool acknowledging_ = false;
  int32_t loss_percent_ = 0;
  uint32_t acked_[kMaxMachines][kMaxMachines][kMaxMachines] = {};
  int64_t ticks_carried_ = 0, runs_carried_ = 0;
  std::mt19937 random_{7};
};

TEST_F(LockstepTest, EveryMachineRunsTheSameTicksWhateverTheLinksDelay) {
  for (int32_t count : {2, 3}) {
    for (uint32_t seed : {1u, 2u, 3u}) {
      SCOPED_TRACE(testing::Message() << count << " machines, seed " << seed);
      random_.seed(seed);
      step_ = 0;
      std::fill(std::begin(sealed_), std::end(sealed_), false);
      SetUpMachines(count, 4);
      RunAll(120);
      for (const Machine& m : machines_) {
        EXPECT_EQ(m.runs, machines_[0].runs);
        EXPECT_EQ(m.hashes, machines_[0].hashes);
        EXPECT_EQ(DesyncedTick(m.lockstep), 0u);
        EXPECT_EQ(PressLog(m.lockstep), PressLog(machines_[0].lockstep));
      }
      // Something happened: presses ran and the game moved.
      int32_t pressed = 0;
      for (const std::string& r : machines_[0].runs) pressed += r.empty() ? 0 : 1;
      EXPECT_GT(pressed, 10);
      EXPECT_NE(machines_[0].hashes.front(), machines_[0].hashes.back());
    }
  }
}

TEST_F(LockstepTest, PressesRepeatedUntilAcknowledgedOutlastHeavyLoss) {
  acknowledging_ = true;
  for (int32_t loss : {0, 30, 60}) {
    for (uint32_t seed : {1u, 2u}) {
      SCOPED_TRACE(testing::Message() << loss << " % lost, seed " << seed);
      random_.seed(seed);
      step_ = 0;
      ticks_carried_ = runs_carried_ = 0;
      loss_percent_ = loss;
      std::fill(std::begin(sealed_), std::end(sealed_), false);
      SetUpMachines(3, 4);
      for (auto& from : acked_) {
        for (auto& to : from) std::fill(std::begin(to), std::end(to), 5u);
      }
      RunAll(150);
      for (const Machine& m : machines_) {
        EXPECT_EQ(m.runs, machines_[0].runs);
        EXPECT_EQ(m.hashes, machines_[0].hashes);
        EXPECT_EQ(DesyncedTick(m.lockstep), 0u);
      }
      int32_t pressed = 0;
      for (const std::string& r : machines_[0].runs) pressed += r.empty() ? 0 : 1;
      EXPECT_GT(pressed, 10);
      // Acknowledgements keep the runs short: without them every run would
      // reach back to the first tick, as long as a message carries.
      ASSERT_GT(runs_carried_, 0);
      EXPECT_LT(static_cast<double>(ticks_carried_) / static_cast<double>(runs_carried_), 12.0);
    }
  }
}

TEST_F(LockstepTest, APressCountsDelayTicksLaterOnEveryMachine) {
  max_lag_ = 0;
  SetUpMachines(2, 3);
  // Machine 1 turns its player 3 (heading left) up during its tick 5.
  RunAll(4, false);
  NoteLocalPress(machines_[1].lockstep, {3, kUp});
  RunAll(12, false);
  for (const Machine& m : machines_) {
    for (size_t i = 0; i < m.runs.size(); ++i) {
      EXPECT_EQ(m.runs[i], i + 1 == 8 ? "3:8 " : "") << "tick " << i + 1;
    }
  }
}

TEST_F(LockstepTest, NoTickRunsBeforeEveryMachinesPressesAreHeld) {
  Lockstep l;
  StartLockstep(l, 0, 3, 2);
  // Ticks 1 and 2 hold nobody's presses, by the delay.
  for (uint32_t t = 1; t <= 2; ++t) {
    SealLocalPresses(l);
    ASSERT_TRUE(TickReady(l));
    EXPECT_EQ(TakeTick(l).tick, t);
  }
  SealLocalPresses(l);
  EXPECT_FALSE(TickReady(l));
  ASSERT_EQ(StorePresses(l, Presses(1, 3)), Stored::kNew);
  EXPECT_FALSE(TickReady(l));
  ASSERT_EQ(StorePresses(l, Presses(2, 3)), Stored::kNew);
  EXPECT_TRUE(TickReady(l));
}

TEST_F(LockstepTest, PressesComeTwiceOrOutOfOrderAndOnlyTheFirstCounts) {
  Lockstep l;
  StartLockstep(l, 0, 2, 2);
  const struct {
    const char* name;
    int32_t machine;
    uint32_t tick;
  } refused[] = {{"this machine's own", 0, 3}, {"a machine not in the game", 2, 3}, {"a machine of no game", -1, 3},
                 {"beyond the window", 1, 1 + kPressWindow}};
  for (const auto& r : refused) EXPECT_EQ(StorePresses(l, Presses(r.machine, r.tick)), Stored::kRefused) << r.name;
  EXPECT_EQ(StorePresses(l, Presses(1, 2)), Stored::kAgain) << "a tick inside the delay";
  // Tick 4 before tick 3: kept, and the first missing tick stays 3.
  Message four = Presses(1, 4);
  four.runs[0].count[0] = 1;
  four.runs[0].presses[0][0] = {2, kUp};
  EXPECT_EQ(StorePresses(l, four), Stored::kNew);
  EXPECT_EQ(FirstMissingTick(l, 1), 3u);
  EXPECT_EQ(StorePresses(l, Presses(1, 4)), Stored::kAgain) << "tick 4 again, without its press";
  EXPECT_EQ(StorePresses(l, Presses(1, 3)), Stored::kNew);
  EXPECT_EQ(FirstMissingTick(l, 1), 5u);
  for (uint32_t t = 1; t <= 4; ++t) {
    SealLocalPresses(l);
    ASSERT_TRUE(TickReady(l)) << t;
    const RunTick run = TakeTick(l);
    EXPECT_EQ(run.count, t == 4 ? 1 : 0) << "the first copy of tick 4 counts";
  }
  EXPECT_EQ(StorePresses(l, Presses(1, 3)), Stored::kAgain) << "a tick already run";
  MarkLeft(l, 1, 6);
  EXPECT_EQ(StorePresses(l, Presses(1, 6)), Stored::kAgain) << "from the tick it left";
  EXPECT_EQ(StorePresses(l, Presses(1, 5)), Stored::kNew) << "before the tick it left, arriving after the news";
}

TEST_F(LockstepTest, AMachineThatLeavesLosesItsPlayersInTheSameTickEverywhere) {
  max_lag_ = 3;
  SetUpMachines(3, 3);
  RunAll(10);
  // Machine 2 goes silent; the host says it leaves at the first tick it lacks,
  // after everything it passed on, and the joining machine learns the same.
  Machine& host = machines_[0];
  for (int32_t guard = 0; guard < 100 && !host.from[2].empty(); ++guard) {
    ++step_;
    Deliver(0);
  }
  const uint32_t leave = FirstMissingTick(host.lockstep, 2);
  EXPECT_GT(leave, 10u);
  MarkLeft(host.lockstep, 2, leave);
  for (int32_t guard = 0; guard < 100 && !machines_[1].from[0].empty(); ++guard) {
    ++step_;
    Deliver(1);
  }
  MarkLeft(machines_[1].lockstep, 2, leave);
  machines_.pop_back();  // nothing more is heard of it

  uint32_t seen[2] = {};
  for (int32_t guard = 0; guard < 2000 && (host.lockstep.next_tick <= leave + 5 || machines_[1].lockstep.next_tick <= leave + 5); ++guard) {
    ++step_;
    for (int32_t m = 0; m < 2; ++m) {
      Machine& me = machines_[m];
      Deliver(m);
      if (!sealed_[m]) {
        SendOut(m, WriteMessage(SealLocalPresses(me.lockstep)));
        sealed_[m] = true;
      }
      if (!TickReady(me.lockstep)) continue;
      const RunTick run = TakeTick(me.lockstep);
      sealed_[m] = false;
      if (run.leaving[2]) seen[m] = run.tick;
    }
  }
  EXPECT_EQ(seen[0], leave);
  EXPECT_EQ(seen[1], leave);
}

TEST_F(LockstepTest, DifferingHashesAreFoundAtTheirTick) {
  Lockstep l;
  StartLockstep(l, 0, 3, 2);
  NoteHash(l, 0, 10, 111);
  NoteHash(l, 1, 10, 111);
  NoteHash(l, 0, 20, 222);
  EXPECT_EQ(DesyncedTick(l), 0u);
  NoteHash(l, 2, 10, 111);
  NoteHash(l, 2, 20, 223);
  EXPECT_EQ(DesyncedTick(l), 20u);
  NoteHash(l, 1, 30, 5);
  NoteHash(l, 0, 30, 6);
  EXPECT_EQ(DesyncedTick(l), 20u) << "the first tick is reported";
  // A hash for a tick whose place was taken by a later one is ignored.
  NoteHash(l, 1, 30 + kHashInterval * kHashSlots, 9);
  NoteHash(l, 0, 30, 7);
  EXPECT_EQ(DesyncedTick(l), 20u);
}

TEST_F(LockstepTest, PauseTogglesCountOnceATickAndTheLogKeepsThem) {
  Lockstep l;
  StartLockstep(l, 0, 2, 1);
  NoteLocalPress(l, {kPausePress, kPausePress});
  NoteLocalPress(l, {1, kLeft});
  EXPECT_EQ(SealLocalPresses(l).tick, 2u);
  ASSERT_TRUE(TickReady(l));
  TakeTick(l);
  Message other = Presses(1, 2);
  other.runs[0].count[0] = 1;
  other.runs[0].presses[0][0] = {kPausePress, kPausePress};
  ASSERT_EQ(StorePresses(l, other), Stored::kNew);
  ASSERT_TRUE(TickReady(l));
  const RunTick run = TakeTick(l);
  EXPECT_TRUE(run.pause_toggled);
  ASSERT_EQ(run.count, 1);
  EXPECT_EQ(run.presses[0].player, 1);
  EXPECT_EQ(PressLog(l), "tick 1:\ntick 2: m0 pause, m0 p1 4, m1 pause\n");
}

TEST_F(LockstepTest, APressTurnsLikeTheKeyOfThatPlayer) {
  const struct {
    const char* name;
    int32_t heading, turned, dead;
    int32_t press;
    int32_t after, turned_after;
  } cases[] = {
      {"a turn", kRight, 0, 0, kUp, kUp, 1},
      {"the same way uses the turn", kRight, 0, 0, kRight, kRight, 1},
      {"a reversal is refused and keeps the turn", kRight, 0, 0, kLeft, kRight, 0},
      {"one turn a tick", kRight, 1, 0, kDown, kRight, 1},
      {"the dead do not turn", kRight, 0, 1, kUp, kRight, 0},
  };
  for (const auto& c : cases) {
    kelvo::PlayerRecord& p = Game().Players[2];
    p.direction = c.heading;
    p.turned = c.turned;
    p.dead = c.dead;
    ApplyPress({2, c.press});
    EXPECT_EQ(p.direction, c.after) << c.name;
    EXPECT_EQ(p.turned, c.turned_after) << c.name;
  }
}

TEST_F(LockstepTest, TheHashSeesEveryCellAndScore) {
  const uint64_t before = GameHash();
  Game().Arena[140][140] = 3;
  const uint64_t cell = GameHash();
  EXPECT_NE(cell, before);
  Game().Players[4].kills += 1;
  EXPECT_NE(GameHash(), cell);
  Game().Players[4].kills -= 1;
  EXPECT_EQ(GameHash(), cell);
}

}  // namespace
