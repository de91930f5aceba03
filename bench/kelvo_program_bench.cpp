// The whole program on the headless backend, run by the replay runner from a
// copy of the game folder. Reports the time from the start to the main menu
// with the start-up's own delays (4000 ms and 1000 ms) taken out, the peak
// memory while a round is played, and the processor time the main menu takes
// while it sits idle with the pointer outside every button.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <time.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/program_runs.h"
#include "game/kelvo_program.h"
#include "host/headless/script.h"
#include "tools/replay_runner/replay_run.h"
#include "tools/replay_runner/replay_script.h"

namespace fs = std::filesystem;

namespace {

using bench_support::kMenuWaiting;
using bench_support::LookAt;
using bench_support::Micros;
using bench_support::StatusKb;

constexpr uint32_t kIdleMs = 3000;

void BM_StartToMenu(benchmark::State& state) { bench_support::TimeStartToMenu(state); }
BENCHMARK(BM_StartToMenu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// Resident memory in kB: the peak since the last reset, or the current one.
void BM_PeakMemoryDuringARound(benchmark::State& state) {
  if (!bench_support::EnterGameFolderCopy()) {
    state.SkipWithError("no game folder: build the game_folder target");
    return;
  }
  // Start, two rounds played to their winners (every player runs straight
  // to the edge), a key after each win, then Escape and Yes in the third.
  const std::string text =
      "answer ok\nanswer yes\n5500 click 513 286\n12000 key space\n18500 key space\n19500 key escape\n";
  replay::Script script;
  std::string error;
  if (!replay::ParseScript(text, script, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  int64_t peak_kb = 0;
  for (auto _ : state) {
    // Each run starts without the options file, as the script's answers expect.
    fs::remove("options.ini");
    // Writing 5 resets the peak resident size the kernel keeps.
    std::ofstream("/proc/self/clear_refs") << "5";
    const replay::Outcome outcome = replay::RunScript(script, kelvo::RunKelvo, ".");
    if (outcome.exit_status != 0 || outcome.boxes.size() != 2 || !outcome.ran_out.empty()) {
      state.SkipWithError("the rounds did not end with Yes");
    }
    peak_kb = StatusKb("VmHWM");
  }
  state.counters["peak_MB"] = static_cast<double>(peak_kb) / 1024.0;
  state.counters["aim_MB"] = 48;
}
BENCHMARK(BM_PeakMemoryDuringARound)->Unit(benchmark::kMillisecond)->Iterations(3);

int64_t idle_cpu_start_us = 0, idle_wall_start_us = 0;

// At the menu: from now on the clock is the machine's and waits really wait;
// the window is closed from outside after the idle time.
void StartIdling(const replay::ShotResult&) {
  headless::UseRealClock(true);
  headless::CloseFromOutside(headless::Now() + kIdleMs);
  idle_cpu_start_us = Micros(CLOCK_PROCESS_CPUTIME_ID);
  idle_wall_start_us = Micros(CLOCK_MONOTONIC);
}

void BM_IdleMenuProcessorTime(benchmark::State& state) {
  if (!bench_support::EnterGameFolderCopy()) {
    state.SkipWithError("no game folder: build the game_folder target");
    return;
  }
  // The pointer rests at the top-left corner, outside every button.
  replay::Script script;
  script.steps.push_back(LookAt(kMenuWaiting));
  double share = 0;
  for (auto _ : state) {
    const replay::Outcome outcome = replay::RunScript(script, kelvo::RunKelvo, ".", StartIdling);
    const int64_t cpu = Micros(CLOCK_PROCESS_CPUTIME_ID) - idle_cpu_start_us;
    const int64_t wall = Micros(CLOCK_MONOTONIC) - idle_wall_start_us;
    if (outcome.exit_status != 0 || !outcome.ran_out.empty()) state.SkipWithError("the menu did not end by the close");
    share = 100.0 * static_cast<double>(cpu) / static_cast<double>(wall);
  }
  state.counters["cpu_percent"] = share;
  state.counters["aim_percent"] = 2;
  state.SetLabel("headless present: no screen, only a copy of the changed areas");
}
BENCHMARK(BM_IdleMenuProcessorTime)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
