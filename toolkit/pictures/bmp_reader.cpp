#include "toolkit/pictures/bmp_reader.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <vector>

#include "host/file_paths.h"
#include "toolkit/pictures/picture_store.h"
#include "toolkit/platform/message_boxes.h"

namespace revarovid::pictures {

namespace {

struct BmpReaderState {
  std::array<uint8_t, kBmpHeaderSize> header{};
  // Cell (x, y) at (x - 1) * kBmpMaxHeight + (y - 1), all y of one x adjacent
  // like the picture store, so a column is copied in one piece.
  std::array<Colour, static_cast<size_t>(kBmpMaxWidth) * kBmpMaxHeight> buffer{};
  bool ok = false;
  // Whether the buffer holds the pixels of the file last read.
  bool pixels_read = false;
  std::vector<uint8_t> pixel_bytes;
};

BmpReaderState bmp_reader;

int32_t HeaderInt32(size_t offset) {
  const auto& h = bmp_reader.header;
  return static_cast<int32_t>(static_cast<uint32_t>(h[offset]) | static_cast<uint32_t>(h[offset + 1]) << 8 |
                              static_cast<uint32_t>(h[offset + 2]) << 16 |
                              static_cast<uint32_t>(h[offset + 3]) << 24);
}

int32_t HeaderUint16(size_t offset) {
  const auto& h = bmp_reader.header;
  return static_cast<int32_t>(h[offset] | h[offset + 1] << 8);
}

int32_t BitsPerPixel() { return HeaderUint16(28); }
int32_t Compression() { return HeaderInt32(30); }

// The pixels follow the 54-byte header (the file's own data offset is not
// used); rows are stored bottom row first, each padded to 4 bytes.
void ReadPixels(std::FILE* file) {
  BmpReaderState& s = bmp_reader;
  const int32_t width = BmpWidth();
  const int32_t height = BmpHeight();
  s.pixels_read = true;
  if (width <= 0 || height <= 0) return;
  const size_t row_bytes = static_cast<size_t>(width) * 3;
  const size_t padding = row_bytes % 4 == 0 ? 0 : 4 - row_bytes % 4;
  const size_t stride = row_bytes + padding;
  const size_t total = stride * static_cast<size_t>(height);
  s.pixel_bytes.resize(total);
  const size_t got = std::fread(s.pixel_bytes.data(), 1, total, file);
  std::fill(s.pixel_bytes.begin() + static_cast<std::ptrdiff_t>(got), s.pixel_bytes.end(), uint8_t{0});
  for (int32_t row = 0; row < height; ++row) {
    const uint8_t* bytes = s.pixel_bytes.data() + stride * static_cast<size_t>(row);
    Colour* cell = s.buffer.data() + (height - 1 - row);
    for (int32_t x = 0; x < width; ++x, bytes += 3, cell += kBmpMaxHeight) {
      *cell = static_cast<Colour>(bytes[2]) | static_cast<Colour>(bytes[1]) << 8 |
              static_cast<Colour>(bytes[0]) << 16;
    }
  }
}

int32_t SaturatedSum(int64_t a, int64_t b) {
  return static_cast<int32_t>(std::clamp<int64_t>(a + b, INT32_MIN, INT32_MAX));
}

}  // namespace

void ShowBmpError(const std::string& text) {
  platform::AskBox("Bmp Files", text, "OK", "!", "APPLICATION");
  bmp_reader.ok = false;
}

void ReadBmpFile(const std::string& file_name) {
  BmpReaderState& s = bmp_reader;
  s.ok = true;
  s.pixels_read = false;
  std::FILE* file = std::fopen(host::ResolvePathIgnoringCase(file_name).c_str(), "rb");
  if (file == nullptr) {
    ShowBmpError("Could not open bmp file " + file_name);
    return;
  }
  // A file shorter than the header reads as zeros past its end.
  const size_t got = std::fread(s.header.data(), 1, s.header.size(), file);
  std::fill(s.header.begin() + static_cast<std::ptrdiff_t>(got), s.header.end(), uint8_t{0});
  const int32_t width = BmpWidth();
  const int32_t height = BmpHeight();
  if (width > kBmpMaxWidth || height > kBmpMaxHeight) {
    ShowBmpError("This BMP file is very large (" + std::to_string(width) + "x" + std::to_string(height) + ")");
  }
  if (Compression() != 0) ShowBmpError("Cannot load compressed bmp files !");
  const int32_t bits = BitsPerPixel();
  if (bits == 1 || bits == 4 || bits == 8) {
    ShowBmpError("Cannot load " + std::to_string(bits) + " bit bmp files !");
  }
  if (bits == 24 && s.ok) ReadPixels(file);
  std::fclose(file);
}

int32_t BmpWidth() { return HeaderInt32(18); }
int32_t BmpHeight() { return HeaderInt32(22); }

Colour GetBmpPixel(int32_t x, int32_t y) {
  if (x < 1 || x > kBmpMaxWidth || y < 1 || y > kBmpMaxHeight) return 0;
  return bmp_reader.buffer[static_cast<size_t>(x - 1) * kBmpMaxHeight + static_cast<size_t>(y - 1)];
}

void SetBmpPixel(int32_t x, int32_t y, Colour c) {
  if (x < 1 || x > kBmpMaxWidth || y < 1 || y > kBmpMaxHeight) return;
  bmp_reader.buffer[static_cast<size_t>(x - 1) * kBmpMaxHeight + static_cast<size_t>(y - 1)] = c;
}

void LoadBmpPicture(const std::string& base_name) {
  ReadBmpFile(base_name + ".bmp");
  const int64_t load_x = GetLoadX();
  const int64_t load_y = GetLoadY();
  const int64_t width = BmpWidth();
  const int64_t height = BmpHeight();
  // A 16- or 32-bit file leaves the store as it was instead of copying in the last file's pixels.
  if (bmp_reader.pixels_read) {
    // Buffer columns x and rows y that land inside the store.
    const int64_t x1 = std::max<int64_t>(1, 1 - load_x);
    const int64_t x2 = std::min<int64_t>({width, kBmpMaxWidth, kMemoryWidth - load_x});
    const int64_t y1 = std::max<int64_t>(1, 1 - load_y);
    const int64_t y2 = std::min<int64_t>({height, kBmpMaxHeight, kMemoryHeight - load_y});
    Colour* memory = Store().memory.data();
    for (int64_t x = x1; x <= x2 && y1 <= y2; ++x) {
      const Colour* source = bmp_reader.buffer.data() + (x - 1) * kBmpMaxHeight + (y1 - 1);
      Colour* target = memory + (load_x + x - 1) * kMemoryHeight + (load_y + y1 - 1);
      std::memcpy(target, source, static_cast<size_t>(y2 - y1 + 1) * sizeof(Colour));
    }
  }
  RegisterPicture(base_name, SaturatedSum(load_x, 1), SaturatedSum(load_y, 1), SaturatedSum(load_x, width),
                  SaturatedSum(load_y, height));
}

}  // namespace revarovid::pictures
