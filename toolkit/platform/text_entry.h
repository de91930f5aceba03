#pragma once
// One line of text typed straight onto the window at the text cursor.
#include <string>

namespace revarovid::platform {

// Echoes each key's name at the text cursor as it is pressed until Enter:
// Backspace erases, F1 switches between Latin and Greek letters. Returns the
// names typed, one after the other, and moves the text cursor below the line.
// Once input has ended for good it returns what was typed until then.
std::string ReadTextLine();

}  // namespace revarovid::platform
