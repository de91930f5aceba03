// The command line's network options, read through the program's parser:
// each spelling, what they hand to the network game, and the refusals.
#include "game/net_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/command_line.h"
#include "game/computer_player.h"
#include "game/demo_mode.h"
#include "game/net_game.h"

namespace {

using kelvo::CommandLineOutcome;

// Puts the program name in front as argv[0]. The pointers stay valid because args lives for the
// whole call.
kelvo::CommandLine Parse(std::vector<const char*> args) {
  args.insert(args.begin(), "kelvo");
  return kelvo::ParseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(NetOptionsTest, HostAndJoinAreReadInEachSpelling) {
  // Unless given, the port is 28450, there is one local player and start_when is 0. A value may
  // follow "=" or come as the next argument, and --join takes a host with or without ":PORT".
  const struct {
    std::vector<const char*> args;
    bool host, join;
    std::string host_name;
    uint16_t port;
    int32_t local, start_when;
  } cases[] = {
      {{"--host"}, true, false, "", 28450, 1, 0},
      {{"--host", "--port", "3000", "--start-when", "3"}, true, false, "", 3000, 1, 3},
      {{"--host", "--port=65535", "--local=2"}, true, false, "", 65535, 2, 0},
      {{"--join", "192.168.1.20"}, false, true, "192.168.1.20", 28450, 1, 0},
      {{"--join=127.0.0.1:4000", "--local", "4"}, false, true, "127.0.0.1", 4000, 4, 0},
      {{"--join", "game.example.org:1"}, false, true, "game.example.org", 1, 1, 0},
  };
  for (const auto& c : cases) {
    // Only the first argument labels a case, so several cases share the label "--host".
    SCOPED_TRACE(c.args.front());
    const kelvo::CommandLine line = Parse(c.args);
    ASSERT_EQ(line.outcome, CommandLineOutcome::kPlay) << line.text;
    const kelvo::netplay::NetworkSettings& n = line.settings.network;
    EXPECT_EQ(n.host, c.host);
    EXPECT_EQ(n.join, c.join);
    EXPECT_EQ(n.host_name, c.host_name);
    EXPECT_EQ(n.port, c.port);
    EXPECT_EQ(n.local_players, c.local);
    EXPECT_EQ(n.start_when, c.start_when);
  }
  // Without --host or --join, neither is set.
  EXPECT_FALSE(Parse({}).settings.network.host);
  EXPECT_FALSE(Parse({}).settings.network.join);
}

TEST(NetOptionsTest, MistakesAreRefusedBeforeAnyWindow) {
  // The bounds shown are port 1 to 65535, local players 1 to 4 and start-when 2 to 4. A join
  // address needs a machine before the colon, and a port after it when a colon is there.
  const struct {
    std::vector<const char*> args;
    std::string complaint;
  } cases[] = {
      {{"--host=yes"}, "option '--host' takes no value"},
      {{"--host", "--port"}, "option '--port' needs a value"},
      {{"--host", "--port", "0"}, "invalid port '0'"},
      {{"--host", "--port", "65536"}, "invalid port '65536'"},
      {{"--host", "--port", "12ab"}, "invalid port '12ab'"},
      {{"--join", "host:"}, "invalid port in 'host:'"},
      {{"--join", ":4000"}, "no machine given to --join"},
      {{"--join", "h", "--local", "5"}, "invalid player count '5'"},
      {{"--join", "h", "--local", "0"}, "invalid player count '0'"},
      {{"--host", "--start-when", "1"}, "invalid machine count '1'"},
      {{"--host", "--start-when", "5"}, "invalid machine count '5'"},
      {{"--host", "--join", "h"}, "--host and --join cannot be given together"},
      {{"--port", "3000"}, "--port, --local and --start-when need --host or --join"},
      {{"--local", "2"}, "--port, --local and --start-when need --host or --join"},
      {{"--join", "h", "--port", "3000"}, "--port and --start-when are for the host"},
      {{"--join", "h", "--start-when", "2"}, "--port and --start-when are for the host"},
      {{"--host", "--demo"}, "--demo cannot be played over the network"},
      {{"--host", "--local", "2", "-c", "3"}, "--computer names player 3, but this machine has 2 (--local)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.complaint);
    const kelvo::CommandLine line = Parse(c.args);
    EXPECT_EQ(line.outcome, CommandLineOutcome::kError);
    // rfind from position 0 can only match at the start, so the text must begin with the program
    // name and the complaint.
    EXPECT_EQ(line.text.rfind("kelvo: " + c.complaint, 0), 0u) << line.text;
  }
}

TEST(NetOptionsTest, HelpNamesTheNetworkOptions) {
  const kelvo::CommandLine line = Parse({"--help"});
  ASSERT_EQ(line.outcome, CommandLineOutcome::kHelp);
  // Each option must be listed with its argument placeholder.
  for (const char* option : {"--host", "--port N", "--join HOST[:PORT]", "--local N", "--start-when N"}) {
    EXPECT_NE(line.text.find(option), std::string::npos) << option;
  }
}

TEST(NetOptionsTest, ComputerPlayersOfANetworkGameAreThisMachinesAndWaitForTheGame) {
  // Three local players, two of them, 1 and 3, steered by the computer.
  const kelvo::CommandLine line = Parse({"--join", "h", "--local", "3", "-c", "1,3", "--level", "hard"});
  ASSERT_EQ(line.outcome, CommandLineOutcome::kPlay) << line.text;
  // ApplyCommandLine sets program-wide state, read back below through NetworkRequested and
  // ComputerPlayersView.
  kelvo::ApplyCommandLine(line.settings);
  EXPECT_TRUE(kelvo::netplay::NetworkRequested());
  // A network game has been asked for, but none is running, since nothing connects here.
  EXPECT_FALSE(kelvo::netplay::NetworkGame());
  // Nobody is steered before the game gives this machine its players.
  for (int32_t p = 1; p <= kelvo::kMaxPlayers; ++p) EXPECT_FALSE(kelvo::ComputerPlayersView().steered[p]) << p;
  EXPECT_FALSE(kelvo::DemoRunning());

  // A plain -c 2 with no network option clears the request and steers player 2 at once.
  kelvo::ApplyCommandLine(Parse({"-c", "2"}).settings);
  EXPECT_FALSE(kelvo::netplay::NetworkRequested());
  EXPECT_TRUE(kelvo::ComputerPlayersView().steered[2]);
  // Applying empty settings last leaves the shared state as empty settings make it, so this test's
  // steering does not carry over.
  kelvo::ApplyCommandLine({});
}

}  // namespace
