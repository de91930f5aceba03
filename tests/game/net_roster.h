#pragma once
// A roster the network tests share: the host brings players 1 and 2 (the
// second steered by the computer at the hard level), a joining machine seen
// at 127.0.0.1:40000 brings player 3; speed 50, four seats.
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

}  // namespace net_roster
