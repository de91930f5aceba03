// Loading a 1024 x 768 picture as "aps1", "aps2", BMP and JPEG, each beside
// a yardstick: a plain byte scan of the same APS file, and libjpeg-turbo
// decoding the same JPEG file alone.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/headless/script.h"
#include "host/jpeg_decoder.h"
#include "host/jpeg_encoder.h"
#include "toolkit/pictures/aps_reader.h"
#include "toolkit/pictures/bmp_reader.h"
#include "toolkit/pictures/jpeg_loader.h"
#include "toolkit/pictures/picture_store.h"
#include "toolkit/platform/colour.h"

namespace pic = revarovid::pictures;
namespace rp = revarovid::platform;

namespace {

// Every generated picture has this size, which is also the headless window's size.
constexpr int32_t kWidth = 1024;
constexpr int32_t kHeight = 768;

// Colour bands 8 pixels wide along each row over a vertical ramp: the pen
// changes every eighth pixel, as in a drawn picture with some detail.
uint32_t PictureColour(int32_t x, int32_t y) {
  // Example: x 16 and y 384 give red (2 × 37) & 255 = 74, green 384 × 255 / 768 = 127 and blue (22
  // + 24 × 5) & 255 = 142.
  return rp::MakeColour((x / 8 * 37) & 0xFF, y * 255 / kHeight, (x / 8 * 11 + y / 16 * 5) & 0xFF);
}

void AppendNumber(std::string& out, int32_t n) { out += std::to_string(n); }

// Gives "*=aps1*[BK(0,0,0)][LENGTH(1024)][WIDTH(768)]&": LENGTH carries the width and WIDTH the
// height.
std::string ApsHeader(const char* id) {
  return std::string("*=") + id + "*[BK(0,0,0)][LENGTH(" + std::to_string(kWidth) + ")][WIDTH(" +
         std::to_string(kHeight) + ")]&";
}

// A coordinate as a byte sum: bytes that are no command letter, separator,
// end mark or Ctrl-Z.
void AppendByteSum(std::string& out, int32_t n) {
  // The bytes sum to n, each at most 255, and reserved values are stepped down. Example: 99 is
  // 'c', so it becomes bytes 98 and 1. Zero yields no bytes, but coordinates start at 1.
  while (n > 0) {
    int32_t b = n > 255 ? 255 : n;
    while (b == ',' || b == 'c' || b == 'p' || b == 'i' || b == '}' || b == 26) --b;
    out += static_cast<char>(b);
    n -= b;
  }
}

// Writes a pen command, for example "c74,127,142".
void AppendPen(std::string& out, uint32_t c) {
  out += 'c';
  AppendNumber(out, rp::RedOf(c));
  out += ',';
  AppendNumber(out, rp::GreenOf(c));
  out += ',';
  AppendNumber(out, rp::BlueOf(c));
}

// Pixels go row by row, and a pen command is written only when the colour differs from the last
// one written.
std::string MakeAps(bool version2) {
  std::string out = ApsHeader(version2 ? "aps2" : "aps1");
  uint32_t pen = 0xFFFFFFFFu;
  for (int32_t y = 1; y <= kHeight; ++y) {
    for (int32_t x = 1; x <= kWidth; ++x) {
      const uint32_t c = PictureColour(x - 1, y - 1);
      if (c != pen) {
        AppendPen(out, c);
        pen = c;
      }
      // In aps2 the byte-sum form replaces the digits only when it is strictly shorter. Example:
      // "p100,100" is 8 bytes, while "i" + byte 100 + "," + byte 100 is 4.
      std::string digits = "p" + std::to_string(x) + "," + std::to_string(y);
      if (version2) {
        std::string sums = "i";
        AppendByteSum(sums, x);
        sums += ',';
        AppendByteSum(sums, y);
        if (sums.size() < digits.size()) digits = sums;
      }
      out += digits;
    }
  }
  // '}' marks the end of the picture data.
  out += '}';
  return out;
}

// Writes a 14-byte file header and a 40-byte info header, with little-endian fields written by
// put, and 24-bit pixels. Each row is 3072 bytes, a multiple of 4, so rows need no padding.
std::string MakeBmp() {
  const uint32_t row_bytes = kWidth * 3;
  std::string out(54, '\0');
  auto put = [&out](size_t at, uint32_t v, int n) {
    for (int i = 0; i < n; ++i) out[at + i] = static_cast<char>(v >> (8 * i));
  };
  out[0] = 'B';
  out[1] = 'M';
  // The file size is 54 + 3072 × 768 = 2359350 bytes.
  put(2, 54 + row_bytes * kHeight, 4);
  put(10, 54, 4);
  put(14, 40, 4);
  put(18, kWidth, 4);
  put(22, kHeight, 4);
  put(26, 1, 2);
  put(28, 24, 2);
  // With a positive height the rows are stored bottom row first, each pixel as blue, green, red.
  for (int32_t y = kHeight - 1; y >= 0; --y) {
    for (int32_t x = 0; x < kWidth; ++x) {
      const uint32_t c = PictureColour(x, y);
      out += static_cast<char>(rp::BlueOf(c));
      out += static_cast<char>(rp::GreenOf(c));
      out += static_cast<char>(rp::RedOf(c));
    }
  }
  return out;
}

// The files, written once into a folder of their own, which becomes the
// current directory (the APS reader reads from there).
struct BenchFiles {
  std::filesystem::path folder;
  BenchFiles() {
    char name[] = "/tmp/picture_loading_bench_XXXXXX";
    if (mkdtemp(name) == nullptr) std::abort();
    folder = name;
    std::filesystem::current_path(folder);
    std::ofstream("bench1.aps", std::ios::binary) << MakeAps(false);
    std::ofstream("bench2.aps", std::ios::binary) << MakeAps(true);
    std::ofstream("bench.bmp", std::ios::binary) << MakeBmp();
    std::vector<host::Pixel> pixels(static_cast<size_t>(kWidth) * kHeight);
    for (int32_t y = 0; y < kHeight; ++y) {
      for (int32_t x = 0; x < kWidth; ++x) pixels[y * kWidth + x] = PictureColour(x, y);
    }
    if (!host::WriteJpegFile("bench.jpg", pixels.data(), kWidth, kHeight, 90)) std::abort();
    headless::Reset(1024, 768);
    pic::ResetPictureStore();
  }
  ~BenchFiles() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
};

// The static is built on the first call from any benchmark, so the files are written once. The
// store is emptied when it is within one picture of its limit.
void Prepare() {
  static BenchFiles files;
  if (pic::PictureCount() >= pic::kMaxPictures - 1) pic::ResetPictures();
}

int64_t FileSize(const char* name) { return static_cast<int64_t>(std::filesystem::file_size(name)); }

void BM_LoadAps(benchmark::State& state) {
  Prepare();
  // Argument 1 picks the aps1 file and 2 the aps2 file; the loader takes the name without its
  // extension.
  const char* name = state.range(0) == 1 ? "bench1" : "bench2";
  const int64_t bytes = FileSize(state.range(0) == 1 ? "bench1.aps" : "bench2.aps");
  for (auto _ : state) {
    pic::LoadApsPicture(name);
    // The same check as in Prepare keeps repeated loads from filling the store.
    if (pic::PictureCount() >= pic::kMaxPictures - 1) pic::ResetPictures();
  }
  // Iterations times the file size lets the output report a throughput comparable with the byte
  // scan.
  state.SetBytesProcessed(state.iterations() * bytes);
  state.counters["file_MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_LoadAps)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The yardstick: read the same file whole and look at every byte once.
void BM_ByteScanAps(benchmark::State& state) {
  Prepare();
  const char* name = state.range(0) == 1 ? "bench1.aps" : "bench2.aps";
  const int64_t bytes = FileSize(name);
  std::vector<uint8_t> buffer(static_cast<size_t>(bytes));
  for (auto _ : state) {
    // The file is opened and read in every iteration, so the yardstick pays for the file access as
    // the loader does.
    std::FILE* file = std::fopen(name, "rb");
    const size_t got = std::fread(buffer.data(), 1, buffer.size(), file);
    std::fclose(file);
    uint64_t sum = 0;
    // The sum is handed to DoNotOptimize so the scan of every byte cannot be dropped.
    for (size_t i = 0; i < got; ++i) sum += buffer[i];
    benchmark::DoNotOptimize(sum);
  }
  state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_ByteScanAps)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_LoadBmp(benchmark::State& state) {
  Prepare();
  for (auto _ : state) {
    pic::LoadBmpPicture("bench");
    if (pic::PictureCount() >= pic::kMaxPictures - 1) pic::ResetPictures();
  }
}
BENCHMARK(BM_LoadBmp)->Unit(benchmark::kMillisecond);

void BM_LoadJpeg(benchmark::State& state) {
  Prepare();
  for (auto _ : state) {
    pic::LoadJpegPicture("bench.jpg");
    if (pic::PictureCount() >= pic::kMaxPictures - 1) pic::ResetPictures();
  }
  state.counters["file_kB"] = static_cast<double>(FileSize("bench.jpg")) / 1e3;
}
BENCHMARK(BM_LoadJpeg)->Unit(benchmark::kMillisecond);

// The yardstick: libjpeg-turbo decoding the same file to RGB, nothing else.
void BM_DecodeJpegAlone(benchmark::State& state) {
  Prepare();
  std::vector<uint8_t> rgb;
  int32_t w = 0, h = 0;
  for (auto _ : state) {
    if (!host::DecodeJpegFile("bench.jpg", rgb, w, h)) state.SkipWithError("decode failed");
    benchmark::DoNotOptimize(rgb.data());
  }
}
BENCHMARK(BM_DecodeJpegAlone)->Unit(benchmark::kMillisecond);

}  // namespace
