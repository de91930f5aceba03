#pragma once
// What the network tests share. A roster: the host brings players 1 and 2
// (the second steered by the computer at the hard level), a joining machine
// seen at 127.0.0.1:40000 brings player 3; speed 50, four seats. And one
// machine's presses for one tick.
#include <vector>

#include "game/net_messages.h"

namespace net_roster {

inline kelvo::netplay::Roster TwoMachines() {
  kelvo::netplay::Roster r;
  r.machines = 2;
  r.addresses[1] = "127.0.0.1:40000";
  r.speed = 50;
  r.seats = 4;
  r.players = 3;
  r.owner[1] = 0, r.owner[2] = 0, r.owner[3] = 1;
  r.computer[2] = 3;
  r.names[1] = "Doran", r.names[2] = "Tiko", r.names[3] = "Orvan";
  return r;
}

inline kelvo::netplay::Message Presses(int32_t machine, uint32_t tick,
                                       const std::vector<kelvo::netplay::Press>& presses = {}) {
  kelvo::netplay::Message m;
  m.kind = kelvo::netplay::MessageKind::kPresses;
  m.tick = tick;
  m.run_count = 1;
  m.runs[0].machine = machine;
  m.runs[0].first = tick;
  m.runs[0].ticks = 1;
  m.runs[0].count[0] = static_cast<int32_t>(presses.size());
  for (size_t i = 0; i < presses.size(); ++i) m.runs[0].presses[0][i] = presses[i];
  return m;
}

}  // namespace net_roster
