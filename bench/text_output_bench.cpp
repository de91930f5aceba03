/*
 * Measures three text calls of the platform toolkit against the headless host: writing a status
 * row, measuring a string's width and selecting a font. Each benchmark opens the window with a
 * font of a given height before its timed loop and closes the window after it.
 */
#include <benchmark/benchmark.h>

#include "host/headless/script.h"
#include "toolkit/platform/drawing.h"
#include "toolkit/platform/main_window.h"
#include "toolkit/platform/text_output.h"
#include "toolkit/platform/window_setup.h"

namespace rp = revarovid::platform;

namespace {

// The host, window and drawing state are reset before the window opens, so each benchmark starts
// from a fresh 1024 by 768 host.
void OpenWindowWithFont(int32_t height) {
  headless::Reset(1024, 768);
  rp::ResetMainWindow();
  rp::ResetDrawing();
  rp::OpenMainWindow("KelvoGame", 0, 0, 0);
  rp::SelectFont("arial", "greek", height, 0, 0, 0);
}

// A status row as the start-up report writes it, glyphs already known.
void BM_WriteStatusRow(benchmark::State& state) {
  OpenWindowWithFont(static_cast<int32_t>(state.range(0)));
  for (auto _ : state) {
    // The cursor goes back to the same spot each pass, so every write starts from the same
    // position.
    rp::SetTextCursor(0, 300);
    rp::WriteStatusRow("Current keyboard layout is: \xC5\xEB\xEB\xE7\xED\xE9\xEA\xDC");
  }
  rp::CloseMainWindow();
}
BENCHMARK(BM_WriteStatusRow)->Arg(16)->Arg(32);

void BM_TextWidth(benchmark::State& state) {
  OpenWindowWithFont(16);
  for (auto _ : state) benchmark::DoNotOptimize(rp::TextWidth("Loading User Data"));
  rp::CloseMainWindow();
}
BENCHMARK(BM_TextWidth);

// Selecting a font: matching the face and opening its file.
void BM_SelectFont(benchmark::State& state) {
  OpenWindowWithFont(16);
  int32_t height = 16;
  for (auto _ : state) {
    rp::SelectFont("arial", "greek", height, 0, 0, 0);
    // Alternating 16 and 32 makes each call ask for a height other than the one just selected.
    height = height == 16 ? 32 : 16;
  }
  rp::CloseMainWindow();
}
BENCHMARK(BM_SelectFont);

}  // namespace
