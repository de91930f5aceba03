/*
 * Decodes .cur files. DecodeCursorFile checks the directory header, keeps each 16-byte entry whose
 * data lies inside the buffer, and ranks the entries by their distance from 32 x 32. It returns
 * the first of them that decodes. DecodeEntry sends data that starts with the PNG signature to
 * libpng's simplified API, and all other data to a bitmap reader. That reader builds straight ARGB
 * from palette, true-colour or 32-bit pixels and the AND mask. Hot spots come from the directory
 * and are clamped into the decoded picture. ReadCursorFile adds only the size-capped file read.
 */
#include "host/cursor_file.h"

#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "host/file_bytes.h"

namespace host {
namespace {

constexpr size_t kDirectoryHeaderBytes = 6;
constexpr size_t kDirectoryEntryBytes = 16;
constexpr size_t kBitmapHeaderBytes = 40;
constexpr uint16_t kCursorType = 2;
constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

// The file format is little-endian, and these read byte by byte, so no alignment is needed.
uint16_t ReadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

uint32_t ReadU32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

int32_t ReadS32(const uint8_t* p) { return static_cast<int32_t>(ReadU32(p)); }

uint32_t Opaque(uint32_t rgb) { return 0xFF000000u | (rgb & 0x00FFFFFFu); }

bool DecodePng(const uint8_t* data, size_t size, CursorImage& image) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  // The header read gives the size before any pixels are decoded, so oversized pictures are
  // refused before their buffer is allocated.
  if (!png_image_begin_read_from_memory(&png, data, size)) return false;
  if (png.width < 1 || png.height < 1 || png.width > static_cast<uint32_t>(kMaxCursorSide) ||
      png.height > static_cast<uint32_t>(kMaxCursorSide)) {
    png_image_free(&png);
    return false;
  }
  // BGRA byte order lets the loop below build 0xAARRGGBB by shifting p[3], p[2], p[1] and p[0].
  png.format = PNG_FORMAT_BGRA;
  const int32_t width = static_cast<int32_t>(png.width);
  const int32_t height = static_cast<int32_t>(png.height);
  std::vector<uint8_t> bytes(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, bytes.data(), 0, nullptr)) {
    png_image_free(&png);
    return false;
  }
  image.width = width;
  image.height = height;
  image.argb.resize(static_cast<size_t>(width) * height);
  for (size_t i = 0; i < image.argb.size(); ++i) {
    const uint8_t* p = &bytes[i * 4];
    image.argb[i] = (static_cast<uint32_t>(p[3]) << 24) | (static_cast<uint32_t>(p[2]) << 16) |
                    (static_cast<uint32_t>(p[1]) << 8) | p[0];
  }
  return true;
}

// A device-independent bitmap whose height counts the colour rows and the AND
// mask rows below them, both stored bottom row first.
bool DecodeBitmap(const uint8_t* data, size_t size, CursorImage& image) {
  if (size < kBitmapHeaderBytes) return false;
  const uint32_t header_bytes = ReadU32(data);
  const int32_t width = ReadS32(data + 4);
  const int32_t double_height = ReadS32(data + 8);
  const uint16_t bits = ReadU16(data + 14);
  const uint32_t compression = ReadU32(data + 16);
  const uint32_t colours_used = ReadU32(data + 32);
  // The header may be longer than 40 bytes; its declared length, not 40, places the palette.
  if (header_bytes < kBitmapHeaderBytes || header_bytes > size) return false;
  if (compression != 0) return false;
  // Each half needs at least one row, so the doubled height must be at least 2; an odd value loses
  // its last row to the division.
  if (width < 1 || width > kMaxCursorSide || double_height < 2 || double_height > 2 * kMaxCursorSide) {
    return false;
  }
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return false;
  const int32_t height = double_height / 2;

  uint64_t palette_entries = colours_used;
  // Indexed formats with a zero count use the full 2^bits palette: 4 bits gives 16 entries, or 64
  // bytes.
  if (bits <= 8 && palette_entries == 0) palette_entries = 1u << bits;
  const uint64_t palette_offset = header_bytes;
  const uint64_t pixel_offset = palette_offset + palette_entries * 4;
  // Rows are padded to 4 bytes: 32 pixels at 4 bits give (128 + 31) / 32 * 4 = 16 bytes, and their
  // 1-bit mask row gives 4.
  const uint64_t colour_stride = (static_cast<uint64_t>(width) * bits + 31) / 32 * 4;
  const uint64_t mask_stride = (static_cast<uint64_t>(width) + 31) / 32 * 4;
  const uint64_t mask_offset = pixel_offset + colour_stride * height;
  // The colour rows must fit; the mask may be missing, which is acceptable only when the pixels
  // carry alpha.
  if (mask_offset > size) return false;
  const bool has_mask = mask_offset + mask_stride * height <= size;

  // 8-bit pixels can index only 256 entries; indices beyond the palette read as black.
  const size_t usable_palette = static_cast<size_t>(std::min<uint64_t>(palette_entries, 256));
  auto palette_colour = [&](uint32_t index) -> uint32_t {
    if (index >= usable_palette) return 0;
    const uint8_t* p = data + palette_offset + index * 4;
    return (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[1]) << 8) | p[0];
  };

  // Pixels of 32 bits carry their own alpha unless it is zero throughout, in
  // which case the picture is an old one that relies on its mask.
  bool uses_alpha = false;
  if (bits == 32) {
    for (int32_t row = 0; row < height && !uses_alpha; ++row) {
      const uint8_t* line = data + pixel_offset + colour_stride * row;
      for (int32_t x = 0; x < width; ++x) {
        if (line[x * 4 + 3] != 0) {
          uses_alpha = true;
          break;
        }
      }
    }
  }
  // With neither alpha nor a mask there is no transparency, so this entry fails and the caller
  // tries the next one.
  if (!uses_alpha && !has_mask) return false;

  image.width = width;
  image.height = height;
  image.argb.assign(static_cast<size_t>(width) * height, 0);
  for (int32_t row = 0; row < height; ++row) {
    // Stored rows run bottom-up, so output row 0 reads the last stored row.
    const int32_t stored_row = height - 1 - row;
    const uint8_t* line = data + pixel_offset + colour_stride * stored_row;
    const uint8_t* mask = has_mask ? data + mask_offset + mask_stride * stored_row : nullptr;
    for (int32_t x = 0; x < width; ++x) {
      uint32_t rgb = 0;
      uint32_t alpha = 0xFF;
      switch (bits) {
        // Sub-byte pixels are packed most significant first; in 4-bit data an even x takes the
        // high nibble.
        case 1: rgb = palette_colour((line[x / 8] >> (7 - x % 8)) & 1); break;
        case 4: rgb = palette_colour((line[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0x0F); break;
        case 8: rgb = palette_colour(line[x]); break;
        case 24: rgb = (line[x * 3 + 2] << 16) | (line[x * 3 + 1] << 8) | line[x * 3]; break;
        default:
          rgb = (line[x * 4 + 2] << 16) | (line[x * 4 + 1] << 8) | line[x * 4];
          alpha = line[x * 4 + 3];
          break;
      }
      uint32_t pixel;
      if (uses_alpha) {
        pixel = (alpha << 24) | rgb;
      } else if (((mask[x / 8] >> (7 - x % 8)) & 1) == 0) {
        pixel = Opaque(rgb);
      } else if (rgb == 0) {
        pixel = 0;  // the screen shows through
      } else {
        // The screen would be inverted here; over the game's dark screens
        // inverting gives light pixels, so white stands in for it.
        pixel = 0xFFFFFFFFu;
      }
      image.argb[static_cast<size_t>(row) * width + x] = pixel;
    }
  }
  return true;
}

bool DecodeEntry(const uint8_t* data, size_t size, CursorImage& image) {
  if (size >= sizeof kPngSignature && std::memcmp(data, kPngSignature, sizeof kPngSignature) == 0) {
    return DecodePng(data, size, image);
  }
  return DecodeBitmap(data, size, image);
}

struct Entry {
  int32_t distance;
  size_t index;
  int32_t hot_x, hot_y;
  uint32_t bytes, offset;
};

}  // namespace

bool DecodeCursorFile(const uint8_t* data, size_t size, CursorImage& image) {
  // Resetting first is what leaves image empty on every failing path below.
  image = CursorImage();
  if (data == nullptr || size < kDirectoryHeaderBytes) return false;
  // The reserved word must be 0 and the type must be the cursor type; every other type is refused.
  if (ReadU16(data) != 0 || ReadU16(data + 2) != kCursorType) return false;
  size_t count = ReadU16(data + 4);
  // A directory cut short by the end of the file keeps the entries it holds whole.
  count = std::min(count, (size - kDirectoryHeaderBytes) / kDirectoryEntryBytes);

  std::vector<Entry> entries;
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* e = data + kDirectoryHeaderBytes + i * kDirectoryEntryBytes;
    // A stored size of 0 means 256, the one side a byte cannot hold.
    const int32_t w = e[0] == 0 ? 256 : e[0];
    const int32_t h = e[1] == 0 ? 256 : e[1];
    // The distance sums both sides' differences from 32: a 48 x 48 entry scores 32, and so does a
    // 16 x 16 one.
    Entry entry{std::abs(w - 32) + std::abs(h - 32), i, ReadU16(e + 4), ReadU16(e + 6), ReadU32(e + 8),
                ReadU32(e + 12)};
    // The sum is taken in 64 bits, so offset plus size cannot wrap around and pass the check.
    if (static_cast<uint64_t>(entry.offset) + entry.bytes > size) continue;
    entries.push_back(entry);
  }
  // The stable sort keeps directory order among equally close entries, so the 48 and 16 example
  // stays in file order.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return a.distance < b.distance; });

  for (const Entry& entry : entries) {
    CursorImage decoded;
    if (!DecodeEntry(data + entry.offset, entry.bytes, decoded)) continue;
    // The decoded picture's size may differ from what the directory claims, so the hot spot is
    // clamped to what actually decoded.
    decoded.hot_x = std::clamp(entry.hot_x, 0, decoded.width - 1);
    decoded.hot_y = std::clamp(entry.hot_y, 0, decoded.height - 1);
    image = std::move(decoded);
    return true;
  }
  return false;
}

bool ReadCursorFile(const std::string& path, CursorImage& image) {
  image = CursorImage();
  std::vector<uint8_t> bytes;
  // Nothing is decoded when the read fails or the file exceeds the cap; image has been reset in
  // either case.
  return ReadFileBytes(path, bytes, kMaxCursorFileBytes) && DecodeCursorFile(bytes.data(), bytes.size(), image);
}

}  // namespace host
