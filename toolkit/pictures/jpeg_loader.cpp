#include "toolkit/pictures/jpeg_loader.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "host/file_bytes.h"
#include "host/jpeg_decoder.h"
#include "toolkit/pictures/picture_store.h"
#include "toolkit/platform/main_window.h"
#include "toolkit/platform/message_boxes.h"

namespace revarovid::pictures {

namespace {

struct JpegLoaderState {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint8_t> file_bytes;
};

JpegLoaderState& Loader() {
  static JpegLoaderState loader;
  return loader;
}

// A picture past what the decoder takes is refused aloud, unlike a missing
// or damaged file, so that the user knows why it is not shown.
void ShowPictureTooLarge(const std::string& file_name) {
  platform::AskBox("Error", "Could not open file " + file_name + ", the picture is too large", "OK", "!",
                   "APPLICATION");
}

// Reads the file into the loader's buffer; an unreadable file, or one over the
// decoder's caps, leaves it empty.
const std::vector<uint8_t>& ReadJpegFile(const std::string& file_name) {
  std::vector<uint8_t>& bytes = Loader().file_bytes;
  if (!host::ReadFileBytes(file_name, bytes, host::kMaxJpegFileBytes)) {
    if (host::FileLargerThan(file_name, host::kMaxJpegFileBytes)) ShowPictureTooLarge(file_name);
  } else if (host::JpegOverPixelCap(bytes.data(), bytes.size())) {
    ShowPictureTooLarge(file_name);
    bytes.clear();
  }
  return bytes;
}

int32_t SaturatedSum(int64_t a, int64_t b) {
  return static_cast<int32_t>(std::clamp<int64_t>(a + b, INT32_MIN, INT32_MAX));
}

// Draws the bitmap, if any, in the size the last scan found and releases it.
void DrawJpegBitmap(host::SurfaceHandle bitmap, int32_t x, int32_t y) {
  if (bitmap == host::kNoSurface) return;
  host::CopyBlock(platform::MainWindowSurface(), x, y, JpegWidth(), JpegHeight(), bitmap, 0, 0);
  host::DeleteSurface(bitmap);
}

}  // namespace

void ScanJpegSize(const uint8_t* data, size_t size) {
  if (data == nullptr || size < 10) return;
  // A file naming itself "FIFJ" has its size words least significant byte first.
  const bool low_byte_first = std::memcmp(data + 6, "FIFJ", 4) == 0;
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
      Loader().height = words[0] | words[1] << 8;
      Loader().width = words[2] | words[3] << 8;
    } else {
      Loader().height = words[0] << 8 | words[1];
      Loader().width = words[2] << 8 | words[3];
    }
    return;
  }
}

void ReadJpegSize(const std::string& file_name) {
  const std::vector<uint8_t>& bytes = ReadJpegFile(file_name);
  ScanJpegSize(bytes.data(), bytes.size());
}

int32_t JpegWidth() { return Loader().width; }
int32_t JpegHeight() { return Loader().height; }

void ResetJpegLoader() {
  Loader().width = 0;
  Loader().height = 0;
}

host::SurfaceHandle LoadJpegBitmap(const std::string& file_name) {
  const std::vector<uint8_t>& bytes = ReadJpegFile(file_name);
  return host::DecodeJpegBytes(bytes.data(), bytes.size());
}

void CaptureBitmap(host::SurfaceHandle bitmap, int32_t width, int32_t height) {
  const host::Pixel* pixels = host::SurfacePixels(bitmap);
  if (pixels == nullptr) return;
  const int64_t pitch = host::SurfaceWidth(bitmap);
  SetPictureCellsFromRows(int64_t{GetLoadX()} + 1, int64_t{GetLoadY()} + 1, pixels, pitch,
                          std::min<int64_t>(width, pitch), std::min<int64_t>(height, host::SurfaceHeight(bitmap)));
  host::DeleteSurface(bitmap);
}

void LoadJpegPictureBytes(const std::string& name, const uint8_t* data, size_t size) {
  ScanJpegSize(data, size);
  CaptureBitmap(host::DecodeJpegBytes(data, size), JpegWidth(), JpegHeight());
  const int64_t load_x = GetLoadX();
  const int64_t load_y = GetLoadY();
  RegisterPicture(name, SaturatedSum(load_x, 1), SaturatedSum(load_y, 1), SaturatedSum(load_x, JpegWidth()),
                  SaturatedSum(load_y, JpegHeight()));
}

void LoadJpegPicture(const std::string& file_name) {
  const std::vector<uint8_t>& bytes = ReadJpegFile(file_name);
  LoadJpegPictureBytes(StripExtension(file_name), bytes.data(), bytes.size());
}

void DrawJpegFile(const std::string& file_name, int32_t x, int32_t y) {
  DrawJpegBitmap(LoadJpegBitmap(file_name), x, y);
}

void DrawJpegAt(const std::string& file_name, int32_t x, int32_t y) {
  const std::vector<uint8_t>& bytes = ReadJpegFile(file_name);
  ScanJpegSize(bytes.data(), bytes.size());
  DrawJpegBitmap(host::DecodeJpegBytes(bytes.data(), bytes.size()), x, y);
}

// The size is scanned before the position is worked out, so the file is
// centred by its own size rather than the one scanned before it.
void DrawJpegCentred(const std::string& file_name) {
  const std::vector<uint8_t>& bytes = ReadJpegFile(file_name);
  ScanJpegSize(bytes.data(), bytes.size());
  DrawJpegBitmap(host::DecodeJpegBytes(bytes.data(), bytes.size()), (platform::WindowWidth() - JpegWidth()) / 2,
                 (platform::WindowHeight() - JpegHeight()) / 2);
}

void TileJpeg(const std::string& file_name) {
  const std::vector<uint8_t>& bytes = ReadJpegFile(file_name);
  TileJpegBytes(bytes.data(), bytes.size());
}

// Every copy is the same picture, so it is decoded once and copied to each
// place. A size of 0 covers nothing, so nothing is drawn.
void TileJpegBytes(const uint8_t* data, size_t size) {
  ScanJpegSize(data, size);
  const int64_t width = JpegWidth();
  const int64_t height = JpegHeight();
  if (width <= 0 || height <= 0) return;
  const host::SurfaceHandle bitmap = host::DecodeJpegBytes(data, size);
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
