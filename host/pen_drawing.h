#pragma once
// Strokes with a pen of a given width, as the window's drawing calls expect.
#include "host/surface.h"

namespace host {

// A line from (x1, y1) towards (x2, y2); the end point itself is not drawn.
// Width 0 or 1 draws one pixel wide; wider pens have round ends and joins
// (a disc of the pen's diameter along the path).
void DrawPenLine(SurfaceHandle surface, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                 int32_t width, Pixel colour);
// The outline of the ellipse inscribed in [left, right) x [top, bottom): like
// the system's arc, it stops short of the right and bottom edges.
void DrawPenEllipse(SurfaceHandle surface, int32_t left, int32_t top, int32_t right, int32_t bottom,
                    int32_t width, Pixel colour);

}  // namespace host
