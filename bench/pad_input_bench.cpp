// The processor time of a tick with the pads read, against the same tick
// with the keyboard alone: four players on the virtual clock (so a tick costs
// only its work, not its waits), each turned by one input in every tick,
// either a key or a pad's stick; and the keyboard's tick with four pads
// plugged in but left alone.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>

#include "game/game_state.h"
#include "game/options_file.h"
#include "game/round_loop.h"
#include "host/headless/script.h"
#include "host/message_codes.h"
#include "host/random_numbers.h"
#include "toolkit/platform/main_window.h"
#include "toolkit/platform/text_output.h"
#include "toolkit/platform/window_setup.h"

namespace rp = revarovid::platform;

namespace {

using kelvo::Game;

constexpr int32_t kSpeed = 50;
// Each player's Up and Down keys (the defaults).
constexpr uint32_t kUpKeys[5] = {0, host::kVkUp, 'W', 'U', 'G'};
constexpr uint32_t kDownKeys[5] = {0, host::kVkDown, 'S', 'J', 'B'};

bool EnterScratchFolder() {
  char folder[] = "/tmp/kelvo_pad_bench_XXXXXX";
  return mkdtemp(folder) != nullptr && chdir(folder) == 0;
}

enum class Input { kKeys, kPads, kKeysBesidePads };

void StartFreshRound(Input input) {
  headless::Reset(1024, 768);
  rp::ResetMainWindow();
  rp::OpenMainWindow("KelvoGame", 0, 0, 0);
  rp::SelectFont("arial", "greek", 16, 0, 0, 0);
  kelvo::SetDefaults();
  kelvo::ResetScores();
  kelvo::ResetRoundLoop();
  host::SetRandomSeed(7);
  Game().QuitRequested = false;
  Game().PlaySpeed = kSpeed;
  kelvo::WriteOptionsFile();
  // Up and down by turns: players 1 to 3 go up, player 4 down (its up is refused),
  // and a round is started anew after 50 ticks, before anyone reaches a wall.
  for (int32_t p = 1; input != Input::kKeys && p <= 4; ++p) headless::PlugPad(headless::Now(), p);
  kelvo::StartRound();
}

void Ticks(benchmark::State& state, Input input) {
  if (!EnterScratchFolder()) {
    state.SkipWithError("no scratch folder");
    return;
  }
  StartFreshRound(input);
  int32_t tick = 0;
  for (auto _ : state) {
    if (Game().RoundOver || tick == 50) {
      state.PauseTiming();
      StartFreshRound(input);
      tick = 0;
      state.ResumeTiming();
    }
    const uint32_t at = headless::Now() + 3;
    for (int32_t p = 1; p <= 4; ++p) {
      const bool up = tick % 2 == 0;
      if (input == Input::kPads) {
        headless::MovePadStick(at, p, 0, up ? -30000 : 30000);
      } else {
        headless::PressKey(at, up ? kUpKeys[p] : kDownKeys[p]);
      }
    }
    kelvo::PlayTick();
    ++tick;
  }
}

void BM_TickWithKeys(benchmark::State& state) { Ticks(state, Input::kKeys); }
void BM_TickWithPads(benchmark::State& state) { Ticks(state, Input::kPads); }
void BM_TickWithKeysBesideIdlePads(benchmark::State& state) { Ticks(state, Input::kKeysBesidePads); }

// A fixed number of ticks (40 rounds of 50), so that instruction counts under
// callgrind compare exactly: valgrind --tool=callgrind --toggle-collect='kelvo::PlayTick()'.
constexpr int64_t kTicksPerRun = 2000;
BENCHMARK(BM_TickWithKeys)->Unit(benchmark::kMicrosecond)->Iterations(kTicksPerRun);
BENCHMARK(BM_TickWithPads)->Unit(benchmark::kMicrosecond)->Iterations(kTicksPerRun);
BENCHMARK(BM_TickWithKeysBesideIdlePads)->Unit(benchmark::kMicrosecond)->Iterations(kTicksPerRun);

}  // namespace
