/*
 * Turns a CursorPicture into the bytes of a one-image .cur file and writes them out. The bytes run
 * in this order: a 6-byte header and one 16-byte directory entry, a 40-byte bitmap header, the
 * 32-bit colour rows bottom first, then the 1-bit AND mask rows. Pixels of the clear colour become
 * zero in the colour rows and set bits in the mask. WriteCursorFile only adds the file handling
 * around EncodeCursorFile.
 */
#include "tools/asset_generator/cursor_writer.h"

#include <cstdio>

#include "toolkit/platform/colour.h"
#include "tools/asset_generator/little_endian.h"

namespace kelvo::assets {

namespace platform = revarovid::platform;

namespace {

// The header plus its one entry; this is also the offset at which the image data starts.
constexpr uint32_t kDirectoryBytes = 6 + 16;
constexpr uint32_t kBitmapHeaderBytes = 40;

}  // namespace

std::vector<uint8_t> EncodeCursorFile(const CursorPicture& cursor) {
  const Picture& p = cursor.picture;
  // Sizes above 256 cannot be stored, since the entry keeps each side in one byte and 256 is
  // written as 0.
  if (p.width < 1 || p.height < 1 || p.width > 256 || p.height > 256) return {};
  const uint32_t width = static_cast<uint32_t>(p.width);
  const uint32_t height = static_cast<uint32_t>(p.height);
  const uint32_t colour_bytes = width * height * 4;
  // Each mask row is padded to whole 32-bit words: width 32 gives 4 bytes, width 33 gives 8.
  const uint32_t mask_stride = (width + 31) / 32 * 4;
  // For 32 x 32 this is 40 + 4096 + 4 * 32 = 4264 bytes.
  const uint32_t image_bytes = kBitmapHeaderBytes + colour_bytes + mask_stride * height;

  std::vector<uint8_t> out;
  out.reserve(kDirectoryBytes + image_bytes);
  // Directory: reserved, type 2 (cursor), one entry.
  PutU16(out, 0);
  PutU16(out, 2);
  PutU16(out, 1);
  // The entry: a size of 256 is written as 0; planes and bit count hold the hot spot.
  out.push_back(static_cast<uint8_t>(width & 0xFF));
  out.push_back(static_cast<uint8_t>(height & 0xFF));
  out.push_back(0);
  out.push_back(0);
  PutU16(out, static_cast<uint32_t>(cursor.hot_x));
  PutU16(out, static_cast<uint32_t>(cursor.hot_y));
  PutU32(out, image_bytes);
  PutU32(out, kDirectoryBytes);

  // The bitmap's height counts the colour rows and the mask rows.
  PutU32(out, kBitmapHeaderBytes);
  PutU32(out, width);
  PutU32(out, height * 2);
  PutU16(out, 1);
  PutU16(out, 32);
  PutU32(out, 0);
  PutU32(out, colour_bytes + mask_stride * height);
  PutU32(out, 0);
  PutU32(out, 0);
  PutU32(out, 0);
  PutU32(out, 0);

  // Rows bottom first; blue, green, red, alpha.
  for (int32_t y = p.height - 1; y >= 0; --y) {
    for (int32_t x = 0; x < p.width; ++x) {
      const Colour c = p.At(x, y);
      // Clear pixels get alpha 0 here and a set bit in the mask below; every other pixel is
      // written fully opaque.
      if (c == cursor.clear) {
        PutU32(out, 0);
        continue;
      }
      out.push_back(static_cast<uint8_t>(platform::BlueOf(c)));
      out.push_back(static_cast<uint8_t>(platform::GreenOf(c)));
      out.push_back(static_cast<uint8_t>(platform::RedOf(c)));
      out.push_back(0xFF);
    }
  }
  // AND mask: 1 where the screen shows through.
  for (int32_t y = p.height - 1; y >= 0; --y) {
    std::vector<uint8_t> row(mask_stride, 0);
    for (int32_t x = 0; x < p.width; ++x) {
      // The leftmost pixel is the top bit of each byte: x = 9 sets 0x40 in byte 1.
      if (p.At(x, y) == cursor.clear) row[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

bool WriteCursorFile(const std::string& path, const CursorPicture& cursor) {
  const std::vector<uint8_t> bytes = EncodeCursorFile(cursor);
  if (bytes.empty()) return false;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // The file is closed even when the write fell short, and both the write and the close must
  // succeed.
  return std::fclose(file) == 0 && written;
}

}  // namespace kelvo::assets
