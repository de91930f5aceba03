// Locks the X keyboard to the layout group given (0 the first of the
// configured layouts, 1 the second...), as a layout switch on a desktop does.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: xkb_group N\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "xkb_group: no X display\n");
    return 1;
  }
  const int group = std::atoi(argv[1]);
  const bool locked = XkbLockGroup(display, XkbUseCoreKbd, static_cast<unsigned int>(group)) == True;
  XSync(display, False);
  XCloseDisplay(display);
  return locked ? 0 : 1;
}
