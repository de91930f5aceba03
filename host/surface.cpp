/*
 * Keeps every surface in a fixed table of kMaxSurfaces slots in a global, reached through handles
 * that encode both a slot and a generation, so a handle to a deleted surface finds nothing. Each
 * drawing call looks up its handle, clips to the surface, writes the row-major pixels and then
 * records the changed rectangle. The changed rectangles form a bounded list: areas that touch are
 * merged, and when the list is full, the new area is merged with the listed one whose bounds grow
 * least. TakeChangedAreas hands the list to the caller and clears it, so each change is reported
 * once.
 */
#include "host/surface.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <new>
#include <vector>

namespace host {
namespace {

constexpr int32_t kMaxSurfaceSide = 16384;

struct Surface {
  bool used = false;
  // Bumped on every create so that a handle kept after DeleteSurface never
  // reaches the surface that later takes the same slot.
  int32_t generation = 0;
  int32_t width = 0;
  int32_t height = 0;
  std::vector<Pixel> pixels;
  Pixel background = 0x00FFFFFF;
  int32_t background_mode = kOpaqueMode;
  Pixel text_colour = 0;
  ChangedAreas changed;  // empty when nothing changed since the last look
};

struct SurfaceTable {
  Surface slots[kMaxSurfaces];
};

// Constant-initialised, so no call pays for a first-use check.
constinit SurfaceTable g_table;

SurfaceTable& Table() { return g_table; }

// A handle is slot + 1 + generation * kMaxSurfaces.
Surface* Find(SurfaceHandle handle) {
  // Example: slot 2 with generation 1 has the handle 3 + kMaxSurfaces; (handle - 1) % kMaxSurfaces
  // gives 2, and the division gives 1.
  if (handle <= 0) return nullptr;
  const int32_t slot = (handle - 1) % kMaxSurfaces;
  const int32_t generation = (handle - 1) / kMaxSurfaces;
  Surface& surface = Table().slots[slot];
  // A deleted slot is unused, and once it is reused its generation has moved on, so an old handle
  // fails either way.
  if (!surface.used || surface.generation != generation) return nullptr;
  return &surface;
}

// Grows the changed area by [x1, x2) x [y1, y2), which the caller has clipped
// and found non-empty.
void Grow(Surface& s, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  AddChangedArea(s.changed, PixelArea{x1, y1, x2, y2});
}

bool Contains(const PixelArea& outer, const PixelArea& inner) {
  return inner.x1 >= outer.x1 && inner.y1 >= outer.y1 && inner.x2 <= outer.x2 && inner.y2 <= outer.y2;
}

// True when the two overlap or share an edge or a corner.
bool Touch(const PixelArea& a, const PixelArea& b) {
  // The comparisons use <=, so [0,10) and [10,20) count as touching and merge into one area.
  return a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 <= b.y2 && b.y1 <= a.y2;
}

int64_t PixelCount(const PixelArea& a) { return int64_t{a.x2 - a.x1} * (a.y2 - a.y1); }

// Moves the last area into the gap: constant time, but the list's order is not kept.
void RemoveArea(ChangedAreas& list, int32_t index) { list.areas[index] = list.areas[--list.count]; }

// Merges into area every listed area it touches, again after each merge,
// since the grown area may reach others.
void MergeTouching(ChangedAreas& list, PixelArea& area) {
  for (int32_t i = 0; i < list.count;) {
    if (Touch(list.areas[i], area)) {
      area = UnionOf(area, list.areas[i]);
      RemoveArea(list, i);
      // Starts again from 0: the removal moved the last area into place i, and the grown area may
      // now touch areas that were already passed.
      i = 0;
    } else {
      ++i;
    }
  }
}

// Clips [x1, x2) x [y1, y2) to the surface; false when nothing is left.
bool Clip(const Surface& s, int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2) {
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, s.width);
  y2 = std::min(y2, s.height);
  return x1 < x2 && y1 < y2;
}

}  // namespace

SurfaceHandle CreateSurface(int32_t width, int32_t height) {
  if (width < 1 || height < 1 || width > kMaxSurfaceSide || height > kMaxSurfaceSide) return kNoSurface;
  SurfaceTable& table = Table();
  for (int32_t slot = 0; slot < kMaxSurfaces; ++slot) {
    Surface& s = table.slots[slot];
    if (s.used) continue;
    // Wraps to 0 before slot + 1 + generation * kMaxSurfaces could exceed INT32_MAX; at the limit,
    // generation * kMaxSurfaces is at most INT32_MAX - kMaxSurfaces, and slot + 1 is at most
    // kMaxSurfaces.
    const int32_t generation = s.generation + 1 > (INT32_MAX - kMaxSurfaces) / kMaxSurfaces ? 0 : s.generation + 1;
    // Clears the colours, mode and changed list left by the slot's previous surface.
    s = Surface{};
    s.generation = generation;
    // Memory that cannot be had gives no surface, as a size out of range does.
    try {
      s.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    } catch (const std::bad_alloc&) {
      // used is still false here, so the slot stays free for a later create.
      return kNoSurface;
    }
    s.used = true;
    s.width = width;
    s.height = height;
    return slot + 1 + generation * kMaxSurfaces;
  }
  return kNoSurface;
}

void DeleteSurface(SurfaceHandle surface) {
  Surface* s = Find(surface);
  if (s == nullptr) return;
  // The generation is kept so that the next create in this slot takes a newer one.
  const int32_t generation = s->generation;
  *s = Surface{};
  s->generation = generation;
}

bool SurfaceExists(SurfaceHandle surface) { return Find(surface) != nullptr; }

int32_t SurfaceWidth(SurfaceHandle surface) {
  const Surface* s = Find(surface);
  return s == nullptr ? 0 : s->width;
}

int32_t SurfaceHeight(SurfaceHandle surface) {
  const Surface* s = Find(surface);
  return s == nullptr ? 0 : s->height;
}

Pixel* SurfacePixels(SurfaceHandle surface) {
  Surface* s = Find(surface);
  return s == nullptr ? nullptr : s->pixels.data();
}

void SetPixel(SurfaceHandle surface, int32_t x, int32_t y, Pixel colour) {
  Surface* s = Find(surface);
  if (s == nullptr || x < 0 || y < 0 || x >= s->width || y >= s->height) return;
  s->pixels[static_cast<size_t>(y) * s->width + x] = colour;
  Grow(*s, x, y, x + 1, y + 1);
}

Pixel GetPixel(SurfaceHandle surface, int32_t x, int32_t y) {
  const Surface* s = Find(surface);
  if (s == nullptr || x < 0 || y < 0 || x >= s->width || y >= s->height) return kInvalidPixel;
  return s->pixels[static_cast<size_t>(y) * s->width + x];
}

void FillRectangle(SurfaceHandle surface, int32_t x1, int32_t y1, int32_t x2, int32_t y2, Pixel colour) {
  Surface* s = Find(surface);
  if (s == nullptr || !Clip(*s, x1, y1, x2, y2)) return;
  const size_t pitch = static_cast<size_t>(s->width);
  Pixel* row = s->pixels.data() + static_cast<size_t>(y1) * pitch + x1;
  const int32_t count = x2 - x1;
  for (int32_t y = y1; y < y2; ++y, row += pitch) std::fill_n(row, count, colour);
  Grow(*s, x1, y1, x2, y2);
}

void CopyBlock(SurfaceHandle target, int32_t dx, int32_t dy, int32_t w, int32_t h, SurfaceHandle source, int32_t sx,
               int32_t sy) {
  Surface* t = Find(target);
  const Surface* src = Find(source);
  if (t == nullptr || src == nullptr || w < 1 || h < 1) return;
  // Work in 64 bits: positions near the ends of the 32-bit range must not wrap.
  int64_t x0 = 0, y0 = 0, x1 = w, y1 = h;  // offsets into the block
  // Each offset range is narrowed so that both the target rectangle and the source rectangle lie
  // inside their surfaces. For example, dx = -3, sx = 0 and w = 10 give x0 = 3, so target column 0
  // receives source column 3.
  x0 = std::max({x0, -static_cast<int64_t>(dx), -static_cast<int64_t>(sx)});
  y0 = std::max({y0, -static_cast<int64_t>(dy), -static_cast<int64_t>(sy)});
  x1 = std::min({x1, static_cast<int64_t>(t->width) - dx, static_cast<int64_t>(src->width) - sx});
  y1 = std::min({y1, static_cast<int64_t>(t->height) - dy, static_cast<int64_t>(src->height) - sy});
  if (x0 >= x1 || y0 >= y1) return;
  const size_t count = static_cast<size_t>(x1 - x0);
  const size_t tpitch = static_cast<size_t>(t->width);
  const size_t spitch = static_cast<size_t>(src->width);
  const auto target_row = [&](int64_t row) {
    return t->pixels.data() + static_cast<size_t>(dy + row) * tpitch + static_cast<size_t>(dx + x0);
  };
  const auto source_row = [&](int64_t row) {
    return src->pixels.data() + static_cast<size_t>(sy + row) * spitch + static_cast<size_t>(sx + x0);
  };
  // Within one surface a block moved down must be copied bottom row first;
  // memmove takes care of overlap inside a row.
  if (t == src && dy > sy) {
    for (int64_t row = y1 - 1; row >= y0; --row) std::memmove(target_row(row), source_row(row), count * sizeof(Pixel));
  } else {
    for (int64_t row = y0; row < y1; ++row) std::memmove(target_row(row), source_row(row), count * sizeof(Pixel));
  }
  // The ends lie inside the target after the clipping, so they fit in 32 bits.
  Grow(*t, static_cast<int32_t>(dx + x0), static_cast<int32_t>(dy + y0), static_cast<int32_t>(dx + x1),
       static_cast<int32_t>(dy + y1));
}

void SetSurfaceBackground(SurfaceHandle surface, Pixel colour) {
  if (Surface* s = Find(surface)) s->background = colour;
}

Pixel SurfaceBackground(SurfaceHandle surface) {
  const Surface* s = Find(surface);
  return s == nullptr ? kInvalidPixel : s->background;
}

void SetSurfaceBackgroundMode(SurfaceHandle surface, int32_t mode) {
  // Any other mode value is ignored, so the surface keeps its mode.
  if (mode != kTransparentMode && mode != kOpaqueMode) return;
  if (Surface* s = Find(surface)) s->background_mode = mode;
}

int32_t SurfaceBackgroundMode(SurfaceHandle surface) {
  const Surface* s = Find(surface);
  return s == nullptr ? 0 : s->background_mode;
}

void SetSurfaceTextColour(SurfaceHandle surface, Pixel colour) {
  if (Surface* s = Find(surface)) s->text_colour = colour;
}

Pixel SurfaceTextColour(SurfaceHandle surface) {
  const Surface* s = Find(surface);
  return s == nullptr ? kInvalidPixel : s->text_colour;
}

PixelArea UnionOf(const PixelArea& a, const PixelArea& b) {
  // An empty area adds nothing, so the empty default PixelArea starts Bounds' fold.
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  return {std::min(a.x1, b.x1), std::min(a.y1, b.y1), std::max(a.x2, b.x2), std::max(a.y2, b.y2)};
}

void MarkChanged(SurfaceHandle surface, const PixelArea& area) {
  Surface* s = Find(surface);
  PixelArea clipped = area;
  if (s == nullptr || !Clip(*s, clipped.x1, clipped.y1, clipped.x2, clipped.y2)) return;
  Grow(*s, clipped.x1, clipped.y1, clipped.x2, clipped.y2);
}

PixelArea ChangedAreas::Bounds() const {
  PixelArea bounds;
  for (int32_t i = 0; i < count; ++i) bounds = UnionOf(bounds, areas[i]);
  return bounds;
}

void AddChangedArea(ChangedAreas& list, const PixelArea& area) {
  if (area.Empty()) return;
  for (int32_t i = 0; i < list.count; ++i) {
    // An area already inside a listed one changes nothing.
    if (Contains(list.areas[i], area)) return;
  }
  PixelArea grown = area;
  MergeTouching(list, grown);
  // Example: merging (12,0)-(14,10) with (0,0)-(10,10) grows 100 pixels to the 140 of
  // (0,0)-(14,10), a growth of 40, and the area with the smallest growth wins.
  while (list.count == kMaxChangedAreas) {
    int32_t cheapest = 0;
    int64_t least = INT64_MAX;
    for (int32_t i = 0; i < list.count; ++i) {
      const int64_t growth = PixelCount(UnionOf(list.areas[i], grown)) - PixelCount(list.areas[i]);
      if (growth < least) {
        least = growth;
        cheapest = i;
      }
    }
    grown = UnionOf(grown, list.areas[cheapest]);
    RemoveArea(list, cheapest);
    // The larger area may now touch others; merging them can free more places, and the loop runs
    // until at least one place is free.
    MergeTouching(list, grown);
  }
  list.areas[list.count++] = grown;
}

ChangedAreas TakeChangedAreas(SurfaceHandle surface) {
  Surface* s = Find(surface);
  if (s == nullptr) return ChangedAreas{};
  const ChangedAreas areas = s->changed;
  // Clearing after the copy means the next drawing starts a fresh list.
  s->changed = ChangedAreas{};
  return areas;
}

// Gives one bounding rectangle, which may cover pixels that did not change between the listed
// areas.
PixelArea TakeChangedArea(SurfaceHandle surface) { return TakeChangedAreas(surface).Bounds(); }

}  // namespace host
