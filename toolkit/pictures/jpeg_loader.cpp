#include "toolkit/pictures/jpeg_loader.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Copies rows x columns pixels, row-major from source (rows pitch apart),
// into store columns starting at column (columns kMemoryHeight apart).
void CopyBand(const host::Pixel* source, int64_t pitch, int64_t rows, Colour* column, int64_t columns) {
  int64_t i = 0;
#if defined(__SSE2__)
  // Four rows of four pixels at a time, turned into four columns of four cells.
  const int64_t rows_by_four = rows & ~int64_t{3};
  for (; i + 4 <= columns; i += 4) {
    Colour* cells = column + i * kMemoryHeight;
    for (int64_t r = 0; r < rows_by_four; r += 4) {
      const host::Pixel* s = source + r * pitch + i;
      const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
      const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + pitch));
      const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 2 * pitch));
      const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 3 * pitch));
      const __m128i ab_low = _mm_unpacklo_epi32(a, b);
      const __m128i ab_high = _mm_unpackhi_epi32(a, b);
      const __m128i cd_low = _mm_unpacklo_epi32(c, d);
      const __m128i cd_high = _mm_unpackhi_epi32(c, d);
      Colour* t = cells + r;
      _mm_storeu_si128(reinterpret_cast<__m128i*>(t), _mm_unpacklo_epi64(ab_low, cd_low));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(t + kMemoryHeight), _mm_unpackhi_epi64(ab_low, cd_low));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(t + 2 * kMemoryHeight), _mm_unpacklo_epi64(ab_high, cd_high));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(t + 3 * kMemoryHeight), _mm_unpackhi_epi64(ab_high, cd_high));
    }
    for (int64_t r = rows_by_four; r < rows; ++r) {
      for (int64_t k = 0; k < 4; ++k) cells[k * kMemoryHeight + r] = source[r * pitch + i + k];
    }
  }
#endif
  for (; i < columns; ++i) {
    Colour* cells = column + i * kMemoryHeight;
    for (int64_t r = 0; r < rows; ++r) cells[r] = source[r * pitch + i];
  }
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
  // The bitmap runs by rows, the store by columns: take a band of rows at a
  // time, so each row is read in order and each column gets a whole cache
  // line of adjacent cells.
  constexpr int64_t kBand = 16;
  for (int64_t band = j1; band <= j2; band += kBand) {
    const int64_t rows = std::min(kBand, j2 - band + 1);
    CopyBand(pixels + (band - 1) * pitch + (i1 - 1), pitch, rows,
             memory + (load_x + i1 - 1) * kMemoryHeight + (load_y + band - 1), i2 - i1 + 1);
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
