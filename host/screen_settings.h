#pragma once
// How the display shows the program's window: full screen or a window, and the
// scaling. Apart from the screen's calls, so that the display contract can
// take it.
#include <cstdint>

namespace host {

// How the window is shown, set before it opens. Full screen by default, or a
// window of window_width x window_height screen pixels (0 x 0: 1024 x 768).
// scale shows each pixel of the window as scale x scale screen pixels; 0
// lets the display choose from the screen's size.
struct ScreenSettings {
  bool window = false;
  int32_t window_width = 0;
  int32_t window_height = 0;
  int32_t scale = 0;
};

}  // namespace host
