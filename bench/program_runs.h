#pragma once
// What the benchmarks that run the whole program share: a copy of the game
// folder to run in, the clocks, and the start-up timed to the main menu.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <time.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "bench/process_figures.h"
#include "game/kelvo_program.h"
#include "tools/replay_runner/replay_run.h"
#include "tools/replay_runner/replay_script.h"

namespace bench_support {

// The menu waits for input once the splash's 4000 ms and the loading pause's
// 1000 ms have passed; on the virtual clock those delays take no time at all.
constexpr uint32_t kMenuWaiting = 5001;

// Copies the built game folder to a temporary folder and enters it, once for
// the whole benchmark program; false when there is no game folder.
inline bool EnterGameFolderCopy() {
  namespace fs = std::filesystem;
  static bool entered = false;
  if (entered) return true;
  std::string folder = (fs::temp_directory_path() / "kelvo_bench_XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) return false;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(fs::path(KELVO_BINARY_DIR) / "game-folder", ec)) {
    if (entry.path().filename() == "kelvo") continue;
    fs::copy(entry.path(), fs::path(folder) / entry.path().filename(), fs::copy_options::recursive, ec);
  }
  fs::current_path(folder, ec);
  entered = !ec && fs::exists("snake3.jpg");
  return entered;
}

inline replay::Step LookAt(uint32_t at) {
  replay::Step step;
  step.kind = replay::StepKind::kShot;
  step.at = at;
  return step;
}

inline int64_t menu_reached_us = 0;
inline void NoteMenu(const replay::ShotResult&) { menu_reached_us = Micros(CLOCK_MONOTONIC); }

// The program from its start to the main menu, closed there: each
// iteration's time is the start-up's with its own delays taken out.
inline void TimeStartToMenu(benchmark::State& state) {
  if (!EnterGameFolderCopy()) {
    state.SkipWithError("no game folder: build the game_folder target");
    return;
  }
  replay::Script script;
  script.steps.push_back(LookAt(kMenuWaiting));
  replay::Step close;
  close.kind = replay::StepKind::kClose;
  close.at = kMenuWaiting + 1;
  script.steps.push_back(close);
  for (auto _ : state) {
    const int64_t start = Micros(CLOCK_MONOTONIC);
    const replay::Outcome outcome = replay::RunScript(script, kelvo::RunKelvo, ".", NoteMenu);
    if (outcome.exit_status != 0 || !outcome.shots[0].written) state.SkipWithError("the menu was not reached");
    state.SetIterationTime(static_cast<double>(menu_reached_us - start) / 1e6);
  }
  state.counters["aim_ms"] = 250;
}

}  // namespace bench_support
