// Pixel effects on a 1024 x 768 picture beside a plain copy of the same
// cells, how many bands a second the crumbling picture can fall, and the
// rate its frame-rate control keeps against the rate asked for.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "host/headless/script.h"
#include "host/random_numbers.h"
#include "toolkit/pictures/crumble_picture.h"
#include "toolkit/pictures/picture_store.h"
#include "toolkit/pictures/pixel_effects.h"
#include "toolkit/platform/drawing.h"
#include "toolkit/platform/main_window.h"
#include "toolkit/platform/window_setup.h"

namespace rp = revarovid::platform;
namespace pic = revarovid::pictures;

namespace {

constexpr int32_t kPictureWidth = 1024;
constexpr int32_t kPictureHeight = 768;

void OpenWindow() {
  headless::Reset(1024, 768);
  rp::ResetMainWindow();
  rp::ResetDrawing();
  rp::OpenMainWindow("KelvoGame", 0, 0, 0);
}

// A picture of many colours at the store's origin, registered as the APS
// loader does.
void LoadPicture(int32_t width, int32_t height) {
  pic::ResetPictures();
  for (int32_t i = 1; i <= width; ++i) {
    for (int32_t j = 1; j <= height; ++j) {
      pic::SetPictureCell(i, j, rp::MakeColour(i * 7 + j, i ^ j, (i * j) >> 3));
    }
  }
  pic::RegisterPicture("photo", 0, 0, width, height);
}

// The yardstick: every cell of the picture read and written once, to the
// columns right of it.
void BM_PlainCopy(benchmark::State& state) {
  LoadPicture(kPictureWidth, kPictureHeight);
  for (auto _ : state) {
    for (int32_t i = 1; i <= kPictureWidth; ++i) {
      for (int32_t j = 1; j <= kPictureHeight; ++j) pic::SetPictureCell(kPictureWidth + i, j, pic::GetPictureCell(i, j));
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond);

template <typename Effect>
void RunEffect(benchmark::State& state, Effect effect) {
  OpenWindow();
  LoadPicture(kPictureWidth, kPictureHeight);
  for (auto _ : state) {
    effect();
    benchmark::ClobberMemory();
  }
}

void BM_ScaleAllChannels(benchmark::State& state) {
  RunEffect(state, [] { pic::ScaleChannels("photo", "ALL", 99.5); });
}
BENCHMARK(BM_ScaleAllChannels)->Unit(benchmark::kMillisecond);

void BM_ReplaceColour(benchmark::State& state) {
  RunEffect(state, [] { pic::ReplaceColour("photo", rp::MakeColour(8, 0, 0), 0); });
}
BENCHMARK(BM_ReplaceColour)->Unit(benchmark::kMillisecond);

void BM_InvertColours(benchmark::State& state) {
  RunEffect(state, [] { pic::InvertPicture("photo", "COLOR"); });
}
BENCHMARK(BM_InvertColours)->Unit(benchmark::kMillisecond);

void BM_MirrorLeftRight(benchmark::State& state) {
  RunEffect(state, [] { pic::InvertPicture("photo", "HORIZONTALY"); });
}
BENCHMARK(BM_MirrorLeftRight)->Unit(benchmark::kMillisecond);

void BM_MirrorTopBottom(benchmark::State& state) {
  RunEffect(state, [] { pic::InvertPicture("photo", "VERTICALY"); });
}
BENCHMARK(BM_MirrorTopBottom)->Unit(benchmark::kMillisecond);

void BM_BlackOutHalf(benchmark::State& state) {
  RunEffect(state, [] { pic::BlackOutPixels("photo", 50); });
}
BENCHMARK(BM_BlackOutHalf)->Unit(benchmark::kMillisecond);

void BM_DarkenEveryRow(benchmark::State& state) {
  RunEffect(state, [] { pic::DarkenRows("photo", 0); });
}
BENCHMARK(BM_DarkenEveryRow)->Unit(benchmark::kMillisecond);

void BM_Smooth(benchmark::State& state) {
  RunEffect(state, [] { pic::SmoothTarget("photo"); });
}
BENCHMARK(BM_Smooth)->Unit(benchmark::kMillisecond);

// The window effects on the 1024 x 768 window, through the back buffer.
void BM_SmoothWindow(benchmark::State& state) {
  RunEffect(state, [] { pic::SmoothTarget("SCREEN"); });
}
BENCHMARK(BM_SmoothWindow)->Unit(benchmark::kMillisecond);

void BM_BlackOutWindowHalf(benchmark::State& state) {
  RunEffect(state, [] { pic::BlackOutPixels("SCREEN", 50); });
}
BENCHMARK(BM_BlackOutWindowHalf)->Unit(benchmark::kMillisecond);

// A 200 x 150 picture crumbling in bands of 10 rows with fall speed 20 and no
// frame-rate control: the bands a second the machine manages, to hold against
// the rate a caller asks for (the control can only slow a fall down).
void BM_CrumbleBandsPerSecond(benchmark::State& state) {
  OpenWindow();
  LoadPicture(200, 150);
  host::SetRandomSeed(1);
  for (auto _ : state) pic::CrumblePicture("photo", 400, 300, 0, 10, 20, 0);
  state.counters["bands_per_s"] = benchmark::Counter(15.0 * static_cast<double>(state.iterations()),
                                                     benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CrumbleBandsPerSecond)->Unit(benchmark::kMillisecond);

// The frame-rate control on the machine's clock: a 200 x 30 picture falls in
// bands of one row (the least, so the control cannot make them coarser),
// fall speed 20, at the asked rate. bands_per_s is the rate kept.
void BM_CrumbleFrameRate(benchmark::State& state) {
  const int32_t asked = static_cast<int32_t>(state.range(0));
  OpenWindow();
  headless::UseRealClock(true);
  LoadPicture(200, 30);
  host::SetRandomSeed(1);
  for (auto _ : state) pic::CrumblePicture("photo", 400, 300, asked, 1, 20, 0);
  state.counters["asked_per_s"] = asked;
  // The first band falls at once, so a picture of 30 bands lasts 29 periods.
  state.counters["bands_per_s"] =
      benchmark::Counter(29.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  headless::UseRealClock(false);
}
BENCHMARK(BM_CrumbleFrameRate)->Arg(10)->Arg(30)->Arg(60)->Arg(120)->Iterations(2)->UseRealTime()->Unit(
    benchmark::kMillisecond);

}  // namespace
