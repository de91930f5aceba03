/*
 * Checks text on the main window by redrawing it. The current pixels are saved, the area is
 * blacked, the toolkit draws the text again, and the result is compared with the saved pixels,
 * which are then put back. Bands span the full surface width.
 */
#include "tests/support/status_rows.h"

#include <vector>

#include "host/surface.h"
#include "toolkit/platform/main_window.h"
#include "toolkit/platform/text_output.h"

namespace rp = revarovid::platform;

namespace test_support {
namespace {

// Reads rows y to y + height - 1, each left to right. PutBand writes in the same order, so a saved
// band goes back unchanged.
std::vector<host::Pixel> Band(int32_t y, int32_t height) {
  const host::SurfaceHandle surface = rp::MainWindowSurface();
  std::vector<host::Pixel> pixels;
  for (int32_t row = y; row < y + height; ++row) {
    for (int32_t x = 0; x < host::SurfaceWidth(surface); ++x) pixels.push_back(host::GetPixel(surface, x, row));
  }
  return pixels;
}

void PutBand(int32_t y, int32_t height, const std::vector<host::Pixel>& pixels) {
  const host::SurfaceHandle surface = rp::MainWindowSurface();
  size_t k = 0;
  for (int32_t row = y; row < y + height; ++row) {
    for (int32_t x = 0; x < host::SurfaceWidth(surface); ++x) host::SetPixel(surface, x, row, pixels[k++]);
  }
}

}  // namespace

bool StatusRowShows(int32_t y, const std::string& text, uint32_t colour) {
  const int32_t height = rp::TextHeight(text);
  const std::vector<host::Pixel> shown = Band(y, height);
  const int32_t cursor_x = rp::TextCursorX(), cursor_y = rp::TextCursorY();
  // Blacking the band first means a match requires the shown band to be exactly the text on black.
  PutBand(y, height, std::vector<host::Pixel>(shown.size(), 0));
  const rp::Colour saved_colour = rp::TextColour();
  rp::SetTextColour(colour);
  // The cursor is placed at the band's left end for the write. The colour and cursor are restored
  // afterwards, so the caller's text state is unchanged.
  rp::SetTextCursor(0, y);
  rp::WriteStatusRow(text);
  rp::SetTextColour(saved_colour);
  // Compared before the saved pixels go back; any extra mark anywhere in the band breaks equality.
  const bool same = Band(y, height) == shown;
  PutBand(y, height, shown);
  rp::SetTextCursor(cursor_x, cursor_y);
  return same;
}

bool TextShows(int32_t x, int32_t y, const std::string& text) {
  const host::SurfaceHandle surface = rp::MainWindowSurface();
  const int32_t x2 = x + rp::TextWidth(text), y2 = y + rp::TextHeight(text);
  std::vector<host::Pixel> shown;
  for (int32_t row = y; row < y2; ++row) {
    for (int32_t column = x; column < x2; ++column) shown.push_back(host::GetPixel(surface, column, row));
  }
  host::FillRectangle(surface, x, y, x2, y2, 0);
  rp::WriteText(x, y, text);
  bool same = true;
  size_t k = 0;
  for (int32_t row = y; row < y2; ++row) {
    for (int32_t column = x; column < x2; ++column, ++k) {
      // Each pixel is restored as it is compared, so the window ends as it was even after a
      // mismatch.
      same = same && host::GetPixel(surface, column, row) == shown[k];
      host::SetPixel(surface, column, row, shown[k]);
    }
  }
  return same;
}

bool RowBandIsBlack(int32_t y) {
  // The band is one text row high, as measured on "A".
  for (host::Pixel p : Band(y, rp::TextHeight("A"))) {
    if (p != 0) return false;
  }
  return true;
}

}  // namespace test_support
