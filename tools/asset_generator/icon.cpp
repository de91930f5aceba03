/*
 * Draws the desktop icon on the shared canvas and writes one PNG per size. DrawIcon reopens the
 * canvas at the requested size and lays down the rimmed rounded tile. From 48 pixels up it adds a
 * grid, then four trails made by turning one trail a quarter turn at a time, and captures the
 * result. IconCoverage recomputes the same rounded tile by sampling, so WriteIcons can hand the
 * PNG writer each pixel's coverage next to its colours.
 */
#include "tools/asset_generator/icon.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "tools/asset_generator/canvas.h"
#include "tools/asset_generator/pictures.h"
#include "tools/asset_generator/png_writer.h"

namespace kelvo::assets {

namespace fs = std::filesystem;

namespace {

constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Colour kTileTop = Rgb(8, 12, 34);
constexpr Colour kTileBottom = Rgb(18, 26, 70);
constexpr Colour kRim = Rgb(70, 95, 180);

// The tile's edges and corner radius as fractions of the icon's side.
constexpr double kMargin = 0.04;
constexpr double kRadius = 0.2;

// Trails, in fractions of the side, each a quarter turn of the one before
// about the middle: they come in from the four edges and turn towards it.
constexpr Point kRedTrail[] = {{0.0, 0.25}, {0.6, 0.25}, {0.6, 0.42}};

// A quarter turn about the middle in unit fractions: (0, 0.25) becomes (0.75, 0), so the red
// trail's start on the left edge moves to the top edge.
Point Turned(Point p, int32_t quarter_turns) {
  for (int32_t i = 0; i < quarter_turns; ++i) p = {1.0 - p.y, p.x};
  return p;
}

// Widths are given as at 256 pixels and scaled, with a minimum of 1: 26 at size 32 rounds 3.25 to
// 3, and 3 at size 32 rounds 0.375 to 0, which is raised to 1.
int32_t Scaled(int32_t width_at_256, int32_t size) {
  return std::max(1, static_cast<int32_t>(std::lround(width_at_256 * size / 256.0)));
}

// Whether the point (x, y), in pixels, lies on the rounded tile.
bool OnTile(double x, double y, int32_t size) {
  // A point off the square is outside. Inside it, clamping into the square shrunk by r leaves a
  // distance only in the corners, where the point must lie within r of the corner's centre. At
  // size 32, low is 1.28 and r is 6.4, so (1.5, 1.5) lies 8.7 from (7.68, 7.68) and falls outside.
  const double low = kMargin * size, high = size - kMargin * size, r = kRadius * size;
  if (x < low || x > high || y < low || y > high) return false;
  const double cx = std::clamp(x, low + r, high - r), cy = std::clamp(y, low + r, high - r);
  return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

void DrawIconTrail(const std::vector<Point>& path, Colour colour, int32_t size) {
  const Point head = path.back();
  // The tile's gradient is sampled at the head's row so the faint layers blend into what lies
  // behind the head.
  const Colour background = Mix(kTileTop, kTileBottom, static_cast<int32_t>(head.y * 256 / size));
  if (size >= 64) StrokePath(path, Scaled(26, size), Mix(background, colour, 40));
  StrokePath(path, Scaled(16, size), Mix(background, colour, 100));
  StrokePath(path, Scaled(8, size), colour);
  if (size >= 48) StrokePath(path, Scaled(3, size), Mix(colour, kWhite, 160));
  // At 256 half is 10; at 32 it would be 1.25 and is raised to 1.5.
  const double half = std::max(1.5, 10.0 * size / 256.0);
  FillDisc(head.x, head.y, half * 1.9, Mix(background, colour, 110));
  // The box spans round(head - half) to round(head + half) - 1: a head at 153.6 with half 10 gives
  // columns 144 to 163, 20 pixels.
  FillBox(static_cast<int32_t>(std::lround(head.x - half)), static_cast<int32_t>(std::lround(head.y - half)),
          static_cast<int32_t>(std::lround(head.x + half)) - 1, static_cast<int32_t>(std::lround(head.y + half)) - 1,
          Mix(colour, kWhite, size >= 48 ? 120 : 60));
}

}  // namespace

Picture DrawIcon(int32_t size) {
  if (size <= 0 || !OpenCanvas(size, size)) return {};
  const int32_t edge = static_cast<int32_t>(std::lround(kMargin * size));
  const int32_t rim = Scaled(4, size);
  FillBox(0, 0, size - 1, size - 1, kTileTop);
  // The outer box is the rim. The inner one, inset by rim with its radius cut by the same amount,
  // covers all but a rim-wide ring.
  FillRoundedBox(edge, edge, size - 1 - edge, size - 1 - edge, kRadius * size, Mix(kRim, kWhite, 60), kRim);
  FillRoundedBox(edge + rim, edge + rim, size - 1 - edge - rim, size - 1 - edge - rim, kRadius * size - rim,
                 kTileTop, kTileBottom);
  if (size >= 48) {
    // At size 64 the step is 8 and lines fall at 4, 12, ..., 60; those on or beyond the inner
    // tile's edge are skipped.
    const int32_t step = size / 8;
    for (int32_t line = step / 2; line < size; line += step) {
      if (line <= edge + rim || line >= size - 1 - edge - rim) continue;
      FillBox(line, edge + rim + step / 2, line, size - 1 - edge - rim - step / 2, Mix(kTileBottom, kRim, 60));
      FillBox(edge + rim + step / 2, line, size - 1 - edge - rim - step / 2, line, Mix(kTileBottom, kRim, 60));
    }
  }
  const Colour colours[] = {kPlayerRed, kPlayerGreen, kPlayerBlue, kPlayerYellow};
  for (int32_t turn = 0; turn < 4; ++turn) {
    std::vector<Point> path;
    for (const Point& p : kRedTrail) {
      const Point q = Turned(p, turn);
      path.push_back({q.x * size, q.y * size});
    }
    DrawIconTrail(path, colours[turn], size);
  }
  return Capture(kIconName, 0, 0, size, size);
}

std::vector<uint8_t> IconCoverage(int32_t size) {
  constexpr int32_t kSamples = 4;
  // max(size, 0) keeps a negative size from turning into a huge count; size 0 gives an empty
  // vector and no loop runs.
  std::vector<uint8_t> coverage(static_cast<size_t>(std::max(size, 0)) * std::max(size, 0));
  for (int32_t y = 0; y < size; ++y) {
    for (int32_t x = 0; x < size; ++x) {
      int32_t inside = 0;
      for (int32_t j = 0; j < kSamples; ++j) {
        for (int32_t i = 0; i < kSamples; ++i) {
          // Sixteen samples sit at the centres of a 4 x 4 grid inside the pixel, at offsets 0.125,
          // 0.375, 0.625 and 0.875.
          inside += OnTile(x + (i + 0.5) / kSamples, y + (j + 0.5) / kSamples, size) ? 1 : 0;
        }
      }
      // All 16 samples inside give 255; 8 give 127.
      coverage[static_cast<size_t>(y) * size + x] = static_cast<uint8_t>(inside * 255 / (kSamples * kSamples));
    }
  }
  return coverage;
}

bool WriteIcons(const std::string& folder, std::string& error) {
  for (int32_t size : kIconSizes) {
    const std::string dimensions = std::to_string(size) + "x" + std::to_string(size);
    const fs::path apps = fs::path(folder) / "hicolor" / dimensions / "apps";
    std::error_code code;
    fs::create_directories(apps, code);
    if (code) {
      error = "cannot make the folder " + apps.string() + ": " + code.message();
      return false;
    }
    const Picture icon = DrawIcon(size);
    if (icon.pixels.empty()) {
      error = "the " + dimensions + " icon could not be drawn (is the canvas large enough?)";
      return false;
    }
    const fs::path path = apps / (std::string(kIconName) + ".png");
    if (!WritePngFile(path.string(), icon, IconCoverage(size))) {
      error = "cannot write " + path.string();
      return false;
    }
  }
  return true;
}

}  // namespace kelvo::assets
