#include "game/round_loop.h"

#include <algorithm>
#include <string>

#include "game/commentary.h"
#include "game/computer_player.h"
#include "game/demo_mode.h"
#include "game/game_state.h"
#include "game/movement.h"
#include "game/net_game.h"
#include "game/options_file.h"
#include "game/pad_input.h"
#include "game/play_input.h"
#include "game/scoreboard.h"
#include "host/message_box.h"
#include "host/sound.h"
#include "toolkit/platform/main_window.h"
#include "toolkit/platform/text_output.h"
#include "toolkit/platform/window_setup.h"

namespace kelvo {
namespace {

namespace platform = revarovid::platform;

constexpr int32_t kKeptPlayerFields = 7;     // the player fields the options file stores

// The player fields as the last round's reading left them. A round whose
// options file cannot be read starts from these, not from where the heads
// stopped: otherwise a head that died outside the arena would start there
// again, and die at once, in every later round and in the file written anew.
struct RoundLoopState {
  bool kept = false;
  int32_t fields[kMaxPlayers + 1][kKeptPlayerFields] = {};
  // The player count as the options gave it, before the rounds took in the
  // computer players beyond it; a file written anew gets this one.
  int32_t options_players = 0;
};

RoundLoopState& LoopState() {
  static RoundLoopState state;
  return state;
}

int32_t* PlayerField(PlayerRecord& player, int32_t field) {
  int32_t* const fields[kKeptPlayerFields] = {&player.x,      &player.y,      &player.spare3, &player.direction,
                                              &player.spare5, &player.dead,   &player.turned};
  return fields[field];
}

void ReadRoundOptions() {
  RoundLoopState& s = LoopState();
  GameState& g = Game();
  if (s.kept) {
    for (int32_t p = 1; p <= kMaxPlayers; ++p) {
      for (int32_t f = 0; f < kKeptPlayerFields; ++f) *PlayerField(g.Players[p], f) = s.fields[p][f];
    }
    g.CurrentPlayers = s.options_players;
  }
  ReadOptionsFile();
  s.options_players = g.CurrentPlayers;
  g.CurrentPlayers = std::max(g.CurrentPlayers, ComputerPlayersView().least_round_players);
  for (int32_t p = 1; p <= kMaxPlayers; ++p) {
    for (int32_t f = 0; f < kKeptPlayerFields; ++f) s.fields[p][f] = *PlayerField(g.Players[p], f);
  }
  s.kept = true;
}

int32_t RoundPlayers() { return std::clamp(Game().CurrentPlayers, 0, kMaxPlayers); }

// Steps every player in player order; false when input ended during a wait
// inside a step, and the rounds are to end at once.
bool StepEveryone() {
  for (int32_t p = 1; p <= RoundPlayers(); ++p) {
    StepPlayer(p);
    if (platform::InputHasEnded()) {
      Game().QuitRequested = true;
      return false;
    }
  }
  return true;
}

}  // namespace

void ResetRoundLoop() { LoopState() = RoundLoopState{}; }

void StartRound() {
  GameState& g = Game();
  platform::WriteStatusRow("Loading User Data");
  ReadRoundOptions();

  g.PlayersAlive = g.CurrentPlayers;
  g.RoundOver = false;
  for (int32_t p = 1; p <= RoundPlayers(); ++p) g.Players[p].dead = 0;
  if (netplay::NetworkGame()) netplay::PrepareNetworkRound();

  ClearArena(0);
  StartPadSteering();
  platform::ClearWindow();
  ++g.RoundNumber;
  DrawArena();
  host::PlaySound("round_start");

  // The start cell itself is never claimed: each trail begins next to it.
  if (!StepEveryone()) return;
  DrawScoreboard(10, 10);
  ShowComment("start", "all");
}

void PlayTick() {
  GameState& g = Game();
  const uint32_t third = static_cast<uint32_t>(std::max(g.PlaySpeed, 0) / 3);
  for (int32_t p = 1; p <= RoundPlayers(); ++p) g.Players[p].turned = 0;

  g.TickStart = platform::TickCount();
  // Unsigned differences: the window lasts the same across the clock's wrap.
  for (;;) {
    const uint32_t passed = static_cast<uint32_t>(platform::TickCount() - g.TickStart);
    if (passed >= 2 * third || platform::InputHasEnded()) break;
    // Sleeps until input comes or the window ends; what came is read in this
    // tick even when it came at the window's last moment.
    if (!platform::WaitForInput(2 * third - passed)) {
      // A pad's turn wakes the wait without a window message.
      if (!DemoRunning()) ApplyPadTurns();
      continue;
    }
    if (DemoRunning()) {
      ReadDemoInput();
    } else {
      ReadPlayInput();
    }
  }
  // Closed from outside: nothing more moves, nothing is asked.
  if (platform::InputHasEnded()) {
    g.QuitRequested = true;
    return;
  }

  // Every machine's presses for the tick, in a network game.
  if (netplay::NetworkGame() && !netplay::RunNetworkTick()) return;

  // After the window's polls, so that a person's key for a computer-steered
  // player in the same tick counts first and uses up the player's turn.
  SteerComputerPlayers();

  if (!StepEveryone()) return;
  CheckComments();
  if (netplay::NetworkGame()) netplay::FinishNetworkTick();
  netplay::PauseGame(third);

  // Any key ends a demo without a question; Escape leaves a network game at once.
  if (g.QuitRequested && !DemoRunning() && !netplay::NetworkGame()) {
    if (host::MessageBox(VersionCaption(), "Quit kelvo?", host::kQuestionStyle) == host::kAnswerNo) g.QuitRequested = false;
  }
}

void RunRounds() {
  GameState& g = Game();
  while (!g.QuitRequested) {
    StartRound();
    // Tested before every tick: a round decided by its first steps plays none.
    while (!g.RoundOver && !g.QuitRequested) PlayTick();
    if (platform::InputHasEnded()) g.QuitRequested = true;
    DrawScoreboard(10, 10);
  }
}

}  // namespace kelvo
