#pragma once
// Checking the toolkit's status rows on the window by their pixels.
#include <cstdint>
#include <string>

namespace test_support {

// True when the window's band of rows from y, as high as the text, shows
// exactly what WriteStatusRow(text) draws there in colour on a black band.
// The window, the text colour and the text cursor are left as they were.
bool StatusRowShows(int32_t y, const std::string& text, uint32_t colour = 0x00FFFFFF);

// True when the rectangle that text written at (x, y) covers shows exactly
// that text on black. The window is left as it was.
bool TextShows(int32_t x, int32_t y, const std::string& text);

// True when the band of rows from y, as high as a row of text, is all black.
bool RowBandIsBlack(int32_t y);

}  // namespace test_support
