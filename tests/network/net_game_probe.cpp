// kelvo_net_probe: the whole game on the headless backend, as one machine of a
// network game, for the tests that run several of them at once. It prints a
// line for every round (its number, the hash of the game and each player's
// kills and deaths) and, at the end, the boxes shown and the traffic.
//
//   kelvo_net_probe [--rounds N] [--vanish-after-round R] [--force-desync-at T] [--real-clock 1]
//                   -- KELVO-OPTIONS...
//
// --rounds leaves the game once N rounds are over; --vanish-after-round ends
// the process without a word half a second into round R + 1, as a machine
// whose power fails; --force-desync-at puts a wrong arena cell in at tick T;
// --real-clock 1 plays on the machine's clock, ticks as long as for people.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/command_line.h"
#include "game/game_state.h"
#include "game/kelvo_program.h"
#include "game/net_game.h"
#include "host/headless/script.h"

namespace {

constexpr uint32_t kVanishDelayMs = 500;

struct Probe {
  int32_t rounds = 0;
  int32_t vanish_after = 0;
  bool real_clock = false;
};

Probe& Settings() {
  static Probe probe;
  return probe;
}

void Vanish(uint32_t) {
  std::printf("vanished\n");
  std::fflush(stdout);
  _exit(0);
}

void RoundOver(int32_t round, uint64_t hash) {
  const kelvo::GameState& g = kelvo::Game();
  std::printf("round %d hash %016llx scores", round, static_cast<unsigned long long>(hash));
  for (int32_t p = 1; p <= g.CurrentPlayers; ++p) std::printf(" %d/%d", g.Players[p].kills, g.Players[p].deaths);
  std::printf("\n");
  std::fflush(stdout);
  if (Settings().vanish_after == round) headless::SetClockAlarm(headless::Now() + kVanishDelayMs, Vanish);
  if (Settings().rounds > 0 && round >= Settings().rounds) kelvo::Game().QuitRequested = true;
}

void Exhausted(const char* reason) { std::printf("exhausted: %s\n", reason); }

int Usage() {
  std::fprintf(stderr,
               "usage: kelvo_net_probe [--rounds N] [--vanish-after-round R] [--force-desync-at T] [--real-clock 1]\n"
               "                       -- KELVO-OPTIONS...\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<const char*> kelvo_args = {"kelvo"};
  int i = 1;
  for (; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--") break;
    if (i + 1 >= argc) return Usage();
    const int value = std::atoi(argv[++i]);
    if (arg == "--rounds") {
      Settings().rounds = value;
    } else if (arg == "--vanish-after-round") {
      Settings().vanish_after = value;
    } else if (arg == "--real-clock") {
      Settings().real_clock = value != 0;
    } else if (arg == "--force-desync-at") {
      kelvo::netplay::ForceDesyncAt(static_cast<uint32_t>(value));
    } else {
      return Usage();
    }
  }
  for (++i; i < argc; ++i) kelvo_args.push_back(argv[i]);

  const kelvo::CommandLine line = kelvo::ParseCommandLine(static_cast<int>(kelvo_args.size()), kelvo_args.data());
  if (line.outcome != kelvo::CommandLineOutcome::kPlay) {
    std::fputs(line.text.c_str(), stderr);
    return 2;
  }
  headless::Reset(1024, 768);
  headless::SetExhaustedHandler(Exhausted);
  headless::UseRealClock(Settings().real_clock);
  kelvo::netplay::SetRoundObserver(RoundOver);
  kelvo::ApplyCommandLine(line.settings);
  const int status = kelvo::RunKelvo();
  for (const headless::ShownMessageBox& box : headless::MessageBoxes()) std::printf("box: %s\n", box.text.c_str());
  std::printf("traffic: sent %llu received %llu bytes in %u ticks\n",
              static_cast<unsigned long long>(kelvo::netplay::NetworkBytesSent()),
              static_cast<unsigned long long>(kelvo::netplay::NetworkBytesReceived()),
              kelvo::netplay::NetworkTicksRun());
  const kelvo::netplay::TickTiming& timing = kelvo::netplay::NetworkTickTiming();
  std::printf("timing: median tick %u ms, first tick waited %u ms, longest wait after %u ms\n",
              kelvo::netplay::MedianTickLength(timing), timing.first_wait_ms, timing.longest_wait_ms);
  std::printf("status %d\n", status);
  return status;
}
