// The sound effects through SDL_mixer, as the real program plays them, with
// the rest of the program on the headless backend. SDL's audio driver is the
// one SDL_AUDIODRIVER names, "dummy" when none is named (always "dummy" for the
// demo's share): it mixes on SDL's audio thread at the pace of the buffer like
// a sound card, with nothing heard.
// Reports the resident memory sound adds, the time from an effect's event to
// the mixer taking it, the processor share of the demo's four computer
// players with and without sound and of the mixer alone, and the start-up to
// the menu with the effects loaded.
#include <SDL_mixer.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "bench/program_runs.h"
#include "game/command_line.h"
#include "game/kelvo_program.h"
#include "host/headless/script.h"
#include "host/sound.h"
#include "tools/replay_runner/replay_run.h"

namespace {

using bench_support::kMenuWaiting;
using bench_support::LookAt;
using bench_support::Micros;

constexpr double kBufferMs = 512 * 1000.0 / 48000.0;  // the mixer's buffer, as the backend asks for it
constexpr uint32_t kPlayMs = 6000;

void UseDummyAudioUnlessNamed() { setenv("SDL_AUDIODRIVER", "dummy", 0); }

// Resident memory in kB.
// Resident memory before the audio output opens and after every effect is
// loaded and has played, four at a time. Registered first, so that nothing of
// the sound is resident before it.
void BM_ResidentMemoryOfSound(benchmark::State& state) {
  UseDummyAudioUnlessNamed();
  if (!bench_support::EnterGameFolderCopy()) {
    state.SkipWithError("no game folder: build the game_folder target");
    return;
  }
  int64_t added_kb = 0;
  for (auto _ : state) {
    const int64_t before = bench_support::StatusKb("VmRSS");
    if (!host::OpenSound("Sounds")) state.SkipWithError("no sound");
    for (const char* name : {"round_start", "turn", "death", "winner", "all_lost", "pause_on", "pause_off",
                             "button_enter", "button_press", "box_open", "remark"}) {
      for (int i = 0; i < 4; ++i) host::PlaySound(name);
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    while (Mix_Playing(-1) > 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    added_kb = bench_support::StatusKb("VmRSS") - before;
    host::CloseSound();
  }
  state.counters["added_MB"] = static_cast<double>(added_kb) / 1024.0;
  state.counters["aim_MB"] = 4;
}
BENCHMARK(BM_ResidentMemoryOfSound)->Unit(benchmark::kMillisecond)->Iterations(1);

// The mixer's output after each buffer, watched for the first sample of an effect.
std::atomic<int64_t> asked_at_us{0};
std::atomic<int64_t> taken_at_us{0};

void WatchMix(void*, Uint8* stream, int length) {
  if (asked_at_us.load() == 0 || taken_at_us.load() != 0) return;
  const Sint16* samples = reinterpret_cast<const Sint16*>(stream);
  for (int i = 0; i < length / 2; ++i) {
    if (samples[i] != 0) {
      taken_at_us = Micros(CLOCK_MONOTONIC);
      return;
    }
  }
}

void BM_EffectStartLatency(benchmark::State& state) {
  UseDummyAudioUnlessNamed();
  if (!bench_support::EnterGameFolderCopy() || !host::OpenSound("Sounds")) {
    state.SkipWithError("no sound: build the game_folder target");
    return;
  }
  host::SetSoundVolume(100);
  Mix_SetPostMix(WatchMix, nullptr);
  std::vector<double> latencies;
  for (auto _ : state) {
    // Events come at any moment of the mixer's cycle.
    std::this_thread::sleep_for(std::chrono::microseconds(1000 + 997 * latencies.size() % 10000));
    taken_at_us = 0;
    asked_at_us = Micros(CLOCK_MONOTONIC);
    host::PlaySound("turn");
    while (taken_at_us.load() == 0 && Micros(CLOCK_MONOTONIC) - asked_at_us.load() < 500000) {
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    const double ms = static_cast<double>(taken_at_us.load() - asked_at_us.load()) / 1000.0;
    if (taken_at_us.load() == 0) state.SkipWithError("the mixer never took the effect");
    latencies.push_back(ms);
    state.SetIterationTime(ms / 1000.0);
    asked_at_us = 0;
    while (Mix_Playing(-1) > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  Mix_SetPostMix(nullptr, nullptr);
  host::CloseSound();
  std::sort(latencies.begin(), latencies.end());
  state.counters["max_ms"] = latencies.empty() ? 0 : latencies.back();
  state.counters["median_ms"] = latencies.empty() ? 0 : latencies[latencies.size() / 2];
  state.counters["buffer_ms"] = kBufferMs;
  state.counters["aim_ms"] = 25;
}
BENCHMARK(BM_EffectStartLatency)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);

int64_t play_cpu_start_us = 0, play_wall_start_us = 0;

// Once the demo's first round is under way the clock is the machine's, and a
// key ends the demo kPlayMs later.
void StartPlaying(const replay::ShotResult&) {
  headless::UseRealClock(true);
  headless::PressKey(headless::Now() + kPlayMs, 'X');
  play_cpu_start_us = Micros(CLOCK_PROCESS_CPUTIME_ID);
  play_wall_start_us = Micros(CLOCK_MONOTONIC);
}

// The demo: four computer players turning, in real time. Argument 1 plays
// with sound, 0 with a driver that does not exist, so no sound at all.
void BM_DemoProcessorShare(benchmark::State& state) {
  const bool sound = state.range(0) == 1;
  if (!bench_support::EnterGameFolderCopy()) {
    state.SkipWithError("no game folder: build the game_folder target");
    return;
  }
  setenv("SDL_AUDIODRIVER", sound ? "dummy" : "none_at_all", 1);
  replay::Script script;
  script.steps.push_back(LookAt(kMenuWaiting));
  script.answers.push_back(1);  // the first round's box about the missing options file
  double share = 0;
  for (auto _ : state) {
    std::filesystem::remove("options.ini");
    kelvo::CommandLineSettings settings;
    settings.demo = true;
    kelvo::ApplyCommandLine(settings);
    const replay::Outcome outcome = replay::RunScript(script, kelvo::RunKelvo, ".", StartPlaying);
    const int64_t cpu = Micros(CLOCK_PROCESS_CPUTIME_ID) - play_cpu_start_us;
    const int64_t wall = Micros(CLOCK_MONOTONIC) - play_wall_start_us;
    if (outcome.exit_status != 0) state.SkipWithError("the demo did not end with status 0");
    share = 100.0 * static_cast<double>(cpu) / static_cast<double>(wall);
  }
  kelvo::ApplyCommandLine({});
  unsetenv("SDL_AUDIODRIVER");
  state.counters["cpu_percent"] = share;
}
BENCHMARK(BM_DemoProcessorShare)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// The mixer alone for kPlayMs: 0 with the output closed, 1 open and idle, 2
// with four players turning in every 50 ms tick, each turn its own effect.
void BM_MixerProcessorShare(benchmark::State& state) {
  UseDummyAudioUnlessNamed();
  if (!bench_support::EnterGameFolderCopy()) {
    state.SkipWithError("no game folder: build the game_folder target");
    return;
  }
  double share = 0;
  for (auto _ : state) {
    if (state.range(0) > 0 && !host::OpenSound("Sounds")) state.SkipWithError("no sound");
    const int64_t cpu_start = Micros(CLOCK_PROCESS_CPUTIME_ID);
    const int64_t wall_start = Micros(CLOCK_MONOTONIC);
    for (uint32_t tick = 0; tick < kPlayMs / 50; ++tick) {
      if (state.range(0) == 2) {
        for (int player = 0; player < 4; ++player) host::PlaySound("turn");
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    const int64_t cpu = Micros(CLOCK_PROCESS_CPUTIME_ID) - cpu_start;
    const int64_t wall = Micros(CLOCK_MONOTONIC) - wall_start;
    share = 100.0 * static_cast<double>(cpu) / static_cast<double>(wall);
    host::CloseSound();
  }
  state.counters["cpu_percent"] = share;
}
BENCHMARK(BM_MixerProcessorShare)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(2);


// As the program's own benchmark, with the effects loaded through SDL_mixer.
void BM_StartToMenuWithSounds(benchmark::State& state) {
  UseDummyAudioUnlessNamed();
  bench_support::TimeStartToMenu(state);
}
BENCHMARK(BM_StartToMenuWithSounds)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
