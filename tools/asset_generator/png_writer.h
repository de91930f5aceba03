#pragma once
// PNG files of the generator's pictures, with an opacity per pixel.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/asset_generator/picture.h"

namespace kelvo::assets {

// picture with alpha (one byte per pixel, rows top to bottom) as an RGBA PNG
// at path. False when alpha does not match the picture's size or the file
// cannot be written.
bool WritePngFile(const std::string& path, const Picture& picture, const std::vector<uint8_t>& alpha);

}  // namespace kelvo::assets
