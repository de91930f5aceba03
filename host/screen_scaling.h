#pragma once
// How the window's picture, drawn at the program's own size, is laid on a
// screen or a window of another size: every pixel shown as k x k when the
// picture fits k times (crisp), or shrunk in proportion when it does not fit
// even once (smooth), centred between black bars. The display backend
// scales; the program sees the smaller screen and pointer positions mapped
// back to its own pixels.
#include <cstdint>

namespace host::scaling {

// The smallest screen the game is drawn for.
constexpr int32_t kGameWidth = 1024;
constexpr int32_t kGameHeight = 768;
constexpr int32_t kMaxFactor = 8;

// The factor for a screen of width x height: the largest whole k that keeps
// the screen divided by k at least 1024 x 768, and no more than asked (1 to
// 8) when the user asked; 1 on a screen smaller than that.
int32_t ScaleFactor(int32_t width, int32_t height, int32_t asked);

// The screen as the program sees it: the screen divided by the factor, and
// never less than 1024 x 768 (a smaller screen shows it shrunk).
void ProgramScreen(int32_t width, int32_t height, int32_t asked, int32_t& program_width, int32_t& program_height);

// Where a picture of width x height stands in an output of out_width x
// out_height, in output pixels; factor is the whole factor, 0 when shrunk.
struct Placement {
  int32_t x = 0, y = 0, width = 0, height = 0;
  int32_t factor = 1;
};
Placement PlacePicture(int32_t width, int32_t height, int32_t out_width, int32_t out_height);

// An output position to the picture's pixel under it; positions on the bars
// go to the nearest edge pixel.
void OutputToPicture(const Placement& placement, int32_t picture_width, int32_t picture_height, int32_t& x,
                     int32_t& y);

}  // namespace host::scaling
