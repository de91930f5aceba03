#pragma once
// The command line's network options: --host [--port N], --join HOST[:PORT],
// --local N and --start-when N. Without --host or --join none of them may be
// given, and the game plays on one machine as always.
#include <cstdint>
#include <string>

#include "game/game_state.h"

namespace kelvo::netplay {

constexpr uint16_t kDefaultPort = 28450;

struct NetworkSettings {
  bool host = false;
  bool join = false;
  std::string host_name;  // with --join
  uint16_t port = kDefaultPort;
  bool port_given = false;
  int32_t local_players = 1;  // players at this machine
  int32_t start_when = 0;     // the host starts by itself once this many machines are in; 0: by hand
  // The computer steers this machine's player i + 1 at level local_computer[i] - 1; 0 is a person.
  int32_t local_computer[kMaxPlayers] = {};
};

// The usage lines of the network options.
extern const char* const kNetworkUsage;

// How many values the option takes: 0 or 1, or -1 when it is no network option.
int32_t NetworkOptionValues(const std::string& name);
// Takes one network option; false with the complaint when its value is wrong.
bool ReadNetworkOption(const std::string& name, const std::string& value, NetworkSettings& settings,
                       std::string& complaint);
// Checks the network options together with the demo and the computer players
// (numbered at this machine in a network game); false with the complaint.
bool CheckNetworkOptions(const NetworkSettings& settings, bool demo, const bool (&computer)[kMaxPlayers + 1],
                         std::string& complaint);

}  // namespace kelvo::netplay
