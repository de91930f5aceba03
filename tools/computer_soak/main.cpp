// Plays thousands of rounds of four computer players on the headless backend,
// at speed 10 on the virtual clock, with random keys of people mixed in, and
// reports the rounds played, who won them and the memory at the start and the
// end. With --screenshot it plays one round instead and saves a picture of it.
//
//   kelvo_computer_soak [--rounds N] [--seed S] [--pictures GAME_FOLDER]
//                       [--screenshot FILE --ticks T]
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <string>

#include "game/computer_player.h"
#include "game/game_state.h"
#include "game/options_file.h"
#include "game/round_loop.h"
#include "host/headless/script.h"
#include "host/message_codes.h"
#include "host/random_numbers.h"
#include "toolkit/pictures/load_picture.h"
#include "toolkit/pictures/picture_store.h"
#include "toolkit/platform/main_window.h"
#include "toolkit/platform/text_output.h"
#include "toolkit/platform/window_setup.h"

namespace rp = revarovid::platform;

namespace {

using kelvo::Game;

// Stored as the game's PlaySpeed in OpenGame.
constexpr int32_t kSpeed = 10;
constexpr int32_t kMaxTicksPerRound = 40000;  // 19,600 cells: every round ends far sooner
constexpr int32_t kKeysTopUp = 40;            // person keys scheduled when fewer are pending
// Scheduled presses land between 1 ms and this far past the current virtual clock.
constexpr uint32_t kKeysSpreadMs = 30000;
constexpr int32_t kProgressEvery = 500;
constexpr char kUsage[] =
    "usage: kelvo_computer_soak [--rounds N] [--seed S] [--pictures GAME_FOLDER]\n"
    "                           [--screenshot FILE --ticks T]\n";

// The players' default keys and a few that turn nobody; never Escape or Pause.
constexpr uint32_t kPersonKeys[] = {host::kVkUp, host::kVkDown, host::kVkRight, host::kVkLeft, 'W', 'S', 'D',
                                    'A', 'U', 'J', 'K', 'H', 'G', 'B', 'N', 'V', 'Q', 'Z', '5', host::kVkSpace};

// Reads the VmRSS line of the Linux process status file, whose value is in kilobytes. Returns -1
// if the file or the line is missing, and the reports print that as it is.
long ResidentKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return -1;
}

// Installed as the headless backend's exhausted handler; it does nothing with the reason it is
// given.
void IgnoreExhausted(const char*) {}

bool OpenGame(const std::string& pictures) {
  // Headless screen of 1024x768, with the virtual clock starting at 1000.
  headless::Reset(1024, 768, 1000);
  headless::SetExhaustedHandler(IgnoreExhausted);
  rp::ResetMainWindow();
  if (!rp::OpenMainWindow("KelvoGame", 0, 0, 0)) return false;
  rp::SelectFont("arial", "greek", 16, 0, 0, 0);
  rp::SetTextCursor(0, 0);
  // Only these three pictures are loaded, each from GAME_FOLDER/NAME.aps, and only when a folder
  // was given.
  if (!pictures.empty()) {
    for (const char* name : {"winner", "smdanger", "smbdlost"}) {
      revarovid::pictures::LoadPicture(pictures + "/" + name + ".aps");
    }
  }
  kelvo::SetDefaults();
  kelvo::ResetScores();
  kelvo::ResetRoundLoop();
  Game().QuitRequested = false;
  Game().LastCommentTime = headless::Now();
  Game().PlaySpeed = kSpeed;
  // Written into the current folder, which main has already made the scratch folder.
  kelvo::WriteOptionsFile();
  // Clearing here makes the message-box count printed at the end cover only what happened after
  // setup.
  headless::ClearMessageBoxes();
  return true;
}

// Keys of people at random times ahead; the winner's key wait takes the next one.
void TopUpPersonKeys(std::mt19937& random) {
  // Each press is two events, a key-down and a key-up.
  if (headless::PendingInput() >= kKeysTopUp) return;
  // Presses land 1 ms to 30 s ahead, in no particular order. Forty more are added whenever fewer
  // than 40 events, that is 20 presses, are pending.
  std::uniform_int_distribution<uint32_t> when(1, kKeysSpreadMs);
  std::uniform_int_distribution<size_t> which(0, std::size(kPersonKeys) - 1);
  // Keys are drawn from kPersonKeys with repeats allowed.
  for (int32_t i = 0; i < kKeysTopUp; ++i) headless::PressKey(headless::Now() + when(random), kPersonKeys[which(random)]);
}

int Screenshot(const std::string& path, int32_t ticks, uint64_t seed, const std::string& pictures) {
  if (!OpenGame(pictures)) return 1;
  // Every player is a hard computer player for the picture.
  for (int32_t p = 1; p <= kelvo::kMaxPlayers; ++p) kelvo::SetComputerPlayer(p, true, kelvo::ComputerLevel::kHard);
  host::SetRandomSeed(seed);
  headless::PressKey(headless::Now() + 100000000u, 'Q');
  kelvo::StartRound();
  // Stops early if the round ends, but the message below still prints the requested tick count.
  for (int32_t t = 0; t < ticks && !Game().RoundOver; ++t) kelvo::PlayTick();
  if (!headless::SaveScreenshot(path)) {
    std::fprintf(stderr, "could not write %s\n", path.c_str());
    return 1;
  }
  std::printf("round %d after %d ticks: %s\n", Game().RoundNumber, ticks, path.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  int32_t rounds = 2000;
  uint64_t seed = 1;
  int32_t ticks = 300;
  std::string screenshot, pictures;
  // Arguments are read in pairs; --help or -h in an option's place prints the usage and exits at
  // once.
  for (int i = 1; i < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--help" || option == "-h") {
      std::printf("%s", kUsage);
      return 0;
    }
    if (i + 1 == argc) {
      std::fprintf(stderr, "%s needs a value\n%s", option.c_str(), kUsage);
      return 2;
    }
    const std::string value = argv[i + 1];
    if (option == "--rounds") {
      // atoi yields 0 for text that is not a number, so a bad --rounds plays no rounds.
      rounds = std::atoi(value.c_str());
    } else if (option == "--seed") {
      seed = std::strtoull(value.c_str(), nullptr, 10);
    } else if (option == "--ticks") {
      ticks = std::atoi(value.c_str());
    } else if (option == "--screenshot") {
      screenshot = value;
    } else if (option == "--pictures") {
      pictures = value;
    } else {
      std::fprintf(stderr, "unknown option %s\n%s", option.c_str(), kUsage);
      return 2;
    }
  }

  // The options file the rounds read goes into a folder of its own.
  char folder[] = "/tmp/kelvo_soak_XXXXXX";
  // mkdtemp fills in the XXXXXX of folder in place. Changing into the folder puts the options file
  // there.
  if (mkdtemp(folder) == nullptr || chdir(folder) != 0) {
    std::perror("scratch folder");
    return 1;
  }
  int status = 0;
  if (!screenshot.empty()) {
    // A relative screenshot path is taken from PWD, the directory the tool started in. chdir has
    // moved the process into the scratch folder, but it does not change PWD.
    if (screenshot[0] != '/') screenshot = std::string(getenv("PWD") ? getenv("PWD") : ".") + "/" + screenshot;
    status = Screenshot(screenshot, ticks, seed, pictures);
  } else {
    if (!OpenGame(pictures)) return 1;
    // The person-key generator gets the seed's low 32 bits; the game's own random numbers get the
    // whole seed.
    std::mt19937 random(static_cast<uint32_t>(seed));
    host::SetRandomSeed(seed);
    const long memory_start = ResidentKilobytes();
    // Indexed by player number from 1; index 0 is unused.
    int32_t wins[kelvo::kMaxPlayers + 1] = {}, no_winner = 0, longest = 0;
    int64_t all_ticks = 0;
    for (int32_t round = 0; round < rounds; ++round) {
      // Every level plays every start cell in turn.
      for (int32_t p = 1; p <= kelvo::kMaxPlayers; ++p) {
        // The level cycles with round and player; for example, round 0 gives players 1 to 4 the
        // levels 1, 2, 0 and 1.
        kelvo::SetComputerPlayer(p, true, static_cast<kelvo::ComputerLevel>((round + p) % 3));
      }
      TopUpPersonKeys(random);
      int32_t deaths[kelvo::kMaxPlayers + 1];
      // Records each player's deaths before the round; the player whose count does not change is
      // the winner.
      for (int32_t p = 1; p <= kelvo::kMaxPlayers; ++p) deaths[p] = Game().Players[p].deaths;
      kelvo::StartRound();
      int32_t t = 0;
      // Ends when the round is over, a quit is requested or 40,000 ticks pass. Keys are topped up
      // after every tick.
      while (!Game().RoundOver && !Game().QuitRequested && t < kMaxTicksPerRound) {
        kelvo::PlayTick();
        ++t;
        TopUpPersonKeys(random);
      }
      // A round that did not end, or that ended with a quit, aborts the whole soak with status 1
      // and prints the state.
      if (!Game().RoundOver || Game().QuitRequested) {
        std::fprintf(stderr, "round %d did not end after %d ticks (over %d, quit %d, last key \"%s\", input ended %d)\n",
                     round + 1, t, Game().RoundOver, Game().QuitRequested, Game().LastKey.c_str(),
                     rp::InputHasEnded());
        std::fprintf(stderr, "clock %u, scripted events pending %zu\n", headless::Now(), headless::PendingInput());
        return 1;
      }
      all_ticks += t;
      longest = std::max(longest, t);
      int32_t winner = 0;
      for (int32_t p = 1; p <= kelvo::kMaxPlayers; ++p) {
        // If several players' counts are unchanged, the highest-numbered one is credited.
        if (Game().Players[p].deaths == deaths[p]) winner = p;
      }
      if (winner != 0) {
        ++wins[winner];
      } else {
        ++no_winner;
      }
      if ((round + 1) % kProgressEvery == 0) {
        std::printf("after %d rounds: wins %d/%d/%d/%d, no winner %d, memory %ld kB\n", round + 1, wins[1], wins[2],
                    wins[3], wins[4], no_winner, ResidentKilobytes());
        std::fflush(stdout);
      }
    }
    const long memory_end = ResidentKilobytes();
    // With 0 rounds the average prints as 0 instead of dividing by zero.
    std::printf("rounds played: %d (%lld ticks, %.0f a round, longest %d)\n", rounds,
                static_cast<long long>(all_ticks), rounds > 0 ? static_cast<double>(all_ticks) / rounds : 0.0,
                longest);
    std::printf("wins: player 1 %d, player 2 %d, player 3 %d, player 4 %d, no winner %d\n", wins[1], wins[2],
                wins[3], wins[4], no_winner);
    std::printf("message boxes: %zu\n", headless::MessageBoxes().size());
    std::printf("memory (resident): %ld kB at the start, %ld kB at the end\n", memory_start, memory_end);
  }
  // The options file is removed first because rmdir removes only an empty folder, and the process
  // leaves the folder before removing it.
  std::remove((std::string(folder) + "/options.ini").c_str());
  if (chdir("/") == 0) rmdir(folder);
  return status;
}
