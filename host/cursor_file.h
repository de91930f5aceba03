#pragma once
// Windows cursor files (.cur): a directory of pictures with hot spots, each
// picture either a device-independent bitmap with its AND mask or a PNG.
#include <cstddef>
#include <cstdint>
#include <string>

#include "host/cursor_image.h"

namespace host {

// Largest picture a cursor file can describe (its directory stores sizes in one byte).
constexpr int32_t kMaxCursorSide = 256;
// Cursor files larger than this are not read.
constexpr size_t kMaxCursorFileBytes = 4 * 1024 * 1024;

// Decodes a cursor file held in memory. Of several pictures the one closest
// to 32 x 32 that decodes is taken. Returns false, leaving image empty, when
// nothing usable is found; never reads outside data[0, size).
bool DecodeCursorFile(const uint8_t* data, size_t size, CursorImage& image);

// Reads and decodes the cursor file at path (letter case of the name ignored).
bool ReadCursorFile(const std::string& path, CursorImage& image);

}  // namespace host
