#include "toolkit/pictures/jpeg_loader.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "host/file_paths.h"
#include "host/jpeg_decoder.h"
#include "toolkit/pictures/picture_store.h"
#include "toolkit/platform/main_window.h"

namespace revarovid::pictures {

namespace {

struct JpegLoaderState {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint8_t> file_bytes;
};

JpegLoaderState jpeg_loader;

bool ReadFileBytes(const std::string& file_name, std::vector<uint8_t>& bytes) {
  bytes.clear();
  std::FILE* file = std::fopen(host::ResolvePathIgnoringCase(file_name).c_str(), "rb");
  if (file == nullptr) return false;
  uint8_t chunk[65536];
  size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.insert(bytes.end(), chunk, chunk + got);
  std::fclose(file);
  return true;
}

int32_t SaturatedSum(int64_t a, int64_t b) {
  return static_cast<int32_t>(std::clamp<int64_t>(a + b, INT32_MIN, INT32_MAX));
}

}  // namespace

void ReadJpegSize(const std::string& file_name) {
  std::vector<uint8_t>& bytes = jpeg_loader.file_bytes;
  if (!ReadFileBytes(file_name, bytes) || bytes.size() < 10) return;
  // A file naming itself "FIFJ" has its size words least significant byte first.
  const bool low_byte_first = std::memcmp(bytes.data() + 6, "FIFJ", 4) == 0;
  const size_t size = bytes.size();
  const uint8_t* data = bytes.data();
  for (size_t at = 10; at + 1 < size; ++at) {
    const void* mark = std::memchr(data + at, 0xFF, size - 1 - at);
    if (mark == nullptr) return;
    at = static_cast<size_t>(static_cast<const uint8_t*>(mark) - data);
    if (data[at + 1] != 0xC0) continue;
    // Length and precision, then height and width; a file ending inside
    // them has no size to give.
    if (at + 9 > size) return;
    const uint8_t* words = data + at + 5;
    if (low_byte_first) {
      jpeg_loader.height = words[0] | words[1] << 8;
      jpeg_loader.width = words[2] | words[3] << 8;
    } else {
      jpeg_loader.height = words[0] << 8 | words[1];
      jpeg_loader.width = words[2] << 8 | words[3];
    }
    return;
  }
}

int32_t JpegWidth() { return jpeg_loader.width; }
int32_t JpegHeight() { return jpeg_loader.height; }

host::SurfaceHandle LoadJpegBitmap(const std::string& file_name) { return host::LoadJPEG(file_name); }

void CaptureBitmap(host::SurfaceHandle bitmap, int32_t width, int32_t height) {
  const host::Pixel* pixels = host::SurfacePixels(bitmap);
  if (pixels == nullptr) return;
  const int64_t pitch = host::SurfaceWidth(bitmap);
  const int64_t load_x = GetLoadX();
  const int64_t load_y = GetLoadY();
  // Bitmap pixels (i - 1, j - 1) that exist and land inside the store.
  const int64_t i1 = std::max<int64_t>(1, 1 - load_x);
  const int64_t i2 = std::min<int64_t>({width, pitch, kMemoryWidth - load_x});
  const int64_t j1 = std::max<int64_t>(1, 1 - load_y);
  const int64_t j2 = std::min<int64_t>({height, host::SurfaceHeight(bitmap), kMemoryHeight - load_y});
  Colour* memory = Store().memory.data();
  // The bitmap runs by rows, the store by columns: copy in strips of columns
  // so both sides are walked a cache line at a time.
  constexpr int64_t kStrip = 16;
  for (int64_t strip = i1; strip <= i2; strip += kStrip) {
    const int64_t strip_end = std::min(strip + kStrip - 1, i2);
    for (int64_t j = j1; j <= j2; ++j) {
      const host::Pixel* source = pixels + (j - 1) * pitch;
      Colour* cell = memory + (load_x + strip - 1) * kMemoryHeight + (load_y + j - 1);
      for (int64_t i = strip; i <= strip_end; ++i, cell += kMemoryHeight) *cell = source[i - 1];
    }
  }
  host::DeleteSurface(bitmap);
}

void LoadJpegPicture(const std::string& file_name) {
  const size_t dot = file_name.rfind('.');
  const std::string base = dot == std::string::npos ? file_name : file_name.substr(0, dot);
  ReadJpegSize(file_name);
  CaptureBitmap(LoadJpegBitmap(file_name), JpegWidth(), JpegHeight());
  const int64_t load_x = GetLoadX();
  const int64_t load_y = GetLoadY();
  RegisterPicture(base, SaturatedSum(load_x, 1), SaturatedSum(load_y, 1), SaturatedSum(load_x, JpegWidth()),
                  SaturatedSum(load_y, JpegHeight()));
}

void DrawJpegFile(const std::string& file_name, int32_t x, int32_t y) {
  const host::SurfaceHandle bitmap = LoadJpegBitmap(file_name);
  if (bitmap == host::kNoSurface) return;
  host::CopyBlock(platform::MainWindowSurface(), x, y, JpegWidth(), JpegHeight(), bitmap, 0, 0);
  host::DeleteSurface(bitmap);
}

void DrawJpegAt(const std::string& file_name, int32_t x, int32_t y) {
  ReadJpegSize(file_name);
  DrawJpegFile(file_name, x, y);
}

// The size is scanned before the position is worked out, so the file is
// centred by its own size rather than the one scanned before it.
void DrawJpegCentred(const std::string& file_name) {
  ReadJpegSize(file_name);
  DrawJpegFile(file_name, (platform::WindowWidth() - JpegWidth()) / 2,
               (platform::WindowHeight() - JpegHeight()) / 2);
}

// Every copy is the same file, so it is decoded once and copied to each place.
// A size of 0 covers nothing, so nothing is drawn.
void TileJpeg(const std::string& file_name) {
  ReadJpegSize(file_name);
  const int64_t width = JpegWidth();
  const int64_t height = JpegHeight();
  if (width <= 0 || height <= 0) return;
  const host::SurfaceHandle bitmap = LoadJpegBitmap(file_name);
  if (bitmap == host::kNoSurface) return;
  const host::SurfaceHandle window = platform::MainWindowSurface();
  const int64_t window_width = platform::WindowWidth();
  const int64_t window_height = platform::WindowHeight();
  int64_t column = 0;
  int64_t row = 0;
  do {
    host::CopyBlock(window, static_cast<int32_t>(column * width), static_cast<int32_t>(row * height),
                    static_cast<int32_t>(width), static_cast<int32_t>(height), bitmap, 0, 0);
    ++column;
    if (column * width >= window_width) {
      column = 0;
      ++row;
    }
  } while (row * height < window_height);
  host::DeleteSurface(bitmap);
}

}  // namespace revarovid::pictures
