/*
 * Renders a surface as text, one line per pixel row, with '.' for pixel value 0 and '#' otherwise,
 * so tests compare pictures as strings.
 */
#include "tests/support/surface_rows.h"

namespace test_support {

std::string SurfaceRows(host::SurfaceHandle surface) {
  std::string text;
  for (int32_t y = 0; y < host::SurfaceHeight(surface); ++y) {
    // There is no trailing newline, matching what Rows builds.
    if (y > 0) text += '\n';
    for (int32_t x = 0; x < host::SurfaceWidth(surface); ++x) text += host::GetPixel(surface, x, y) == 0 ? '.' : '#';
  }
  return text;
}

std::string Rows(std::initializer_list<const char*> rows) {
  std::string text;
  for (const char* row : rows) {
    if (!text.empty()) text += '\n';
    text += row;
  }
  return text;
}

}  // namespace test_support
