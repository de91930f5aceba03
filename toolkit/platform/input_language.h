#pragma once
// The toolkit's input language and the keyboard layout of the system.
#include <string>

namespace revarovid::platform {

std::string DetectKeyboardLayout();
std::string InputLanguage();
// Back to the empty language of a fresh start (taken as English).
void ResetInputLanguage();
void SetInputLanguage(const std::string& word);
// What F1 does in text entry and text boxes: "ENGLISH" becomes "GREEK", and
// anything else (the empty start included) becomes "ENGLISH".
void SwitchInputLanguage();
std::string GreekUpperCase(const std::string& text);

}  // namespace revarovid::platform
