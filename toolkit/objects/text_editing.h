#pragma once
// The one-line editor that text boxes run when clicked.
#include <string>

namespace revarovid::objects {

// Edits text at the text cursor until ENTER (returns the edited text) or
// ESCAPE (returns initial; what was typed stays drawn until the box is
// redrawn). Once input has ended for good it returns initial as well.
// Typed keys append their names in the text colour current at the start;
// BACKSPACE erases the last character with black; F1 switches the input
// language between English and Greek. From the fourth character on, the rest
// of the first matching text memory entry is offered in red: ENTER accepts
// it, any other key erases it and is handled as usual. Afterwards the text
// cursor moves one row down (the text's height plus 1).
std::string EditText(const std::string& initial);

}  // namespace revarovid::objects
