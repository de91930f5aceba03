#pragma once
// The main menu: start, options and exit as picture buttons in the middle of the window.

namespace kelvo {

// Shows and runs the menu until start or exit is chosen; exit, or input that
// has ended for good, leaves QuitRequested true. The options screen may be
// visited any number of times on the way.
void RunMainMenu();

// Creates the three buttons at their places, in the order start, options, exit.
void PlaceMenuButtons();

}  // namespace kelvo
