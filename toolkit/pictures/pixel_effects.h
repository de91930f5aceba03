#pragma once
// Effects that rewrite a stored picture's cells in place, so they show the
// next time it is drawn, or the window's pixels.
//
// A picture's area is its cells X+1..X2+1 by Y+1..Y2+1 after SelectPicture,
// the cells the drawing operations show. A target is a picture name or the
// word "SCREEN" for the window; a name that matches no picture also means the
// window. The effects on a picture name alone act on the picture selected
// before when the name is unknown.
#include <cstdint>
#include <string>

#include "toolkit/pictures/picture_store.h"

namespace revarovid::pictures {

// Selects the target's picture; true when the target means the window.
bool SelectEffectTarget(const std::string& target);

// Multiplies the channel chosen by the word ("RED", "GREEN", "BLUE", or "ALL"
// for the three; any other word chooses none) of every cell by percent / 100.
// Results are kept within 0..255 and rounded to the nearest integer, halves
// to the even one; a result that is not a number becomes 0.
void ScaleChannels(const std::string& name, const std::string& channel, double percent);

// Every cell equal to old_colour in all 32 bits becomes new_colour.
void ReplaceColour(const std::string& name, Colour old_colour, Colour new_colour);

// "HORIZONTALY" mirrors columns X+1..X2 left to right and "VERTICALY" rows
// Y+1..Y2 top to bottom (the area's last column and row stay); "COLOR"
// inverts every cell's colour; any other word does nothing.
void InvertPicture(const std::string& name, const std::string& word);

// Turns about percent % of the target's points black, chosen at random. The
// window's points (1, 1) to (WindowWidth, WindowHeight) change in one copy.
void BlackOutPixels(const std::string& target, int32_t percent);

// Paints black the target's top row and every (gap + 1)-th row after it; on
// the window with a pen gap pixels wide. A negative gap counts as 0.
void DarkenRows(const std::string& target, int32_t gap);

// Each point p becomes the average of its halfway colours towards its right,
// lower and lower-right neighbours. On a picture the last two columns and rows
// stay; on the window column 0, row 0 and the last two columns and rows.
void SmoothTarget(const std::string& target);

}  // namespace revarovid::pictures
