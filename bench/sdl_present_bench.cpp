// The real present path: the SDL backend's window on a display (run it under
// xvfb-run with a screen at least as large as the largest size, see below).
// Reports per present, at 1024 x 768, 1920 x 1080 and 3840 x 2160, the time
// to show a tick's worth of changed cells, a full arena redraw and the whole
// window, each beside a memcpy of the same pixels and beside the renderer
// path the backend used before (a streaming texture, cleared, copied and
// presented whole). Then a play run of four computer players at speed 50 at
// the screen's size: processor time of the game and of the X server per
// tick, and the tick lengths.
//
//   xvfb-run -s "-screen 0 3840x2160x24" build/bench/sdl_present_bench
//
// Without a display every benchmark is skipped with a message.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/process_figures.h"
#include "game/computer_player.h"
#include "game/game_state.h"
#include "game/options_file.h"
#include "game/round_loop.h"
#include "game/scoreboard.h"
#include "host/display.h"
#include "host/random_numbers.h"
#include "host/sdl/sdl_backend.h"
#include "toolkit/platform/drawing.h"
#include "toolkit/platform/main_window.h"
#include "toolkit/platform/text_output.h"
#include "toolkit/platform/window_setup.h"

namespace rp = revarovid::platform;

namespace {

using bench_support::Micros;

constexpr int32_t kSizes[3][2] = {{1024, 768}, {1920, 1080}, {3840, 2160}};
constexpr int32_t kCell = 5;
constexpr int32_t kArenaSide = 140 * kCell;
// A tick changes each of four players' new head cell and the cell behind it.
constexpr int32_t kTickCells = 8;

enum Kind { kTickChange = 0, kArena = 1, kWholeWindow = 2 };

bool DisplayThere(benchmark::State& state) {
  if (std::getenv("DISPLAY") == nullptr || !host::sdl::InitVideo()) {
    state.SkipWithError("no display: run under xvfb-run -s \"-screen 0 3840x2160x24\"");
    return false;
  }
  return true;
}

// The areas one present of that kind sends, on a w x h window. The cells of
// a tick wander over the arena from present to present.
host::ChangedAreas AreasOf(Kind kind, int32_t w, int32_t h, int32_t round) {
  host::ChangedAreas areas;
  const int32_t left = std::max((w - kArenaSide) / 2, 0), top = std::max((h - kArenaSide) / 2, 0);
  if (kind == kWholeWindow) {
    host::AddChangedArea(areas, {0, 0, w, h});
  } else if (kind == kArena) {
    host::AddChangedArea(areas, {left, top, std::min(left + kArenaSide, w), std::min(top + kArenaSide, h)});
  } else {
    for (int32_t i = 0; i < kTickCells; ++i) {
      const int32_t cx = (round * 7 + i * 37) % 140, cy = (round * 3 + i * 17 + (i & 1)) % 140;
      const int32_t x = left + cx * kCell, y = top + cy * kCell;
      host::AddChangedArea(areas, {x, y, std::min(x + kCell, w), std::min(y + kCell, h)});
    }
  }
  return areas;
}

std::vector<host::Pixel> Picture(int32_t w, int32_t h) {
  std::vector<host::Pixel> pixels(static_cast<size_t>(w) * h);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<host::Pixel>(i * 2654435761u) & 0x00FFFFFFu;
  return pixels;
}

int64_t PixelsOf(const host::ChangedAreas& areas) {
  int64_t n = 0;
  for (int32_t i = 0; i < areas.count; ++i) {
    const host::PixelArea& a = areas.areas[i];
    n += int64_t{a.x2 - a.x1} * (a.y2 - a.y1);
  }
  return n;
}

void ReportScreen(benchmark::State& state) {
  state.counters["screen_w"] = host::display::ScreenWidth();
  state.counters["screen_h"] = host::display::ScreenHeight();
}

// The backend's present: the changed areas into the window's framebuffer and
// to the X server, which has them on the screen when the call returns.
void BM_Present(benchmark::State& state) {
  if (!DisplayThere(state)) return;
  const Kind kind = static_cast<Kind>(state.range(0));
  const int32_t w = kSizes[state.range(1)][0], h = kSizes[state.range(1)][1];
  if (!host::display::OpenWindow(w, h, "present bench")) {
    state.SkipWithError("the window did not open");
    return;
  }
  std::vector<host::Pixel> pixels = Picture(w, h);
  host::display::Present(pixels.data(), w, h, AreasOf(kWholeWindow, w, h, 0));
  host::sdl::PresentPendingNow();
  int32_t round = 0;
  int64_t sent = 0;
  for (auto _ : state) {
    const host::ChangedAreas areas = AreasOf(kind, w, h, round++);
    host::display::Present(pixels.data(), w, h, areas);
    host::sdl::PresentPendingNow();
    sent += PixelsOf(areas);
  }
  state.SetBytesProcessed(sent * 4);
  ReportScreen(state);
  host::display::CloseWindow();
}

// The same pixels copied row by row with memcpy, from one buffer to another.
void BM_Memcpy(benchmark::State& state) {
  const Kind kind = static_cast<Kind>(state.range(0));
  const int32_t w = kSizes[state.range(1)][0], h = kSizes[state.range(1)][1];
  std::vector<host::Pixel> from = Picture(w, h), to(from.size());
  int32_t round = 0;
  int64_t sent = 0;
  for (auto _ : state) {
    const host::ChangedAreas areas = AreasOf(kind, w, h, round++);
    for (int32_t i = 0; i < areas.count; ++i) {
      const host::PixelArea& a = areas.areas[i];
      for (int32_t y = a.y1; y < a.y2; ++y) {
        const size_t at = static_cast<size_t>(y) * w + a.x1;
        std::memcpy(to.data() + at, from.data() + at, static_cast<size_t>(a.x2 - a.x1) * sizeof(host::Pixel));
      }
    }
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
    sent += PixelsOf(areas);
  }
  state.SetBytesProcessed(sent * 4);
}

// The path the backend took before: the bounds of the change into a
// streaming texture, then the whole window cleared, copied and presented by
// SDL's software renderer.
void BM_TexturePath(benchmark::State& state) {
  if (!DisplayThere(state)) return;
  const Kind kind = static_cast<Kind>(state.range(0));
  const int32_t w = kSizes[state.range(1)][0], h = kSizes[state.range(1)][1];
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_Window* window = SDL_CreateWindow("texture bench", 0, 0, w, h, SDL_WINDOW_BORDERLESS);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  SDL_Texture* texture =
      renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_XBGR8888, SDL_TEXTUREACCESS_STREAMING, w, h) : nullptr;
  if (texture == nullptr) {
    state.SkipWithError(SDL_GetError());
  } else {
    std::vector<host::Pixel> pixels = Picture(w, h);
    int32_t round = 0;
    int64_t sent = 0;
    for (auto _ : state) {
      const host::ChangedAreas areas = AreasOf(kind, w, h, round++);
      const host::PixelArea b = areas.Bounds();
      const SDL_Rect rect{b.x1, b.y1, b.x2 - b.x1, b.y2 - b.y1};
      SDL_UpdateTexture(texture, &rect, pixels.data() + static_cast<size_t>(b.y1) * w + b.x1, w * 4);
      SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
      SDL_RenderClear(renderer);
      SDL_RenderCopy(renderer, texture, nullptr, nullptr);
      SDL_RenderPresent(renderer);
      sent += PixelsOf(areas);
    }
    state.SetBytesProcessed(sent * 4);
  }
  if (texture) SDL_DestroyTexture(texture);
  if (renderer) SDL_DestroyRenderer(renderer);
  if (window) SDL_DestroyWindow(window);
}

void Sizes(benchmark::internal::Benchmark* b) {
  for (int64_t kind : {kTickChange, kArena, kWholeWindow}) {
    for (int64_t size = 0; size < 3; ++size) b->Args({kind, size});
  }
  b->ArgNames({"kind", "size"});
}

BENCHMARK(BM_Present)->Apply(Sizes)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_Memcpy)->Apply(Sizes)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_TexturePath)->Apply(Sizes)->Unit(benchmark::kMicrosecond)->UseRealTime();

double Percentile(std::vector<double> values, double q) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t index = static_cast<size_t>(q * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(index, values.size() - 1)];
}

// The X server of $DISPLAY: a process named Xvfb, Xorg or X whose command
// line names the display; 0 when none is found.
int ServerProcess() {
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr) return 0;
  const std::string wanted = std::string(display).substr(0, std::string(display).find('.'));
  DIR* proc = opendir("/proc");
  int found = 0;
  while (dirent* entry = proc ? readdir(proc) : nullptr) {
    const int pid = std::atoi(entry->d_name);
    if (pid <= 0) continue;
    std::ifstream in("/proc/" + std::to_string(pid) + "/cmdline", std::ios::binary);
    std::string cmdline((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> args;
    std::stringstream split(cmdline);
    for (std::string arg; std::getline(split, arg, '\0');) args.push_back(arg);
    if (args.empty()) continue;
    const std::string name = std::filesystem::path(args[0]).filename().string();
    if (name != "Xvfb" && name != "Xorg" && name != "X") continue;
    if (std::find(args.begin(), args.end(), wanted) != args.end()) found = pid;
  }
  if (proc) closedir(proc);
  return found;
}

// Processor time of a process (user and system) in microseconds.
int64_t ProcessCpuMicros(int pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t close = stat.rfind(')');
  if (close == std::string::npos) return 0;
  std::stringstream fields(stat.substr(close + 2));
  std::string field;
  int64_t utime = 0, stime = 0;
  for (int i = 3; fields >> field; ++i) {
    if (i == 14) utime = std::atoll(field.c_str());
    if (i == 15) {
      stime = std::atoll(field.c_str());
      break;
    }
  }
  return (utime + stime) * 1000000 / sysconf(_SC_CLK_TCK);
}

// Four computer players at speed 50 on a window of the screen's size, rounds
// one after another, as the game plays them.
void BM_PlayFourComputerPlayers(benchmark::State& state) {
  if (!DisplayThere(state)) return;
  char folder[] = "/tmp/kelvo_present_bench_XXXXXX";
  if (mkdtemp(folder) == nullptr || chdir(folder) != 0) {
    state.SkipWithError("no scratch folder");
    return;
  }
  const int32_t ticks_wanted = static_cast<int32_t>(state.range(0));
  const int server = ServerProcess();
  std::vector<double> ticks;
  double cpu_per_tick_ms = 0, cpu_pct = 0, server_pct = -1;
  int32_t rounds = 0;
  for (auto _ : state) {
    rp::ResetMainWindow();
    rp::ResetDrawing();
    if (!rp::OpenMainWindow("KelvoGame", 0, 0, 0)) {
      state.SkipWithError("the window did not open");
      break;
    }
    rp::SelectFont("arial", "greek", 16, 0, 0, 0);
    kelvo::SetDefaults();
    kelvo::ResetScores();
    kelvo::ResetRoundLoop();
    kelvo::ResetComputerPlayers();
    for (int32_t p = 1; p <= 4; ++p) kelvo::SetComputerPlayer(p, true, kelvo::ComputerLevel::kNormal);
    host::SetRandomSeed(2024);
    kelvo::Game().PlaySpeed = 50;
    kelvo::Game().QuitRequested = false;
    kelvo::WriteOptionsFile();
    kelvo::Game().LastCommentTime = rp::TickCount();
    kelvo::StartRound();
    const int64_t wall_start = Micros(CLOCK_MONOTONIC);
    const int64_t cpu_start = Micros(CLOCK_PROCESS_CPUTIME_ID);
    const int64_t server_start = server != 0 ? ProcessCpuMicros(server) : 0;
    int64_t last = wall_start, tick_cpu = 0;
    rounds = 1;
    for (int32_t tick = 0; tick < ticks_wanted && !kelvo::Game().QuitRequested; ++tick) {
      if (kelvo::Game().RoundOver) {
        kelvo::DrawScoreboard(10, 10);
        kelvo::StartRound();
        ++rounds;
      }
      const int64_t tick_cpu_start = Micros(CLOCK_PROCESS_CPUTIME_ID);
      kelvo::PlayTick();
      tick_cpu += Micros(CLOCK_PROCESS_CPUTIME_ID) - tick_cpu_start;
      const int64_t now = Micros(CLOCK_MONOTONIC);
      ticks.push_back(static_cast<double>(now - last) / 1000.0);
      last = now;
    }
    const int64_t wall = std::max<int64_t>(Micros(CLOCK_MONOTONIC) - wall_start, 1);
    const int64_t cpu = Micros(CLOCK_PROCESS_CPUTIME_ID) - cpu_start;
    cpu_pct = 100.0 * static_cast<double>(cpu) / static_cast<double>(wall);
    // The ticks alone, without the round starts' whole-window redraws.
    cpu_per_tick_ms = ticks.empty() ? 0 : static_cast<double>(tick_cpu) / 1000.0 / static_cast<double>(ticks.size());
    if (server != 0) server_pct = 100.0 * static_cast<double>(ProcessCpuMicros(server) - server_start) / wall;
    state.counters["rss_mb"] = static_cast<double>(bench_support::StatusKb("VmRSS")) / 1024.0;
    rp::CloseMainWindow();
  }
  std::filesystem::remove_all(folder);
  state.counters["ticks"] = static_cast<double>(ticks.size());
  state.counters["nominal_ms"] = 48;
  state.counters["tick_median_ms"] = Percentile(ticks, 0.5);
  state.counters["tick_p99_ms"] = Percentile(ticks, 0.99);
  state.counters["tick_max_ms"] = Percentile(ticks, 1.0);
  state.counters["game_cpu_pct_of_one_core"] = cpu_pct;
  state.counters["game_cpu_ms_per_tick"] = cpu_per_tick_ms;
  state.counters["rounds"] = rounds;
  state.counters["x_server_cpu_pct"] = server_pct;
  ReportScreen(state);
}
BENCHMARK(BM_PlayFourComputerPlayers)->Arg(400)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
