// Drawing costs on the headless window: the arena as the game draws it, the
// whole window handed to the display, and a row of text.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "host/headless/script.h"
#include "host/messages.h"
#include "host/surface.h"
#include "toolkit/platform/drawing.h"
#include "toolkit/platform/main_window.h"
#include "toolkit/platform/text_output.h"
#include "toolkit/platform/window_setup.h"

namespace rp = revarovid::platform;

namespace {

void OpenWindow() {
  headless::Reset(1024, 768);
  rp::ResetMainWindow();
  rp::ResetDrawing();
  rp::OpenMainWindow("KelvoGame", 0, 0, 0);
}

// The 700 x 700 arena drawn as 140 x 140 cells of 5 x 5 pixels, each a box
// whose fill is one line per column, as the game draws a full arena.
void BM_ArenaAsBoxes(benchmark::State& state) {
  OpenWindow();
  const int32_t ox = (rp::WindowWidth() - 700) / 2;
  const int32_t oy = (rp::WindowHeight() - 700) / 2;
  const rp::Colour colour = rp::MakeColour(0, 255, 0);
  for (auto _ : state) {
    for (int32_t x = 1; x <= 140; ++x) {
      for (int32_t y = 1; y <= 140; ++y) {
        const int32_t left = ox + 5 * (x - 1);
        const int32_t top = oy + 5 * (y - 1);
        rp::DrawBox(left, top, left + 5, top + 5, colour, colour);
      }
    }
    benchmark::ClobberMemory();
  }
  state.counters["boxes"] = 19600;
}
BENCHMARK(BM_ArenaAsBoxes)->Unit(benchmark::kMillisecond);

// The yardstick: writing the same 700 x 700 pixels with memset, row by row.
void BM_ArenaMemset(benchmark::State& state) {
  OpenWindow();
  host::Pixel* pixels = host::SurfacePixels(rp::MainWindowSurface());
  const int32_t pitch = rp::WindowWidth();
  const int32_t ox = (rp::WindowWidth() - 700) / 2;
  const int32_t oy = (rp::WindowHeight() - 700) / 2;
  for (auto _ : state) {
    for (int32_t y = 0; y < 700; ++y) {
      std::memset(pixels + static_cast<size_t>(oy + y) * static_cast<size_t>(pitch) + ox, 0x40, 700 * sizeof(host::Pixel));
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ArenaMemset)->Unit(benchmark::kMillisecond);

// A fully changed window handed to the display. The headless display shows the
// window surface itself, so this measures the host's side of a present: taking
// the changed area and the call; the SDL backend adds its texture upload.
void BM_FullWindowPresent(benchmark::State& state) {
  OpenWindow();
  for (auto _ : state) {
    host::MarkChanged(rp::MainWindowSurface(), {0, 0, rp::WindowWidth(), rp::WindowHeight()});
    host::FlushWindow(rp::MainWindowHandle());
  }
}
BENCHMARK(BM_FullWindowPresent)->Unit(benchmark::kMicrosecond);

// What a present that copies costs: the whole fully changed window copied
// into a surface of its size, as a backend hands it to the screen.
void BM_FullWindowCopy(benchmark::State& state) {
  OpenWindow();
  const host::SurfaceHandle copy = host::CreateSurface(rp::WindowWidth(), rp::WindowHeight());
  for (auto _ : state) {
    host::CopyBlock(copy, 0, 0, rp::WindowWidth(), rp::WindowHeight(), rp::MainWindowSurface(), 0, 0);
    benchmark::ClobberMemory();
  }
  host::DeleteSurface(copy);
}
BENCHMARK(BM_FullWindowCopy)->Unit(benchmark::kMicrosecond);

// One status row of 40 characters in the game's font.
void BM_TextRow(benchmark::State& state) {
  OpenWindow();
  rp::SelectFont("arial", "greek", 16, 0, 0, 0);
  const std::string row = "Player - Kills - Deaths   Doran   -   12";
  for (auto _ : state) {
    rp::WriteText(100, 100, row);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_TextRow)->Unit(benchmark::kMicrosecond);

}  // namespace
