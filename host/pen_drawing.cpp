#include "host/pen_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace host {
namespace {

using Int128 = __int128;
using UInt128 = unsigned __int128;

// Pens wider than this draw as this: its disc already covers any surface
// wherever the stroke crosses it, and the disc table stays small.
constexpr int64_t kMaxPenWidth = 65536;
constexpr int32_t kMaxRows = 16384;  // the tallest surface

// The pixels of a surface being drawn on and the box of what was written.
struct Canvas {
  SurfaceHandle handle = kNoSurface;
  Pixel* pixels = nullptr;
  int64_t width = 0;
  int64_t height = 0;
  int64_t x1 = 0, y1 = 0, x2 = -1, y2 = -1;  // written box, inclusive
  bool written = false;
};

bool OpenCanvas(SurfaceHandle surface, Canvas& canvas) {
  canvas.handle = surface;
  canvas.pixels = SurfacePixels(surface);
  canvas.width = SurfaceWidth(surface);
  canvas.height = SurfaceHeight(surface);
  return canvas.pixels != nullptr && canvas.width > 0 && canvas.height > 0;
}

void Touch(Canvas& c, int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
  if (!c.written) {
    c.written = true;
    c.x1 = x1, c.y1 = y1, c.x2 = x2, c.y2 = y2;
    return;
  }
  c.x1 = std::min(c.x1, x1), c.y1 = std::min(c.y1, y1);
  c.x2 = std::max(c.x2, x2), c.y2 = std::max(c.y2, y2);
}

void CloseCanvas(Canvas& c) {
  if (c.written) {
    MarkChanged(c.handle, PixelArea{static_cast<int32_t>(c.x1), static_cast<int32_t>(c.y1),
                                    static_cast<int32_t>(c.x2 + 1), static_cast<int32_t>(c.y2 + 1)});
  }
}

// Fills columns xa..xb (inclusive) of row y, clipped to the surface.
void Span(Canvas& c, int64_t y, int64_t xa, int64_t xb, Pixel colour) {
  if (y < 0 || y >= c.height) return;
  xa = std::max<int64_t>(xa, 0);
  xb = std::min<int64_t>(xb, c.width - 1);
  if (xa > xb) return;
  std::fill_n(c.pixels + y * c.width + xa, xb - xa + 1, colour);
  Touch(c, xa, y, xb, y);
}

// Fills rows ya..yb (inclusive) of column x, clipped to the surface.
void Column(Canvas& c, int64_t x, int64_t ya, int64_t yb, Pixel colour) {
  if (x < 0 || x >= c.width) return;
  ya = std::max<int64_t>(ya, 0);
  yb = std::min<int64_t>(yb, c.height - 1);
  if (ya > yb) return;
  Pixel* p = c.pixels + ya * c.width + x;
  for (int64_t y = ya; y <= yb; ++y, p += c.width) *p = colour;
  Touch(c, x, ya, x, yb);
}

Int128 FloorDiv(Int128 n, Int128 d) {  // d > 0
  return n >= 0 ? n / d : -((-n + d - 1) / d);
}

Int128 CeilDiv(Int128 n, Int128 d) {  // d > 0
  return -FloorDiv(-n, d);
}

// Walks the points of the line from (x1, y1) to (x2, y2), end point included
// only when include_end, that lie in [rx1, rx2] x [ry1, ry2], calling
// plot(x, y) for each. Step i along the major axis puts the minor axis at
// floor((2 i a + b) / 2 b), a and b being the minor and major extents; the
// first point inside the rectangle is found by solving for i, so a line that
// starts far outside costs nothing for the part that is not shown.
template <typename Plot>
void WalkLine(int64_t x1, int64_t y1, int64_t x2, int64_t y2, bool include_end, int64_t rx1, int64_t ry1, int64_t rx2,
              int64_t ry2, Plot plot) {
  const int64_t dx = x2 - x1;
  const int64_t dy = y2 - y1;
  const bool x_major = std::llabs(dx) >= std::llabs(dy);
  const int64_t b = x_major ? std::llabs(dx) : std::llabs(dy);
  const int64_t a = x_major ? std::llabs(dy) : std::llabs(dx);
  const int64_t last = include_end ? b : b - 1;
  if (last < 0) return;
  if (b == 0) {
    if (x1 >= rx1 && x1 <= rx2 && y1 >= ry1 && y1 <= ry2) plot(x1, y1);
    return;
  }
  const int64_t major_start = x_major ? x1 : y1;
  const int64_t minor_start = x_major ? y1 : x1;
  const int64_t major_step = (x_major ? dx : dy) < 0 ? -1 : 1;
  const int64_t minor_step = (x_major ? dy : dx) < 0 ? -1 : 1;
  const int64_t major_lo = x_major ? rx1 : ry1, major_hi = x_major ? rx2 : ry2;
  const int64_t minor_lo = x_major ? ry1 : rx1, minor_hi = x_major ? ry2 : rx2;

  int64_t ilo = 0, ihi = last;
  if (major_step > 0) {
    ilo = std::max(ilo, major_lo - major_start);
    ihi = std::min(ihi, major_hi - major_start);
  } else {
    ilo = std::max(ilo, major_start - major_hi);
    ihi = std::min(ihi, major_start - major_lo);
  }
  // The minor offset q must stay in [qlo, qhi].
  const int64_t qlo = minor_step > 0 ? minor_lo - minor_start : minor_start - minor_hi;
  const int64_t qhi = minor_step > 0 ? minor_hi - minor_start : minor_start - minor_lo;
  if (a == 0) {
    if (qlo > 0 || qhi < 0) return;
  } else {
    const Int128 lower = CeilDiv(Int128(2) * b * qlo - b, Int128(2) * a);
    const Int128 upper = CeilDiv(Int128(2) * b * qhi + b, Int128(2) * a) - 1;
    if (lower > ilo) ilo = lower > ihi ? ihi + 1 : static_cast<int64_t>(lower);
    if (upper < ihi) ihi = upper < ilo ? ilo - 1 : static_cast<int64_t>(upper);
  }
  if (ilo > ihi) return;

  const Int128 numerator = Int128(2) * ilo * a + b;
  int64_t q = static_cast<int64_t>(numerator / (Int128(2) * b));
  int64_t r = static_cast<int64_t>(numerator % (Int128(2) * b));
  for (int64_t i = ilo; i <= ihi; ++i) {
    const int64_t major = major_start + major_step * i;
    const int64_t minor = minor_start + minor_step * q;
    if (x_major) {
      plot(major, minor);
    } else {
      plot(minor, major);
    }
    r += 2 * a;
    if (r >= 2 * b) {
      r -= 2 * b;
      ++q;
    }
  }
}

int64_t ISqrt(int64_t n) {  // n >= 0
  int64_t m = static_cast<int64_t>(std::sqrt(static_cast<double>(n)));
  while (m > 0 && m * m > n) --m;
  while ((m + 1) * (m + 1) <= n) ++m;
  return m;
}

// The pen's disc: for row offset d in [first, last] the columns lo..hi of
// the disc centred on a pixel. An odd width w covers the pixels whose centres
// lie within w/2 of the pixel's centre; an even width, which cannot be centred
// on a pixel, is centred on its top-left corner, so a pen of width w is
// exactly w pixels across either way: (2dx + e)^2 + (2dy + e)^2 <= w^2 with
// e = 1 for even widths, 0 for odd.
struct Disc {
  int64_t first = 0;
  int64_t last = 0;
  int32_t lo[kMaxPenWidth + 1];
  int32_t hi[kMaxPenWidth + 1];
};

const Disc& MakeDisc(int64_t width) {
  static Disc disc;
  static int64_t made_for = 0;
  if (made_for == width) return disc;
  const int64_t e = 1 - (width & 1);
  disc.last = (width - e) / 2;
  disc.first = -disc.last - e;
  for (int64_t d = disc.first; d <= disc.last; ++d) {
    const int64_t y = 2 * d + e;
    const int64_t m = ISqrt(width * width - y * y);
    const int64_t x = m - ((m - e) & 1);  // the largest |2dx + e| of the right parity
    disc.lo[d - disc.first] = static_cast<int32_t>((-x - e) / 2);
    disc.hi[d - disc.first] = static_cast<int32_t>((x - e) / 2);
  }
  made_for = width;
  return disc;
}

int64_t DiscLo(const Disc& disc, int64_t d) { return disc.lo[d - disc.first]; }
int64_t DiscHi(const Disc& disc, int64_t d) { return disc.hi[d - disc.first]; }

void ThinLine(Canvas& c, int64_t x1, int64_t y1, int64_t x2, int64_t y2, Pixel colour) {
  if (y1 == y2) {
    if (x1 < x2) Span(c, y1, x1, x2 - 1, colour);
    if (x1 > x2) Span(c, y1, x2 + 1, x1, colour);
    return;
  }
  if (x1 == x2) {
    if (y1 < y2) Column(c, x1, y1, y2 - 1, colour);
    if (y1 > y2) Column(c, x1, y2 + 1, y1, colour);
    return;
  }
  int64_t bx1 = c.width, by1 = c.height, bx2 = -1, by2 = -1;
  WalkLine(x1, y1, x2, y2, false, 0, 0, c.width - 1, c.height - 1, [&](int64_t x, int64_t y) {
    c.pixels[y * c.width + x] = colour;
    bx1 = std::min(bx1, x), by1 = std::min(by1, y);
    bx2 = std::max(bx2, x), by2 = std::max(by2, y);
  });
  if (bx2 >= 0) Touch(c, bx1, by1, bx2, by2);
}

// A wide stroke is the union of the pen's disc stamped on every point of the
// line, end point included: a wide pen has body on both sides of the end
// point, so leaving out the end's disc would only make the two ends of a
// stroke differ and a line drawn backwards cover other pixels. Joined strokes
// (a frame) overlap at the shared point, which paints the same colour.
void WideLine(Canvas& c, int64_t x1, int64_t y1, int64_t x2, int64_t y2, int64_t width, Pixel colour) {
  const Disc& disc = MakeDisc(width);
  if (y1 == y2) {
    const int64_t xa = std::min(x1, x2), xb = std::max(x1, x2);
    const int64_t d1 = std::max(disc.first, -y1), d2 = std::min(disc.last, c.height - 1 - y1);
    for (int64_t d = d1; d <= d2; ++d) Span(c, y1 + d, xa + DiscLo(disc, d), xb + DiscHi(disc, d), colour);
    return;
  }
  if (x1 == x2) {
    const int64_t ya = std::min(y1, y2), yb = std::max(y1, y2);
    const int64_t row1 = std::max<int64_t>(ya + disc.first, 0);
    const int64_t row2 = std::min<int64_t>(yb + disc.last, c.height - 1);
    for (int64_t y = row1; y <= row2; ++y) {
      // Above and below the line the nearest end's disc is the widest there.
      const int64_t d = y < ya ? y - ya : (y > yb ? y - yb : 0);
      Span(c, y, x1 + DiscLo(disc, d), x1 + DiscHi(disc, d), colour);
    }
    return;
  }
  // Any other slope: gather each row's leftmost and rightmost covered column.
  static int64_t row_lo[kMaxRows];
  static int64_t row_hi[kMaxRows];
  const int64_t rows = std::min<int64_t>(c.height, kMaxRows);
  for (int64_t y = 0; y < rows; ++y) {
    row_lo[y] = INT64_MAX;
    row_hi[y] = INT64_MIN;
  }
  const int64_t reach = width / 2 + 1;
  WalkLine(x1, y1, x2, y2, true, -reach, -reach, c.width - 1 + reach, rows - 1 + reach, [&](int64_t x, int64_t y) {
    const int64_t d1 = std::max(disc.first, -y), d2 = std::min(disc.last, rows - 1 - y);
    for (int64_t d = d1; d <= d2; ++d) {
      row_lo[y + d] = std::min(row_lo[y + d], x + DiscLo(disc, d));
      row_hi[y + d] = std::max(row_hi[y + d], x + DiscHi(disc, d));
    }
  });
  for (int64_t y = 0; y < rows; ++y) {
    if (row_lo[y] <= row_hi[y]) Span(c, y, row_lo[y], row_hi[y], colour);
  }
}

// The filled digital ellipse: U and V are doubled offsets from the centre of
// the box (valid U have the parity of the box's width - 1, valid V that of its
// height - 1), A2 and B2 the doubled semi-axes measured between the centres of
// the outermost pixels. A pixel is inside when sampling its column or its row
// at the nearest pixel reaches it, which gives flat tops without points and
// straight sides without notches.
struct DigitalEllipse {
  int64_t a2 = 0;
  int64_t b2 = 0;
  int64_t parity = 0;  // of valid U
};

// u^2 b2^2 <= a2^2 (b2^2 - v^2), for 0 <= v <= b2.
bool WithinCurve(const DigitalEllipse& e, int64_t u, int64_t v) {
  constexpr int64_t kExact = int64_t(1) << 31;
  if (e.a2 < kExact && e.b2 < kExact && u <= kExact) {
    const UInt128 left = UInt128(u) * UInt128(u) * UInt128(e.b2) * UInt128(e.b2);
    const UInt128 right = UInt128(e.a2) * UInt128(e.a2) * (UInt128(e.b2) * UInt128(e.b2) - UInt128(v) * UInt128(v));
    return left <= right;
  }
  const long double lu = u, lv = v, la = e.a2, lb = e.b2;
  return lu * lu * lb * lb <= la * la * (lb * lb - lv * lv);
}

// The largest valid U in [0, cap] for which ok holds (ok holds up to some U
// and not beyond); -1 when there is none.
template <typename Ok>
int64_t LargestValid(int64_t cap, int64_t parity, Ok ok) {
  if (cap < parity || !ok(parity)) return -1;
  int64_t klo = 0;
  int64_t khi = (cap - parity) / 2;
  while (klo < khi) {
    const int64_t mid = klo + (khi - klo + 1) / 2;
    if (ok(parity + 2 * mid)) {
      klo = mid;
    } else {
      khi = mid - 1;
    }
  }
  return parity + 2 * klo;
}

// The largest |U| inside the ellipse in row V; -1 when the row is empty.
int64_t RowReach(const DigitalEllipse& e, int64_t v) {
  if (e.a2 < 0 || e.b2 < 0) return -1;
  v = std::llabs(v);
  int64_t reach = -1;
  if (v <= e.b2) {
    // Row sampling: the curve's U in this row, rounded to the nearest pixel.
    reach = LargestValid(e.a2 + 1, e.parity, [&](int64_t u) { return u <= 1 || WithinCurve(e, u - 1, v); });
  }
  if (v - 1 <= e.b2) {
    // Column sampling: the columns whose curve point rounds to this row or beyond.
    const int64_t vv = std::max<int64_t>(v - 1, 0);
    reach = std::max(reach, LargestValid(e.a2, e.parity, [&](int64_t u) { return WithinCurve(e, u, vv); }));
  }
  return reach;
}

}  // namespace

void DrawPenLine(SurfaceHandle surface, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t width, Pixel colour) {
  Canvas c;
  if (!OpenCanvas(surface, c)) return;
  const int64_t w = std::min<int64_t>(width, kMaxPenWidth);
  if (w <= 1) {
    ThinLine(c, x1, y1, x2, y2, colour);
  } else {
    WideLine(c, x1, y1, x2, y2, w, colour);
  }
  CloseCanvas(c);
}

// A pen of width 1 draws the 8-connected outline of the filled ellipse (its
// pixels that have a neighbour above, below, left or right outside it). A
// wider pen draws the ring between two ellipses w/2 outside and inside the
// one-pixel outline, so the stroke stays centred on it as on a line.
void DrawPenEllipse(SurfaceHandle surface, int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t width,
                    Pixel colour) {
  Canvas c;
  if (!OpenCanvas(surface, c)) return;
  int64_t x1 = std::min(left, right), x2 = std::max(left, right);
  int64_t y1 = std::min(top, bottom), y2 = std::max(top, bottom);
  const int64_t box_w = x2 - x1, box_h = y2 - y1;
  if (box_w < 1 || box_h < 1) return;
  const int64_t w = std::min<int64_t>(std::max(width, 1), kMaxPenWidth);
  const int64_t centre_x = 2 * x1 + box_w - 1;  // doubled
  const int64_t centre_y = 2 * y1 + box_h - 1;
  const DigitalEllipse outline{box_w - 1, box_h - 1, (box_w - 1) & 1};
  const DigitalEllipse outer{outline.a2 + w - 1, outline.b2 + w - 1, outline.parity};
  const DigitalEllipse inner{outline.a2 - w - 1, outline.b2 - w - 1, outline.parity};
  const int64_t reach = w / 2 + 1;
  const int64_t row1 = std::max<int64_t>(y1 - reach, 0);
  const int64_t row2 = std::min<int64_t>(y2 - 1 + reach, c.height - 1);
  for (int64_t y = row1; y <= row2; ++y) {
    const int64_t v = 2 * y - centre_y;
    int64_t full = 0, hollow = 0;  // draw |U| in (hollow, full]
    if (w <= 1) {
      full = RowReach(outline, v);
      hollow = std::min(RowReach(outline, std::llabs(v) + 2), full - 2);
    } else {
      full = RowReach(outer, v);
      hollow = RowReach(inner, v);
    }
    if (full < 0 || hollow >= full) continue;
    if (hollow < 0) {
      Span(c, y, (centre_x - full) / 2, (centre_x + full) / 2, colour);
      continue;
    }
    const int64_t gap = hollow + 1;
    Span(c, y, (centre_x - full) / 2, static_cast<int64_t>(FloorDiv(centre_x - gap, 2)), colour);
    Span(c, y, static_cast<int64_t>(CeilDiv(centre_x + gap, 2)), (centre_x + full) / 2, colour);
  }
  CloseCanvas(c);
}

}  // namespace host
