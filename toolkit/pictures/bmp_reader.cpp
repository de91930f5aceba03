#include "toolkit/pictures/bmp_reader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "host/file_bytes.h"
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
  // One row of a short file, padded with zeros.
  std::array<uint8_t, static_cast<size_t>(kBmpMaxWidth) * 3> short_row{};
  std::vector<uint8_t> file_bytes;
};

BmpReaderState& Reader() {
  static BmpReaderState reader;
  return reader;
}

int32_t HeaderInt32(size_t offset) {
  const auto& h = Reader().header;
  return static_cast<int32_t>(static_cast<uint32_t>(h[offset]) | static_cast<uint32_t>(h[offset + 1]) << 8 |
                              static_cast<uint32_t>(h[offset + 2]) << 16 |
                              static_cast<uint32_t>(h[offset + 3]) << 24);
}

int32_t HeaderUint16(size_t offset) {
  const auto& h = Reader().header;
  return static_cast<int32_t>(h[offset] | h[offset + 1] << 8);
}

int32_t BitsPerPixel() { return HeaderUint16(28); }
int32_t Compression() { return HeaderInt32(30); }

// The pixels follow the 54-byte header (the file's own data offset is not
// used); rows are stored bottom row first, each padded to 4 bytes. Pixels
// the bytes lack read as black.
void ReadPixels(const uint8_t* data, size_t size) {
  BmpReaderState& s = Reader();
  const int32_t width = BmpWidth();
  const int32_t height = BmpHeight();
  s.pixels_read = true;
  if (width <= 0 || height <= 0 || width > kBmpMaxWidth || height > kBmpMaxHeight) return;
  const size_t row_bytes = static_cast<size_t>(width) * 3;
  const size_t padding = row_bytes % 4 == 0 ? 0 : 4 - row_bytes % 4;
  const size_t stride = row_bytes + padding;
  const size_t held = size > kBmpHeaderSize ? size - kBmpHeaderSize : 0;
  for (int32_t row = 0; row < height; ++row) {
    const size_t start = stride * static_cast<size_t>(row);
    const uint8_t* bytes = data + kBmpHeaderSize + start;
    if (start + row_bytes > held) {
      // A row the file cuts short is read from a copy padded with zeros.
      s.short_row.fill(0);
      if (held > start) std::memcpy(s.short_row.data(), bytes, held - start);
      bytes = s.short_row.data();
    }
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

// Copies the pixels last read, if any, to the load position and registers
// base_name.
void StoreBmpPicture(const std::string& base_name) {
  const int64_t load_x = GetLoadX();
  const int64_t load_y = GetLoadY();
  const int64_t width = BmpWidth();
  const int64_t height = BmpHeight();
  // A 16- or 32-bit file leaves the store as it was instead of copying in the last file's pixels.
  if (Reader().pixels_read) {
    const int64_t columns = std::min<int64_t>(width, kBmpMaxWidth);
    const int64_t rows = std::min<int64_t>(height, kBmpMaxHeight);
    for (int64_t x = 1; x <= columns; ++x) {
      SetPictureColumn(load_x + x, load_y + 1, Reader().buffer.data() + (x - 1) * kBmpMaxHeight, rows);
    }
  }
  RegisterPicture(base_name, SaturatedSum(load_x, 1), SaturatedSum(load_y, 1), SaturatedSum(load_x, width),
                  SaturatedSum(load_y, height));
}

}  // namespace

void ResetBmpReader() {
  BmpReaderState& s = Reader();
  s.header.fill(0);
  s.buffer.fill(0);
  s.ok = false;
  s.pixels_read = false;
}

void ShowBmpError(const std::string& text) {
  platform::AskBox("Bmp Files", text, "OK", "!", "APPLICATION");
  Reader().ok = false;
}

void ReadBmpBytes(const uint8_t* data, size_t size) {
  BmpReaderState& s = Reader();
  s.ok = true;
  s.pixels_read = false;
  if (data == nullptr) size = 0;
  // Bytes shorter than the header read as zeros past their end.
  const size_t got = std::min(size, s.header.size());
  if (got > 0) std::memcpy(s.header.data(), data, got);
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
  if (bits == 24 && s.ok) ReadPixels(data, size);
}

void ReadBmpFile(const std::string& file_name) {
  BmpReaderState& s = Reader();
  if (!host::ReadFileBytes(file_name, s.file_bytes, kBmpMaxFileBytes)) {
    s.ok = true;
    s.pixels_read = false;
    ShowBmpError("Could not open bmp file " + file_name);
    return;
  }
  ReadBmpBytes(s.file_bytes.data(), s.file_bytes.size());
}

int32_t BmpWidth() { return HeaderInt32(18); }
int32_t BmpHeight() { return HeaderInt32(22); }

Colour GetBmpPixel(int32_t x, int32_t y) {
  if (x < 1 || x > kBmpMaxWidth || y < 1 || y > kBmpMaxHeight) return 0;
  return Reader().buffer[static_cast<size_t>(x - 1) * kBmpMaxHeight + static_cast<size_t>(y - 1)];
}

void SetBmpPixel(int32_t x, int32_t y, Colour c) {
  if (x < 1 || x > kBmpMaxWidth || y < 1 || y > kBmpMaxHeight) return;
  Reader().buffer[static_cast<size_t>(x - 1) * kBmpMaxHeight + static_cast<size_t>(y - 1)] = c;
}

void LoadBmpPictureBytes(const std::string& base_name, const uint8_t* data, size_t size) {
  ReadBmpBytes(data, size);
  StoreBmpPicture(base_name);
}

void LoadBmpPicture(const std::string& base_name) {
  ReadBmpFile(base_name + ".bmp");
  StoreBmpPicture(base_name);
}

}  // namespace revarovid::pictures
