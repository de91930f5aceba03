// The display backend for people: one SDL window showing the window surface.
//
// Presenting: the window's own framebuffer (SDL's window surface, shared with
// the X server where it can be) is the only copy of the picture besides the
// program's window surface. Present copies the changed areas into it at once
// (the caller's surface may change or vanish afterwards) and sends just those
// areas to the screen, at most once per display refresh. A change that
// arrives sooner stays pending and is sent by the next Present, input
// collection or sleep once the refresh interval has passed; the waits wake up
// for it, so nothing drawn stays off the screen longer than one refresh after
// the program next waits, polls or sleeps. The whole window is sent only when
// it is exposed or its framebuffer is made anew.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "host/display.h"
#include "host/sdl/sdl_backend.h"

namespace host {
namespace {

constexpr int32_t kFallbackRefreshRate = 60;
constexpr uint64_t kLongestSleepWithoutEvents = 10;  // ms

struct DisplayState {
  bool video_ready = false;
  bool video_failed = false;
  SDL_Window* window = nullptr;
  // The window's framebuffer, owned by SDL; it holds what the screen is to show.
  SDL_Surface* buffer = nullptr;
  int32_t width = 0;
  int32_t height = 0;
  ChangedAreas pending;  // areas of the framebuffer not on the screen yet
  // The framebuffer lost its picture: the next Present copies all of it.
  bool whole_needed = true;
  uint64_t last_present_ms = 0;
  uint64_t refresh_interval_ms = 17;
};
DisplayState& State() {
  static DisplayState state;
  return state;
}

uint64_t NowMs() { return SDL_GetTicks64(); }

void DestroyWindowObjects() {
  // The framebuffer goes with the window.
  if (State().window) SDL_DestroyWindow(State().window);
  State().window = nullptr;
  State().buffer = nullptr;
  State().pending = ChangedAreas{};
  State().whole_needed = true;
}

// The window's framebuffer, asked for again each time: SDL makes a new one
// when the old one no longer fits the window, and that one starts empty.
SDL_Surface* Framebuffer() {
  DisplayState& d = State();
  SDL_Surface* buffer = SDL_GetWindowSurface(d.window);
  if (buffer != d.buffer) {
    d.buffer = buffer;
    d.whole_needed = true;
  }
  return buffer;
}

// Copies one area of the picture (pitch pixels a row) into the framebuffer,
// in the framebuffer's pixel format, and marks it to be sent. Every pixel
// goes to the screen through here.
void CopyToFramebuffer(const Pixel* pixels, int32_t pitch, const PixelArea& area) {
  SDL_Surface* buffer = State().buffer;
  if (buffer == nullptr || area.Empty()) return;
  if (sdl::Scaled()) {
    AddChangedArea(State().pending, sdl::CopyScaled(buffer, pixels, pitch, area));
    return;
  }
  const int32_t w = area.x2 - area.x1;
  const int32_t h = area.y2 - area.y1;
  const Pixel* from = pixels + static_cast<size_t>(area.y1) * pitch + area.x1;
  if (SDL_MUSTLOCK(buffer) && SDL_LockSurface(buffer) != 0) return;
  if (buffer->format->format == SDL_PIXELFORMAT_XBGR8888 || buffer->format->format == SDL_PIXELFORMAT_ABGR8888) {
    auto* to = static_cast<uint8_t*>(buffer->pixels) + static_cast<size_t>(area.y1) * buffer->pitch +
               static_cast<size_t>(area.x1) * sizeof(Pixel);
    for (int32_t y = 0; y < h; ++y, from += pitch, to += buffer->pitch) {
      std::memcpy(to, from, static_cast<size_t>(w) * sizeof(Pixel));
    }
  } else {
    // Most X servers want red and blue the other way round.
    SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_XBGR8888, from, pitch * static_cast<int>(sizeof(Pixel)),
                      buffer->format->format,
                      static_cast<uint8_t*>(buffer->pixels) + static_cast<size_t>(area.y1) * buffer->pitch +
                          static_cast<size_t>(area.x1) * buffer->format->BytesPerPixel,
                      buffer->pitch);
  }
  if (SDL_MUSTLOCK(buffer)) SDL_UnlockSurface(buffer);
  AddChangedArea(State().pending, area);
}

// Sends the pending areas of the framebuffer to the screen.
void PresentNow() {
  DisplayState& d = State();
  if (!d.window || d.buffer == nullptr || d.pending.Empty()) return;
  SDL_Rect rects[kMaxChangedAreas];
  for (int32_t i = 0; i < d.pending.count; ++i) {
    const PixelArea& a = d.pending.areas[i];
    rects[i] = SDL_Rect{a.x1, a.y1, a.x2 - a.x1, a.y2 - a.y1};
  }
  SDL_UpdateWindowSurfaceRects(d.window, rects, d.pending.count);
  d.pending = ChangedAreas{};
  d.last_present_ms = NowMs();
}

uint64_t MsUntilPresentDue() {
  const uint64_t since = NowMs() - State().last_present_ms;
  return since >= State().refresh_interval_ms ? 0 : State().refresh_interval_ms - since;
}

void PresentIfDue() {
  if (!State().pending.Empty() && MsUntilPresentDue() == 0) PresentNow();
}

// SDL falls back to drivers that open windows nobody can see; the program
// uses one only when the user names it in SDL_VIDEODRIVER (a list of names).
bool WindowlessDriverNotAskedFor(const char* driver) {
  if (driver == nullptr || (SDL_strcasecmp(driver, "offscreen") != 0 && SDL_strcasecmp(driver, "dummy") != 0)) {
    return false;
  }
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  const size_t length = SDL_strlen(driver);
  for (const char* name = asked; name != nullptr && *name != '\0';) {
    const char* comma = SDL_strchr(name, ',');
    const size_t name_length = comma != nullptr ? static_cast<size_t>(comma - name) : SDL_strlen(name);
    if (name_length == length && SDL_strncasecmp(name, driver, length) == 0) return false;
    name = comma != nullptr ? comma + 1 : nullptr;
  }
  return true;
}

uint64_t RefreshIntervalMs(SDL_Window* window) {
  SDL_DisplayMode mode;
  int32_t rate = kFallbackRefreshRate;
  if (SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate > 0) rate = mode.refresh_rate;
  return static_cast<uint64_t>((1000 + rate - 1) / rate);
}

}  // namespace

namespace sdl {

bool InitVideo() {
  if (State().video_ready) return true;
  if (State().video_failed) return false;
  // Ctrl+C in a terminal ends the program as usual, and closing the window is
  // the window's close message, not a quit of the whole library.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  // A click that activates the window is also a click in it.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // The picture is ours and changes in small areas: the plain window
  // framebuffer shows it without loading a graphics driver, which would
  // triple the program's memory. The environment may still ask for SDL's own
  // framebuffer over a renderer.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  InstallX11ShutdownErrorHandler();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "kelvo: no display: %s\n", SDL_GetError());
    State().video_failed = true;
    return false;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  if (WindowlessDriverNotAskedFor(driver)) {
    std::fprintf(stderr, "kelvo: no display: SDL found only its %s driver, which shows nothing (SDL_VIDEODRIVER=%s "
                 "asks for it)\n", driver, driver);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    State().video_failed = true;
    return false;
  }
  InstallX11ErrorHandlers();
  std::atexit(SDL_Quit);
  State().video_ready = true;
  InitPads();
  return true;
}

SDL_Window* Window() { return State().window; }

void FlushPresent() {
  if (State().pending.Empty()) return;
  SDL_Delay(static_cast<uint32_t>(MsUntilPresentDue()));
  PresentNow();
}

void PresentPendingNow() { PresentNow(); }

void PictureMoved() { State().whole_needed = true; }

void RepaintWindow() {
  if (!State().window) return;
  // A framebuffer made anew holds no picture yet: the next Present fills it.
  if (Framebuffer() == nullptr || State().whole_needed) return;
  // The whole picture, since the exposure may have spoilt any part of it.
  AddChangedArea(State().pending, PixelArea{0, 0, State().buffer->w, State().buffer->h});
  PresentNow();
}

}  // namespace sdl

namespace display {

bool OpenWindow(int32_t width, int32_t height, const std::string& title_utf8) {
  if (State().window) CloseWindow();
  if (width < 1 || height < 1 || !sdl::InitVideo()) return false;
  // Hidden until its framebuffer is made and black: the program sees one
  // showing of its window, without a flash of what lay there before.
  uint32_t flags = 0;
  const SDL_Rect shape = sdl::WindowShape(width, height, flags);
  State().window = SDL_CreateWindow(title_utf8.c_str(), shape.x, shape.y, shape.w, shape.h, flags | SDL_WINDOW_HIDDEN);
  if (!State().window || Framebuffer() == nullptr) {
    std::fprintf(stderr, "kelvo: cannot open a %dx%d window: %s\n", width, height, SDL_GetError());
    DestroyWindowObjects();
    return false;
  }
  State().width = width;
  State().height = height;
  SDL_FillRect(State().buffer, nullptr, 0);
  sdl::PlacePicture();
  State().refresh_interval_ms = RefreshIntervalMs(State().window);
  // Typed characters come from the toolkit's own key names, not from SDL.
  SDL_StopTextInput();
  SDL_ShowWindow(State().window);
  SDL_RaiseWindow(State().window);
  SDL_SetWindowInputFocus(State().window);
  AddChangedArea(State().pending, PixelArea{0, 0, State().buffer->w, State().buffer->h});
  PresentNow();
  return true;
}

void CloseWindow() { DestroyWindowObjects(); }

void SetWindowTitle(const std::string& title_utf8) {
  if (State().window) SDL_SetWindowTitle(State().window, title_utf8.c_str());
}

void MoveWindow(int32_t x, int32_t y) {
  if (State().window) SDL_SetWindowPosition(State().window, x, y);
}

void Present(const Pixel* pixels, int32_t width, int32_t height, const ChangedAreas& changed) {
  DisplayState& d = State();
  if (!d.window || !pixels || Framebuffer() == nullptr) return;
  int32_t shown_width = 0, shown_height = 0;
  sdl::ShownPart(d.buffer, shown_width, shown_height);
  const int32_t right = std::min({width, d.width, shown_width});
  const int32_t bottom = std::min({height, d.height, shown_height});
  if (d.whole_needed) {
    CopyToFramebuffer(pixels, width, PixelArea{0, 0, right, bottom});
    d.whole_needed = false;
  } else {
    for (int32_t i = 0; i < changed.count; ++i) {
      const PixelArea& c = changed.areas[i];
      CopyToFramebuffer(pixels, width,
                        PixelArea{std::max(c.x1, 0), std::max(c.y1, 0), std::min(c.x2, right), std::min(c.y2, bottom)});
    }
  }
  PresentIfDue();
}

bool NextInputEvent(InputEvent& event, uint32_t wait_ms) {
  if (!State().window) {
    SDL_PumpEvents();
    return false;
  }
  const uint64_t start = NowMs();
  for (;;) {
    PresentIfDue();
    SDL_Event sdl_event;
    while (SDL_PollEvent(&sdl_event)) {
      if (sdl::TranslateEvent(sdl_event, event)) return true;
    }
    uint64_t wait = UINT64_MAX;
    if (wait_ms != kWaitForever) {
      const uint64_t waited = NowMs() - start;
      if (waited >= wait_ms) return false;
      wait = wait_ms - waited;
    }
    if (!State().pending.Empty()) wait = std::min(wait, std::max<uint64_t>(MsUntilPresentDue(), 1));
    sdl::WaitForEvents(wait > INT_MAX ? -1 : static_cast<int32_t>(wait));
  }
}

// A person can always press another key.
bool InputEnded() { return false; }

// Counts from the machine's start, not the program's, as the tick count does
// on the original system: a seed taken from it differs from run to run.
uint32_t Milliseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<uint32_t>(static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_nsec) / 1000000u);
}

void Sleep(uint32_t milliseconds) {
  const uint64_t end = NowMs() + milliseconds;
  for (;;) {
    PresentIfDue();
    const uint64_t now = NowMs();
    if (now >= end) return;
    // The desktop's events are taken into SDL's queue while the program
    // sleeps, unhandled, so the desktop never finds the window unresponsive
    // and a close waits there for the program's next look.
    SDL_PumpEvents();
    uint64_t wait = std::min<uint64_t>(end - now, kLongestSleepWithoutEvents);
    if (!State().pending.Empty()) wait = std::min(wait, std::max<uint64_t>(MsUntilPresentDue(), 1));
    SDL_Delay(static_cast<uint32_t>(wait));
  }
}

int32_t ScreenWidth() {
  int32_t width = 0, height = 0;
  sdl::ProgramScreenSize(width, height);
  return width;
}

int32_t ScreenHeight() {
  int32_t width = 0, height = 0;
  sdl::ProgramScreenSize(width, height);
  return height;
}

// Reading the desktop behind the window would need the X server's root
// picture, which SDL does not offer; the toolkit then paints a plain colour.
bool DesktopPicture(int32_t, int32_t, std::vector<Pixel>&) { return false; }

}  // namespace display
}  // namespace host
