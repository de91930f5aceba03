// The computer's decision time per tick: four computer players of one level
// on a crowded arena, half its cells taken by trails in long walls with gaps,
// each deciding and pressing its key as in a tick's input window.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "game/computer_player.h"
#include "game/game_state.h"
#include "host/random_numbers.h"

namespace {

using kelvo::Game;

void CrowdedArena() {
  kelvo::GameState& g = Game();
  kelvo::ClearArena(0);
  host::SetRandomSeed(7);
  // Every other column is a wall of some player's trail, broken by a gap now and then.
  for (int32_t x = 2; x <= kelvo::kArenaSize; x += 2) {
    for (int32_t y = 1; y <= kelvo::kArenaSize; ++y) {
      if (host::Random(12) != 0) g.Arena[x][y] = 1 + (x / 2) % kelvo::kMaxPlayers;
    }
  }
  g.CurrentPlayers = kelvo::kMaxPlayers;
  const int32_t starts[kelvo::kMaxPlayers + 1][3] = {
      {}, {35, 40, kelvo::kUp}, {71, 100, kelvo::kDown}, {101, 70, kelvo::kUp}, {135, 20, kelvo::kDown}};
  for (int32_t p = 1; p <= kelvo::kMaxPlayers; ++p) {
    kelvo::PlayerRecord& player = g.Players[p];
    player = kelvo::PlayerRecord{};
    player.x = starts[p][0];
    player.y = starts[p][1];
    player.direction = starts[p][2];
    g.Arena[player.x][player.y] = p;
  }
  const char* keys[] = {"UP ARROW", "DOWN ARROW", "RIGHT ARROW", "LEFT ARROW", "W", "S", "D", "A",
                        "U",        "J",          "K",           "H",          "G", "B", "N", "V"};
  for (int32_t i = 0; i < kelvo::kPlayerKeyCount; ++i) g.PlayerKeys[i + 1] = keys[i];
}

void BM_DecisionPerTick(benchmark::State& state) {
  const auto level = static_cast<kelvo::ComputerLevel>(state.range(0));
  CrowdedArena();
  kelvo::ResetComputerPlayers();
  for (int32_t p = 1; p <= kelvo::kMaxPlayers; ++p) kelvo::SetComputerPlayer(p, true, level);
  kelvo::PlayerRecord start[kelvo::kMaxPlayers + 1];
  for (int32_t p = 1; p <= kelvo::kMaxPlayers; ++p) start[p] = Game().Players[p];
  for (auto _ : state) {
    // The same position every tick: directions back as they were, turns unused.
    for (int32_t p = 1; p <= kelvo::kMaxPlayers; ++p) Game().Players[p] = start[p];
    kelvo::SteerComputerPlayers();
    benchmark::DoNotOptimize(Game().Players[1].direction);
  }
  int32_t free_cells = 0;
  for (int32_t x = 1; x <= kelvo::kArenaSize; ++x) {
    for (int32_t y = 1; y <= kelvo::kArenaSize; ++y) free_cells += Game().Arena[x][y] == 0;
  }
  state.counters["free_cells"] = free_cells;
  state.SetLabel(level == kelvo::ComputerLevel::kEasy ? "easy" : level == kelvo::ComputerLevel::kNormal ? "normal" : "hard");
}
BENCHMARK(BM_DecisionPerTick)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
