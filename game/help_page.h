#pragma once
// How to play, on a page of its own: F1 in the main menu opens it.
#include <cstdint>

namespace kelvo {

// What the line at the main menu's foot says.
constexpr const char* kHelpFootLine = "F1: how to play";

// Writes the foot line, centred near the window's bottom edge, without moving
// the text cursor.
void DrawHelpFootLine();

// Clears the window and shows each playing player's name in their colour with
// their keys (as the options file sets them, when there is one), the game's
// own keys and the command-line options, until any key or click, or until
// input has ended. The caller draws its own screen again afterwards.
void RunHelpPage();

}  // namespace kelvo
