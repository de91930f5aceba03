// X errors that are no fault of the program's. SDL wakes a loop that waits for
// events by sending an event to the window the loop waits on, over a second
// connection of its own; when that window has been destroyed meanwhile (the
// program closing its window while it ends), the X server answers with an
// error that Xlib's default handler turns into exit status 1.
#include <X11/Xlib.h>
#include <X11/Xproto.h>

#include <cstring>

#include "host/sdl/sdl_backend.h"

namespace host::sdl {
namespace {

XErrorHandler previous_handler = nullptr;

int IgnoreWakeupsOfClosedWindows(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
  return previous_handler != nullptr ? previous_handler(display, error) : 0;
}

}  // namespace

void TolerateWakeupsOfClosedWindows() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr || std::strcmp(driver, "x11") != 0) return;
  // Installed once, over SDL's own handler, which stays in charge of every
  // other error.
  static const bool installed = [] {
    previous_handler = XSetErrorHandler(IgnoreWakeupsOfClosedWindows);
    return true;
  }();
  (void)installed;
}

}  // namespace host::sdl
