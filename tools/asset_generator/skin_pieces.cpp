#include "tools/asset_generator/skin_pieces.h"

#include <cmath>
#include <functional>
#include <string>

#include "toolkit/platform/drawing.h"
#include "tools/asset_generator/canvas.h"

namespace kelvo::assets {

namespace platform = revarovid::platform;

namespace {

constexpr Colour kKey = kSkinKeyColour;
constexpr Colour kOuter = Rgb(8, 10, 22);
constexpr Colour kLight = Rgb(128, 142, 196);
constexpr Colour kSteel = Rgb(62, 72, 108);
constexpr Colour kShadow = Rgb(32, 38, 62);
constexpr Colour kInner = Rgb(18, 20, 36);
constexpr Colour kGlyph = Rgb(236, 240, 255);
constexpr Colour kHover = Rgb(60, 200, 255);

// The frame's cross-section from the outer edge inwards. Light falls from the
// top left, so the left side carries its light line outside, the right side
// and the bottom inside.
constexpr Colour kLeftProfile[kFrameThickness] = {kOuter, kLight, kSteel, kSteel, kShadow, kInner};
constexpr Colour kRightProfile[kFrameThickness] = {kOuter, kShadow, kSteel, kSteel, kLight, kInner};
constexpr Colour kBottomProfile[kFrameThickness] = {kOuter, kShadow, kSteel, kSteel, kLight, kInner};

// A title bar's look: its top light line and its colour from top to bottom.
struct BarLook {
  Colour light;
  Colour top;
  Colour bottom;
};
constexpr BarLook kActiveTitle = {Rgb(120, 165, 255), Rgb(44, 92, 214), Rgb(18, 42, 128)};
constexpr BarLook kInactiveTitle = {Rgb(150, 154, 168), Rgb(98, 102, 116), Rgb(58, 60, 72)};
constexpr BarLook kButtonArea = {kLight, Rgb(70, 80, 118), Rgb(36, 42, 68)};

// Row r of a title bar, the same in every column so that it tiles.
Colour BarRow(const BarLook& look, int32_t r) {
  if (r == 0) return kOuter;
  if (r == 1) return look.light;
  if (r == kTitleBarHeight - 1) return kInner;
  return Mix(look.top, look.bottom, (r - 2) * 256 / (kTitleBarHeight - 4));
}

// A piece computed pixel by pixel and put on the canvas with PutPixel.
Picture PixelPiece(const char* name, int32_t width, int32_t height,
                   const std::function<Colour(int32_t, int32_t)>& colour_at) {
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) platform::PutPixel(x, y, colour_at(x, y));
  }
  return Capture(name, 0, 0, width, height);
}

// Rounds the top corner of a title-bar end: key colour outside a circle of
// radius 5, the outer line along it. dx counts columns from the rounded side.
bool RoundTopCorner(int32_t dx, int32_t r, Colour& colour) {
  constexpr double kRadius = 5;
  const double px = dx + 0.5, py = r + 0.5;
  if (px >= kRadius || py >= kRadius) return false;
  const double d = std::hypot(kRadius - px, kRadius - py);
  if (d > kRadius) {
    colour = kKey;
    return true;
  }
  if (d > kRadius - 1.2) {
    colour = kOuter;
    return true;
  }
  return false;
}

// The left end of a title bar: the left side's profile running up into the
// top edge along a mitre, the title to its right. The title text starts
// right after this piece, so it is a little wider than the side.
Picture TitleLeft(const char* name, const BarLook& title) {
  return PixelPiece(name, kFrameThickness + 4, kTitleBarHeight, [&](int32_t c, int32_t r) {
    Colour corner;
    if (RoundTopCorner(c, r, corner)) return corner;
    if (c < kFrameThickness && r >= c) return kLeftProfile[c];
    return BarRow(title, r);
  });
}

// The right end, over the button area.
Picture TitleRight(const char* name) {
  constexpr int32_t kWidth = 8;
  return PixelPiece(name, kWidth, kTitleBarHeight, [&](int32_t c, int32_t r) {
    const int32_t dr = kWidth - 1 - c;
    Colour corner;
    if (RoundTopCorner(dr, r, corner)) return corner;
    if (dr < kFrameThickness && r >= dr) return kRightProfile[dr];
    return BarRow(kButtonArea, r);
  });
}

// Where the title ends and the button area begins: a slanted edge with a
// light line along it.
Picture TitleJoin(const char* name, const BarLook& title) {
  return PixelPiece(name, 12, kTitleBarHeight, [&](int32_t c, int32_t r) {
    if (r == 0 || r == kTitleBarHeight - 1) return BarRow(title, r);
    const int32_t edge = 3 + (r - 1) * 6 / (kTitleBarHeight - 3);
    if (c < edge) return BarRow(title, r);
    if (c == edge) return kLight;
    return BarRow(kButtonArea, r);
  });
}

Picture BottomCorner(const char* name, bool left) {
  constexpr int32_t kWidth = 8;
  return PixelPiece(name, kWidth, kFrameThickness, [&](int32_t c, int32_t r) {
    const int32_t ds = left ? c : kWidth - 1 - c;
    const int32_t db = kFrameThickness - 1 - r;
    if (ds < kFrameThickness && ds < db) return left ? kLeftProfile[ds] : kRightProfile[ds];
    return kBottomProfile[db];
  });
}

// A rounded plate on key colour: a one-pixel border, a gradient inside and a
// line just under the top edge.
void Plate(int32_t width, int32_t height, double radius, Colour border, Colour top, Colour bottom, Colour line) {
  FillBox(0, 0, width - 1, height - 1, kKey);
  FillRoundedBox(0, 0, width - 1, height - 1, radius, border, border);
  FillRoundedBox(1, 1, width - 2, height - 2, radius - 1, top, bottom);
  FillBox(static_cast<int32_t>(radius), 2, width - 1 - static_cast<int32_t>(radius), 2, line);
}

// Skin buttons carry no caption: normal, hover (lit edge) and pressed (sunk).
Picture SkinButton(const std::string& name, int32_t width, int32_t height, int32_t state) {
  if (state == 1) {
    Plate(width, height, 6, kOuter, Rgb(92, 106, 156), Rgb(44, 52, 86), Rgb(150, 166, 220));
  } else if (state == 2) {
    Plate(width, height, 6, kHover, Rgb(112, 128, 186), Rgb(56, 66, 106), Rgb(180, 196, 245));
  } else {
    Plate(width, height, 6, kOuter, Rgb(34, 40, 66), Rgb(78, 90, 134), Rgb(20, 24, 40));
  }
  return Capture(name, 0, 0, width, height);
}

// Check buttons: an empty dark field, the same with a lit edge, and ticked.
Picture CheckButton(const std::string& name, int32_t side, int32_t state) {
  const double radius = side > 20 ? 4 : 3;
  FillBox(0, 0, side - 1, side - 1, kKey);
  FillRoundedBox(0, 0, side - 1, side - 1, radius, state == 2 ? kHover : kLight, state == 2 ? kHover : kLight);
  FillRoundedBox(2, 2, side - 3, side - 3, radius - 1, Rgb(14, 18, 34), Rgb(34, 40, 66));
  if (state == 3) {
    const double s = side;
    StrokePath({{s * 0.26, s * 0.52}, {s * 0.43, s * 0.70}, {s * 0.75, s * 0.30}}, side > 20 ? 4 : 2,
               Rgb(60, 235, 110));
  }
  return Capture(name, 0, 0, side, side);
}

// A small steel button of 16 x 16 whose glyph the caller draws.
void SmallPlate(Colour top, Colour bottom) {
  FillBox(0, 0, 15, 15, kKey);
  FillRoundedBox(0, 0, 15, 15, 4, kOuter, kOuter);
  FillRoundedBox(1, 1, 14, 14, 3, top, bottom);
}

Picture ScrollArrow(const char* name, const std::vector<Point>& triangle) {
  SmallPlate(Rgb(96, 110, 160), Rgb(46, 54, 88));
  FillPolygon(triangle, kGlyph);
  return Capture(name, 0, 0, 16, 16);
}

Picture TitleButton(const std::string& name) {
  if (name == "btnexit") {
    SmallPlate(Rgb(236, 84, 70), Rgb(150, 24, 20));
    // A cross two pixels thick, symmetric about the middle of the button.
    for (int32_t i = 0; i < 7; ++i) {
      FillBox(4 + i, 4 + i, 5 + i, 4 + i, kGlyph);
      FillBox(10 - i, 4 + i, 11 - i, 4 + i, kGlyph);
    }
  } else {
    SmallPlate(Rgb(96, 110, 160), Rgb(46, 54, 88));
    if (name == "btnminimize") {
      FillBox(4, 10, 11, 11, kGlyph);
    } else {
      FillBox(4, 4, 11, 5, kGlyph);
      FillBox(4, 6, 4, 11, kGlyph);
      FillBox(11, 6, 11, 11, kGlyph);
      FillBox(4, 11, 11, 11, kGlyph);
    }
  }
  return Capture(name, 0, 0, 16, 16);
}

Picture DrawPiece(const std::string& name) {
  if (name.starts_with("btnl")) return SkinButton(name, 120, 32, name.back() - '0');
  if (name.starts_with("btns")) return SkinButton(name, 80, 24, name.back() - '0');
  if (name.starts_with("chkl")) return CheckButton(name, 24, name.back() - '0');
  if (name.starts_with("chks")) return CheckButton(name, 16, name.back() - '0');
  if (name == "wndup") return ScrollArrow("wndup", {{8, 4}, {13, 11}, {3, 11}});
  if (name == "wnddn") return ScrollArrow("wnddn", {{3, 5}, {13, 5}, {8, 12}});
  if (name == "wndlt") return ScrollArrow("wndlt", {{4, 8}, {11, 3}, {11, 13}});
  if (name == "wndrt") return ScrollArrow("wndrt", {{12, 8}, {5, 3}, {5, 13}});
  if (name == "btnminimize" || name == "btnmaximize" || name == "btnexit") return TitleButton(name);
  if (name == "upleft") return TitleLeft("upleft", kActiveTitle);
  if (name == "up2left") return TitleLeft("up2left", kInactiveTitle);
  if (name == "upright") return TitleRight("upright");
  if (name == "uptransection") return TitleJoin("uptransection", kActiveTitle);
  if (name == "up2transection") return TitleJoin("up2transection", kInactiveTitle);
  if (name == "upmiddle") return PixelPiece("upmiddle", 8, kTitleBarHeight, [](int32_t, int32_t r) { return BarRow(kActiveTitle, r); });
  if (name == "up2middle") return PixelPiece("up2middle", 8, kTitleBarHeight, [](int32_t, int32_t r) { return BarRow(kInactiveTitle, r); });
  if (name == "upmiddle2") return PixelPiece("upmiddle2", 8, kTitleBarHeight, [](int32_t, int32_t r) { return BarRow(kButtonArea, r); });
  if (name == "middleleft" || name == "middle2left") {
    return PixelPiece(name.c_str(), kFrameThickness, 3, [](int32_t c, int32_t) { return kLeftProfile[c]; });
  }
  if (name == "middleright") {
    return PixelPiece("middleright", kFrameThickness, 3,
                      [](int32_t c, int32_t) { return kRightProfile[kFrameThickness - 1 - c]; });
  }
  if (name == "downmiddle") {
    return PixelPiece("downmiddle", 2, kFrameThickness,
                      [](int32_t, int32_t r) { return kBottomProfile[kFrameThickness - 1 - r]; });
  }
  if (name == "downleft" || name == "down2left") return BottomCorner(name.c_str(), true);
  return BottomCorner(name.c_str(), false);  // downright
}

}  // namespace

std::vector<Picture> DrawSkinPieces() {
  std::vector<Picture> pieces;
  if (!OpenCanvas(128, 64)) return pieces;
  for (const char* name : kSkinPieceNames) pieces.push_back(DrawPiece(name));
  return pieces;
}

}  // namespace kelvo::assets
