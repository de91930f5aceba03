/*
 * Computes the whole scaling factor, the screen size the program is given, and where the picture
 * sits in the output. It also maps output positions back to picture pixels. ScaleFactor feeds
 * ProgramScreen. A Placement from PlacePicture is the input to OutputToPicture.
 */
#include "host/screen_scaling.h"

#include <algorithm>

namespace host::scaling {

int32_t ScaleFactor(int32_t width, int32_t height, int32_t asked) {
  // For example, 3840x2160 gives min(3, 2) = 2. 2560x1440 gives min(2, 1) = 1. A screen smaller
  // than 1024x768 gives 0, which is raised to 1.
  const int32_t fits = std::clamp(std::min(width / kGameWidth, height / kGameHeight), 1, kMaxFactor);
  // An asked factor above what fits yields fits. Zero or a negative value means nothing was asked.
  return asked >= 1 ? std::min(asked, fits) : fits;
}

void ProgramScreen(int32_t width, int32_t height, int32_t asked, int32_t& program_width, int32_t& program_height) {
  const int32_t k = ScaleFactor(width, height, asked);
  // For 3840x2160 with k = 2 this gives 1920x1080. For 800x600 it gives 1024x768, larger than the
  // screen, so the picture is shrunk.
  program_width = std::max(width / k, kGameWidth);
  program_height = std::max(height / k, kGameHeight);
}

Placement PlacePicture(int32_t width, int32_t height, int32_t out_width, int32_t out_height) {
  Placement p;
  if (width < 1 || height < 1 || out_width < 1 || out_height < 1) return p;
  // For example, 1024x768 in 1920x1080 gives k = 1, placed at x = 448, y = 156.
  const int32_t k = std::min({out_width / width, out_height / height, kMaxFactor});
  if (k >= 1) {
    p.factor = k;
    p.width = width * k;
    p.height = height * k;
  } else {
    // In proportion: the side that is short of room decides.
    p.factor = 0;
    // The aspect ratios are compared by cross-multiplying in 64 bits. For 1024x768 in 800x600,
    // 614400 <= 614400, so the width is 800 and the height is 768*800/1024 = 600.
    if (static_cast<int64_t>(out_width) * height <= static_cast<int64_t>(out_height) * width) {
      p.width = out_width;
      p.height = std::max<int32_t>(1, static_cast<int32_t>(static_cast<int64_t>(height) * out_width / width));
    } else {
      p.height = out_height;
      p.width = std::max<int32_t>(1, static_cast<int32_t>(static_cast<int64_t>(width) * out_height / height));
    }
  }
  p.x = (out_width - p.width) / 2;
  p.y = (out_height - p.height) / 2;
  return p;
}

void OutputToPicture(const Placement& placement, int32_t picture_width, int32_t picture_height, int32_t& x,
                     int32_t& y) {
  if (placement.width < 1 || placement.height < 1) return;
  const int64_t px = (static_cast<int64_t>(x) - placement.x) * picture_width;
  const int64_t py = (static_cast<int64_t>(y) - placement.y) * picture_height;
  // Floor division, so that the bars left of and above the picture give -1 before clamping.
  const auto floor_div = [](int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
  // For example, with x = 448, a width of 1024 and an output x of 447, px = -1024. This floors to
  // -1, then clamps to 0.
  x = static_cast<int32_t>(std::clamp<int64_t>(floor_div(px, placement.width), 0, picture_width - 1));
  y = static_cast<int32_t>(std::clamp<int64_t>(floor_div(py, placement.height), 0, picture_height - 1));
}

}  // namespace host::scaling
