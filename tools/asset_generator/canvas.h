#pragma once
// Drawing helpers on the toolkit's main window, which the generator uses as
// its canvas: every picture is drawn there with the toolkit's primitives and
// text, then read back pixel by pixel.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/asset_generator/picture.h"

namespace kelvo::assets {

struct Point {
  double x;
  double y;
};

// Opens the main window when none is open; false when it cannot be opened or
// is smaller than width x height.
bool OpenCanvas(int32_t width, int32_t height);

// a blended towards b by amount/256.
Colour Mix(Colour a, Colour b, int32_t amount);

// Solid box over the pixels x1..x2 by y1..y2 (inclusive).
void FillBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Colour colour);
// Box over x1..x2 by y1..y2 whose colour runs from top to bottom, row by row.
void FillGradientBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Colour top, Colour bottom);
// Box with corners rounded to radius, colour running from top to bottom.
void FillRoundedBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2, double radius, Colour top, Colour bottom);
// Every pixel whose centre lies within radius of (cx, cy).
void FillDisc(double cx, double cy, double radius, Colour colour);
// Every pixel whose centre lies inside the polygon (even-odd rule).
void FillPolygon(const std::vector<Point>& points, Colour colour);
// A stroke of the given pen width with round ends, through the points.
void StrokePath(const std::vector<Point>& points, int32_t width, Colour colour);
// A circle outline of the given pen width.
void StrokeCircle(int32_t cx, int32_t cy, int32_t radius, int32_t width, Colour colour);

// Arial ("Liberation Sans" here) of the given cell height, bold or regular,
// written without a background.
void UseFont(int32_t height, bool bold);
int32_t TextWidthOf(const std::string& text);
// Text whose cell is centred horizontally at cx with its top at y.
void WriteCentred(const std::string& text, int32_t cx, int32_t y, Colour colour);
void WriteAt(const std::string& text, int32_t x, int32_t y, Colour colour);

// Pixels of the area x, y, width, height that differ from key and touch a
// key pixel (or the area's edge) side by side become outline: a shape drawn in
// one colour gets a one-pixel border of another.
void OutlineShapes(int32_t x, int32_t y, int32_t width, int32_t height, Colour key, Colour outline);

// The window's pixels of the area x, y, width, height as a picture.
Picture Capture(const std::string& name, int32_t x, int32_t y, int32_t width, int32_t height);

}  // namespace kelvo::assets
