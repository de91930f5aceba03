#pragma once
// The falling-pixels effect: a picture drawn on the window crumbles away
// band by band from its bottom, each pixel falling at its own random pace.
#include <cstdint>
#include <string>

#include "toolkit/pictures/picture_store.h"

namespace revarovid::pictures {

// Draws the picture at (x, y), then lets it fall off the bottom of the window
// in bands of rows_per_band rows (1..100), bottom band first. Each pass moves
// every pixel of a band down by a random 0..fall_speed - 1 rows, painting its
// old place in the background colour; a band is done after a pass that moves
// no pixel, so a fall speed below 2 moves nothing. With a frame_rate above 0
// each band waits for its turn to keep that many bands a second and shows a
// green square in the window's bottom-right corner, or a red one when it
// starts late, when it also halves the band and raises the fall speed by 4/9.
// A name that matches no picture, or "SCREEN", crumbles the window pixels
// where the picture selected before was just drawn.
void CrumblePicture(const std::string& name, int32_t x, int32_t y, int32_t frame_rate, int32_t rows_per_band,
                    int32_t fall_speed, Colour background);

}  // namespace revarovid::pictures
