#pragma once
// A picture the generator has drawn: its name (the file name without the
// extension) and its pixels, rows top to bottom.
#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/platform/colour.h"

namespace kelvo::assets {

using revarovid::platform::Colour;

struct Picture {
  std::string name;
  int32_t width = 0;
  int32_t height = 0;
  std::vector<Colour> pixels;

  // Pixel (x, y), both counted from 0.
  Colour At(int32_t x, int32_t y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

constexpr Colour Rgb(uint32_t red, uint32_t green, uint32_t blue) { return red | (green << 8) | (blue << 16); }

// Where a skin is transparent.
constexpr Colour kSkinKeyColour = Rgb(123, 123, 0);

}  // namespace kelvo::assets
