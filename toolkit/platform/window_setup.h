#pragma once
// Opening, clearing and closing the main window together with the drawing and
// text state that go with it: the window is main_window's, the pen and the
// background drawing's, the text colour, the font and the text cursor
// text_output's.
#include <cstdint>
#include <string>

namespace revarovid::platform {

// Opens the one main window at the screen's top-left corner, named and titled
// name, width x height pixels (0 for either: the screen's size and a border).
// style_code picks the window's style: 0 plain, 1 bordered, 3 sizeable frame,
// 4 see-through, 5 tool window, 6 maximised with a border, 7 maximised and
// see-through; any other value is taken as style bits. The window starts with
// a one-pixel pen, a black background, transparent text mode and white text.
// False, after a box saying so, when the window cannot be made.
bool OpenMainWindow(const std::string& name, int32_t width, int32_t height, int32_t style_code);
// Shows what was drawn, takes one waiting message, drops the font and the
// saved picture, destroys the window and puts the text cursor back at (0, 0);
// false when there was no window to destroy.
bool CloseMainWindow();
// Erases the window and paints it in the background colour; the text cursor
// goes back to (0, 0).
void ClearWindow();

}  // namespace revarovid::platform
