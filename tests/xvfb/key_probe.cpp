// Opens the main window on the real display and writes, one line each, the
// name of every key the toolkit reports and, when F2 is pressed, the keyboard
// layout it detects; ends on Escape. Lets a script check the input path from
// the X server's key events to the toolkit's key names.
#include <cstdio>
#include <string>

#include "toolkit/platform/colour.h"
#include "toolkit/platform/input_language.h"
#include "toolkit/platform/keyboard_mouse.h"
#include "toolkit/platform/main_window.h"
#include "toolkit/platform/window_setup.h"

namespace rp = revarovid::platform;

int main() {
  if (!rp::OpenMainWindow("KelvoKeys", 0, 0, 0)) return 1;
  std::printf("ready %s\n", rp::DetectKeyboardLayout().c_str());
  std::fflush(stdout);
  for (;;) {
    const std::string name = rp::WaitKey();
    const std::string upper = rp::UpperCase(name);
    if (upper == "F2") {
      std::printf("layout %s\n", rp::DetectKeyboardLayout().c_str());
    } else {
      std::printf("key [%s]\n", name.c_str());
    }
    std::fflush(stdout);
    if (upper == "ESCAPE" || rp::InputHasEnded()) break;
  }
  rp::CloseMainWindow();
  return 0;
}
