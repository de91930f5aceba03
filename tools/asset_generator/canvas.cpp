/*
 * Builds the generator's shapes from horizontal lines drawn with the toolkit's pen. The round
 * shapes and polygons work row by row: they find which pixel centres fall inside the shape and
 * draw each run through FillSpan. Boxes draw whole rows directly. Strokes and circles widen the
 * pen and set it back to one pixel afterwards. Colours blend per channel with Mix, and text uses
 * the toolkit's selected font and text colour. Capture reads the window back into a Picture, and
 * OutlineShapes uses it to find shape edges.
 */
#include "tools/asset_generator/canvas.h"

#include <algorithm>
#include <cmath>

#include "host/messages.h"
#include "toolkit/platform/drawing.h"
#include "toolkit/platform/main_window.h"
#include "toolkit/platform/text_output.h"
#include "toolkit/platform/window_setup.h"

namespace kelvo::assets {

namespace platform = revarovid::platform;

namespace {

// One row of pixels whose centres lie in [left, right].
void FillSpan(int32_t y, double left, double right, Colour colour) {
  // Pixel i covers [i, i + 1], with its centre at i + 0.5. For left 2.3 and right 5.7, first is
  // ceil(1.8) = 2 and last is floor(5.2) = 5, so pixels 2 to 5 are drawn.
  const int32_t first = static_cast<int32_t>(std::ceil(left - 0.5));
  const int32_t last = static_cast<int32_t>(std::floor(right - 0.5));
  // A span too narrow to contain any pixel centre draws nothing.
  if (last < first) return;
  // The end is given one past last, the same convention FillGradientBox uses with x2 + 1.
  platform::DrawLine(first, y, last + 1, y, colour);
}

}  // namespace

bool OpenCanvas(int32_t width, int32_t height) {
  if (platform::MainWindowHandle() == host::kNoWindow) platform::OpenMainWindow("KelvoAssets", 0, 0, 0);
  if (platform::MainWindowHandle() == host::kNoWindow) return false;
  platform::SetPen(1, 1, 1);
  platform::SetBackgroundMode("TRANSPARENT");
  return platform::WindowWidth() >= width && platform::WindowHeight() >= height;
}

Colour Mix(Colour a, Colour b, int32_t amount) {
  // With amount 0 the result is a, and with 256 it is b. From red 0 to 255 at amount 128, the
  // result is 0 + 255 * 128 / 256 = 127, by integer division.
  amount = std::clamp(amount, 0, 256);
  const auto channel = [&](int32_t from, int32_t to) { return from + (to - from) * amount / 256; };
  return platform::MakeColour(channel(platform::RedOf(a), platform::RedOf(b)),
                              channel(platform::GreenOf(a), platform::GreenOf(b)),
                              channel(platform::BlueOf(a), platform::BlueOf(b)));
}

void FillBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Colour colour) {
  FillGradientBox(x1, y1, x2, y2, colour, colour);
}

void FillGradientBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Colour top, Colour bottom) {
  platform::SetPen(1, 1, 1);
  // Dividing by y2 - y1 makes row y2 get amount 256, exactly bottom. The lower limit of 1 avoids
  // division by zero for a single row. For y1 10 and y2 14, the amounts are 0, 64, 128, 192 and
  // 256.
  const int32_t rows = std::max(y2 - y1, 1);
  for (int32_t y = y1; y <= y2; ++y) {
    platform::DrawLine(x1, y, x2 + 1, y, Mix(top, bottom, (y - y1) * 256 / rows));
  }
}

void FillRoundedBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2, double radius, Colour top, Colour bottom) {
  platform::SetPen(1, 1, 1);
  // Edges are pixel boundaries, so right and lower lie one past the last pixel.
  const double left = x1, right = x2 + 1.0, upper = y1, lower = y2 + 1.0;
  // The radius is capped at half the width and half the height, so the arcs of opposite corners
  // never cross.
  radius = std::min({radius, (right - left) / 2, (lower - upper) / 2});
  const int32_t rows = std::max(y2 - y1, 1);
  for (int32_t y = y1; y <= y2; ++y) {
    const double centre = y + 0.5;
    double inset = 0;
    double d = 0;
    if (centre < upper + radius) d = upper + radius - centre;
    if (centre > lower - radius) d = centre - (lower - radius);
    // d is how far the row centre reaches into a corner band. The inset is how far the arc lies in
    // from the straight side. For radius 4 and a top row with d = 3.5, the inset is 4 - sqrt(16 -
    // 12.25), about 2.06.
    if (d > 0) inset = radius - std::sqrt(std::max(radius * radius - d * d, 0.0));
    FillSpan(y, left + inset, right - inset, Mix(top, bottom, (y - y1) * 256 / rows));
  }
}

void FillDisc(double cx, double cy, double radius, Colour colour) {
  platform::SetPen(1, 1, 1);
  // Rows from floor to ceil cover every row the disc can touch. Rows whose centre lies beyond the
  // radius are skipped below.
  const int32_t first = static_cast<int32_t>(std::floor(cy - radius));
  const int32_t last = static_cast<int32_t>(std::ceil(cy + radius));
  for (int32_t y = first; y <= last; ++y) {
    const double d = y + 0.5 - cy;
    if (std::fabs(d) > radius) continue;
    // Half the chord at this row's centre height.
    const double half = std::sqrt(radius * radius - d * d);
    FillSpan(y, cx - half, cx + half, colour);
  }
}

void FillPolygon(const std::vector<Point>& points, Colour colour) {
  if (points.size() < 3) return;
  platform::SetPen(1, 1, 1);
  double top = points[0].y, bottom = points[0].y;
  for (const Point& p : points) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  std::vector<double> crossings;
  // Rows span the polygon's bounding box. An edge crossing each row centre adds the x where it
  // meets that row.
  for (int32_t y = static_cast<int32_t>(std::floor(top)); y <= static_cast<int32_t>(std::ceil(bottom)); ++y) {
    const double centre = y + 0.5;
    crossings.clear();
    for (size_t i = 0; i < points.size(); ++i) {
      const Point& a = points[i];
      const Point& b = points[(i + 1) % points.size()];
      // Half-open in y, so a vertex shared by two edges counts once.
      if ((a.y <= centre && b.y > centre) || (b.y <= centre && a.y > centre)) {
        // The half-open test above guarantees a.y differs from b.y, so this division is never by
        // zero.
        crossings.push_back(a.x + (centre - a.y) * (b.x - a.x) / (b.y - a.y));
      }
    }
    std::sort(crossings.begin(), crossings.end());
    // Sorted crossings taken in pairs fill the inside runs under the even-odd rule. An odd count
    // leaves the last crossing unused.
    for (size_t i = 0; i + 1 < crossings.size(); i += 2) FillSpan(y, crossings[i], crossings[i + 1], colour);
  }
}

void StrokePath(const std::vector<Point>& points, int32_t width, Colour colour) {
  platform::SetPen(1, 1, width);
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    // Points are rounded to the nearest pixel. Fewer than two points draw nothing.
    platform::DrawLine(static_cast<int32_t>(std::lround(points[i].x)), static_cast<int32_t>(std::lround(points[i].y)),
                       static_cast<int32_t>(std::lround(points[i + 1].x)),
                       static_cast<int32_t>(std::lround(points[i + 1].y)), colour);
  }
  // The pen is reset to 1, not to whatever width it had before.
  platform::SetPen(1, 1, 1);
}

void StrokeCircle(int32_t cx, int32_t cy, int32_t radius, int32_t width, Colour colour) {
  platform::SetPen(1, 1, width);
  platform::DrawCircle(cx, cy, radius, colour);
  platform::SetPen(1, 1, 1);
}

void UseFont(int32_t height, bool bold) {
  // The empty character set word selects the default set.
  platform::SelectFont("arial", "", height, bold ? 700 : 400, 0, 0);
  platform::SetBackgroundMode("TRANSPARENT");
}

int32_t TextWidthOf(const std::string& text) { return platform::TextWidth(text); }

void WriteCentred(const std::string& text, int32_t cx, int32_t y, Colour colour) {
  // Half the width is rounded down, so an odd width of 51 starts 25 pixels left of cx.
  WriteAt(text, cx - platform::TextWidth(text) / 2, y, colour);
}

void WriteAt(const std::string& text, int32_t x, int32_t y, Colour colour) {
  platform::SetTextColour(colour);
  platform::WriteText(x, y, text);
}

void OutlineShapes(int32_t x, int32_t y, int32_t width, int32_t height, Colour key, Colour outline) {
  // The area is read once, before anything is drawn. Outline pixels painted below therefore never
  // count as shape pixels for later neighbours.
  const Picture area = Capture("", x, y, width, height);
  const auto is_key = [&](int32_t i, int32_t j) {
    // Anything outside the area counts as key, so shape pixels on the area's border get outlined.
    return i < 0 || j < 0 || i >= width || j >= height || area.At(i, j) == key;
  };
  for (int32_t j = 0; j < height; ++j) {
    for (int32_t i = 0; i < width; ++i) {
      if (is_key(i, j)) continue;
      // Only the four side neighbours count; diagonal contact does not make an outline.
      if (is_key(i - 1, j) || is_key(i + 1, j) || is_key(i, j - 1) || is_key(i, j + 1)) {
        platform::PutPixel(x + i, y + j, outline);
      }
    }
  }
}

Picture Capture(const std::string& name, int32_t x, int32_t y, int32_t width, int32_t height) {
  Picture picture;
  picture.name = name;
  picture.width = width;
  picture.height = height;
  picture.pixels.resize(static_cast<size_t>(width) * height);
  for (int32_t j = 0; j < height; ++j) {
    for (int32_t i = 0; i < width; ++i) {
      // Only the low 24 bits are kept, so pixel values compare equal to colours built with zero
      // top bytes.
      picture.pixels[static_cast<size_t>(j) * width + i] = platform::PixelAt(x + i, y + j) & 0x00FFFFFFu;
    }
  }
  return picture;
}

}  // namespace kelvo::assets
