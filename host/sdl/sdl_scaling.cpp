// The window's picture on screens of any size: the program draws at the size
// it sees (the screen divided by the scaling factor, never less than
// 1024 x 768) and the picture is shown scaled to the SDL window, which covers
// the whole screen or is an ordinary window that can be resized. Alt+Enter
// switches between the two; pointer positions are mapped back to the
// program's pixels.
#include <algorithm>
#include <cstring>

#include "host/display.h"
#include "host/screen_scaling.h"
#include "host/sdl/sdl_backend.h"

namespace host {
namespace {

constexpr int32_t kFallbackScreenWidth = 1024;
constexpr int32_t kFallbackScreenHeight = 768;
constexpr uint64_t kLongestFrameWaitMs = 500;

struct ScalingState {
  ScreenSettings settings;
  bool window_mode = false;  // an ordinary window now, switched by Alt+Enter
  bool covers_screen = false;  // the program's window is the size of its screen, so Alt+Enter may switch it
  int32_t window_width = 0;    // the window's size in window mode, kept across switches
  int32_t window_height = 0;
  int32_t picture_width = 0;   // the part of the picture shown
  int32_t picture_height = 0;
  scaling::Placement placement;
  bool swallow_enter_up = false;  // the Enter of an Alt+Enter is the display's, up to its release
};

ScalingState& State() {
  static ScalingState state;
  return state;
}

void DesktopSize(int32_t& width, int32_t& height) {
  SDL_DisplayMode mode;
  if (sdl::InitVideo() && SDL_GetCurrentDisplayMode(0, &mode) == 0) {
    width = mode.w;
    height = mode.h;
  } else {
    width = kFallbackScreenWidth;
    height = kFallbackScreenHeight;
  }
}

// The size the window has in window mode: as asked, or 1024 x 768 shrunk in
// proportion to the part of the screen that windows may use.
void WindowModeSize(int32_t& width, int32_t& height) {
  const ScalingState& s = State();
  if (s.window_width > 0 && s.window_height > 0) {
    width = s.window_width;
    height = s.window_height;
    return;
  }
  width = scaling::kGameWidth;
  height = scaling::kGameHeight;
  SDL_Rect usable;
  if (sdl::InitVideo() && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0 &&
      (usable.w < width || usable.h < height)) {
    const scaling::Placement fit = scaling::PlacePicture(width, height, usable.w, usable.h);
    width = fit.width;
    height = fit.height;
  }
}

// Our pixels (0x00BBGGRR) in the framebuffer's own format.
using PixelFormatOf = uint32_t (*)(const SDL_PixelFormat* format, Pixel p);
uint32_t SameOrder(const SDL_PixelFormat*, Pixel p) { return p; }
uint32_t RedBlueSwapped(const SDL_PixelFormat*, Pixel p) {
  return ((p & 0xFFu) << 16) | (p & 0xFF00u) | ((p >> 16) & 0xFFu);
}
uint32_t Mapped(const SDL_PixelFormat* format, Pixel p) {
  return SDL_MapRGB(format, p & 0xFFu, (p >> 8) & 0xFFu, (p >> 16) & 0xFFu);
}
PixelFormatOf FormatOf(const SDL_PixelFormat* format) {
  switch (format->format) {
    case SDL_PIXELFORMAT_XBGR8888:
    case SDL_PIXELFORMAT_ABGR8888: return SameOrder;
    case SDL_PIXELFORMAT_XRGB8888:
    case SDL_PIXELFORMAT_ARGB8888: return RedBlueSwapped;
    default: return Mapped;
  }
}

// The picture pixel at or left of (above) the centre of shown pixel v, and
// how far (0..256) the centre lies towards the next one.
void SamplePoint(int32_t v, int32_t shown, int32_t picture, int32_t& at, int32_t& fraction) {
  const int64_t fixed = ((2 * static_cast<int64_t>(v) + 1) * picture * 256) / (2 * static_cast<int64_t>(shown)) - 128;
  const int64_t clamped = std::max<int64_t>(fixed, 0);
  at = static_cast<int32_t>(std::min<int64_t>(clamped >> 8, picture - 1));
  fraction = static_cast<int32_t>(clamped & 0xFF);
}

// a and b mixed, weight 0..256 towards b.
Pixel Blend(Pixel a, Pixel b, int32_t weight) {
  Pixel out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const int32_t ca = static_cast<int32_t>((a >> shift) & 0xFFu);
    const int32_t cb = static_cast<int32_t>((b >> shift) & 0xFFu);
    out |= static_cast<Pixel>((ca * (256 - weight) + cb * weight + 128) >> 8) << shift;
  }
  return out;
}

bool IsEnter(const SDL_KeyboardEvent& key) {
  return key.keysym.scancode == SDL_SCANCODE_RETURN || key.keysym.scancode == SDL_SCANCODE_KP_ENTER;
}

bool IsAltEnter(const SDL_KeyboardEvent& key) {
  return IsEnter(key) && (key.keysym.mod & KMOD_ALT) != 0 && (key.keysym.mod & (KMOD_CTRL | KMOD_MODE)) == 0;
}

// A window manager takes its frame off a while after it is asked to, and
// until then a window put at the origin would go there with its frame: its
// picture would start above and left of the screen.
void WaitForFrameRemoved(SDL_Window* window) {
  const uint64_t end = SDL_GetTicks64() + kLongestFrameWaitMs;
  for (;;) {
    int top = 0, left = 0, bottom = 0, right = 0;
    SDL_PumpEvents();
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0 || top + left + bottom + right == 0) return;
    if (SDL_GetTicks64() >= end) return;
    SDL_Delay(5);
  }
}

void SwitchWindowMode() {
  ScalingState& s = State();
  SDL_Window* window = sdl::Window();
  if (window == nullptr || !s.covers_screen) return;
  if (s.window_mode) {
    SDL_GetWindowSize(window, &s.window_width, &s.window_height);
    int32_t width = 0, height = 0;
    DesktopSize(width, height);
    SDL_SetWindowResizable(window, SDL_FALSE);
    SDL_SetWindowBordered(window, SDL_FALSE);
    WaitForFrameRemoved(window);
    SDL_SetWindowSize(window, width, height);
    SDL_SetWindowPosition(window, 0, 0);
  } else {
    int32_t width = 0, height = 0;
    WindowModeSize(width, height);
    SDL_SetWindowBordered(window, SDL_TRUE);
    SDL_SetWindowResizable(window, SDL_TRUE);
    SDL_SetWindowSize(window, width, height);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  s.window_mode = !s.window_mode;
  SDL_RaiseWindow(window);
  sdl::PlacePicture();
  sdl::PictureMoved();
}

}  // namespace

namespace display {

void SetScreenSettings(const ScreenSettings& settings) {
  ScalingState& s = State();
  s.settings = settings;
  s.window_mode = settings.window;
  s.window_width = settings.window_width;
  s.window_height = settings.window_height;
}

}  // namespace display

namespace sdl {

void ProgramScreenSize(int32_t& width, int32_t& height) {
  int32_t screen_width = 0, screen_height = 0;
  if (State().window_mode) {
    WindowModeSize(screen_width, screen_height);
  } else {
    DesktopSize(screen_width, screen_height);
  }
  scaling::ProgramScreen(screen_width, screen_height, State().settings.scale, width, height);
}

SDL_Rect WindowShape(int32_t width, int32_t height, uint32_t& flags) {
  ScalingState& s = State();
  int32_t program_width = 0, program_height = 0;
  ProgramScreenSize(program_width, program_height);
  s.covers_screen = width >= program_width && height >= program_height;
  s.picture_width = std::min(width, program_width);
  s.picture_height = std::min(height, program_height);
  SDL_Rect shape{0, 0, 0, 0};
  if (!s.covers_screen) {
    // A smaller window of the program is as large as it asks, times the factor.
    int32_t screen_width = 0, screen_height = 0;
    DesktopSize(screen_width, screen_height);
    const int32_t k = scaling::ScaleFactor(screen_width, screen_height, s.settings.scale);
    shape.w = width * k;
    shape.h = height * k;
    flags = SDL_WINDOW_BORDERLESS;
  } else if (s.window_mode) {
    WindowModeSize(shape.w, shape.h);
    shape.x = shape.y = SDL_WINDOWPOS_CENTERED;
    flags = SDL_WINDOW_RESIZABLE;
  } else {
    DesktopSize(shape.w, shape.h);
    flags = SDL_WINDOW_BORDERLESS;
  }
  return shape;
}

void PlacePicture() {
  ScalingState& s = State();
  int32_t out_width = 0, out_height = 0;
  if (Window() != nullptr) SDL_GetWindowSize(Window(), &out_width, &out_height);
  s.placement = scaling::PlacePicture(s.picture_width, s.picture_height, out_width, out_height);
}

bool Scaled() {
  const scaling::Placement& p = State().placement;
  return p.factor != 1 || p.x != 0 || p.y != 0;
}

void ShownPart(const SDL_Surface* buffer, int32_t& width, int32_t& height) {
  width = Scaled() ? State().picture_width : buffer->w;
  height = Scaled() ? State().picture_height : buffer->h;
}

PixelArea CopyScaled(SDL_Surface* buffer, const Pixel* pixels, int32_t pitch, const PixelArea& area) {
  const ScalingState& s = State();
  const scaling::Placement& p = s.placement;
  const PixelArea a{std::max(area.x1, 0), std::max(area.y1, 0), std::min(area.x2, s.picture_width),
                    std::min(area.y2, s.picture_height)};
  if (a.Empty() || p.width < 1 || p.height < 1 || p.x + p.width > buffer->w || p.y + p.height > buffer->h ||
      buffer->format->BytesPerPixel != 4) {
    return PixelArea{};
  }
  if (SDL_MUSTLOCK(buffer) && SDL_LockSurface(buffer) != 0) return PixelArea{};
  const bool whole = a.x1 == 0 && a.y1 == 0 && a.x2 == s.picture_width && a.y2 == s.picture_height;
  // The bars beside the picture are black; they change only when all of it is drawn anew.
  if (whole) SDL_FillRect(buffer, nullptr, SDL_MapRGB(buffer->format, 0, 0, 0));
  const PixelFormatOf format = FormatOf(buffer->format);
  auto* base = static_cast<uint8_t*>(buffer->pixels);
  const auto row_at = [&](int32_t y) { return reinterpret_cast<uint32_t*>(base + static_cast<size_t>(y) * buffer->pitch); };
  PixelArea out;
  if (p.factor >= 1) {
    const int32_t k = p.factor;
    out = PixelArea{p.x + a.x1 * k, p.y + a.y1 * k, p.x + a.x2 * k, p.y + a.y2 * k};
    for (int32_t y = a.y1; y < a.y2; ++y) {
      const Pixel* from = pixels + static_cast<size_t>(y) * pitch;
      uint32_t* to = row_at(p.y + y * k) + out.x1;
      for (int32_t x = a.x1; x < a.x2; ++x) {
        const uint32_t value = format(buffer->format, from[x]);
        for (int32_t i = 0; i < k; ++i) *to++ = value;
      }
      const size_t bytes = static_cast<size_t>(out.x2 - out.x1) * 4;
      for (int32_t i = 1; i < k; ++i) std::memcpy(row_at(p.y + y * k + i) + out.x1, row_at(p.y + y * k) + out.x1, bytes);
    }
  } else {
    // Each shown pixel mixes the four picture pixels round the point it
    // stands for, so a changed area reaches one picture pixel further out.
    const auto shown_from = [](int32_t v, int32_t shown, int32_t picture) {
      return static_cast<int32_t>(static_cast<int64_t>(v) * shown / picture);
    };
    const int32_t x1 = std::max(shown_from(a.x1 - 1, p.width, s.picture_width), 0);
    const int32_t y1 = std::max(shown_from(a.y1 - 1, p.height, s.picture_height), 0);
    const int32_t x2 = std::min(shown_from(a.x2 + 1, p.width, s.picture_width) + 1, p.width);
    const int32_t y2 = std::min(shown_from(a.y2 + 1, p.height, s.picture_height) + 1, p.height);
    out = PixelArea{p.x + x1, p.y + y1, p.x + x2, p.y + y2};
    for (int32_t y = y1; y < y2; ++y) {
      int32_t sy = 0, fy = 0;
      SamplePoint(y, p.height, s.picture_height, sy, fy);
      const Pixel* row0 = pixels + static_cast<size_t>(sy) * pitch;
      const Pixel* row1 = pixels + static_cast<size_t>(std::min(sy + 1, s.picture_height - 1)) * pitch;
      uint32_t* to = row_at(p.y + y) + p.x;
      for (int32_t x = x1; x < x2; ++x) {
        int32_t sx = 0, fx = 0;
        SamplePoint(x, p.width, s.picture_width, sx, fx);
        const int32_t sx1 = std::min(sx + 1, s.picture_width - 1);
        const Pixel top = Blend(row0[sx], row0[sx1], fx);
        const Pixel bottom = Blend(row1[sx], row1[sx1], fx);
        to[x] = format(buffer->format, Blend(top, bottom, fy));
      }
    }
  }
  if (SDL_MUSTLOCK(buffer)) SDL_UnlockSurface(buffer);
  return whole ? PixelArea{0, 0, buffer->w, buffer->h} : out;
}

void WindowToProgram(int32_t& x, int32_t& y) {
  if (!Scaled()) return;
  const ScalingState& s = State();
  scaling::OutputToPicture(s.placement, s.picture_width, s.picture_height, x, y);
}

void ProgramToWindow(int32_t& x, int32_t& y) {
  const ScalingState& s = State();
  if (s.picture_width < 1 || s.picture_height < 1) return;
  x = s.placement.x + static_cast<int32_t>(static_cast<int64_t>(x) * s.placement.width / s.picture_width);
  y = s.placement.y + static_cast<int32_t>(static_cast<int64_t>(y) * s.placement.height / s.picture_height);
}

bool HandleSystemKey(const SDL_Event& event) {
  ScalingState& s = State();
  if (event.type == SDL_KEYUP && s.swallow_enter_up && IsEnter(event.key)) {
    s.swallow_enter_up = false;
    return true;
  }
  if (event.type != SDL_KEYDOWN || !IsAltEnter(event.key)) return false;
  // A held Alt+Enter repeats: one switch per press.
  if (event.key.repeat == 0) SwitchWindowMode();
  s.swallow_enter_up = true;
  return true;
}

}  // namespace sdl
}  // namespace host
