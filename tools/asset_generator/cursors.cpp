#include "tools/asset_generator/cursors.h"

#include <cmath>
#include <numbers>
#include <string>

#include "tools/asset_generator/canvas.h"

namespace kelvo::assets {

namespace {

// Never a colour of a cursor: where the screen shows through.
constexpr Colour kClear = Rgb(255, 0, 255);
constexpr Colour kFill = Rgb(255, 255, 255);
constexpr Colour kEdge = Rgb(0, 0, 0);
constexpr double kPi = std::numbers::pi;

// A polygon filled and its edges drawn as well, so that every corner pixel,
// the tip included, belongs to the shape.
void Shape(const std::vector<Point>& points) {
  FillPolygon(points, kFill);
  std::vector<Point> closed = points;
  closed.push_back(points.front());
  StrokePath(closed, 1, kFill);
}

// A block arrow pointing right with its tip at (30, 15); the others are turned.
std::vector<Point> RightArrow() {
  return {{30, 15}, {18, 3}, {18, 10}, {2, 10}, {2, 20}, {18, 20}, {18, 27}};
}

std::vector<Point> Turned(const std::vector<Point>& points, int32_t quarter_turns) {
  std::vector<Point> out;
  for (Point p : points) {
    for (int32_t k = 0; k < quarter_turns; ++k) p = {30 - p.y, p.x};  // clockwise about (15, 15)
    out.push_back(p);
  }
  return out;
}

// Shapes are drawn in white on kClear, then outlined; details go on top.
CursorPicture Finish(const char* file, int32_t hot_x, int32_t hot_y, void (*details)() = nullptr) {
  OutlineShapes(0, 0, kCursorSide, kCursorSide, kClear, kEdge);
  if (details != nullptr) details();
  CursorPicture cursor;
  cursor.picture = Capture(file, 0, 0, kCursorSide, kCursorSide);
  cursor.clear = kClear;
  cursor.hot_x = hot_x;
  cursor.hot_y = hot_y;
  return cursor;
}

CursorPicture DrawCursor(const std::string& file) {
  FillBox(0, 0, kCursorSide - 1, kCursorSide - 1, kClear);
  if (file == "Arrow.cur") {
    Shape({{0, 0}, {0, 22}, {5, 17}, {9, 26}, {13, 24}, {9, 16}, {16, 16}});
    return Finish("Arrow.cur", 0, 0);
  }
  if (file == "Wait.cur") {
    FillBox(6, 2, 25, 5, kFill);
    FillBox(6, 26, 25, 29, kFill);
    Shape({{8, 5}, {24, 5}, {24, 9}, {17, 16}, {24, 23}, {24, 26}, {8, 26}, {8, 23}, {15, 16}, {8, 9}});
    return Finish("Wait.cur", 16, 16, [] {
      FillPolygon({{11, 9}, {21, 9}, {16, 14}}, Rgb(240, 176, 40));
      FillPolygon({{16, 19}, {22, 25}, {10, 25}}, Rgb(240, 176, 40));
    });
  }
  if (file == "Forward.cur") {
    StrokePath({{5, 5}, {15, 15}, {5, 25}}, 5, kFill);
    StrokePath({{15, 5}, {25, 15}, {15, 25}}, 5, kFill);
    return Finish("Forward.cur", 27, 15);
  }
  if (file == "Right.cur") {
    Shape(RightArrow());
    return Finish("Right.cur", 30, 15);
  }
  if (file == "Down.cur") {
    Shape(Turned(RightArrow(), 1));
    return Finish("Down.cur", 15, 30);
  }
  if (file == "Left.cur") {
    Shape(Turned(RightArrow(), 2));
    return Finish("Left.cur", 0, 15);
  }
  if (file == "Up.cur") {
    Shape(Turned(RightArrow(), 3));
    return Finish("Up.cur", 15, 0);
  }
  if (file == "Select.cur") {
    // A hand pointing up with the index finger, its tip at (11, 0).
    FillRoundedBox(9, 0, 14, 18, 3, kFill, kFill);
    FillRoundedBox(14, 9, 18, 18, 2, kFill, kFill);
    FillRoundedBox(18, 10, 22, 18, 2, kFill, kFill);
    FillRoundedBox(22, 11, 26, 19, 2, kFill, kFill);
    FillRoundedBox(9, 15, 26, 28, 5, kFill, kFill);
    StrokePath({{4, 16}, {10, 23}}, 5, kFill);
    return Finish("Select.cur", 11, 0, [] {
      FillBox(14, 12, 14, 17, kEdge);
      FillBox(18, 13, 18, 17, kEdge);
      FillBox(22, 14, 22, 18, kEdge);
    });
  }
  if (file == "Type.cur") {
    // Three pixels wide, so that a white line runs inside the black one and
    // the cursor shows on dark and light screens alike.
    FillBox(10, 1, 20, 3, kFill);
    FillBox(14, 3, 16, 28, kFill);
    FillBox(10, 28, 20, 30, kFill);
    return Finish("Type.cur", 15, 15);
  }
  if (file == "Magnify.cur") {
    StrokePath({{17, 17}, {27, 27}}, 6, kFill);
    FillDisc(12.5, 12.5, 10, kFill);
    return Finish("Magnify.cur", 12, 12, [] {
      FillDisc(12.5, 12.5, 6.5, Rgb(170, 215, 255));
      FillDisc(10, 10, 2.5, Rgb(240, 250, 255));
    });
  }
  if (file == "Use.cur") {
    // A cog wheel: use or operate what is under it.
    for (int32_t k = 0; k < 8; ++k) {
      const double a = k * kPi / 4;
      StrokePath({{15.5 + 8 * std::cos(a), 15.5 + 8 * std::sin(a)}, {15.5 + 13 * std::cos(a), 15.5 + 13 * std::sin(a)}},
                 5, kFill);
    }
    FillDisc(15.5, 15.5, 10, kFill);
    FillDisc(15.5, 15.5, 4, kClear);
    FillDisc(15.5, 15.5, 1.6, kFill);
    return Finish("Use.cur", 15, 15);
  }
  if (file == "Pick.cur") {
    // Cross hairs for picking one point.
    FillBox(14, 1, 17, 11, kFill);
    FillBox(14, 20, 17, 30, kFill);
    FillBox(1, 14, 11, 17, kFill);
    FillBox(20, 14, 30, 17, kFill);
    FillBox(14, 14, 17, 17, kFill);
    return Finish("Pick.cur", 15, 15);
  }
  // Ring.cur
  FillDisc(15.5, 15.5, 13, kFill);
  FillDisc(15.5, 15.5, 8, kClear);
  FillDisc(15.5, 15.5, 2.5, kFill);
  return Finish("Ring.cur", 15, 15);
}

}  // namespace

std::vector<CursorPicture> DrawCursors() {
  std::vector<CursorPicture> cursors;
  if (!OpenCanvas(kCursorSide, kCursorSide)) return cursors;
  for (const char* file : kCursorFileNames) cursors.push_back(DrawCursor(file));
  return cursors;
}

}  // namespace kelvo::assets
