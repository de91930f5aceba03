/*
 * Draws the splash, the three status pictures and the menu buttons on the shared canvas, opening
 * the canvas at each picture's own size first. Each picture is painted back to front, so every
 * fill, stroke and text lands over what came before, and the result is captured under its file
 * name. Status pictures and buttons take their colours and captions from small tables looked up by
 * name. A name not in the table, or a canvas that cannot be opened, yields an empty Picture, which
 * the caller treats as a failure.
 */
#include "tools/asset_generator/pictures.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "toolkit/platform/drawing.h"
#include "tools/asset_generator/canvas.h"

namespace kelvo::assets {

namespace platform = revarovid::platform;

namespace {

constexpr Colour kBlack = Rgb(0, 0, 0);
constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr double kPi = std::numbers::pi;

constexpr Colour kSplashTop = Rgb(3, 5, 16);
constexpr Colour kSplashBottom = Rgb(10, 14, 40);

// Recomputes the splash's vertical gradient for row y so that faint overlays can blend into it;
// the weight runs from 0 on the top row to 256 on the bottom row.
Colour SplashBackground(int32_t y) { return Mix(kSplashTop, kSplashBottom, y * 256 / (kSplashHeight - 1)); }

// The faint grid of the arena behind everything.
void DrawSplashGrid() {
  // Rows with y % 25 == 12 get a full horizontal line. Every other row gets single pixels at x =
  // 12, 37, 62 and so on, which stack into the vertical lines.
  constexpr int32_t kStep = 25;
  constexpr Colour kGridTint = Rgb(70, 95, 180);
  for (int32_t y = 0; y < kSplashHeight; ++y) {
    // Each row is tinted against its own background, so the grid keeps the same faintness down the
    // gradient.
    const Colour line = Mix(SplashBackground(y), kGridTint, 40);
    if (y % kStep == kStep / 2) {
      FillBox(0, y, kSplashWidth - 1, y, line);
      continue;
    }
    for (int32_t x = kStep / 2; x < kSplashWidth; x += kStep) platform::PutPixel(x, y, line);
  }
}

// A light trail: a wide faint glow, a brighter body, the core in the player's
// colour and a hot centre line, ending in the head.
void DrawTrail(const std::vector<Point>& path, Colour colour) {
  // Layers go widest and faintest first, with each narrower one painted over it; the last point of
  // the path is the head.
  const Point head = path.back();
  const Colour background = SplashBackground(static_cast<int32_t>(head.y));
  StrokePath(path, 19, Mix(background, colour, 34));
  StrokePath(path, 12, Mix(background, colour, 90));
  StrokePath(path, 6, colour);
  StrokePath(path, 2, Mix(colour, kWhite, 160));
  FillDisc(head.x, head.y, 17, Mix(background, colour, 60));
  FillDisc(head.x, head.y, 12, Mix(background, colour, 130));
  // The head is truncated to whole pixels; the two squares are 13 and 7 pixels wide.
  const int32_t hx = static_cast<int32_t>(head.x), hy = static_cast<int32_t>(head.y);
  FillBox(hx - 6, hy - 6, hx + 6, hy + 6, colour);
  FillBox(hx - 3, hy - 3, hx + 3, hy + 3, Mix(colour, kWhite, 200));
}

struct StatusLook {
  const char* name;
  const char* caption;
  Colour accent;
  Colour caption_colour;
};

constexpr StatusLook kStatusLooks[] = {
    {"winner", "WINNER!", Rgb(247, 200, 9), Rgb(255, 224, 64)},
    {"smdanger", "DANGER!", Rgb(255, 130, 0), Rgb(255, 168, 32)},
    {"smbdlost", "LOST", Rgb(235, 30, 30), Rgb(255, 86, 86)},
};

// Ten points alternate between the outer and inner radius, 36 degrees apart. They start at -90
// degrees, so the first tip points straight up on the screen.
std::vector<Point> Star(double cx, double cy, double outer, double inner) {
  std::vector<Point> points;
  for (int32_t k = 0; k < 10; ++k) {
    const double r = k % 2 == 0 ? outer : inner;
    const double a = -kPi / 2 + k * kPi / 5;
    points.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return points;
}

void DrawStatusIcon(const std::string& name) {
  constexpr double cx = kStatusWidth / 2.0;
  if (name == "winner") {
    // Three stars are stacked largest and darkest first, so each smaller one leaves a border of
    // the one beneath.
    FillPolygon(Star(cx, 30, 23, 10), Rgb(120, 80, 0));
    FillPolygon(Star(cx, 30, 20, 8.5), Rgb(255, 212, 20));
    FillPolygon(Star(cx, 30, 10, 4.5), Rgb(255, 240, 150));
  } else if (name == "smdanger") {
    FillPolygon({{cx, 6}, {cx + 26, 50}, {cx - 26, 50}}, Rgb(90, 40, 0));
    FillPolygon({{cx, 10.5}, {cx + 22.5, 48}, {cx - 22.5, 48}}, Rgb(255, 196, 0));
    StrokePath({{cx, 22}, {cx, 36}}, 5, kBlack);
    FillDisc(cx, 42.5, 3, kBlack);
  } else {
    // Any name other than the first two draws this disc with a cross.
    FillDisc(cx, 29, 21, Rgb(110, 0, 0));
    FillDisc(cx, 29, 19, Rgb(225, 35, 35));
    StrokePath({{cx - 9, 20}, {cx + 9, 38}}, 5, kWhite);
    StrokePath({{cx + 9, 20}, {cx - 9, 38}}, 5, kWhite);
  }
}

struct ButtonLook {
  const char* base;
  const char* label;
  Colour accent;
};

constexpr ButtonLook kButtonLooks[] = {
    {"start", "START", Rgb(40, 235, 90)},
    {"options", "OPTIONS", Rgb(245, 215, 40)},
    {"exit", "EXIT", Rgb(255, 64, 64)},
};

constexpr Colour kPlateTop = Rgb(28, 34, 66);
constexpr Colour kPlateBottom = Rgb(10, 12, 28);

void DrawButtonIcon(const std::string& base, Colour colour, Colour plate_top, Colour plate_bottom) {
  constexpr double cx = kButtonWidth / 2.0;
  // Gives the plate colour at row y, counted from the plate's top row 6 over its kButtonHeight -
  // 13 rows. Row 6 gets weight 0 and the plate's last row, kButtonHeight - 7, gets 256. Painting
  // with this colour cuts holes that look like the plate.
  const auto plate_at = [&](int32_t y) { return Mix(plate_top, plate_bottom, (y - 6) * 256 / (kButtonHeight - 13)); };
  if (base == "start") {
    FillPolygon({{cx - 11, 13}, {cx - 11, 45}, {cx + 17, 29}}, colour);
  } else if (base == "options") {
    for (int32_t k = 0; k < 8; ++k) {
      const double a = k * kPi / 4;
      StrokePath({{cx + 8 * std::cos(a), 29 + 8 * std::sin(a)}, {cx + 14 * std::cos(a), 29 + 14 * std::sin(a)}}, 7,
                 colour);
    }
    FillDisc(cx, 29, 11.5, colour);
    // The cog's hole is painted in the plate's colour at row 29 rather than left transparent.
    FillDisc(cx, 29, 5, plate_at(29));
  } else {
    StrokeCircle(static_cast<int32_t>(cx), 31, 13, 4, colour);
    // A plate-coloured box opens the ring at the top before the bar is drawn through the gap.
    FillBox(static_cast<int32_t>(cx) - 6, 12, static_cast<int32_t>(cx) + 6, 24, plate_at(18));
    StrokePath({{cx, 14}, {cx, 30}}, 4, colour);
  }
}

}  // namespace

Picture DrawSplash() {
  if (!OpenCanvas(kSplashWidth, kSplashHeight)) return {};
  FillGradientBox(0, 0, kSplashWidth - 1, kSplashHeight - 1, kSplashTop, kSplashBottom);
  DrawSplashGrid();

  // Two trails race past each other above the title, two below it; the
  // bottom band stays clear for the version row the game writes there.
  DrawTrail({{-20, 52}, {290, 52}, {290, 100}, {545, 100}}, kPlayerRed);
  DrawTrail({{820, 132}, {655, 132}, {655, 72}, {470, 72}}, kPlayerGreen);
  DrawTrail({{-20, 478}, {175, 478}, {175, 428}, {405, 428}}, kPlayerBlue);
  DrawTrail({{820, 392}, {615, 392}, {615, 458}, {475, 458}}, kPlayerYellow);

  const std::string title = "Kelvo";
  UseFont(170, true);
  const int32_t title_x = kSplashWidth / 2 - TextWidthOf(title) / 2;
  constexpr int32_t kTitleY = 112;
  const Colour halo = Mix(SplashBackground(200), Rgb(90, 150, 255), 70);
  // The title is written at each offset with dx*dx + dy*dy <= 10, which is 37 of the 49 offsets in
  // the 7 x 7 block: (3, 1) is in and (3, 2) is not. This thickens the title into a halo before
  // the white title goes on top.
  for (int32_t dy = -3; dy <= 3; ++dy) {
    for (int32_t dx = -3; dx <= 3; ++dx) {
      if (dx * dx + dy * dy <= 10) WriteAt(title, title_x + dx, kTitleY + dy, halo);
    }
  }
  WriteAt(title, title_x, kTitleY, kWhite);

  // The players' colours as a bar under the title.
  const Colour bar[] = {kPlayerRed, kPlayerGreen, kPlayerBlue, kPlayerYellow};
  constexpr int32_t kBarWidth = 86, kBarGap = 10, kBarY = 294;
  // Four bars and three gaps make 374 pixels, centred on the middle.
  const int32_t bar_left = kSplashWidth / 2 - (4 * kBarWidth + 3 * kBarGap) / 2;
  for (int32_t i = 0; i < 4; ++i) {
    const int32_t x = bar_left + i * (kBarWidth + kBarGap);
    FillBox(x, kBarY, x + kBarWidth - 1, kBarY + 5, bar[i]);
  }
  UseFont(26, false);
  WriteCentred("the light-trail game for one to four players", kSplashWidth / 2, 318, Rgb(176, 190, 232));
  return Capture("snake3", 0, 0, kSplashWidth, kSplashHeight);
}

Picture DrawStatusPicture(const std::string& name) {
  for (const StatusLook& look : kStatusLooks) {
    if (name != look.name) continue;
    if (!OpenCanvas(kStatusWidth, kStatusHeight)) return {};
    // A black margin all round: the game draws these on black, and the store
    // lays them side by side with the last column of one under the next.
    FillBox(0, 0, kStatusWidth - 1, kStatusHeight - 1, kBlack);
    // Each layer is inset by 2 more with its radius cut by 2, so the rounded corners stay
    // concentric.
    FillRoundedBox(2, 2, kStatusWidth - 3, kStatusHeight - 3, 12, Mix(kBlack, look.accent, 220),
                   Mix(kBlack, look.accent, 130));
    FillRoundedBox(4, 4, kStatusWidth - 5, kStatusHeight - 5, 10, Mix(kBlack, look.accent, 64),
                   Mix(kBlack, look.accent, 18));
    DrawStatusIcon(name);
    UseFont(24, true);
    WriteCentred(look.caption, kStatusWidth / 2, 53, look.caption_colour);
    return Capture(name, 0, 0, kStatusWidth, kStatusHeight);
  }
  return {};
}

Picture DrawMenuButton(const std::string& base, bool highlighted) {
  for (const ButtonLook& look : kButtonLooks) {
    if (base != look.base) continue;
    if (!OpenCanvas(kButtonWidth, kButtonHeight)) return {};
    // r and b are the last column and row.
    constexpr int32_t r = kButtonWidth - 1, b = kButtonHeight - 1;
    FillBox(0, 0, r, b, kBlack);
    Colour plate_top = kPlateTop, plate_bottom = kPlateBottom, icon = look.accent;
    // Lit buttons gain an outer glow ring at inset 1 and a bright ring, plus a tinted plate and a
    // lighter icon.
    if (highlighted) {
      plate_top = Mix(kPlateTop, look.accent, 84);
      plate_bottom = Mix(kPlateBottom, look.accent, 40);
      icon = Mix(look.accent, kWhite, 96);
      FillRoundedBox(1, 1, r - 1, b - 1, 15, Mix(kBlack, look.accent, 96), Mix(kBlack, look.accent, 96));
      FillRoundedBox(3, 3, r - 3, b - 3, 13, Mix(look.accent, kWhite, 64), look.accent);
    } else {
      FillRoundedBox(3, 3, r - 3, b - 3, 13, Mix(kBlack, look.accent, 176), Mix(kBlack, look.accent, 120));
    }
    // The plate starts at inset 6, the row that plate_at counts from.
    FillRoundedBox(6, 6, r - 6, b - 6, 10, plate_top, plate_bottom);
    DrawButtonIcon(base, icon, plate_top, plate_bottom);
    UseFont(20, true);
    WriteCentred(look.label, kButtonWidth / 2, 49, highlighted ? kWhite : Rgb(214, 220, 240));
    // The picture is named base plus 1 when lit and base plus 0 when not, for example exit1.
    return Capture(base + (highlighted ? "1" : "0"), 0, 0, kButtonWidth, kButtonHeight);
  }
  return {};
}

}  // namespace kelvo::assets
