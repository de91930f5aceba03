#include "toolkit/pictures/crumble_picture.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "host/messages.h"
#include "host/random_numbers.h"
#include "host/surface.h"
#include "toolkit/pictures/picture_drawing.h"
#include "toolkit/pictures/pixel_effects.h"
#include "toolkit/platform/drawing.h"
#include "toolkit/platform/main_window.h"

namespace revarovid::pictures {

namespace {

constexpr int32_t kMaxRowsPerBand = 100;
constexpr int32_t kMarkerSize = 4;

// One pixel of a band: its column i and colour, and its row r, counted from
// the picture's place: it shows at (x + i, y + r).
struct BandPixel {
  int64_t column = 0;
  int64_t row = 0;
  Colour colour = 0;
};

struct Crumble {
  int64_t x = 0;
  int64_t y = 0;
  int32_t frame_rate = 0;
  int32_t rows_per_band = 1;
  int32_t fall_speed = 0;
  Colour background = 0;
  // Band n of the schedule is due 1000 * n div frame rate ms after its start.
  uint32_t schedule_start = 0;
  int64_t bands_scheduled = 0;
};

int32_t GrownFallSpeed(int32_t speed) {
  const int64_t grown = int64_t{speed} + int64_t{speed} * 4 / 9;
  return static_cast<int32_t>(std::clamp<int64_t>(grown, INT32_MIN, INT32_MAX));
}

void DrawMarker(Colour colour) {
  const int32_t right = platform::WindowWidth();
  const int32_t bottom = platform::WindowHeight();
  platform::DrawBox(right - kMarkerSize, bottom - kMarkerSize, right, bottom, colour, colour);
}

// Starts each band on a fixed schedule of frame rate bands a second. A band
// that is early waits for its time (green marker); a band that is late (red
// marker) makes the fall coarser, and the schedule starts again from now so
// the fall never rushes to catch up. Counting from the schedule's start
// rather than band to band keeps rates whose period is not a whole number of
// milliseconds. A rate of 0 or below asks for no control.
void KeepFrameRate(Crumble& c) {
  if (c.frame_rate <= 0) return;
  const uint32_t now = platform::TickCount();
  const int64_t elapsed = static_cast<uint32_t>(now - c.schedule_start);
  const int64_t due = c.bands_scheduled * 1000 / c.frame_rate;
  if (elapsed > due) {
    DrawMarker(platform::MakeColour(255, 0, 0));
    c.fall_speed = GrownFallSpeed(c.fall_speed);
    c.rows_per_band = std::max(c.rows_per_band / 2, 1);
    c.schedule_start = now;
    c.bands_scheduled = 1;
    return;
  }
  DrawMarker(platform::MakeColour(0, 255, 0));
  // Showing the marker takes time of its own, so the wait is measured after it.
  host::FlushWindow(platform::MainWindowHandle());
  const int64_t shown = static_cast<uint32_t>(platform::TickCount() - c.schedule_start);
  if (due > shown) platform::Delay(static_cast<uint32_t>(due - shown));
  ++c.bands_scheduled;
}

// Window pixels outside the surface are never drawn, so they are left out.
void PutBandPixel(int64_t x, int64_t y, Colour colour) {
  const host::SurfaceHandle surface = platform::MainWindowSurface();
  if (x < 0 || y < 0 || x >= host::SurfaceWidth(surface) || y >= host::SurfaceHeight(surface)) return;
  platform::PutPixel(static_cast<int32_t>(x), static_cast<int32_t>(y), colour);
}

// The band whose lowest row is bottom_row: rows bottom_row down to
// bottom_row - rows + 1, never above the picture's first row. Only columns
// that land on the window take part; the others could never be seen.
void BuildBand(const Crumble& c, bool window, int64_t width, int64_t bottom_row, std::vector<BandPixel>& band) {
  band.clear();
  const int64_t surface_width = host::SurfaceWidth(platform::MainWindowSurface());
  const int64_t first = std::max<int64_t>(1, -c.x);
  const int64_t last = std::min<int64_t>(width, surface_width - 1 - c.x);
  const int64_t rows = std::min<int64_t>(c.rows_per_band, bottom_row);
  const int64_t left = CurrentX();
  const int64_t top = CurrentY();
  for (int64_t i = first; i <= last; ++i) {
    for (int64_t j = 1; j <= rows; ++j) {
      const int64_t r = bottom_row - j + 1;
      Colour colour = 0;
      if (!window) {
        colour = GetPictureCell(left + i, top + r);
      } else if (c.y + r >= INT32_MIN && c.y + r <= INT32_MAX) {
        // The pixel where the picture was just drawn; off the window there is none.
        const host::Pixel pixel = platform::PixelAt(static_cast<int32_t>(c.x + i), static_cast<int32_t>(c.y + r));
        colour = pixel == host::kInvalidPixel ? 0 : pixel;
      }
      band.push_back(BandPixel{i, r, colour});
    }
  }
}

// One pass over the band; true when some pixel moved.
bool FallOnePass(const Crumble& c, std::vector<BandPixel>& band) {
  const int64_t bottom = platform::WindowHeight();
  bool moved = false;
  for (BandPixel& p : band) {
    if (p.row + c.y >= bottom) continue;
    PutBandPixel(c.x + p.column, c.y + p.row, c.background);
    // A speed below 2 has no step to draw but 0.
    const int32_t step = c.fall_speed > 1 ? host::Random(c.fall_speed) : 0;
    p.row += step;
    PutBandPixel(c.x + p.column, c.y + p.row, p.colour);
    moved = moved || step > 0;
  }
  return moved;
}

}  // namespace

void CrumblePicture(const std::string& name, int32_t x, int32_t y, int32_t frame_rate, int32_t rows_per_band,
                    int32_t fall_speed, Colour background) {
  Crumble c;
  c.x = x;
  c.y = y;
  c.frame_rate = frame_rate;
  c.rows_per_band = std::clamp(rows_per_band, 1, kMaxRowsPerBand);
  c.fall_speed = fall_speed;
  c.background = background;
  const bool window = SelectEffectTarget(name);
  // The picture's rows 1..height show at window rows y + 1..y + height.
  int64_t height = int64_t{CurrentY2()} - CurrentY() + 1;
  const int64_t width = int64_t{CurrentX2()} - CurrentX() + 1;

  platform::SetBackgroundMode("OPAQUE");
  DrawPictureBuffered(name, x, y);
  c.schedule_start = platform::TickCount();

  // Rows at or below the window's bottom never fall: whole bands of them are
  // passed over at once, so a picture far below costs nothing.
  const int64_t lowest_live_row = int64_t{platform::WindowHeight()} - 1 - c.y;
  if (height > lowest_live_row) height -= (height - lowest_live_row) / c.rows_per_band * c.rows_per_band;

  std::vector<BandPixel> band;
  const host::WindowHandle window_handle = platform::MainWindowHandle();
  for (int64_t h = height; h >= 1; h -= c.rows_per_band) {
    KeepFrameRate(c);
    BuildBand(c, window, width, h, band);
    // Each pass is shown, so the fall can be seen.
    while (FallOnePass(c, band)) host::FlushWindow(window_handle);
    host::FlushWindow(window_handle);
  }
  platform::SetBackgroundMode("TRANSPARENT");
}

}  // namespace revarovid::pictures
