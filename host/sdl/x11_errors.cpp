// X errors that are no fault of the program's.
//
// SDL wakes a loop that waits for events by sending an event to the window
// the loop waits on, over a second connection of its own; when that window
// has been destroyed meanwhile (the program closing its window while it
// ends), the X server answers with an error that Xlib's default handler turns
// into exit status 1.
//
// When the connection to the X server is lost (the server ended), Xlib's
// default handler calls exit(), whose clean-up (SDL_Quit) talks to the dead
// connection again and aborts inside Xlib. The program ends at once instead,
// with a message and status 1; the settings file is only ever replaced whole,
// so nothing is left half written.
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <unistd.h>

#include "host/sdl/sdl_backend.h"

namespace host::sdl {
namespace {

XErrorHandler previous_handler = nullptr;

int IgnoreWakeupsOfClosedWindows(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
  return previous_handler != nullptr ? previous_handler(display, error) : 0;
}

int EndOnLostConnection(Display*) {
  static constexpr char kMessage[] = "kelvo: the connection to the display was lost\n";
  // Only async-signal-safe calls: Xlib may hold its own locks here.
  const ssize_t written = write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
  (void)written;
  _exit(1);
}

}  // namespace

void InstallX11ErrorHandlers() {
  // Installed once, before SDL's video starts: SDL's own handler then passes
  // errors on to this one, and SDL puts this one back when it quits, before it
  // closes its connections, where the answer to a late wake-up still arrives.
  // Xlib's handlers touch no connection, so this is harmless on other drivers.
  static const bool installed = [] {
    previous_handler = XSetErrorHandler(IgnoreWakeupsOfClosedWindows);
    XSetIOErrorHandler(EndOnLostConnection);
    return true;
  }();
  (void)installed;
}

}  // namespace host::sdl
