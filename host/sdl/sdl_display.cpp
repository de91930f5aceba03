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
#include <ctime>
#include <vector>

#include "host/display.h"
#include "host/sdl/sdl_backend.h"

namespace host {
namespace {

constexpr int32_t kFallbackScreenWidth = 1024;
constexpr int32_t kFallbackScreenHeight = 768;
constexpr int32_t kFallbackRefreshRate = 60;
constexpr uint64_t kLongestSleepWithoutEvents = 10;  // ms

struct DisplayState {
  bool video_ready = false;
  bool video_failed = false;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  int32_t width = 0;
  int32_t height = 0;
  std::vector<Pixel> picture;  // what the screen is to show, width x height
  PixelArea pending;  // the part of the picture not on the screen yet
  uint64_t last_present_ms = 0;
  uint64_t refresh_interval_ms = 17;
};
DisplayState& State() {
  static DisplayState state;
  return state;
}

uint64_t NowMs() { return SDL_GetTicks64(); }

void DestroyWindowObjects() {
  if (State().texture) SDL_DestroyTexture(State().texture);
  if (State().renderer) SDL_DestroyRenderer(State().renderer);
  if (State().window) SDL_DestroyWindow(State().window);
  State().texture = nullptr;
  State().renderer = nullptr;
  State().window = nullptr;
  State().picture.clear();
  State().pending = PixelArea{};
}

// Copies the pending area of the picture into the texture and shows it.
void PresentNow() {
  if (!State().window) return;
  const PixelArea& pending = State().pending;
  if (!pending.Empty()) {
    const SDL_Rect area{pending.x1, pending.y1, pending.x2 - pending.x1, pending.y2 - pending.y1};
    const Pixel* first = State().picture.data() + static_cast<size_t>(area.y) * State().width + area.x;
    SDL_UpdateTexture(State().texture, &area, first, State().width * static_cast<int>(sizeof(Pixel)));
    State().pending = PixelArea{};
  }
  const SDL_Rect whole{0, 0, State().width, State().height};
  SDL_SetRenderDrawColor(State().renderer, 0, 0, 0, 255);
  SDL_RenderClear(State().renderer);
  SDL_RenderCopy(State().renderer, State().texture, nullptr, &whole);
  SDL_RenderPresent(State().renderer);
  State().last_present_ms = NowMs();
}

uint64_t MsUntilPresentDue() {
  const uint64_t since = NowMs() - State().last_present_ms;
  return since >= State().refresh_interval_ms ? 0 : State().refresh_interval_ms - since;
}

void PresentIfDue() {
  if (!State().pending.Empty() && MsUntilPresentDue() == 0) PresentNow();
}

void MarkPending(const PixelArea& area) { State().pending = UnionOf(State().pending, area); }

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
  // The picture is ours and changes in small areas: SDL's software renderer
  // and the plain window framebuffer show it without loading a graphics
  // driver, which would triple the program's memory. The environment may still
  // ask for another renderer.
  SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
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

void RepaintWindow() {
  if (!State().window) return;
  // The whole picture, since the exposure or the renderer's reset may have
  // spoilt any part of it.
  MarkPending(PixelArea{0, 0, State().width, State().height});
  PresentNow();
}

}  // namespace sdl

namespace display {

bool OpenWindow(int32_t width, int32_t height, const std::string& title_utf8) {
  if (State().window) CloseWindow();
  if (width < 1 || height < 1 || !sdl::InitVideo()) return false;
  // Hidden until the renderer is made, which may build the window anew: the
  // program sees one showing of its window, not a flicker of hide and show.
  State().window = SDL_CreateWindow(title_utf8.c_str(), 0, 0, width, height, SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN);
  if (State().window) State().renderer = SDL_CreateRenderer(State().window, -1, 0);
  if (State().renderer) {
    State().texture = SDL_CreateTexture(State().renderer, SDL_PIXELFORMAT_XBGR8888, SDL_TEXTUREACCESS_STREAMING, width,
                                      height);
  }
  if (!State().texture) {
    std::fprintf(stderr, "kelvo: cannot open a %dx%d window: %s\n", width, height, SDL_GetError());
    DestroyWindowObjects();
    return false;
  }
  State().width = width;
  State().height = height;
  State().picture.assign(static_cast<size_t>(width) * height, 0);
  State().refresh_interval_ms = RefreshIntervalMs(State().window);
  // Typed characters come from the toolkit's own key names, not from SDL.
  SDL_StopTextInput();
  SDL_ShowWindow(State().window);
  SDL_RaiseWindow(State().window);
  SDL_SetWindowInputFocus(State().window);
  sdl::RepaintWindow();
  return true;
}

void CloseWindow() { DestroyWindowObjects(); }

void SetWindowTitle(const std::string& title_utf8) {
  if (State().window) SDL_SetWindowTitle(State().window, title_utf8.c_str());
}

void MoveWindow(int32_t x, int32_t y) {
  if (State().window) SDL_SetWindowPosition(State().window, x, y);
}

void Present(const Pixel* pixels, int32_t width, int32_t height, const PixelArea& changed) {
  if (!State().window || !pixels) return;
  const PixelArea area{std::max(changed.x1, 0), std::max(changed.y1, 0), std::min({changed.x2, width, State().width}),
                       std::min({changed.y2, height, State().height})};
  if (!area.Empty()) {
    for (int32_t y = area.y1; y < area.y2; ++y) {
      const Pixel* from = pixels + static_cast<size_t>(y) * width + area.x1;
      std::copy(from, from + (area.x2 - area.x1),
                State().picture.begin() + static_cast<ptrdiff_t>(y) * State().width + area.x1);
    }
    MarkPending(area);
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
    if (wait > INT_MAX) {
      SDL_WaitEvent(nullptr);
    } else {
      SDL_WaitEventTimeout(nullptr, static_cast<int>(wait));
    }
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
