// Decodes arbitrary bytes as a cursor file: either a refusal with nothing
// kept, or a picture whose size, pixels and hot spot agree.
#include <cstdint>

#include "host/cursor_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  host::CursorImage image;
  if (!host::DecodeCursorFile(data, size, image)) {
    if (!image.argb.empty() || image.width != 0) __builtin_trap();
    return 0;
  }
  const bool sane = image.width >= 1 && image.width <= host::kMaxCursorSide && image.height >= 1 &&
                    image.height <= host::kMaxCursorSide &&
                    image.argb.size() == static_cast<size_t>(image.width) * static_cast<size_t>(image.height) &&
                    image.hot_x >= 0 && image.hot_x < image.width && image.hot_y >= 0 && image.hot_y < image.height;
  if (!sane) __builtin_trap();
  return 0;
}
