#pragma once
// Pixel surfaces: the window surface, memory bitmaps, the back buffer and the
// saved window image. Pixels are colour values 0x00BBGGRR, rows top to bottom.
// Every operation clips to the surface: nothing is written outside it.
#include <cstdint>

namespace host {

// A rectangle of pixels, half open: columns x1..x2-1 and rows y1..y2-1. It is
// empty when x1 >= x2 or y1 >= y2. Changed areas are kept in it.
struct PixelArea {
  int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool Empty() const { return x1 >= x2 || y1 >= y2; }
};
// The smallest area that holds both; an empty one adds nothing.
PixelArea UnionOf(const PixelArea& a, const PixelArea& b);

// The changed parts of a surface as a short list of rectangles that neither
// overlap nor touch one another: an area that touches one already listed is
// merged with it, and once the list is full a new area is merged with the one
// whose union grows least. The list may cover unchanged pixels, never miss a
// changed one.
constexpr int32_t kMaxChangedAreas = 16;
struct ChangedAreas {
  int32_t count = 0;
  PixelArea areas[kMaxChangedAreas];
  bool Empty() const { return count == 0; }
  // The smallest area that holds every listed one.
  PixelArea Bounds() const;
};
// Adds an area (clipped by the caller) to the list; an empty one adds nothing.
void AddChangedArea(ChangedAreas& list, const PixelArea& area);

using Pixel = uint32_t;
using SurfaceHandle = int32_t;  // 0 is no surface

constexpr SurfaceHandle kNoSurface = 0;
constexpr int32_t kMaxSurfaces = 64;
constexpr Pixel kInvalidPixel = 0xFFFFFFFFu;  // what reading outside a surface gives

constexpr int32_t kTransparentMode = 1;
constexpr int32_t kOpaqueMode = 2;

// Creates a surface of w x h black pixels; kNoSurface when w or h is below 1,
// the size is unreasonable (over 16384 either way), the memory for it cannot
// be had or the table is full.
SurfaceHandle CreateSurface(int32_t width, int32_t height);
void DeleteSurface(SurfaceHandle surface);
bool SurfaceExists(SurfaceHandle surface);
int32_t SurfaceWidth(SurfaceHandle surface);
int32_t SurfaceHeight(SurfaceHandle surface);
// Row-major pixels with a pitch of SurfaceWidth; null for no surface. For
// readers that walk many pixels; writers must stay inside width x height.
Pixel* SurfacePixels(SurfaceHandle surface);

void SetPixel(SurfaceHandle surface, int32_t x, int32_t y, Pixel colour);
Pixel GetPixel(SurfaceHandle surface, int32_t x, int32_t y);
// Fills the rectangle [x1, x2) x [y1, y2).
void FillRectangle(SurfaceHandle surface, int32_t x1, int32_t y1, int32_t x2, int32_t y2, Pixel colour);
// Copies w x h pixels from (sx, sy) of source to (dx, dy) of target; both
// sides are clipped. The two may be the same surface.
void CopyBlock(SurfaceHandle target, int32_t dx, int32_t dy, int32_t w, int32_t h,
               SurfaceHandle source, int32_t sx, int32_t sy);

// The attributes a device context keeps with the surface.
void SetSurfaceBackground(SurfaceHandle surface, Pixel colour);
Pixel SurfaceBackground(SurfaceHandle surface);
void SetSurfaceBackgroundMode(SurfaceHandle surface, int32_t mode);
int32_t SurfaceBackgroundMode(SurfaceHandle surface);
void SetSurfaceTextColour(SurfaceHandle surface, Pixel colour);
Pixel SurfaceTextColour(SurfaceHandle surface);

// Marks an area as changed so the display can show it; the window's surface
// uses it, other surfaces ignore it.
void MarkChanged(SurfaceHandle surface, const PixelArea& area);
// The changed areas since the last call, then forgets them; empty when nothing changed.
ChangedAreas TakeChangedAreas(SurfaceHandle surface);
// The same as one area: the bounds of what TakeChangedAreas would give.
PixelArea TakeChangedArea(SurfaceHandle surface);

}  // namespace host
