#pragma once
// Key names, key waits and polls, mouse button events and the mouse cursor.
// Key codes are virtual-key codes (host/messages.h); waits and polls take the
// main window's messages, as the message pump does.
#include <cstdint>
#include <string>

namespace revarovid::platform {

// The key's name as the user sees it: the key-name table's name in upper case
// while Caps Lock is on (and not held), in lower case otherwise; a letter key
// gives its Greek letter (Windows-1253) while the input language is Greek.
// Empty for codes without a name.
std::string KeyName(int32_t code);
// The code's name as the key-name table writes it (upper case), whatever Caps
// Lock and the input language; empty for codes without a name.
std::string KeyTableName(int32_t code);
// Waits for the next key press and returns its KeyName (empty for a key
// without a name). Once input has ended every wait answers Escape at once.
std::string WaitKey();
// The KeyName of a key press waiting in the queue, taking at most one
// message; it does not wait for a key to come. Empty when no key press was
// waiting.
std::string PollKey();
// Waits for one message and takes it: 1 when it was a key press, 0 otherwise.
int32_t KeyMessageArrived();
// 1 while the key is held down, or when it was pressed since the last ask for
// it; 0 otherwise. Takes one message first if one is waiting; it does not
// wait for one to come.
int32_t IsKeyDown(int32_t code);
// Returns once the key of that name (any letter case) is pressed, or input has ended.
void WaitForKeyNamed(const std::string& name);
// Forgets the pending events of all three mouse buttons.
void ResetMouseButtons();
// The pending event of button 1 (left), 2 (middle) or 3 (right; any other
// number counts as 1): 1 pressed, 2 released, kCursorOverWindow when the
// pointer moved over the window, kNoEvent for none. With none pending it
// waits for one message first. The event is forgotten once answered.
int32_t MouseButtonEvent(int32_t button);
// Shows the cursor named: "ARROW" (any letter case) is the system arrow,
// anything else the path of a cursor file; a file that cannot be read hides
// the cursor over the window.
void SetCursorShape(const std::string& name);
// The pointer's position in window pixels, after what was drawn is shown.
int32_t CursorX();
int32_t CursorY();
// Moves the pointer to (x, y) in window pixels.
void MoveCursor(int32_t x, int32_t y);

}  // namespace revarovid::platform
