// Waiting for the desktop's events. With a joystick present SDL's own wait
// never sleeps on the desktop's connection: it looks at the joysticks and
// the queue every millisecond, which keeps the program busy even while a
// menu waits for a key. With a joystick present on X11 the wait here sleeps
// on the X connection itself for a step at most, so a key or a click wakes
// it at once and a pad is read at least every step (SDL reads the pads when
// the caller next takes its events). Otherwise it is SDL's own wait, which
// blocks.
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <algorithm>

#include "host/sdl/sdl_backend.h"

namespace host::sdl {
namespace {

// Well under a tick of the fastest play speed's input window; a press on a
// pad is read within it.
constexpr int32_t kPadReadStepMs = 4;

Display* XDisplayOfWindow() {
  SDL_Window* window = Window();
  if (window == nullptr) return nullptr;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return nullptr;
  return info.info.x11.display;
}

}  // namespace

void WaitForEvents(int32_t timeout_ms) {
  Display* display = SDL_NumJoysticks() > 0 ? XDisplayOfWindow() : nullptr;
  if (display == nullptr) {
    if (timeout_ms < 0) {
      SDL_WaitEvent(nullptr);
    } else {
      SDL_WaitEventTimeout(nullptr, timeout_ms);
    }
    return;
  }
  // Events Xlib has already read wait in its own queue, where poll cannot see them.
  if (XPending(display) > 0) return;
  pollfd connection{ConnectionNumber(display), POLLIN, 0};
  poll(&connection, 1, timeout_ms < 0 ? kPadReadStepMs : std::min(timeout_ms, kPadReadStepMs));
}

}  // namespace host::sdl
