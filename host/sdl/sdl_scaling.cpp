// The window's picture on screens of any size: the program draws at the size
// it sees (the screen divided by the scaling factor, never less than
// 1024 x 768) and the picture is shown scaled to the SDL window, which covers
// the whole screen or is an ordinary window that can be resized. Alt+Enter
// switches between the two; pointer positions are mapped back to the
// program's pixels.
#include <algorithm>

#include "host/display.h"
#include "host/screen_scaling.h"
#include "host/sdl/sdl_backend.h"

namespace host {
namespace {

constexpr int32_t kFallbackScreenWidth = 1024;
constexpr int32_t kFallbackScreenHeight = 768;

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

bool IsAltEnter(const SDL_KeyboardEvent& key) {
  const bool enter = key.keysym.scancode == SDL_SCANCODE_RETURN || key.keysym.scancode == SDL_SCANCODE_KP_ENTER;
  return enter && (key.keysym.mod & KMOD_ALT) != 0 && (key.keysym.mod & (KMOD_CTRL | KMOD_MODE)) == 0;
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
  sdl::RepaintWindow();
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

void WindowShape(int32_t width, int32_t height, int32_t& window_width, int32_t& window_height, uint32_t& flags) {
  ScalingState& s = State();
  int32_t program_width = 0, program_height = 0;
  ProgramScreenSize(program_width, program_height);
  s.covers_screen = width >= program_width && height >= program_height;
  s.picture_width = std::min(width, program_width);
  s.picture_height = std::min(height, program_height);
  if (!s.covers_screen) {
    // A smaller window of the program is as large as it asks, times the factor.
    int32_t screen_width = 0, screen_height = 0;
    DesktopSize(screen_width, screen_height);
    const int32_t k = scaling::ScaleFactor(screen_width, screen_height, s.settings.scale);
    window_width = width * k;
    window_height = height * k;
    flags = SDL_WINDOW_BORDERLESS;
  } else if (s.window_mode) {
    WindowModeSize(window_width, window_height);
    flags = SDL_WINDOW_RESIZABLE;
  } else {
    DesktopSize(window_width, window_height);
    flags = SDL_WINDOW_BORDERLESS;
  }
}

void PlacePicture() {
  ScalingState& s = State();
  int32_t out_width = 0, out_height = 0;
  if (Window() != nullptr) SDL_GetWindowSize(Window(), &out_width, &out_height);
  s.placement = scaling::PlacePicture(s.picture_width, s.picture_height, out_width, out_height);
}

void ScaledRectangles(SDL_Rect& source, SDL_Rect& target, SDL_ScaleMode& mode) {
  const ScalingState& s = State();
  source = SDL_Rect{0, 0, s.picture_width, s.picture_height};
  target = SDL_Rect{s.placement.x, s.placement.y, s.placement.width, s.placement.height};
  // Whole factors keep every pixel crisp; a shrunk picture is smoothed.
  mode = s.placement.factor >= 1 ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
}

void WindowToProgram(int32_t& x, int32_t& y) {
  const ScalingState& s = State();
  if (s.placement.factor == 1 && s.placement.x == 0 && s.placement.y == 0) return;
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
  if (event.type == SDL_KEYUP && s.swallow_enter_up &&
      (event.key.keysym.scancode == SDL_SCANCODE_RETURN || event.key.keysym.scancode == SDL_SCANCODE_KP_ENTER)) {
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
