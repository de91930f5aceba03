#pragma once
// Writes Windows cursor files (.cur): one 32-bit picture with an alpha channel
// and the AND mask that older readers go by, and its hot spot.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/asset_generator/picture.h"

namespace kelvo::assets {

struct CursorPicture {
  Picture picture;      // name is the file name, e.g. "Arrow.cur"
  Colour clear = 0;     // pixels of this colour are transparent
  int32_t hot_x = 0;
  int32_t hot_y = 0;
};

// The bytes of the cursor file; empty when the picture is not 1..256 pixels
// either way.
std::vector<uint8_t> EncodeCursorFile(const CursorPicture& cursor);

bool WriteCursorFile(const std::string& path, const CursorPicture& cursor);

}  // namespace kelvo::assets
