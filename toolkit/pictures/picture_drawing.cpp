#include "toolkit/pictures/picture_drawing.h"

#include <algorithm>

#include "host/screen.h"
#include "toolkit/platform/drawing.h"
#include "toolkit/platform/main_window.h"

namespace revarovid::pictures {

namespace {

DrawingState& Drawing() {
  static DrawingState drawing;
  return drawing;
}

// The cells i = i1..i2, j = j1..j2 of a walk that are worth visiting.
struct CellRange {
  int64_t i1 = 1, i2 = 0, j1 = 1, j2 = 0;
  bool Empty() const { return i1 > i2 || j1 > j2; }
};

// The cells of the current rectangle's walk (X+1..X2+1 by Y+1..Y2+1, or
// X..X2 by Y..Y2 when shifted back by one) that lie in the grid and whose
// target (off_x + i, off_y + j) falls in [left, right) x [top, bottom). Cells
// outside the grid hold no picture, and targets outside the surface would be
// clipped anyway; limiting the walk up front keeps a huge or nonsensical
// rectangle from costing more than the grid.
CellRange WalkRange(int64_t off_x, int64_t off_y, int64_t left, int64_t top, int64_t right, int64_t bottom,
                    int64_t shift = 0) {
  const PictureStore& s = PictureStoreView();
  CellRange r;
  r.i1 = std::max({int64_t{s.x} + 1 - shift, int64_t{1}, left - off_x});
  r.i2 = std::min({int64_t{s.x2} + 1 - shift, int64_t{kMemoryWidth}, right - 1 - off_x});
  r.j1 = std::max({int64_t{s.y} + 1 - shift, int64_t{1}, top - off_y});
  r.j2 = std::min({int64_t{s.y2} + 1 - shift, int64_t{kMemoryHeight}, bottom - 1 - off_y});
  return r;
}

bool Skipped(Colour c) { return Drawing().transparency_on && c == Drawing().transparent_colour; }

int64_t WindowSurfaceWidth() { return host::SurfaceWidth(platform::MainWindowSurface()); }
int64_t WindowSurfaceHeight() { return host::SurfaceHeight(platform::MainWindowSurface()); }

// Memory bitmaps are display-sized; a window larger than the display still
// gets a bitmap that covers it.
int32_t MemoryWidth() {
  return std::max<int32_t>(host::ScreenWidth(), host::SurfaceWidth(platform::MainWindowSurface()));
}
int32_t MemoryHeight() {
  return std::max<int32_t>(host::ScreenHeight(), host::SurfaceHeight(platform::MainWindowSurface()));
}

void DrawDirect(int64_t off_x, int64_t off_y, int64_t shift = 0) {
  const CellRange r = WalkRange(off_x, off_y, 0, 0, WindowSurfaceWidth(), WindowSurfaceHeight(), shift);
  if (r.Empty()) return;
  for (int64_t i = r.i1; i <= r.i2; ++i) {
    for (int64_t j = r.j1; j <= r.j2; ++j) {
      PutPicturePixel(static_cast<int32_t>(off_x + i), static_cast<int32_t>(off_y + j), GetPictureCell(i, j));
    }
  }
}

// Sets the walk's pixels into a memory surface whose pixel (0, 0) stands for
// window pixel (origin_x, origin_y).
void DrawIntoSurface(host::SurfaceHandle surface, int64_t origin_x, int64_t origin_y, int64_t off_x, int64_t off_y,
                     bool honour_transparency) {
  const int64_t width = host::SurfaceWidth(surface);
  const int64_t height = host::SurfaceHeight(surface);
  const CellRange r = WalkRange(off_x, off_y, origin_x, origin_y, origin_x + width, origin_y + height);
  if (r.Empty()) return;
  host::Pixel* pixels = host::SurfacePixels(surface);
  for (int64_t i = r.i1; i <= r.i2; ++i) {
    host::Pixel* column = pixels + (off_x + i - origin_x);
    const Colour* cells = PictureColumn(i);
    for (int64_t j = r.j1; j <= r.j2; ++j) {
      const Colour c = cells[j - 1];
      if (honour_transparency && Skipped(c)) continue;
      column[(off_y + j - origin_y) * width] = c;
    }
  }
}

void DrawBuffered(int64_t off_x, int64_t off_y) {
  if (Drawing().back_buffer != host::kNoSurface) {
    DrawIntoSurface(Drawing().back_buffer, 0, 0, off_x, off_y, true);
    return;
  }
  const PictureStore& s = PictureStoreView();
  // The window strip the picture covers, limited to what a display-sized
  // bitmap holds; only this strip goes to memory and back.
  const int64_t left = std::max<int64_t>(off_x + s.x + 1, 0);
  const int64_t top = std::max<int64_t>(off_y + s.y + 1, 0);
  const int64_t right = std::min<int64_t>(off_x + s.x + 1 + (int64_t{s.x2} - s.x + 1), MemoryWidth());
  const int64_t bottom = std::min<int64_t>(off_y + s.y + 1 + (int64_t{s.y2} - s.y + 1), MemoryHeight());
  if (left >= right || top >= bottom) return;
  const int32_t w = static_cast<int32_t>(right - left);
  const int32_t h = static_cast<int32_t>(bottom - top);
  const host::SurfaceHandle window = platform::MainWindowSurface();
  const host::SurfaceHandle memory = host::CreateSurface(w, h);
  if (memory == host::kNoSurface) return;
  host::CopyBlock(memory, 0, 0, w, h, window, static_cast<int32_t>(left), static_cast<int32_t>(top));
  DrawIntoSurface(memory, left, top, off_x, off_y, true);
  host::CopyBlock(window, static_cast<int32_t>(left), static_cast<int32_t>(top), w, h, memory, 0, 0);
  host::DeleteSurface(memory);
}

// The offsets that centre the current rectangle in the window.
int64_t CentreOffsetX() {
  const PictureStore& s = PictureStoreView();
  return platform::WindowWidth() / 2 - (int64_t{s.x2} - s.x) / 2 - s.x;
}
int64_t CentreOffsetY() {
  const PictureStore& s = PictureStoreView();
  return platform::WindowHeight() / 2 - (int64_t{s.y2} - s.y) / 2 - s.y;
}

// Room beyond the window's edges within which a stroke can still show,
// allowing for the pen's width.
int64_t StrokeMargin() { return std::max<int32_t>(platform::PenWidth(), 1) + 1; }

// The columns c = first..last of a stroke walk that can touch the window.
bool ClipColumns(int64_t& first, int64_t& last) {
  first = std::max<int64_t>(first, -StrokeMargin());
  last = std::min<int64_t>(last, WindowSurfaceWidth() + StrokeMargin());
  return first <= last;
}

// A vertical stroke from (column, y1) towards (column, y2). Ends far beyond
// the window are brought in to just outside it, which leaves the visible
// part the same and keeps far-off coordinates from wrapping or costing time.
void Stroke(int64_t column, int64_t y1, int64_t y2, Colour c) {
  const int64_t low = -StrokeMargin();
  const int64_t high = WindowSurfaceHeight() + StrokeMargin();
  if ((y1 < low && y2 < low) || (y1 > high && y2 > high)) return;
  const auto clamp = [&](int64_t v) { return static_cast<int32_t>(std::clamp(v, low, high)); };
  platform::DrawLine(static_cast<int32_t>(column), clamp(y1), static_cast<int32_t>(column), clamp(y2), c);
}

void Tile(const std::string& name, bool buffered) {
  if (SelectPicture(name) == 0) return;
  const PictureStore& s = PictureStoreView();
  // A rectangle with no cells draws nothing, so tiling it would only spin.
  if (int64_t{s.x2} < s.x || int64_t{s.y2} < s.y) return;
  // The steps overlap neighbouring copies by one column and one row; a
  // picture one cell wide or high still has to move on.
  const int64_t step_x = std::max<int64_t>(int64_t{s.x2} - s.x, 1);
  const int64_t step_y = std::max<int64_t>(int64_t{s.y2} - s.y, 1);
  const int64_t window_width = platform::WindowWidth();
  const int64_t window_height = platform::WindowHeight();
  if (buffered) BeginBackBuffer();
  int64_t tx = 1;
  int64_t ty = 1;
  while (ty < window_height) {
    if (buffered) {
      DrawIntoSurface(Drawing().back_buffer, 0, 0, tx - s.x, ty - s.y, false);
    } else {
      DrawDirect(tx - s.x, ty - s.y);
    }
    tx += step_x;
    if (tx >= window_width) {
      tx = 1;
      ty += step_y;
    }
  }
  if (buffered) EndBackBuffer();
}

}  // namespace

const DrawingState& PictureDrawingView() { return Drawing(); }

void ResetPictureDrawing() {
  DrawingState& d = Drawing();
  if (d.back_buffer != host::kNoSurface) host::DeleteSurface(d.back_buffer);
  d = DrawingState{};
}

void SetTransparentColour(Colour c) {
  Drawing().transparency_on = true;
  Drawing().transparent_colour = c;
}

Colour GetTransparentColour() { return Drawing().transparent_colour; }

void ClearTransparentColour() { Drawing().transparency_on = false; }

void PutPicturePixel(int32_t x, int32_t y, Colour c) {
  if (Skipped(c)) return;
  platform::PutPixel(x, y, c);
}

void DrawPicture(const std::string& name, int32_t x, int32_t y) {
  SelectPicture(name);
  DrawDirect(int64_t{x} - PictureStoreView().x, int64_t{y} - PictureStoreView().y);
}

void DrawPictureCentred(const std::string& name) {
  SelectPicture(name);
  DrawDirect(CentreOffsetX(), CentreOffsetY());
}

void DrawPictureInPlace(const std::string& name) {
  SelectPicture(name);
  // One column and one row earlier than the other walks, each cell at its
  // own coordinates.
  DrawDirect(0, 0, 1);
}

void DrawPictureBuffered(const std::string& name, int32_t x, int32_t y) {
  SelectPicture(name);
  DrawBuffered(int64_t{x} - PictureStoreView().x, int64_t{y} - PictureStoreView().y);
}

void DrawPictureCentredBuffered(const std::string& name) {
  SelectPicture(name);
  DrawBuffered(CentreOffsetX(), CentreOffsetY());
}

void BeginBackBuffer() {
  if (Drawing().back_buffer != host::kNoSurface) host::DeleteSurface(Drawing().back_buffer);
  Drawing().back_buffer = host::CreateSurface(MemoryWidth(), MemoryHeight());
  if (Drawing().back_buffer == host::kNoSurface) return;
  host::CopyBlock(Drawing().back_buffer, 0, 0, platform::WindowWidth(), platform::WindowHeight(),
                  platform::MainWindowSurface(), 0, 0);
}

host::SurfaceHandle GetBackBufferDC() { return Drawing().back_buffer; }

void DrawPictureToBackBuffer(const std::string& name, int32_t x, int32_t y) {
  SelectPicture(name);
  if (Drawing().back_buffer == host::kNoSurface) return;
  DrawIntoSurface(Drawing().back_buffer, 0, 0, int64_t{x} - PictureStoreView().x, int64_t{y} - PictureStoreView().y, true);
}

void EndBackBuffer() {
  if (Drawing().back_buffer == host::kNoSurface) return;
  const host::SurfaceHandle window = platform::MainWindowSurface();
  host::CopyBlock(window, 0, 0, platform::WindowWidth(), platform::WindowHeight(), Drawing().back_buffer, 0, 0);
  host::DeleteSurface(Drawing().back_buffer);
  Drawing().back_buffer = host::kNoSurface;
}

void FillPictureArea(const std::string& name, int32_t x, int32_t y, Colour c) {
  SelectPicture(name);
  const PictureStore& s = PictureStoreView();
  const int64_t off_x = int64_t{x} - s.x;
  int64_t first = off_x + s.x + 1;
  int64_t last = off_x + s.x2 + 1;
  if (!ClipColumns(first, last)) return;
  for (int64_t column = first; column <= last; ++column) Stroke(column, y, int64_t{y} + s.y2 - s.y, c);
}

void TilePicture(const std::string& name) { Tile(name, false); }

void TilePictureBuffered(const std::string& name) { Tile(name, true); }

void ErasePictureTrail(const std::string& name, int32_t x, int32_t y, int32_t dx, int32_t dy) {
  SelectPicture(name);
  const PictureStore& s = PictureStoreView();
  const int64_t right = int64_t{x} + s.x2 - s.x;
  const int64_t bottom = int64_t{y} + s.y2 - s.y;
  int64_t first = 0;
  int64_t last = -1;
  if (dx < 0) {
    first = right + dx;
    last = right;
  } else if (dx > 0) {
    first = x;
    last = int64_t{x} + dx;
  }
  if (dx != 0 && ClipColumns(first, last)) {
    for (int64_t c = first; c <= last; ++c) Stroke(c, y, bottom, 0);
  }
  first = x;
  last = right;
  if (dy != 0 && ClipColumns(first, last)) {
    for (int64_t c = first; c <= last; ++c) {
      if (dy > 0) {
        Stroke(c, y, int64_t{y} + dy + 1, 0);
      } else {
        Stroke(c, bottom, bottom + dy + 1, 0);
      }
    }
  }
}

void MovePicture(const std::string& name, int32_t old_x, int32_t old_y, int32_t new_x, int32_t new_y) {
  SelectPicture(name);
  ErasePictureTrail(name, old_x, old_y, static_cast<int32_t>(int64_t{new_x} - old_x),
                    static_cast<int32_t>(int64_t{new_y} - old_y));
  const PictureStore& s = PictureStoreView();
  const int64_t off_x = int64_t{new_x} - s.x;
  const int64_t off_y = int64_t{new_y} - s.y;
  const int64_t window_width = platform::WindowWidth();
  const int64_t window_height = platform::WindowHeight();
  const CellRange r = WalkRange(off_x, off_y, 0, 0, WindowSurfaceWidth(), WindowSurfaceHeight());
  if (r.Empty()) return;
  for (int64_t i = r.i1; i <= r.i2; ++i) {
    for (int64_t j = r.j1; j <= r.j2; ++j) {
      const int64_t tx = off_x + i;
      const int64_t ty = off_y + j;
      const Colour c = GetPictureCell(i, j);
      // The comparison is with the store cell at the target's coordinates,
      // not with the window.
      if (tx >= 1 && tx <= window_width && ty >= 1 && ty <= window_height && GetPictureCell(tx, ty) == c) continue;
      PutPicturePixel(static_cast<int32_t>(tx), static_cast<int32_t>(ty), c);
    }
  }
}

}  // namespace revarovid::pictures
