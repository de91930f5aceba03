/*
 * Reads and checks the network options of the command line into one NetworkSettings.
 * NetworkOptionValues tells how many values a name takes, ReadNetworkOption takes one option at a
 * time, and CheckNetworkOptions runs once all are read, to judge them together with the demo and
 * the computer players. Each failure leaves a complaint for the user.
 */
#include "game/net_options.h"

#include "game/net_messages.h"
#include "game/whole_number.h"

namespace kelvo::netplay {
namespace {

// A number of the network options: at most six digits, in [low, high].
bool ReadNumber(const std::string& text, int32_t low, int32_t high, int32_t& number) {
  return ReadWholeNumber(text, 6, low, high, number);
}

}  // namespace

const char* const kNetworkUsage =
    "\n"
    "Playing over the network (every machine runs the same game):\n"
    "      --host            open a game for other machines and show its lobby;\n"
    "                        Enter or a click starts it\n"
    "      --port N          the UDP port the host listens on (default 28450)\n"
    "      --join HOST[:PORT]  join the game opened on HOST\n"
    "      --local N         players at this machine, 1 to 4 (default 1); with\n"
    "                        --computer, this machine's players are 1 to N\n"
    "      --start-when N    the host starts by itself once N machines are in\n";

// Any name that is not a network option gets -1.
int32_t NetworkOptionValues(const std::string& name) {
  if (name == "--host") return 0;
  if (name == "--port" || name == "--join" || name == "--local" || name == "--start-when") return 1;
  return -1;
}

// Names that are not network options change nothing and still return true.
bool ReadNetworkOption(const std::string& name, const std::string& value, NetworkSettings& s, std::string& complaint) {
  int32_t number = 0;
  if (name == "--host") {
    s.host = true;
  } else if (name == "--port") {
    if (!ReadNumber(value, 1, 65535, number)) {
      complaint = "invalid port '" + value + "' for --port (1 to 65535)";
      return false;
    }
    s.port = static_cast<uint16_t>(number);
    s.port_given = true;
  } else if (name == "--join") {
    s.join = true;
    // The port follows the last colon, so "box:28451" gives host "box" and port 28451. Without a
    // colon, substr(0, npos) keeps the whole value and the port stays as it was. This path never
    // sets port_given.
    const size_t colon = value.rfind(':');
    s.host_name = value.substr(0, colon);
    if (colon != std::string::npos) {
      if (!ReadNumber(value.substr(colon + 1), 1, 65535, number)) {
        complaint = "invalid port in '" + value + "' for --join (HOST or HOST:PORT)";
        return false;
      }
      s.port = static_cast<uint16_t>(number);
    }
    // Checked after the port, so ":28451" is refused even though its port reads.
    if (s.host_name.empty()) {
      complaint = "no machine given to --join (HOST or HOST:PORT)";
      return false;
    }
  } else if (name == "--local") {
    if (!ReadNumber(value, 1, kMaxPlayers, s.local_players)) {
      complaint = "invalid player count '" + value + "' for --local (1 to 4)";
      return false;
    }
  } else if (name == "--start-when") {
    if (!ReadNumber(value, 2, kMaxMachines, s.start_when)) {
      complaint = "invalid machine count '" + value + "' for --start-when (2 to 4)";
      return false;
    }
  }
  return true;
}

bool CheckNetworkOptions(const NetworkSettings& s, bool demo, const bool (&computer)[kMaxPlayers + 1],
                         std::string& complaint) {
  // Only a value other than the default 1 counts as given, so "--local 1" passes as if it were
  // absent.
  const bool local_given = s.local_players != 1;
  if (s.host && s.join) {
    complaint = "--host and --join cannot be given together";
    return false;
  }
  // A game on one machine: the computer players and the demo are not checked here.
  if (!s.host && !s.join) {
    if (s.port_given || local_given || s.start_when != 0) {
      complaint = "--port, --local and --start-when need --host or --join";
      return false;
    }
    return true;
  }
  // port_given is set by --port alone, so a port inside --join passes this check.
  if (s.join && (s.port_given || s.start_when != 0)) {
    complaint = "--port and --start-when are for the host (give the port as --join HOST:PORT)";
    return false;
  }
  if (demo) {
    complaint = "--demo cannot be played over the network";
    return false;
  }
  // In a network game computer players are numbered at this machine. With --local 2, a computer
  // player 3 or 4 is refused.
  for (int32_t p = s.local_players + 1; p <= kMaxPlayers; ++p) {
    if (computer[p]) {
      complaint = "--computer names player " + std::to_string(p) + ", but this machine has " +
                  std::to_string(s.local_players) + " (--local)";
      return false;
    }
  }
  return true;
}

}  // namespace kelvo::netplay
