// The display backend for people: one SDL window showing the window surface.
//
// Presenting: Present copies the changed pixels into the backend's own copy of
// the picture at once (the caller's surface may change or vanish afterwards)
// and puts them on the screen at most once per display refresh. A change that
// arrives sooner stays pending and is shown by the next Present, input
// collection or sleep once the refresh interval has passed; the waits wake up
// for it, so nothing drawn stays off the screen longer than one refresh after
// the program next waits, polls or sleeps.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "host/display.h"
#include "host/sdl/sdl_backend.h"

namespace host {
namespace {

constexpr int32_t kFallbackScreenWidth = 1024;
constexpr int32_t kFallbackScreenHeight = 768;
constexpr int32_t kFallbackRefreshRate = 60;

struct DisplayState {
  bool video_ready = false;
  bool video_failed = false;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  int32_t width = 0;
  int32_t height = 0;
  std::vector<Pixel> picture;  // what the screen is to show, width x height
  bool pending = false;        // part of the picture is not on the screen yet
  int32_t pending_x1 = 0, pending_y1 = 0, pending_x2 = 0, pending_y2 = 0;
  uint64_t last_present_ms = 0;
  uint64_t refresh_interval_ms = 17;
};
DisplayState state;

uint64_t NowMs() { return SDL_GetTicks64(); }

void DestroyWindowObjects() {
  if (state.texture) SDL_DestroyTexture(state.texture);
  if (state.renderer) SDL_DestroyRenderer(state.renderer);
  if (state.window) SDL_DestroyWindow(state.window);
  state.texture = nullptr;
  state.renderer = nullptr;
  state.window = nullptr;
  state.picture.clear();
  state.pending = false;
}

// Copies the pending area of the picture into the texture and shows it.
void PresentNow() {
  if (!state.window) return;
  if (state.pending) {
    const SDL_Rect area{state.pending_x1, state.pending_y1, state.pending_x2 - state.pending_x1,
                        state.pending_y2 - state.pending_y1};
    const Pixel* first = state.picture.data() + static_cast<size_t>(area.y) * state.width + area.x;
    SDL_UpdateTexture(state.texture, &area, first, state.width * static_cast<int>(sizeof(Pixel)));
    state.pending = false;
  }
  const SDL_Rect whole{0, 0, state.width, state.height};
  SDL_SetRenderDrawColor(state.renderer, 0, 0, 0, 255);
  SDL_RenderClear(state.renderer);
  SDL_RenderCopy(state.renderer, state.texture, nullptr, &whole);
  SDL_RenderPresent(state.renderer);
  state.last_present_ms = NowMs();
}

uint64_t MsUntilPresentDue() {
  const uint64_t since = NowMs() - state.last_present_ms;
  return since >= state.refresh_interval_ms ? 0 : state.refresh_interval_ms - since;
}

void PresentIfDue() {
  if (state.pending && MsUntilPresentDue() == 0) PresentNow();
}

void MarkPending(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  if (!state.pending) {
    state.pending_x1 = x1;
    state.pending_y1 = y1;
    state.pending_x2 = x2;
    state.pending_y2 = y2;
    state.pending = true;
    return;
  }
  state.pending_x1 = std::min(state.pending_x1, x1);
  state.pending_y1 = std::min(state.pending_y1, y1);
  state.pending_x2 = std::max(state.pending_x2, x2);
  state.pending_y2 = std::max(state.pending_y2, y2);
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
  if (state.video_ready) return true;
  if (state.video_failed) return false;
  // Ctrl+C in a terminal ends the program as usual, and closing the window is
  // the window's close message, not a quit of the whole library.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  // A click that activates the window is also a click in it.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // The picture is ours and changes in small areas: SDL's software renderer
  // and the plain window framebuffer show it without loading a graphics
  // driver, which would triple the program's memory. The environment may still
  // ask for another renderer.
  SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "kelvo: no display: %s\n", SDL_GetError());
    state.video_failed = true;
    return false;
  }
  std::atexit(SDL_Quit);
  state.video_ready = true;
  return true;
}

SDL_Window* Window() { return state.window; }

void FlushPresent() {
  if (!state.pending) return;
  SDL_Delay(static_cast<uint32_t>(MsUntilPresentDue()));
  PresentNow();
}

void RepaintWindow() {
  if (!state.window) return;
  // The whole picture, since the exposure or the renderer's reset may have
  // spoilt any part of it.
  MarkPending(0, 0, state.width, state.height);
  PresentNow();
}

}  // namespace sdl

namespace display {

bool OpenWindow(int32_t width, int32_t height, const std::string& title_utf8) {
  if (state.window) CloseWindow();
  if (width < 1 || height < 1 || !sdl::InitVideo()) return false;
  // Hidden until the renderer is made, which may build the window anew: the
  // program sees one showing of its window, not a flicker of hide and show.
  state.window = SDL_CreateWindow(title_utf8.c_str(), 0, 0, width, height, SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN);
  if (state.window) state.renderer = SDL_CreateRenderer(state.window, -1, 0);
  if (state.renderer) {
    state.texture = SDL_CreateTexture(state.renderer, SDL_PIXELFORMAT_XBGR8888, SDL_TEXTUREACCESS_STREAMING, width,
                                      height);
  }
  if (!state.texture) {
    std::fprintf(stderr, "kelvo: cannot open a %dx%d window: %s\n", width, height, SDL_GetError());
    DestroyWindowObjects();
    return false;
  }
  state.width = width;
  state.height = height;
  state.picture.assign(static_cast<size_t>(width) * height, 0);
  state.refresh_interval_ms = RefreshIntervalMs(state.window);
  // Typed characters come from the toolkit's own key names, not from SDL.
  SDL_StopTextInput();
  SDL_ShowWindow(state.window);
  SDL_RaiseWindow(state.window);
  SDL_SetWindowInputFocus(state.window);
  sdl::RepaintWindow();
  return true;
}

void CloseWindow() { DestroyWindowObjects(); }

void SetWindowTitle(const std::string& title_utf8) {
  if (state.window) SDL_SetWindowTitle(state.window, title_utf8.c_str());
}

void Present(const Pixel* pixels, int32_t width, int32_t height, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  if (!state.window || !pixels) return;
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min({x2, width, state.width});
  y2 = std::min({y2, height, state.height});
  if (x1 < x2 && y1 < y2) {
    for (int32_t y = y1; y < y2; ++y) {
      const Pixel* from = pixels + static_cast<size_t>(y) * width + x1;
      std::copy(from, from + (x2 - x1), state.picture.begin() + static_cast<ptrdiff_t>(y) * state.width + x1);
    }
    MarkPending(x1, y1, x2, y2);
  }
  PresentIfDue();
}

bool NextInputEvent(InputEvent& event, uint32_t wait_ms) {
  if (!state.window) {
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
    if (state.pending) wait = std::min(wait, std::max<uint64_t>(MsUntilPresentDue(), 1));
    if (wait > INT_MAX) {
      SDL_WaitEvent(nullptr);
    } else {
      SDL_WaitEventTimeout(nullptr, static_cast<int>(wait));
    }
  }
}

// A person can always press another key.
bool InputEnded() { return false; }

uint32_t Milliseconds() { return static_cast<uint32_t>(SDL_GetTicks64()); }

void Sleep(uint32_t milliseconds) {
  const uint64_t end = NowMs() + milliseconds;
  for (;;) {
    PresentIfDue();
    const uint64_t now = NowMs();
    if (now >= end) return;
    uint64_t wait = end - now;
    if (state.pending) wait = std::min(wait, std::max<uint64_t>(MsUntilPresentDue(), 1));
    SDL_Delay(static_cast<uint32_t>(wait));
  }
}

int32_t ScreenWidth() {
  SDL_DisplayMode mode;
  if (!sdl::InitVideo() || SDL_GetCurrentDisplayMode(0, &mode) != 0) return kFallbackScreenWidth;
  return mode.w;
}

int32_t ScreenHeight() {
  SDL_DisplayMode mode;
  if (!sdl::InitVideo() || SDL_GetCurrentDisplayMode(0, &mode) != 0) return kFallbackScreenHeight;
  return mode.h;
}

// Reading the desktop behind the window would need the X server's root
// picture, which SDL does not offer; the toolkit then paints a plain colour.
bool DesktopPicture(int32_t, int32_t, std::vector<Pixel>&) { return false; }

}  // namespace display
}  // namespace host
