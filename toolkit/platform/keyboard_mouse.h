#pragma once
// Key names, key waits and polls, mouse button events and the mouse cursor.
#include <cstdint>
#include <string>

namespace revarovid::platform {

std::string KeyName(int32_t code);
// The code's name as the key-name table writes it (upper case), whatever Caps
// Lock and the input language; empty for codes without a name.
std::string KeyTableName(int32_t code);
std::string WaitKey();
std::string PollKey();
int32_t KeyMessageArrived();
int32_t IsKeyDown(int32_t code);
// Returns once the key of that name (any letter case) is pressed, or input has ended.
void WaitForKeyNamed(const std::string& name);
void ResetMouseButtons();
int32_t MouseButtonEvent(int32_t button);
void SetCursorShape(const std::string& name);
int32_t CursorX();
int32_t CursorY();
void MoveCursor(int32_t x, int32_t y);

}  // namespace revarovid::platform
