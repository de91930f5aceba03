/*
 * Converts a picture's packed colours and a separate opacity byte per pixel into one interleaved
 * RGBA buffer, then hands it to libpng's simplified write API, which writes the whole image to the
 * file in one call.
 */
#include "tools/asset_generator/png_writer.h"

#include <png.h>

#include "toolkit/platform/colour.h"

namespace kelvo::assets {

namespace platform = revarovid::platform;

bool WritePngFile(const std::string& path, const Picture& picture, const std::vector<uint8_t>& alpha) {
  // The product is formed in size_t, so large sizes do not overflow 32-bit arithmetic.
  const size_t count = static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height);
  // Non-positive sizes are rejected here, before count is used to size any buffer.
  if (picture.width <= 0 || picture.height <= 0 || picture.pixels.size() != count || alpha.size() != count) {
    return false;
  }
  std::vector<uint8_t> rgba(count * 4);
  for (size_t i = 0; i < count; ++i) {
    rgba[i * 4] = static_cast<uint8_t>(platform::RedOf(picture.pixels[i]));
    rgba[i * 4 + 1] = static_cast<uint8_t>(platform::GreenOf(picture.pixels[i]));
    rgba[i * 4 + 2] = static_cast<uint8_t>(platform::BlueOf(picture.pixels[i]));
    rgba[i * 4 + 3] = alpha[i];
  }
  // The simplified API expects a zeroed png_image with only version, size and format filled in.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.width);
  image.height = static_cast<png_uint_32>(picture.height);
  image.format = PNG_FORMAT_RGBA;
  // A row stride of 0 lets libpng derive each row's length from the width and the RGBA format.
  return png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr) != 0;
}

}  // namespace kelvo::assets
