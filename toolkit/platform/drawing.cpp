#include "toolkit/platform/drawing.h"

#include <algorithm>
#include <vector>

#include "host/screen.h"
#include "host/pen_drawing.h"
#include "host/surface.h"
#include "toolkit/platform/main_window.h"

namespace revarovid::platform {
namespace {

// What ShowDesktop paints when the display cannot show the desktop.
constexpr Colour kDesktopColour = 0x00605000;  // dark teal: red 0, green 80, blue 96

DrawingState& State() {
  static DrawingState state;
  return state;
}

host::SurfaceHandle Surface() { return MainWindowSurface(); }

}  // namespace

void SetPen(int32_t first, int32_t second, int32_t width) {
  DrawingState& state = State();
  state.pen_first = first;
  state.pen_second = second;
  state.pen_width = width;
}

int32_t PenWidth() { return State().pen_width; }

const DrawingState& DrawingView() { return State(); }

void ResetDrawing() { State() = DrawingState{}; }

void SetDrawColour(Colour colour) { State().draw_colour = colour; }

Colour DrawColour() { return State().draw_colour; }

void SetBackgroundColour(Colour colour) {
  host::SetSurfaceBackground(Surface(), colour);
  State().background_colour = colour;
}

Colour ReadBackgroundColour() {
  DrawingState& state = State();
  // Without a window there is nothing to read: keep what is remembered rather
  // than remembering the invalid value.
  if (host::SurfaceExists(Surface())) state.background_colour = host::SurfaceBackground(Surface());
  return state.background_colour;
}

int32_t BackgroundMode() { return host::SurfaceBackgroundMode(Surface()); }

void SetBackgroundMode(const std::string& word) {
  const std::string mode = UpperCase(word);
  if (mode == "OPAQUE") host::SetSurfaceBackgroundMode(Surface(), host::kOpaqueMode);
  if (mode == "TRANSPARENT") host::SetSurfaceBackgroundMode(Surface(), host::kTransparentMode);
}

void ShowDesktop() {
  const host::SurfaceHandle surface = Surface();
  const int32_t width = WindowWidth();
  const int32_t height = WindowHeight();
  if (!host::SurfaceExists(surface) || width < 1 || height < 1) return;
  std::vector<host::Pixel> picture;
  if (!host::DesktopPicture(width, height, picture) ||
      picture.size() < static_cast<size_t>(width) * static_cast<size_t>(height)) {
    host::FillRectangle(surface, 0, 0, width, height, kDesktopColour);
    return;
  }
  host::Pixel* pixels = host::SurfacePixels(surface);
  const int32_t pitch = host::SurfaceWidth(surface);
  const int32_t columns = std::min(width, pitch);
  const int32_t rows = std::min(height, host::SurfaceHeight(surface));
  for (int32_t y = 0; y < rows; ++y) {
    std::copy_n(picture.data() + static_cast<size_t>(y) * width, columns, pixels + static_cast<size_t>(y) * pitch);
  }
  host::MarkChanged(surface, host::PixelArea{0, 0, columns, rows});
}

bool IsOffWindow(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  return x1 < 0 && y1 < 0 && x2 > WindowWidth() && y2 > WindowHeight();
}

void PutPixel(int32_t x, int32_t y, Colour colour) {
  if (IsOffWindow(x, y, x, y)) return;
  host::SetPixel(Surface(), x, y, colour);
}

// Our surfaces hold every colour exactly, so the fast form is the same pixel.
void PutPixelFast(int32_t x, int32_t y, Colour colour) {
  if (IsOffWindow(x, y, x, y)) return;
  host::SetPixel(Surface(), x, y, colour);
}

Colour PixelAt(int32_t x, int32_t y) { return host::GetPixel(Surface(), x, y); }

namespace {

// The pixels [from, to) or (to, from] of a one-pixel line along one axis, as a
// half-open range; empty when the two ends meet.
void AxisRange(int32_t from, int32_t to, int64_t& first, int64_t& end) {
  first = from < to ? from : int64_t{to} + 1;
  end = from < to ? to : int64_t{from} + 1;
  if (from == to) end = first;
}

int32_t ClampForFill(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, -1, INT32_MAX)); }

// A one-pixel line along one axis, end point left out, filled as a block:
// the arena and every frame are made of them.
void StraightThinLine(host::SurfaceHandle surface, int32_t x1, int32_t y1, int32_t x2, int32_t y2, Colour colour) {
  int64_t first = 0, end = 0;
  if (y1 == y2) {
    AxisRange(x1, x2, first, end);
    if (first < end) {
      host::FillRectangle(surface, ClampForFill(first), y1, ClampForFill(end), ClampForFill(int64_t{y1} + 1), colour);
    }
  } else {
    AxisRange(y1, y2, first, end);
    if (first < end) {
      host::FillRectangle(surface, x1, ClampForFill(first), ClampForFill(int64_t{x1} + 1), ClampForFill(end), colour);
    }
  }
}

}  // namespace

void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Colour colour) {
  if (IsOffWindow(x1, y1, x2, y2)) return;
  const int32_t pen_width = State().pen_width;
  if (pen_width <= 1 && (x1 == x2 || y1 == y2)) {
    StraightThinLine(Surface(), x1, y1, x2, y2, colour);
    return;
  }
  host::DrawPenLine(Surface(), x1, y1, x2, y2, pen_width, colour);
}

void DrawLineCurrent(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  DrawLine(x1, y1, x2, y2, State().draw_colour);
}

void DrawFrame(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Colour colour) {
  if (IsOffWindow(x1, y1, x2, y2)) return;
  DrawLine(x1, y1, x2, y1, colour);
  DrawLine(x2, y1, x2, y2, colour);
  DrawLine(x2, y2, x1, y2, colour);
  DrawLine(x1, y2, x1, y1, colour);
}

void DrawBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Colour border, Colour fill) {
  if (IsOffWindow(x1, y1, x2, y2)) return;
  const host::SurfaceHandle surface = Surface();
  if (State().pen_width <= 1) {
    // One-pixel column lines from y1 towards y2, each without its end point,
    // together cover this block: one fill instead of a line per column. The
    // frame's lines lie along an axis, so none of them can be off the window.
    int64_t top = 0, bottom = 0;
    AxisRange(y1, y2, top, bottom);
    if (x1 <= x2 && top < bottom) {
      host::FillRectangle(surface, x1, ClampForFill(top), ClampForFill(int64_t{x2} + 1), ClampForFill(bottom),
                          fill);
    }
    StraightThinLine(surface, x1, y1, x2, y1, border);
    StraightThinLine(surface, x2, y1, x2, y2, border);
    StraightThinLine(surface, x2, y2, x1, y2, border);
    StraightThinLine(surface, x1, y2, x1, y1, border);
    return;
  }
  // Columns further out than the pen reaches cannot touch the window: skip
  // them, so that a box spanning the whole coordinate range costs no more than
  // one spanning the window. 64-bit so that x2 at the top of the range ends.
  const int64_t reach = std::max(State().pen_width, 1) / 2 + 1;
  const int64_t right_edge = std::max(WindowWidth(), host::SurfaceWidth(Surface()));
  const int64_t first = std::max<int64_t>(x1, -reach);
  const int64_t last = std::min<int64_t>(x2, right_edge + reach);
  for (int64_t i = first; i <= last; ++i) DrawLine(static_cast<int32_t>(i), y1, static_cast<int32_t>(i), y2, fill);
  DrawFrame(x1, y1, x2, y2, border);
}

void DrawCircle(int32_t x, int32_t y, int32_t r, Colour colour) {
  if (IsOffWindow(x, y, x, y)) return;
  // The box may not fit in 32 bits for extreme radii: such a circle is drawn
  // with its box clamped to the 32-bit range.
  const auto clamp = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
  const int64_t radius = r;
  host::DrawPenEllipse(Surface(), clamp(x - radius), clamp(y - radius), clamp(x + radius), clamp(y + radius),
                       State().pen_width, colour);
}

void DrawCircleCurrent(int32_t x, int32_t y, int32_t r) { DrawCircle(x, y, r, State().draw_colour); }

void FillWindow(Colour colour) {
  DrawingState& state = State();
  const int32_t pen_width = state.pen_width;
  SetPen(1, 1, WindowHeight());
  state.background_colour = colour;
  state.draw_colour = colour;
  DrawLine(0, WindowHeight() / 2, WindowWidth(), WindowHeight() / 2, colour);
  state.pen_width = pen_width;
}

}  // namespace revarovid::platform
