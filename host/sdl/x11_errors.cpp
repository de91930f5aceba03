// X errors that are no fault of the program's.
//
// SDL wakes a loop that waits for events by sending an event to the window
// the loop waits on, over a second connection of its own; when that window
// has been destroyed meanwhile (the program closing its window while it
// ends), the X server answers with an error that Xlib's default handler turns
// into exit status 1. The error is read only when that connection is next
// read, which may be when SDL closes it as its video ends; by then SDL has put
// back the handler it found when its video started. So the same error is
// ignored by a handler installed before SDL's video starts, which SDL puts
// back, and by one installed over SDL's own while its video runs.
//
// When the connection to the X server is lost (the server ended), Xlib's
// default handler calls exit(), whose clean-up (SDL_Quit) talks to the dead
// connection again and aborts inside Xlib. The program ends at once instead,
// with a message and status 1; the settings file is only ever replaced whole,
// so nothing is left half written.
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <unistd.h>

#include <cstring>

#include "host/sdl/sdl_backend.h"

namespace host::sdl {
namespace {

XErrorHandler handler_before_sdl = nullptr;  // Xlib's default, as the program started
XErrorHandler sdl_handler = nullptr;         // SDL's, while its video runs

bool IsWakeupOfClosedWindow(const XErrorEvent* error) {
  return error->error_code == BadWindow && error->request_code == X_SendEvent;
}

int IgnoreWakeupsWhileSdlRuns(Display* display, XErrorEvent* error) {
  if (IsWakeupOfClosedWindow(error)) return 0;
  return sdl_handler != nullptr ? sdl_handler(display, error) : 0;
}

int IgnoreWakeupsOutsideSdl(Display* display, XErrorEvent* error) {
  if (IsWakeupOfClosedWindow(error)) return 0;
  return handler_before_sdl != nullptr ? handler_before_sdl(display, error) : 0;
}

int EndOnLostConnection(Display*) {
  static constexpr char kMessage[] = "kelvo: the connection to the display was lost\n";
  // Only async-signal-safe calls: Xlib may hold its own locks here.
  const ssize_t written = write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
  (void)written;
  _exit(1);
}

}  // namespace

void InstallX11ShutdownErrorHandler() {
  static const bool installed = [] {
    handler_before_sdl = XSetErrorHandler(IgnoreWakeupsOutsideSdl);
    return true;
  }();
  (void)installed;
}

void InstallX11ErrorHandlers() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr || std::strcmp(driver, "x11") != 0) return;
  // Installed once, over SDL's own handler, which stays in charge of every
  // other error.
  static const bool installed = [] {
    sdl_handler = XSetErrorHandler(IgnoreWakeupsWhileSdlRuns);
    XSetIOErrorHandler(EndOnLostConnection);
    return true;
  }();
  (void)installed;
}

}  // namespace host::sdl
