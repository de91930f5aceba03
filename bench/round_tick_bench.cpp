// A round played on the machine's real clock, without a window: four players
// steered by scripted keys for 400 ticks at speed 50. Reports the tick length
// against the nominal 3 x (50 div 3) = 48 ms, the time from a key's arrival to
// the picture that shows the step using it, and the processor time the game
// takes during play. The headless present puts nothing on a screen, so the
// processor time leaves out what showing the picture costs; sdl_present_bench
// measures that on a real display.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/process_figures.h"
#include "game/game_state.h"
#include "game/options_file.h"
#include "game/round_loop.h"
#include "host/headless/script.h"
#include "host/message_codes.h"
#include "host/random_numbers.h"
#include "toolkit/platform/drawing.h"
#include "toolkit/platform/main_window.h"
#include "toolkit/platform/text_output.h"
#include "toolkit/platform/window_setup.h"

namespace rp = revarovid::platform;

namespace {

using bench_support::Micros;
using kelvo::Game;
using kelvo::kDown;
using kelvo::kLeft;
using kelvo::kRight;
using kelvo::kUp;

constexpr int32_t kTicks = 400;
constexpr int32_t kSpeed = 50;
constexpr int32_t kInputWindowMs = 2 * (kSpeed / 3);

// Times of the presents that carried a change, on the monotonic clock.
std::vector<int64_t>& Presents() {
  static std::vector<int64_t> presents;
  return presents;
}

void OnPresent(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  if (x1 < x2 && y1 < y2) Presents().push_back(Micros(CLOCK_MONOTONIC));
}

double Percentile(std::vector<double> values, double q) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t index = static_cast<size_t>(q * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(index, values.size() - 1)];
}

// Virtual-key codes of each player's Up, Down, Right and Left keys (the defaults).
constexpr uint32_t kKeys[5][4] = {
    {},
    {host::kVkUp, host::kVkDown, host::kVkRight, host::kVkLeft},
    {'W', 'S', 'D', 'A'},
    {'U', 'J', 'K', 'H'},
    {'G', 'B', 'N', 'V'}};

uint32_t KeyFor(int32_t p, int32_t direction) {
  switch (direction) {
    case kUp: return kKeys[p][0];
    case kDown: return kKeys[p][1];
    case kRight: return kKeys[p][2];
    default: return kKeys[p][3];
  }
}

// Back and forth across the arena, one row further down at each end.
int32_t Steer(const kelvo::PlayerRecord& r) {
  if (r.direction == kRight && r.x >= 130) return kDown;
  if (r.direction == kLeft && r.x <= 10) return kDown;
  if (r.direction == kDown) return r.x >= 130 ? kLeft : kRight;
  return r.direction;
}

void BM_RoundTicksOnTheRealClock(benchmark::State& state) {
  char folder[] = "/tmp/kelvo_round_bench_XXXXXX";
  if (mkdtemp(folder) == nullptr || chdir(folder) != 0) {
    state.SkipWithError("no scratch folder");
    return;
  }
  std::vector<double> ticks, latencies;
  int32_t keys = 0, keys_used = 0;
  double cpu_share = 0;
  for (auto _ : state) {
    headless::Reset(1024, 768);
    rp::ResetMainWindow();
    rp::ResetDrawing();
    rp::OpenMainWindow("KelvoGame", 0, 0, 0);
    rp::SelectFont("arial", "greek", 16, 0, 0, 0);
    kelvo::SetDefaults();
    kelvo::ResetScores();
    kelvo::ResetRoundLoop();
    host::SetRandomSeed(2024);
    Game().QuitRequested = false;
    for (int32_t p = 1; p <= 4; ++p) {
      Game().Players[p].x = 10;
      Game().Players[p].y = 20 + 30 * (p - 1);
      Game().Players[p].direction = kRight;
    }
    Game().PlaySpeed = kSpeed;
    kelvo::WriteOptionsFile();

    headless::UseRealClock(true);
    headless::SetPresentObserver(OnPresent);
    Game().LastCommentTime = headless::Now();
    kelvo::StartRound();
    const int64_t wall_start = Micros(CLOCK_MONOTONIC);
    const int64_t cpu_start = Micros(CLOCK_PROCESS_CPUTIME_ID);
    for (int32_t tick = 0; tick < kTicks && !Game().RoundOver; ++tick) {
      // Each player's key arrives somewhere inside the coming input window.
      const int64_t now_ms = Micros(CLOCK_MONOTONIC) / 1000;
      int64_t due_ms[5] = {};
      for (int32_t p = 1; p <= 4; ++p) {
        due_ms[p] = now_ms + 1 + host::Random(kInputWindowMs - 2);
        headless::PressKey(static_cast<uint32_t>(due_ms[p]), KeyFor(p, Steer(Game().Players[p])));
      }
      Presents().clear();
      const int64_t begin = Micros(CLOCK_MONOTONIC);
      kelvo::PlayTick();
      ticks.push_back(static_cast<double>(Micros(CLOCK_MONOTONIC) - begin) / 1000.0);
      for (int32_t p = 1; p <= 4; ++p) {
        ++keys;
        if (Game().Players[p].turned == 0) continue;
        ++keys_used;
        const int64_t arrival = due_ms[p] * 1000;
        for (int64_t shown : Presents()) {
          if (shown < arrival) continue;
          latencies.push_back(static_cast<double>(shown - arrival) / 1000.0);
          break;
        }
      }
    }
    const int64_t wall = Micros(CLOCK_MONOTONIC) - wall_start;
    const int64_t cpu = Micros(CLOCK_PROCESS_CPUTIME_ID) - cpu_start;
    cpu_share = 100.0 * static_cast<double>(cpu) / static_cast<double>(std::max<int64_t>(wall, 1));
    headless::SetPresentObserver(nullptr);
    headless::UseRealClock(false);
    rp::CloseMainWindow();
  }
  std::filesystem::remove_all(folder);

  state.counters["ticks"] = static_cast<double>(ticks.size());
  state.counters["tick_median_ms"] = Percentile(ticks, 0.5);
  state.counters["tick_p99_ms"] = Percentile(ticks, 0.99);
  state.counters["tick_max_ms"] = Percentile(ticks, 1.0);
  state.counters["nominal_ms"] = 3 * (kSpeed / 3);
  state.counters["keys_used_in_their_tick_pct"] = keys == 0 ? 0 : 100.0 * keys_used / keys;
  state.counters["key_to_shown_median_ms"] = Percentile(latencies, 0.5);
  state.counters["key_to_shown_p99_ms"] = Percentile(latencies, 0.99);
  state.counters["key_to_shown_max_ms"] = Percentile(latencies, 1.0);
  state.counters["cpu_pct_of_one_core"] = cpu_share;
  // The processor share above leaves out showing the picture: see sdl_present_bench for the real present.
  state.SetLabel("headless present: no screen, only a copy of the changed areas");
}
BENCHMARK(BM_RoundTicksOnTheRealClock)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
